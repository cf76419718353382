/*
 * Builds the input row for an ongoing step and carries each edit back into the step. Type edits
 * land first in a local copy of the damage type, the amount in its own input part; effectChanged()
 * writes both to the step, refreshes what is enabled and then hands the change to the base class.
 * The prompt flag takes its own way through promptTouched(), which ends in the same
 * effectChanged().
 */
#include "powereditors/ongoingstepeditor.h"

#include "powereditors/damagetypeeditor.h"
#include "powereditors/sunkenframe.h"
#include "powers/ongoingstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>

// The type editor holds the address of m_damageType, so that member must stay declared before it
// in the class.
OnGoingStepEditor::OnGoingStepEditor(OnGoingStep *step, QObject *parent)
    : StepEditor(step, parent),
      m_damageType(step->damageType()),
      m_damageTypeEditor(std::make_unique<DamageTypeEditor>(&m_damageType, this, this))
{
    m_ongoing.setAmount(step->amount());
}

// Defined here because the unique_ptr needs the complete DamageTypeEditor, which the header only
// declares.
OnGoingStepEditor::~OnGoingStepEditor() = default;

OnGoingStep *OnGoingStepEditor::ongoingStep() const
{
    return static_cast<OnGoingStep *>(step());
}

QLayout *OnGoingStepEditor::createWidgets(EffectCreatures *)
{
    m_ongoing.createWidgets();
    m_promptBox = new QCheckBox(OnGoingStep::tr("Prompt before applying "));

    QHBoxLayout *row = controlRow();
    row->addWidget(sunkenFrame({m_ongoing.combo(), m_ongoing.amountBox()}));
    row->addWidget(label(OnGoingStep::tr("<b>Type</b>")));
    row->addWidget(m_damageTypeEditor->createWidgets());
    row->addWidget(m_promptBox);
    row->addStretch();

    QVBoxLayout *layout = headedLayout(OnGoingStep::tr("Ongoing Damage/Regeneration"));
    layout->addWidget(layoutWidget(row));

    // The stored flag is set before the connection below, so showing it does not count as an edit.
    if (const OnGoingStep *ongoing = ongoingStep())
        m_promptBox->setChecked(ongoing->prompt());
    updateEnabled();
    m_promptBox->setFocusPolicy(Qt::NoFocus);
    connect(m_promptBox, &QCheckBox::stateChanged, this, &OnGoingStepEditor::promptTouched);
    focusChanged(false);
    return layout;
}

void OnGoingStepEditor::setFocus()
{
    m_ongoing.setFocus();
}

void OnGoingStepEditor::addToTabHandler(TabHandler *handler)
{
    m_ongoing.addToTabHandler(handler);
    // The prompt box is null until createWidgets() has run, so it tells whether the widgets exist.
    if (m_promptBox)
        m_damageTypeEditor->addToTabHandler(handler);
}

void OnGoingStepEditor::effectChanged(EffectPart part)
{
    if (OnGoingStep *ongoing = ongoingStep()) {
        ongoing->setAmount(m_ongoing.amount());
        ongoing->setDamageType(m_damageType);
    }
    updateEnabled();
    StepEditor::effectChanged(part);
}

// The modifiers must match exactly: Ctrl+Shift+X is not taken. The toggle reaches the step through
// promptTouched().
bool OnGoingStepEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_X || modifiers != Qt::ControlModifier || !m_promptBox)
        return false;
    m_promptBox->toggle();
    return true;
}

void OnGoingStepEditor::focusChanged(bool focusIn)
{
    if (!m_promptBox)
        return;
    // The shortcut is named only while an input has the focus; otherwise %1 becomes empty.
    const QString hint = focusIn ? QLatin1Char(' ')
                                       + QKeySequence(QStringLiteral("Ctrl+X"))
                                             .toString(QKeySequence::NativeText)
                                 : QString();
    m_promptBox->setToolTip(
        OnGoingStep::tr("Prompt for OK and amount before applying ongoing damage%1").arg(hint));
}

void OnGoingStepEditor::promptTouched()
{
    if (OnGoingStep *ongoing = ongoingStep())
        ongoing->setPrompt(m_promptBox->isChecked());
    effectChanged(EffectPart::Value);
}

void OnGoingStepEditor::updateEnabled()
{
    if (!m_promptBox)
        return;
    // Negative amounts enable the inputs too; only 0 disables them.
    const bool enabled = m_ongoing.amount() != 0;
    m_damageTypeEditor->setEnabled(enabled);
    m_promptBox->setEnabled(enabled);
}
