#pragma once

#include "powereditors/stepeditor.h"
#include "widgets/keyboardinterface.h"

class DisableComboBox;
class HealingStep;
class KeySpinBox;
class QCheckBox;

// The editor of a healing step: how surges are used, the hit points, the temporary hit points
// and stabilising. S or X, alone or with Control, toggles stabilising while one of its inputs
// has the focus.
class HealingStepEditor : public StepEditor, public KeyboardInterface
{
    Q_OBJECT

public:
    explicit HealingStepEditor(HealingStep *step, QObject *parent = nullptr);

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    // The power dialog asks for the amount healed.
    void addStages(PowerStages *stages) override;
    bool hasFocus() const override;

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

    DisableComboBox *surgeCombo() const { return m_surgeCombo; }
    KeySpinBox *hitPointsBox() const { return m_hitPointsBox; }
    KeySpinBox *temporaryBox() const { return m_temporaryBox; }
    QCheckBox *stabilizeBox() const { return m_stabilizeBox; }

private slots:
    void healSelectTypeTouched();
    void healingTouched();
    void stabilizeTouched();

private:
    HealingStep *healingStep() const;

    DisableComboBox *m_surgeCombo = nullptr;
    KeySpinBox *m_hitPointsBox = nullptr;
    KeySpinBox *m_temporaryBox = nullptr;
    QCheckBox *m_stabilizeBox = nullptr;
};
