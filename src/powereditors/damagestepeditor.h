#pragma once

#include "powereditors/damagetypeeditor.h"
#include "powereditors/multidamageeditor.h"
#include "powereditors/stepeditor.h"
#include "widgets/keyboardinterface.h"
#include "widgets/keyspinbox.h"

#include <QDateTime>
#include <QPointer>

#include <functional>

class DamageStep;
class DisableComboBox;
class IconButton;
class QCheckBox;
class RotatingIconButton;

// The editor of a damage step: the amount with the switch to amounts per target, the dice with
// their roll button, the damage types, and half damage for a miss or the divisor otherwise. The
// keys F, H, Q, M and R work its switches; in the die combo, digits choose the die.
class DamageStepEditor : public StepEditor, public KeyboardInterface
{
    Q_OBJECT

public:
    explicit DamageStepEditor(DamageStep *step, QObject *parent = nullptr);
    ~DamageStepEditor() override;

    QLayout *createWidgets(EffectCreatures *selection) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void addStages(PowerStages *stages) override;
    bool hasFocus() const override;

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

    KeySpinBox *amountBox() const { return m_amountBox; }
    KeySpinBox *diceNumberBox() const { return m_diceNumberBox; }
    DisableComboBox *diceTypeCombo() const { return m_diceTypeCombo; }
    KeySpinBox *adjustmentBox() const { return m_adjustmentBox; }
    RotatingIconButton *rollButton() const { return m_rollButton; }
    // Only for a step of the miss list.
    QCheckBox *halfDamageBox() const { return m_halfDamageBox; }
    // Only for a step of the hit or effect list.
    DisableComboBox *divideCombo() const { return m_divideCombo; }
    IconButton *multiDamageButton() const { return m_multiDamageButton; }
    DamageTypeEditor *damageTypeEditor() { return &m_damageTypeEditor; }
    MultiDamageEditor *multiDamageEditor() { return &m_multiDamageEditor; }

private slots:
    void rollDiceClicked();
    void damageDiceChanged();
    void damageAmountChanged();
    void useHalfDamageChanged();
    void divideDamageChanged();
    void multiDamageToggled(bool on);
    void diceRolling();
    void diceRolled();

    void onRefresh(bool roll);
    void onAmountChanged();
    void onRollFinished();
    void onRefreshMultiDamage();

private:
    void takeUserChange(const std::function<void(DamageStep *)> &change);
    DamageStep *damageStep() const;
    // The widgets exist and show a step that still exists.
    bool isLive() const { return !m_amountBox.isNull() && step(); }
    bool startRoll(bool focusAfter);
    void updateEnabled();
    void updateKeyHints(bool show);
    void updatePerTarget(bool reset);
    void showAmount();
    void selectDivide(int divide);
    void selectDie(int sides);
    bool dieKeyPressed(int key);

    DamageTypeEditor m_damageTypeEditor;
    MultiDamageEditor m_multiDamageEditor;
    DisableComboBox *m_diceTypeCombo = nullptr;
    KeySpinBox *m_diceNumberBox = nullptr;
    KeySpinBox *m_adjustmentBox = nullptr;
    RotatingIconButton *m_rollButton = nullptr;
    QPointer<KeySpinBox> m_amountBox;
    QCheckBox *m_halfDamageBox = nullptr;
    DisableComboBox *m_divideCombo = nullptr;
    IconButton *m_multiDamageButton = nullptr;
    bool m_busy = false;
    bool m_pendingOne = false;
    QDateTime m_pendingTime;
    bool m_focusAfterRoll = false;
};
