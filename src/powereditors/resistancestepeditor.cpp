/*
 * Shows a resistance step as an amount input and a damage type input, and writes both back
 * whenever either reports a change. The type is edited in a local copy, which reaches the step
 * only in effectChanged(); the base class is told after the step is up to date.
 */
#include "powereditors/resistancestepeditor.h"

#include "powereditors/sunkenframe.h"
#include "powers/resistancestep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The type editor works on the address of m_damageType, which therefore has to be declared before
// it.
ResistanceStepEditor::ResistanceStepEditor(ResistanceStep *step, QObject *parent)
    : StepEditor(step, parent),
      m_damageType(step->damageType()),
      m_damageTypeEditor(std::make_unique<DamageTypeEditor>(&m_damageType, this, nullptr))
{
    m_resistance.setAmount(step->amount());
}

// Stands here, where DamageTypeEditor is complete, as the unique_ptr needs.
ResistanceStepEditor::~ResistanceStepEditor() = default;

ResistanceStep *ResistanceStepEditor::resistanceStep() const
{
    return static_cast<ResistanceStep *>(step());
}

QLayout *ResistanceStepEditor::createWidgets(EffectCreatures *)
{
    m_resistance.createWidgets();

    QHBoxLayout *row = controlRow();
    row->addWidget(sunkenFrame({m_resistance.combo(), m_resistance.amountBox()}));
    row->addWidget(label(ResistanceStep::tr("<b>Type</b>")));
    row->addWidget(m_damageTypeEditor->createWidgets());
    row->addStretch();

    QVBoxLayout *layout = headedLayout(ResistanceStep::tr("Resistance/Vulnerability"));
    layout->addWidget(layoutWidget(row));
    // Needed once at the start, so that a step with amount 0 opens with its types disabled.
    updateEnabled();
    return layout;
}

void ResistanceStepEditor::setFocus()
{
    m_resistance.setFocus();
}

void ResistanceStepEditor::addToTabHandler(TabHandler *handler)
{
    m_resistance.addToTabHandler(handler);
    // The combo is null until the widgets are built, and the type editor is left out until then.
    if (m_resistance.combo())
        m_damageTypeEditor->addToTabHandler(handler);
}

void ResistanceStepEditor::effectChanged(EffectPart part)
{
    if (ResistanceStep *step = resistanceStep()) {
        step->setAmount(m_resistance.amount());
        step->setDamageType(m_damageType);
    }
    updateEnabled();
    StepEditor::effectChanged(part);
}

void ResistanceStepEditor::updateEnabled()
{
    // Tests for nonzero, so an amount of either sign enables the types.
    if (m_resistance.combo())
        m_damageTypeEditor->setEnabled(m_resistance.amount() != 0);
}
