/*
 * Lets the user put together damage, healing, conditions, bonuses and a special action for a set
 * of targets, with a preview on the creatures while the values change. The constructor makes the
 * widgets, then lays them out. A change of damage, healing, action or origin ends in
 * refreshPreview, which first settles which actions are possible and then previews from the
 * current values; a change of effect goes to effectChanged, which updates the end condition
 * choices instead. exec() shows the origin as at work, runs the dialog and clears the previews
 * whatever the outcome, and the accessors give the chosen values.
 */
#include "powerdialogs/effectdialog.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "widgets/checkboxlabel.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/disablecombobox.h"
#include "widgets/elidedname.h"
#include "widgets/flowlayout.h"
#include "widgets/keylineedit.h"
#include "widgets/keyspinbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MaximumDamage = 500;
constexpr int GroupMargin = 5;

struct ActionEntry
{
    const char *text;
    SpecialAction action;
};

// The texts are only marked for translation here and pass through tr() when the combo is filled,
// so their context must stay the class name. None has to stay first: index 0 is what
// updateActionStates falls back to.
const ActionEntry ActionEntries[] = {
    {"", SpecialAction::None},
    {QT_TRANSLATE_NOOP("EffectDialog", "Use Action Point"), SpecialAction::UseActionPoint},
    {QT_TRANSLATE_NOOP("EffectDialog", "Total Defense"), SpecialAction::TotalDefense},
    {QT_TRANSLATE_NOOP("EffectDialog", "Second Wind"), SpecialAction::SecondWind},
    {QT_TRANSLATE_NOOP("EffectDialog", "Gain Healing Surge"), SpecialAction::GainHealingSurge},
    {QT_TRANSLATE_NOOP("EffectDialog", "Stabilize"), SpecialAction::Stabilize},
    {QT_TRANSLATE_NOOP("EffectDialog", "Administer First Aid"), SpecialAction::AdministerFirstAid},
};

// A group whose contents sit in a row with small margins.
QGroupBox *rowGroup(const QString &title, const QList<QWidget *> &widgets, bool stretch)
{
    auto *group = new QGroupBox(title);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(GroupMargin, GroupMargin, GroupMargin, GroupMargin);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    // The stretch takes the spare width, so the widgets keep to the left; without it they share
    // the width.
    if (stretch)
        row->addStretch();
    return group;
}

// Widgets side by side with no margins, kept together when a row wraps.
QWidget *widgetRow(const QList<QWidget *> &widgets)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return holder;
}

// Widgets in a row, wrapping below one another where the width runs out; the groups share
// the room left.
FlowLayout *groupRow(const QList<QWidget *> &widgets)
{
    auto *row = new FlowLayout;
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return row;
}

void showAtWork(Creature *creature)
{
    if (Globals::mainWindow)
        Globals::mainWindow->showCreatureAtWork(creature);
}

} // namespace

EffectDialog::EffectDialog(Creature *origin, const QList<Creature *> &targets,
                           const QList<Creature *> &effected)
    : m_header(false, origin, QString(), QString(), targets, effected, this)
    , m_condition(this, nullptr)
    , m_ongoing(this, nullptr)
    , m_bonus(this)
    , m_resistance(this)
    , m_endCondition(nullptr, nullptr, true)
{
    createWidgets();
    setCentredLayout(createLayout());
    setWindowTitle(tr("Apply Conditions and Effects"));
}

