#pragma once

#include "powereditors/effectinterface.h"
#include "powereditors/signedamountinput.h"
#include "widgets/keyboardinterface.h"

#include <QObject>

class DisableComboBox;
class KeySpinBox;
class TabHandler;

// Chooses ongoing damage or regeneration and its amount. The ongoing step and the classic Apply
// Conditions and Effects dialog embed it and lay out its two inputs themselves.
class EffectOngoing : public QObject, public InterfaceUser
{
    Q_OBJECT

public:
    // owner is told effectChanged(OngoingKind) after a row is chosen and (Value) after the amount
    // changed; the inputs report their keys to keys. Either may be null.
    EffectOngoing(EffectInterface *owner, KeyboardInterface *keys);
    ~EffectOngoing() override;

    void clearInterface() override;

    // Below 0 ongoing damage of -amount, above 0 regeneration of amount, 0 none.
    int amount() const { return m_input.amount(); }
    // Takes effect on the inputs when they are built.
    void setAmount(int amount) { m_input.setAmount(amount); }

    void createWidgets();
    DisableComboBox *combo() const { return m_input.combo(); }
    KeySpinBox *amountBox() const { return m_input.amountBox(); }

    void setFocus();
    void addToTabHandler(TabHandler *handler);

private slots:
    void ongoingTouched();
    void ongoingAmountTouched();

private:
    void notifyOwner(EffectPart part);

    EffectInterface *m_owner;
    KeyboardInterface *m_keys;
    SignedAmountInput m_input;
};
