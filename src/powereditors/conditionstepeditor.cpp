/*
 * Edits a condition step: a condition code, a custom text and a tick telling whether the effect is
 * good for its target. Changes to the condition part arrive in effectChanged, which stores them in
 * the step and may set the tick from the code. A tick changed by mouse or shortcut goes through
 * positiveEffectTouched, which stores it and then reports a change of another kind, so that the
 * choice is kept.
 */
#include "powereditors/conditionstepeditor.h"

#include "model/effect.h"
#include "powereditors/sunkenframe.h"
#include "powers/conditionstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keylineedit.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>

ConditionStepEditor::ConditionStepEditor(ConditionStep *step, QObject *parent)
    : StepEditor(step, parent)
{
    m_condition.setCondition(step->condition());
    m_condition.setCustomText(step->customText());
}

ConditionStep *ConditionStepEditor::conditionStep() const
{
    return static_cast<ConditionStep *>(step());
}

QLayout *ConditionStepEditor::createWidgets(EffectCreatures *)
{
    m_condition.createWidgets();
    m_positiveBox = new QCheckBox(ConditionStep::tr("Positive effect "));

    QFrame *commentFrame = sunkenFrame({m_condition.commentEdit()});
    commentFrame->setMinimumWidth(100);
    commentFrame->setMaximumWidth(320);
    QHBoxLayout *row = controlRow();
    row->addWidget(sunkenFrame({m_condition.conditionCombo()}));
    row->addWidget(label(ConditionStep::tr("<b>Comment</b>")));
    row->addWidget(commentFrame, 100);
    row->addWidget(m_positiveBox);
    row->addStretch();

    QVBoxLayout *layout = headedLayout(ConditionStep::tr("Condition/Effect"));
    layout->addWidget(layoutWidget(row));

    ConditionStep *step = conditionStep();
    // The tick is loaded before the signal is connected below, so that opening the editor does not
    // count as a change by the user.
    m_positiveBox->setChecked(step && step->isPositive());
    m_positiveBox->setEnabled(m_condition.condition() != 0 || !m_condition.customText().isEmpty());
    // The box is left out of keyboard focus; keyPressed is the way to it from the keyboard.
    m_positiveBox->setFocusPolicy(Qt::NoFocus);
    connect(m_positiveBox, &QCheckBox::stateChanged, this,
            &ConditionStepEditor::positiveEffectTouched);
    focusChanged(false);
    return layout;
}

void ConditionStepEditor::setFocus()
{
    m_condition.setFocus();
}

void ConditionStepEditor::addToTabHandler(TabHandler *handler)
{
    m_condition.addToTabHandler(handler);
}

// A newly chosen standard condition decides whether the effect counts as good for its target,
// unless a custom text alone names the condition.
void ConditionStepEditor::effectChanged(EffectPart part)
{
    const int code = m_condition.condition();
    const QString text = m_condition.customText();
    ConditionStep *step = conditionStep();
    if (step) {
        step->setCondition(code);
        step->setCustomText(text);
    }
    if (m_positiveBox) {
        // Code 0 with a text leaves the tick as the user set it, while code 0 without a text sets
        // it again from the code.
        if (part == EffectPart::Condition && (code != 0 || text.isEmpty())) {
            const bool positive = effectKindIsBeneficial(code);
            // Without the blocker, setChecked would call positiveEffectTouched and so enter
            // effectChanged a second time. The step is therefore given the value directly.
            const QSignalBlocker blocker(m_positiveBox);
            m_positiveBox->setChecked(positive);
            if (step)
                step->setPositive(positive);
        }
        m_positiveBox->setEnabled(code != 0 || !text.isEmpty());
    }
    StepEditor::effectChanged(part);
}

bool ConditionStepEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must be Control alone: Control+Shift+X is returned as not handled.
    if (key != Qt::Key_X || modifiers != Qt::ControlModifier || !m_positiveBox)
        return false;
    // Toggling emits stateChanged, which stores the new value through positiveEffectTouched.
    m_positiveBox->toggle();
    return true;
}

void ConditionStepEditor::focusChanged(bool focusIn)
{
    if (!m_positiveBox)
        return;
    const QString keyText = focusIn
        ? QLatin1Char(' ') + QKeySequence(QStringLiteral("Ctrl+X")).toString(QKeySequence::NativeText)
        : QString();
    m_positiveBox->setToolTip(ConditionStep::tr("Check if the conditon is good for the target%1")
                                  .arg(keyText));
}

void ConditionStepEditor::positiveEffectTouched()
{
    if (ConditionStep *step = conditionStep())
        step->setPositive(m_positiveBox->isChecked());
    // Passing Value rather than Condition keeps effectChanged from replacing the tick just made
    // with the default for the code.
    effectChanged(EffectPart::Value);
}