void EffectDialog::createWidgets()
{
    m_originCombo = m_header.createOriginCombo();
    m_damageSpin = spinBox(MaximumDamage, 0, 0, true);
    m_damageSpin->selectAll();
    m_healing.createWidgets(*creatures());
    m_condition.createWidgets();
    m_ongoing.createWidgets();
    m_bonus.createWidgets(false);
    m_resistance.createWidgets();
    m_endCondition.createWidgets(creatures());
    m_actionCombo = new DisableComboBox(nullptr);
    // The value of an entry is its SpecialAction, so entries can be greyed and read back by
    // action, whatever their position.
    for (const ActionEntry &entry : ActionEntries)
        m_actionCombo->addItem(tr(entry.text), static_cast<int>(entry.action));
    m_actionCombo->setCurrentIndex(0);
    m_actionIndex = 0;
    m_endCondition.updateTurnTexts();
    m_endCondition.updateItemStates(false);
    updateActionStates();

    // Connected after the start values are in place, so that setting them does not run a preview.
    // Spin boxes report changes made by code as well; the combos' activated reports the user's
    // picks alone.
    connect(m_damageSpin, &QSpinBox::valueChanged, this, &EffectDialog::damageTouched);
    connect(m_healing.surgeValueSpin(), &QSpinBox::valueChanged, this,
            &EffectDialog::healingSurgeValueTouched);
    connect(m_healing.surgeCombo(), &QComboBox::activated, this, &EffectDialog::healingTouched);
    connect(m_healing.healingSpin(), &QSpinBox::valueChanged, this, &EffectDialog::healingTouched);
    connect(m_healing.temporarySpin(), &QSpinBox::valueChanged, this,
            &EffectDialog::healingTouched);
    connect(m_actionCombo, &QComboBox::activated, this, &EffectDialog::actionTouched);
}

QLayout *EffectDialog::createLayout()
{
    auto *rows = new QVBoxLayout;
    m_actionGroup = rowGroup(actionsTitle(), {m_actionCombo}, false);
    rows->addLayout(
        groupRow({rowGroup(tr("Attacker/Origin"), {m_originCombo}, false), m_actionGroup}));

    QList<QWidget *> surges{m_healing.surgeCombo()};
    if (m_healing.commonSurgeValue() != 0) {
        surges << label(tr("Value")) << m_healing.surgeValueSpin();
    } else {
        // Each target spends at its own value: the box is kept, unseen, for the accessors.
        m_healing.surgeValueSpin()->setParent(this);
        // A child in no layout would otherwise appear in the dialog's top left corner when it
        // opens.
        m_healing.surgeValueSpin()->hide();
    }
    rows->addLayout(groupRow(
        {rowGroup(tr("Damage"), {label(tr("HP")), m_damageSpin}, true),
         rowGroup(tr("Healing Surges"), surges, true),
         rowGroup(tr("Healing"),
                  {label(tr("HP")), m_healing.healingSpin(), label(tr("Temp")),
                   m_healing.temporarySpin()},
                  true)}));

    rows->addLayout(groupRow(
        {rowGroup(tr("Conditions"), {m_condition.conditionCombo()}, false),
         rowGroup(tr("Ongoing"), {m_ongoing.combo(), m_ongoing.amountBox()}, false)}));
    rows->addWidget(bonusGroup());
    rows->addLayout(groupRow(
        {rowGroup(tr("Custom Condition/Effect or Add Comment"), {m_condition.commentEdit()}, false),
         rowGroup(tr("Resist/Vulnerable"), {m_resistance.combo(), m_resistance.amountBox()},
                  false)}));
    rows->addLayout(groupRow({rowGroup(tr("End Condition"), {m_endCondition.combo()}, false)}));

    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &EffectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EffectDialog::reject);
    rows->addWidget(buttons);
    return rows;
}

QGroupBox *EffectDialog::bonusGroup()
{
    auto *group = new QGroupBox(tr("Bonus/Penalty"));
    const auto stat = [this](int stat) {
        CheckboxLabel *statLabel = m_bonus.statLabel(stat);
        statLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (stat != EffectBonus::ArmourClass && stat != EffectBonus::ToHit)
            statLabel->setMinimumWidth(30);
        return widgetRow({statLabel, statLabel->checkBox()});
    };
    auto *rows = new QVBoxLayout(group);
    rows->setContentsMargins(GroupMargin, GroupMargin, GroupMargin, GroupMargin);
    rows->addLayout(groupRow({widgetRow({m_bonus.combo(), m_bonus.amountBox()}),
                              stat(EffectBonus::ArmourClass), stat(EffectBonus::Fortitude),
                              stat(EffectBonus::Reflex), stat(EffectBonus::Will)}));
    rows->addLayout(
        groupRow({widgetRow({m_bonus.defencesButton(), m_bonus.hitDamageButton()}),
                  stat(EffectBonus::ToHit), stat(EffectBonus::Damage),
                  stat(EffectBonus::SavingThrows)}));
    return group;
}

