#pragma once

#include "powereditors/effectcondition.h"
#include "powereditors/stepeditor.h"
#include "widgets/keyboardinterface.h"

class ConditionStep;
class QCheckBox;

// The editor of a condition step: the condition part and whether the condition is good for
// its target. Control+X toggles the latter from any of the step's inputs.
class ConditionStepEditor : public StepEditor, public KeyboardInterface
{
    Q_OBJECT

public:
    explicit ConditionStepEditor(ConditionStep *step, QObject *parent = nullptr);

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void effectChanged(EffectPart part) override;

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

    const EffectCondition &condition() const { return m_condition; }
    QCheckBox *positiveBox() const { return m_positiveBox; }

private slots:
    void positiveEffectTouched();

private:
    ConditionStep *conditionStep() const;

    EffectCondition m_condition{this, this};
    QCheckBox *m_positiveBox = nullptr;
};
