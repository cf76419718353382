#pragma once

#include "powereditors/signedamountinput.h"

#include <QObject>

class DisableComboBox;
class EffectInterface;
class KeySpinBox;
class TabHandler;

// Chooses a resistance or a vulnerability and its amount. The resistance step and the classic
// Apply Conditions and Effects dialog embed it. Its inputs report their keys to nobody.
class EffectResistance : public QObject
{
    Q_OBJECT

public:
    // owner is told effectChanged(5) after a row is chosen and (3) after the amount changed; it
    // may be null.
    explicit EffectResistance(EffectInterface *owner);

    // Above 0 a resistance, below 0 a vulnerability, 0 none.
    int amount() const { return m_input.amount(); }
    // Takes effect on the inputs when they are built.
    void setAmount(int amount) { m_input.setAmount(amount); }

    // The combo and the box, for the caller to lay out.
    void createWidgets();
    DisableComboBox *combo() const { return m_input.combo(); }
    KeySpinBox *amountBox() const { return m_input.amountBox(); }
    void setFocus();
    void addToTabHandler(TabHandler *handler);

private slots:
    void resVulTouched();
    void resVulAmountTouched();

private:
    void notifyOwner(int part);

    EffectInterface *m_owner;
    SignedAmountInput m_input;
};
