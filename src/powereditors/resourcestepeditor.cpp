/*
 * Offers a resource step's two settings as combos, filled from the choices the step class
 * supplies. Each user choice is written to the step at once and then reported through
 * effectChanged(). Both combos are created together in createWidgets(), and until then the focus
 * and tab methods do nothing.
 */
#include "powereditors/resourcestepeditor.h"

#include "powereditors/sunkenframe.h"
#include "powers/resourcestep.h"
#include "widgets/tabhandler.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each value is stored as item data beside its text, so a choice does not depend on its row
// number. The combo has no parent yet; the caller must place it in a layout.
QComboBox *choiceCombo(const QString &toolTip, const QList<Choice> &choices)
{
    auto *combo = new QComboBox;
    combo->setToolTip(toolTip);
    for (const Choice &choice : choices)
        combo->addItem(choice.text, choice.value);
    return combo;
}

} // namespace

ResourceStepEditor::ResourceStepEditor(ResourceStep *step, QObject *parent)
    : StepEditor(step, parent)
{
}

ResourceStep *ResourceStepEditor::resourceStep() const
{
    return static_cast<ResourceStep *>(step());
}

QLayout *ResourceStepEditor::createWidgets(EffectCreatures *)
{
    ResourceStep *step = resourceStep();
    // Without a step both settings start at 0.
    const int actionPoints = step ? step->actionPoints() : 0;
    const int secondWind = step ? step->secondWind() : 0;

    const QString actionPointsTip = ResourceStep::tr("Specify changes to Action Points");
    const QString secondWindTip = ResourceStep::tr("Use or regain a Second Wind");
    // The action point rows depend on the current amount, so it is read before the combo is
    // filled; the second wind rows are fixed.
    m_actionPointsCombo = choiceCombo(actionPointsTip, ResourceStep::actionPointChoices(actionPoints));
    m_secondWindCombo = choiceCombo(secondWindTip, ResourceStep::secondWindChoices());

    QLabel *actionPointsLabel = label(ResourceStep::tr("<b>Action Points</b>"));
    actionPointsLabel->setToolTip(actionPointsTip);
    QLabel *secondWindLabel = label(ResourceStep::tr("<b>Second Wind</b>"));
    secondWindLabel->setToolTip(secondWindTip);
    QHBoxLayout *row = controlRow();
    row->addWidget(actionPointsLabel);
    row->addWidget(sunkenFrame({m_actionPointsCombo}));
    row->addWidget(secondWindLabel);
    row->addWidget(sunkenFrame({m_secondWindCombo}));
    row->addStretch();

    QVBoxLayout *layout = headedLayout(ResourceStep::tr("Use Resource"));
    layout->addWidget(layoutWidget(row));

    // Selecting a value needs its row, so this follows the filling.
    setComboValue(m_actionPointsCombo, actionPoints);
    setComboValue(m_secondWindCombo, secondWind);
    // QComboBox emits activated only for a choice by the user, so setting the values in code never
    // writes to the step. Choosing the same row again does emit it.
    connect(m_actionPointsCombo, &QComboBox::activated, this,
            &ResourceStepEditor::actionPointsChanged);
    connect(m_secondWindCombo, &QComboBox::activated, this,
            &ResourceStepEditor::useSecondWindTouched);
    return layout;
}

void ResourceStepEditor::setFocus()
{
    if (m_actionPointsCombo)
        m_actionPointsCombo->setFocus(Qt::OtherFocusReason);
}

void ResourceStepEditor::addToTabHandler(TabHandler *handler)
{
    // One test covers both combos.
    if (!m_actionPointsCombo)
        return;
    handler->add(m_actionPointsCombo);
    handler->add(m_secondWindCombo);
}

void ResourceStepEditor::actionPointsChanged()
{
    // The step is changed before the report, so whoever reacts to it reads the new value.
    if (ResourceStep *step = resourceStep())
        step->setActionPoints(comboValue(m_actionPointsCombo));
    effectChanged(EffectPart::Value);
}

void ResourceStepEditor::useSecondWindTouched()
{
    if (ResourceStep *step = resourceStep())
        step->setSecondWind(comboValue(m_secondWindCombo));
    effectChanged(EffectPart::Value);
}
