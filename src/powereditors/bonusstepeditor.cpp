/*
 * Edits a bonus step through working copies of its amount, statistics and damage types. The
 * constructor loads the copies from the step and createWidgets lays out their inputs in one row.
 * On a change, effectChanged writes the copies back to the step, refreshes which inputs are
 * enabled and then passes the change on to StepEditor.
 */
#include "powereditors/bonusstepeditor.h"

#include "powereditors/sunkenframe.h"
#include "powers/bonusstep.h"
#include "widgets/checkboxlabel.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The step is read without a null check, so it must exist here. The damage type editor keeps to
// m_damageType by pointer, so the header declares that member first.
BonusStepEditor::BonusStepEditor(BonusStep *step, QObject *parent)
    : StepEditor(step, parent),
      m_damageType(step->damageType()),
      m_damageTypeEditor(std::make_unique<DamageTypeEditor>(&m_damageType, this, nullptr))
{
    m_bonus.setAmount(step->amount());
    m_bonus.setAttributes(step->stats());
}

BonusStepEditor::~BonusStepEditor() = default;

BonusStep *BonusStepEditor::bonusStep() const
{
    return static_cast<BonusStep *>(step());
}

QLayout *BonusStepEditor::createWidgets(EffectCreatures *)
{
    // Has to run before the labels, buttons and combo box of m_bonus are fetched below.
    m_bonus.createWidgets(true);

    // The step shows short names beside the check boxes, in groups of their own.
    const auto statPair = [this](int stat, const QString &text) {
        CheckboxLabel *statLabel = m_bonus.statLabel(stat);
        statLabel->setText(text);
        return QList<QWidget *>{statLabel, statLabel->checkBox()};
    };
    QList<QWidget *> defences{m_bonus.defencesButton()};
    defences << statPair(EffectBonus::ArmourClass, BonusStep::tr(" AC"))
             << statPair(EffectBonus::Fortitude, BonusStep::tr("  F"))
             << statPair(EffectBonus::Reflex, BonusStep::tr("  R"))
             << statPair(EffectBonus::Will, BonusStep::tr("  W"));
    QList<QWidget *> attack{m_bonus.hitDamageButton()};
    attack << statPair(EffectBonus::ToHit, BonusStep::tr(" Hit"))
           << statPair(EffectBonus::Damage, BonusStep::tr("  Dmg"));

    QHBoxLayout *row = controlRow();
    row->addWidget(sunkenFrame({m_bonus.combo(), m_bonus.amountBox()}));
    row->addWidget(sunkenFrame(defences, 3));
    row->addWidget(sunkenFrame(attack, 3));
    row->addWidget(sunkenFrame(statPair(EffectBonus::SavingThrows, BonusStep::tr("Save")), 3));
    row->addWidget(label(BonusStep::tr("<b>vs</b>")));
    row->addWidget(m_damageTypeEditor->createWidgets());
    row->addStretch();

    QVBoxLayout *layout = headedLayout(BonusStep::tr("Bonus/Penalty"));
    layout->addWidget(layoutWidget(row));
    updateEnabled();
    return layout;
}

void BonusStepEditor::setFocus()
{
    m_bonus.setFocus();
}

void BonusStepEditor::addToTabHandler(TabHandler *handler)
{
    m_bonus.addToTabHandler(handler);
    if (m_bonus.combo())
        m_damageTypeEditor->addToTabHandler(handler);
}

void BonusStepEditor::effectChanged(EffectPart part)
{
    // All three values are written whichever part changed, and before the base class call, so that
    // it finds the step up to date.
    if (BonusStep *step = bonusStep()) {
        step->setAmount(m_bonus.amount());
        step->setStats(m_bonus.attributes());
        step->setDamageType(m_damageType);
    }
    updateEnabled();
    StepEditor::effectChanged(part);
}

void BonusStepEditor::updateEnabled()
{
    // Without a combo box there are no inputs to switch yet. An amount of -2 enables the damage
    // types; 0 disables them but leaves m_damageType unchanged.
    if (m_bonus.combo())
        m_damageTypeEditor->setEnabled(m_bonus.amount() != 0);
}
