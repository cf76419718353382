#pragma once

#include "powereditors/endcondition.h"
#include "powereditors/stepeditor.h"
#include "widgets/keyboardinterface.h"

class EndConditionStep;
class QCheckBox;

// The editor of an end-condition step: how the effects before it end and whether they may be
// sustained. X, alone or with Control, toggles the latter while the step has the focus.
class EndConditionStepEditor : public StepEditor, public KeyboardInterface
{
    Q_OBJECT

public:
    explicit EndConditionStepEditor(EndConditionStep *step, QObject *parent = nullptr);

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void effectChanged(EffectPart part) override;

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

    const EndCondition &endCondition() const { return m_endCondition; }
    QCheckBox *sustainableBox() const { return m_sustainableBox; }

private slots:
    void sustainableTouched();

private:
    EndConditionStep *endConditionStep() const;

    EndCondition m_endCondition{this, this, false};
    QCheckBox *m_sustainableBox = nullptr;
};