int EffectDialog::damage() const
{
    return m_damageSpin->value();
}

int EffectDialog::healingSurgeChoice() const
{
    return m_healing.surgeCombo()->currentValue();
}

int EffectDialog::healingSurgeValue() const
{
    return m_healing.surgeValueSpin()->value();
}

int EffectDialog::healing() const
{
    return m_healing.healingSpin()->value();
}

int EffectDialog::temporaryHitPoints() const
{
    return m_healing.temporarySpin()->value();
}

int EffectDialog::duration() const
{
    // A negative code counts as 0: -1 gives 0, while 3 stays 3.
    return std::max(m_endCondition.code(), 0);
}

SpecialAction EffectDialog::actionChoice() const
{
    return static_cast<SpecialAction>(m_actionCombo->currentValue());
}

QString EffectDialog::actionsTitle() const
{
    const Creature *origin = m_header.origin();
    return origin ? tr("%1's Actions").arg(elidedName(origin->displayName(), this)) : tr("Actions");
}

// A creature's surges after the surge choice, as far as the choice reaches it.
int EffectDialog::surgesAfter(const Creature *creature) const
{
    // This count already includes the preview now on show. Taking surgePreview() off gives the
    // count without it, to which the choice is added: with 5 shown and a preview of -1 the base is
    // 6, so OwnSurgeValue, which spends one, gives 5 and a choice of 1 gives 7. Without that step
    // the choice would count twice.
    const int shown = creature->state().surgesLeft;
    if (!m_header.creatures()->hitTargets().contains(creature))
        return shown;
    const int choice = healingSurgeChoice();
    return shown - creature->surgePreview()
           + (choice == EffectHealing::OwnSurgeValue ? -1 : choice);
}

void EffectDialog::updateActionStates()
{
    const Encounter *encounter = Globals::encounter;
    Creature *origin = m_header.origin();
    const auto enable = [this](SpecialAction action, bool enabled) {
        m_actionCombo->setValueEnabled(static_cast<int>(action), enabled);
    };
    // Outside a running encounter there is no turn to judge by: using an action point and gaining
    // a surge are open when there is an origin, the other four actions are closed.
    if (!encounter || !encounter->isRunning()) {
        enable(SpecialAction::UseActionPoint, origin);
        enable(SpecialAction::GainHealingSurge, origin);
        for (SpecialAction action : {SpecialAction::TotalDefense, SpecialAction::SecondWind,
                                     SpecialAction::Stabilize, SpecialAction::AdministerFirstAid})
            enable(action, false);
    } else {
        const Creature *current = encounter->currentCreature();
        const bool originIsCurrent = origin && origin == current;
        bool canUseActionPoint = false;
        if (origin) {
            const CreatureState &state = origin->state();
            // A monster may spend a point whenever it has one. Another origin must be the current
            // creature and must not have spent one yet: with 2 left and 1 spent the action is
            // grey.
            canUseActionPoint = origin->data().isMonster
                                    ? state.actionPointsLeft > 0
                                    : originIsCurrent && state.actionPointsLeft > 0
                                          && state.actionPointsSpent == 0;
        }
        enable(SpecialAction::UseActionPoint, canUseActionPoint);
        enable(SpecialAction::TotalDefense, originIsCurrent);
        // surgesAfter makes a surge spent through the surge choice count at once: if the origin is
        // a hit target and the choice spends its last surge, 0 are left and Second Wind is grey.
        enable(SpecialAction::SecondWind, originIsCurrent && surgesAfter(origin) > 0
                                              && !origin->state().secondWindUsed);
        enable(SpecialAction::GainHealingSurge,
               origin && surgesAfter(origin) < origin->data().healingSurges);
        const Creature *single = m_header.creatures()->singleTarget();
        // The last two actions need a single target other than the current creature. The flag also
        // guards single against null in the tests below.
        const bool other = single && single != current;
        enable(SpecialAction::Stabilize, other && single->isDying() && !single->state().stable);
        enable(SpecialAction::AdministerFirstAid,
               other && surgesAfter(single) > 0 && !single->state().secondWindUsed);
    }
    // A choice that has just become impossible goes back to the empty entry, so that
    // actionChoice() does not return a grey action. setCurrentIndex does not emit activated, so
    // this does not call refreshPreview again.
    if (!m_actionCombo->isItemEnabled(m_actionCombo->currentIndex())) {
        m_actionCombo->setCurrentIndex(0);
        m_actionIndex = 0;
    }
}

