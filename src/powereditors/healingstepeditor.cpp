/*
 * Shows the values of a healing step in a combo, two number boxes and a check box, and writes
 * changes back to the step. createWidgets() fills the inputs before it connects them; afterwards
 * the slots store the new values first and then call effectChanged(), so whoever reacts finds the
 * step up to date. The inputs are built together, so testing one of them for null tells whether
 * they exist. The combo and the number boxes report keys and focus to this class, which uses them
 * for the check box.
 */
#include "powereditors/healingstepeditor.h"

#include "powereditors/powerstages.h"
#include "powereditors/sunkenframe.h"
#include "powers/healingstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int MaxHitPoints = 500;

} // namespace

HealingStepEditor::HealingStepEditor(HealingStep *step, QObject *parent)
    : StepEditor(step, parent)
{
}

HealingStep *HealingStepEditor::healingStep() const
{
    return static_cast<HealingStep *>(step());
}

QLayout *HealingStepEditor::createWidgets(EffectCreatures *)
{
    const HealingStep *healing = healingStep();

    m_surgeCombo = new DisableComboBox(this);
    m_surgeCombo->setToolTip(
        HealingStep::tr("Select how healing surges are to be used, or regained"));
    // Row and code are the same number here, and the code is what currentValue() later returns for
    // the step.
    for (int code = 0; code < HealingStep::SurgeUsageCount; ++code)
        m_surgeCombo->addItem(HealingStep::surgeUsageText(code), code);

    m_hitPointsBox = new KeySpinBox(this);
    m_hitPointsBox->setToolTip(HealingStep::tr("Value to heal or to be added to the surge value"));
    // The range must be set before the value: with the default limit of 99, a stored 120 would be
    // cut to 99.
    m_hitPointsBox->setRange(0, MaxHitPoints);

    // The box keeps the spin box's own range of 0 to 99.
    m_temporaryBox = new KeySpinBox(this);
    m_temporaryBox->setToolTip(HealingStep::tr("Set the number of temporary hit points"));

    m_stabilizeBox = new QCheckBox(HealingStep::tr("Stabilize "));
    // Without a focus of its own the box leaves the focus in the input being edited, whether it is
    // clicked or toggled by key.
    m_stabilizeBox->setFocusPolicy(Qt::NoFocus);

    QHBoxLayout *row = controlRow();
    row->addWidget(label(HealingStep::tr("<b>Surges</b>")));
    row->addWidget(sunkenFrame({m_surgeCombo}));
    row->addWidget(label(HealingStep::tr("<b>HP</b>")));
    row->addWidget(sunkenFrame({m_hitPointsBox, label(HealingStep::tr("Temp")), m_temporaryBox}));
    row->addWidget(m_stabilizeBox);
    row->addStretch();

    QVBoxLayout *layout = headedLayout(HealingStep::tr("Healing"));
    layout->addWidget(layoutWidget(row));

    if (healing) {
        m_surgeCombo->setCurrentValue(healing->surgeUsage());
        m_hitPointsBox->setValue(healing->hitPoints());
        m_temporaryBox->setValue(healing->temporaryHitPoints());
        m_stabilizeBox->setChecked(healing->stabilize());
    }
    // Selected so that the first digits typed replace the amount shown.
    m_hitPointsBox->selectAll();

    // Only now: the values just shown are not the user's input.
    connect(m_surgeCombo, &DisableComboBox::activated, this,
            &HealingStepEditor::healSelectTypeTouched);
    connect(m_hitPointsBox, &KeySpinBox::valueChanged, this, &HealingStepEditor::healingTouched);
    connect(m_temporaryBox, &KeySpinBox::valueChanged, this, &HealingStepEditor::healingTouched);
    connect(m_stabilizeBox, &QCheckBox::stateChanged, this, &HealingStepEditor::stabilizeTouched);
    // Gives the check box its first tool tip, without the key hint.
    focusChanged(false);
    return layout;
}

void HealingStepEditor::setFocus()
{
    if (!m_hitPointsBox)
        return;
    // The hit points get the focus although the surge combo comes first in the tab order.
    m_hitPointsBox->selectAll();
    m_hitPointsBox->setFocus(Qt::OtherFocusReason);
}

void HealingStepEditor::addToTabHandler(TabHandler *handler)
{
    if (!m_surgeCombo)
        return;
    handler->add(m_surgeCombo);
    handler->add(m_hitPointsBox);
    handler->add(m_temporaryBox);
}

void HealingStepEditor::addStages(PowerStages *stages)
{
    // A stage needs both an input to show and a step to belong to, so nothing is added before
    // createWidgets() or without a step.
    if (m_hitPointsBox && step())
        stages->addStepStage(this, m_hitPointsBox, PowerStages::Kind::Healing);
}

bool HealingStepEditor::hasFocus() const
{
    return m_surgeCombo
        && (m_surgeCombo->hasFocus() || m_hitPointsBox->hasFocus() || m_temporaryBox->hasFocus()
            || m_stabilizeBox->hasFocus());
}

bool HealingStepEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers, such as Shift or Alt, leave the key unused, and false tells the caller so.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)
        return false;
    if ((key != Qt::Key_S && key != Qt::Key_X) || !m_stabilizeBox)
        return false;
    // The toggle emits stateChanged, which brings stabilizeTouched() to store the new state;
    // nothing needs to be stored here.
    m_stabilizeBox->toggle();
    return true;
}

void HealingStepEditor::focusChanged(bool focusIn)
{
    // The key is named in the tool tip only while an input has the focus, since it has no effect
    // otherwise.
    if (m_stabilizeBox)
        m_stabilizeBox->setToolTip(HealingStep::tr("Stabilize a dying character%1")
                                       .arg(focusIn ? QStringLiteral(" (S)") : QString()));
}

void HealingStepEditor::healSelectTypeTouched()
{
    if (HealingStep *healing = healingStep())
        healing->setSurgeUsage(m_surgeCombo->currentValue());
    effectChanged(EffectPart::Value);
}

void HealingStepEditor::healingTouched()
{
    // Both boxes share this slot, which does not know its sender, so both values are written; the
    // one that did not change is stored again as it was.
    if (HealingStep *healing = healingStep()) {
        healing->setTemporaryHitPoints(m_temporaryBox->value());
        healing->setHitPoints(m_hitPointsBox->value());
    }
    effectChanged(EffectPart::Value);
}

void HealingStepEditor::stabilizeTouched()
{
    if (HealingStep *healing = healingStep())
        healing->setStabilize(m_stabilizeBox->isChecked());
    effectChanged(EffectPart::Value);
}
