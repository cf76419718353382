#pragma once

#include "model/effect.h"
#include "powereditors/effectinterface.h"
#include "powereditors/signedamountinput.h"
#include "widgets/keyboardinterface.h"
#include "widgets/windowsanddialogs.h"

#include <QObject>

class CheckboxLabel;
class DisableComboBox;
class KeySpinBox;
class QToolButton;
class TabHandler;

// Chooses a bonus or a penalty and the statistics it changes. The bonus step and the classic
// Apply Conditions and Effects dialog embed it. Its combo and box report their keys to the editor
// itself: letters toggle the statistics while one of them has the focus.
class EffectBonus : public QObject, public KeyboardInterface, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // The statistics in the order of StatFlags and of the check boxes.
    enum Stat { ArmourClass, Fortitude, Reflex, Will, ToHit, Damage, SavingThrows, StatCount };

    // owner is told effectChanged(BonusKind) after a row is chosen and (Value) after any other
    // change; it may be null.
    explicit EffectBonus(EffectInterface *owner);

    // Above 0 a bonus, below 0 a penalty, 0 none.
    int amount() const { return m_input.amount(); }
    StatFlags attributes() const { return m_stats; }
    // Both take effect on the inputs when they are built.
    void setAmount(int amount) { m_input.setAmount(amount); }
    void setAttributes(const StatFlags &stats) { m_stats = stats; }

    // The compact form, for the step editor, has small buttons; the caller lays the widgets out.
    void createWidgets(bool compact);
    DisableComboBox *combo() const { return m_input.combo(); }
    KeySpinBox *amountBox() const { return m_input.amountBox(); }
    QToolButton *defencesButton() const { return m_defencesButton; }
    QToolButton *hitDamageButton() const { return m_hitDamageButton; }
    CheckboxLabel *statLabel(int stat) const { return m_statLabels[stat]; }

    // The statistics can be chosen only while there is a bonus or penalty.
    void updateEnabled();
    void setFocus();
    void addToTabHandler(TabHandler *handler);

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

private slots:
    void effectTouched();
    void effectAmountTouched();
    void onAllDefensesClicked();
    void onHitDamageClicked();
    void attributeChecked();

private:
    void toggleGroup(const QList<int> &stats);
    void updateKeyHints(bool show);
    void notifyOwner(EffectPart part);

    StatFlags m_stats;
    EffectInterface *m_owner;
    SignedAmountInput m_input;
    QToolButton *m_defencesButton = nullptr;
    QToolButton *m_hitDamageButton = nullptr;
    CheckboxLabel *m_statLabels[StatCount] = {};
};
