#pragma once

#include "powereditors/effectinterface.h"
#include "powereditors/signedamountinput.h"

#include <QObject>

class DisableComboBox;
class KeySpinBox;
class TabHandler;

// Chooses a resistance or a vulnerability and its amount. The resistance step and the classic
// Apply Conditions and Effects dialog embed it. Its inputs report their keys to nobody.
class EffectResistance : public QObject
{
    Q_OBJECT

public:
    // owner is told effectChanged(ResistanceKind) after a row is chosen and (Value) after the
    // amount changed; it may be null.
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
    void notifyOwner(EffectPart part);

    EffectInterface *m_owner;
    SignedAmountInput m_input;
};
