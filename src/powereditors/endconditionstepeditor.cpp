/*
 * Connects an end-condition part and a check box to the step they edit. The part reports its
 * changes to effectChanged(), which writes the code to the step, enables or disables the check box
 * and then lets the base class react. Keys the part does not use come back to this class, where X
 * toggles the box.
 */
#include "powereditors/endconditionstepeditor.h"

#include "powereditors/sunkenframe.h"
#include "powers/endconditionstep.h"
#include "widgets/disablecombobox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

EndConditionStepEditor::EndConditionStepEditor(EndConditionStep *step, QObject *parent)
    : StepEditor(step, parent)
{
    // Given to the part before its combo is built, since the code takes effect only then. The step
    // must not be null here, although the later methods allow for step() being null.
    m_endCondition.setCode(step->code());
}

EndConditionStep *EndConditionStepEditor::endConditionStep() const
{
    return static_cast<EndConditionStep *>(step());
}

QLayout *EndConditionStepEditor::createWidgets(EffectCreatures *creatures)
{
    DisableComboBox *combo = m_endCondition.createWidgets(creatures);
    m_sustainableBox = new QCheckBox(EndConditionStep::tr("Effect is sustainable "));

    QHBoxLayout *row = controlRow();
    row->addWidget(sunkenFrame({combo}));
    row->addWidget(m_sustainableBox);
    row->addStretch();

    QVBoxLayout *layout = headedLayout(EndConditionStep::tr("End Condition"));
    layout->addWidget(layoutWidget(row));

    EndConditionStep *step = endConditionStep();
    // The check mark is set before the connection, so that it is not taken for user input.
    m_sustainableBox->setChecked(step && step->sustainableFlag());
    // Called once by hand to give the check box its enabled state for the code just shown.
    effectChanged(EffectPart::EndCondition);
    // The box takes no focus, so a click on it leaves the focus and the X key with the combo.
    m_sustainableBox->setFocusPolicy(Qt::NoFocus);
    connect(m_sustainableBox, &QCheckBox::stateChanged, this,
            &EndConditionStepEditor::sustainableTouched);
    focusChanged(false);
    return layout;
}

void EndConditionStepEditor::setFocus()
{
    m_endCondition.setFocus();
}

void EndConditionStepEditor::addToTabHandler(TabHandler *handler)
{
    m_endCondition.addToTabHandler(handler);
}

void EndConditionStepEditor::effectChanged(EffectPart part)
{
    const int code = m_endCondition.code();
    if (EndConditionStep *step = endConditionStep())
        step->setCode(code);
    // Disabling the box leaves its check mark as it was, so the mark is still there when a code
    // that can be sustained is chosen again.
    if (m_sustainableBox)
        m_sustainableBox->setEnabled(EndConditionStep::canBeSustained(code));
    StepEditor::effectChanged(part);
}

bool EndConditionStepEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_X || !m_sustainableBox)
        return false;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)
        return false;
    // The toggle emits stateChanged, and sustainableTouched() then stores the new state as it does
    // after a click.
    m_sustainableBox->toggle();
    return true;
}

void EndConditionStepEditor::focusChanged(bool focusIn)
{
    if (!m_sustainableBox)
        return;
    m_sustainableBox->setToolTip(
        EndConditionStep::tr("If checked you will be prompted to sustain the effect before it is "
                             "ended%1")
            .arg(focusIn ? QStringLiteral(" (X)") : QString()));
}

void EndConditionStepEditor::sustainableTouched()
{
    if (EndConditionStep *step = endConditionStep())
        step->setSustainable(m_sustainableBox->isChecked());
    effectChanged(EffectPart::Value);
}