void EffectDialog::refreshPreview()
{
    // Comes first, because it may reset the action that is passed to the preview further down.
    updateActionStates();
    // When the origin has changed, the old one would keep its preview; as a hit target it still
    // belongs to the preview and is left alone.
    if (m_previewedOrigin && m_previewedOrigin != m_header.origin()
        && !creatures()->hitTargets().contains(m_previewedOrigin))
        m_previewedOrigin->clearPreview();
    m_previewedOrigin = m_header.origin();
    creatures()->previewHealing(damage(), healingSurgeChoice(), healingSurgeValue(),
                                temporaryHitPoints(), healing(), actionChoice());
}

void EffectDialog::damageTouched()
{
    refreshPreview();
}

void EffectDialog::healingSurgeValueTouched()
{
    m_healing.updateTexts();
    refreshPreview();
}

void EffectDialog::healingTouched()
{
    refreshPreview();
}

void EffectDialog::actionTouched()
{
    const int index = m_actionCombo->currentIndex();
    // A grey entry is refused and the last accepted one is shown again; the action is then
    // unchanged, so no new preview is needed.
    if (!m_actionCombo->isItemEnabled(index)) {
        m_actionCombo->setCurrentIndex(m_actionIndex);
        return;
    }
    m_actionIndex = index;
    refreshPreview();
}

void EffectDialog::toggleDialogClicked()
{
    // Ends exec() with a result of its own, by which the caller can tell the switch from OK and
    // Cancel.
    done(SwitchToPowerDialog);
}

void EffectDialog::effectChanged(EffectPart)
{
    // The changed part is not looked at, since one remaining effect is enough. Amounts are
    // compared with 0 instead of tested for being positive, so an amount of -2 counts too.
    const bool hasEffect = m_condition.condition() != 0 || m_ongoing.amount() != 0
                           || m_bonus.amount() != 0 || m_resistance.amount() != 0
                           || !m_condition.customText().isEmpty();
    m_endCondition.updateItemStates(hasEffect);
}

void EffectDialog::originChanged(Creature *)
{
    // The header has switched its origin before it calls this, so the title and the preview read
    // the new one from there.
    m_actionGroup->setTitle(actionsTitle());
    refreshPreview();
    m_endCondition.updateTurnTexts();
}

void EffectDialog::setupSwitchButton(QAbstractButton *button)
{
    button->setText(tr("Programmable Power Dialog"));
    button->setToolTip(tr("Click to switch to the Programmable Power Dialog"));
    button->setVisible(true);
    // Unique, so that setting up the same button twice does not make a click end the dialog twice.
    connect(button, &QAbstractButton::clicked, this, &EffectDialog::toggleDialogClicked,
            Qt::UniqueConnection);
}

int EffectDialog::exec()
{
    Creature *origin = m_header.origin();
    showAtWork(origin);
    const int result = FlatDialog::exec();
    // Previews go whatever the result, so that a caller applying the values does not start from
    // previewed creatures.
    if (Globals::encounter)
        Globals::encounter->clearPreviews();
    // The dialog previewed on its own creatures, whichever list holds them.
    for (Creature *creature : creatures()->hitTargets())
        creature->clearPreview();
    // This is the origin at closing time, which may differ from the one at the start. Origins
    // swapped out earlier were cleared in refreshPreview or as hit targets above.
    if (Creature *shown = creatures()->origin())
        shown->clearPreview();
    // The test uses the origin from the start: if that is the current creature it stays shown as
    // at work; otherwise, or without an encounter, null is passed.
    if (!Globals::encounter || Globals::encounter->currentCreature() != origin)
        showAtWork(nullptr);
    return result;
}
