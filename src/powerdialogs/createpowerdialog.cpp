/*
 * Edits the header of one power or action and gives the result back as a copy. The constructor
 * settles m_power first, because buildWidgets() offers rare choices only for codes that m_power
 * holds; then it loads the fields and connects the target combos. A choice in one of these runs
 * updateTargets() for both results, which keeps kinds and counts consistent. okClicked() checks
 * the name before it accepts, and power() lays the fields over a copy of m_power.
 */
#include "powerdialogs/createpowerdialog.h"

#include "core/globals.h"
#include "model/creature.h"
#include "powers/actions.h"
#include "powers/powerlist.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/disablecombobox.h"
#include "widgets/messagedialog.h"
#include "widgets/oneline.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

// One combo entry. The text is the untranslated source, marked for the translation tools, and
// choiceText() translates it when the combo is filled. The code is the value that goes into the
// power, so the order of entries can change freely but the codes cannot.
struct Choice
{
    const char *text;
    int code;
};

using Choices = std::initializer_list<Choice>;

// An initializer_list only refers to its array. Declared at namespace scope, the array lives as
// long as the list, so the copies passed to addChoices() stay valid.
const Choices AttackTypes = {
    {"", 0},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Melee"), 4},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Melee (basic)"), 3},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Ranged"), 6},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Ranged (basic)"), 5},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Area"), 8},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Area (basic)"), 7},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Close"), 10},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Close (basic)"), 9},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Aura"), 11},
};
// Attack types that a stat block can give a power but the list does not offer.
const Choices RareAttackTypes = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Weapon"), 1},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Ranged Weapon"), 2},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Melee/Ranged"), 12},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Secondary"), 13},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Detail"), 14},
};

const Choices ActionChoices = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Standard"), 5},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Move"), 6},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Minor"), 7},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Free"), 8},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Triggered"), 9},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Trait"), 4},
};
// addRareChoice() adds one of these only when the power already has its code; otherwise the combo
// would have no entry for the stored value.
const Choices RareActions = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Flavour"), 1},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Trap"), 2},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Detection"), 3},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Countermeasure"), 10},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Other"), 11},
};

// The codes do not follow the order on show: Daily is 12 but stands before Recharge 3 with 8. For
// a power, power() takes the empty entry's 0 as "keep the stored usage".
const Choices Frequencies = {
    {"", 0},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "At-Will"), 1},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Encounter"), 2},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "2/Encounter"), 3},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "3/Encounter"), 4},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "4/Encounter"), 5},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Daily"), 12},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge 3"), 8},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge 4"), 9},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge 5"), 10},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge 6"), 11},
};
const Choices RareFrequencies = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge ?"), 6},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Recharge 2"), 7},
};

// The codes of TargetRange::who that the fields treat apart.
constexpr int SelfTarget = 6;
constexpr int CurrentCreature = 7;
// This kind and the next have no counts, so updateTargets() disables the number fields for them,
// for NonTrackable only in the hit result.
constexpr int NoTargets = 9;
constexpr int NonTrackable = 10;

// Both target combos get these entries, not just the one for effects; HitOnlyKinds then follows in
// the hit combo alone.
const Choices EffectKinds = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Any Creature"), 1},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Enemies"), 2},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Allies"), 3},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Allies (not Self)"), 4},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Self and Allies"), 5},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Self"), SelfTarget},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Current Creature"), CurrentCreature},
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "None"), NoTargets},
};
const Choices HitOnlyKinds = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Non-trackable Power"), NonTrackable},
};

const Choices MinimumCounts = {
    {QT_TRANSLATE_NOOP("CreatePowerDialog", "Zero"), 0},
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
};

// Has to equal the highest entry of MinimumCounts: updateTargets() limits the minimum with it,
// fills the maximum up to it and switches the minimum's entries on and off up to it.
constexpr int LargestCount = 5;

QString choiceText(const Choice &choice)
{
    return QCoreApplication::translate("CreatePowerDialog", choice.text);
}

void addChoices(DisableComboBox *combo, Choices choices)
{
    for (const Choice &choice : choices)
        combo->addItem(choiceText(choice), choice.code);
}

// The rare entry of the value, when it has one, joins the end of the list.
void addRareChoice(DisableComboBox *combo, Choices rare, int value)
{
    for (const Choice &choice : rare) {
        if (choice.code == value)
            combo->addItem(choiceText(choice), choice.code);
    }
}

// These kinds name exactly one creature, so updateTargets() fixes the maximum at 1 and leaves 0 or
// 1 as the minimum.
bool isOneCreature(int who)
{
    return who == SelfTarget || who == CurrentCreature;
}

// Named for style sheets and tests.
DisableComboBox *namedCombo(const QString &name)
{
    auto *combo = new DisableComboBox(nullptr);
    combo->setObjectName(name);
    return combo;
}

QGroupBox *group(const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title);
    // setLayout() makes the box the parent of the layout's widgets, which were created without
    // one.
    box->setLayout(layout);
    return box;
}

} // namespace

// The name decides the mode. If it is found, the power is duplicated when creating is set and
// edited otherwise. If it is not found, a new power begins, and the source is used only when the
// name is empty.
CreatePowerDialog::CreatePowerDialog(Creature *creature, const QString &name,
                                     const CreaturePower *source, Fields fields, bool isAction,
                                     bool creating)
    : m_creature(creature), m_isAction(isAction), m_fields(fields), m_creating(creating),
      m_initialName(name)
{
    QString titleWord = tr("Create");
    const CreaturePower *existing = name.isEmpty() ? nullptr : findExisting(name);
    if (existing) {
        m_power = *existing;
        if (creating) {
            titleWord = tr("Duplicate");
            // loadFields() enables the name field only for a user power, so the copy needs this
            // status to be renamed.
            m_power.status = CreaturePower::UserPower;
            m_power.name = uniqueCopyName(name);
        } else {
            titleWord = tr("Edit");
        }
    } else {
        // A name that names nothing yet, whatever the caller asked for, makes a new power
        // under that name: the user can always change the name and store it.
        m_creating = true;
        if (name.isEmpty() && source) {
            m_power = *source;
            // loadFields() joins the entries with line breaks, so this empty one shows as a blank
            // last line.
            m_power.current.description.append(QString());
        } else {
            m_power.name = name;
        }
        m_power.status = CreaturePower::UserPower;
    }
    buildWidgets(titleWord);
    setWindowTitle(titleWord + (isAction ? tr(" Action") : tr(" Power")));
    loadFields();
    if (m_creating) {
        // The proposed name is selected, so typing replaces it.
        m_nameEdit->selectAll();
        m_nameEdit->setFocus();
    }
    // QComboBox emits activated() only for a choice by the user. The changes that updateTargets()
    // makes to these combos therefore do not lead back into applyToChanged().
    for (DisableComboBox *combo : {m_hitFields.who, m_hitFields.min, m_hitFields.max,
                                   m_effectFields.who, m_effectFields.min, m_effectFields.max})
        connect(combo, &QComboBox::activated, this, &CreatePowerDialog::applyToChanged);
}

// Actions are looked up in the global list and powers in those of the creature. Without the one
// needed the result is null, so each name then counts as free. The constructor copies what it
// finds, and the stored power stays untouched while the dialog is open.
CreaturePower *CreatePowerDialog::findExisting(const QString &name) const
{
    if (m_isAction)
        return Globals::actions ? Globals::actions->find(name) : nullptr;
    return m_creature ? findPower(m_creature->powers(), name) : nullptr;
}

QString CreatePowerDialog::uniqueCopyName(const QString &name) const
{
    // The number is added to the whole name: "Claw" becomes "Claw 2", or "Claw 3" if that is
    // taken, and a copy of "Claw 2" becomes "Claw 2 2". The loop ends at the first name that
    // findExisting() does not know.
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 %2").arg(name).arg(number);
        if (!findExisting(candidate))
            return candidate;
    }
}

void CreatePowerDialog::buildWidgets(const QString &titleWord)
{
    m_nameEdit = new QLineEdit;
    keepOneLine(m_nameEdit);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_headerEdit = new QLineEdit;
    keepOneLine(m_headerEdit);
    m_headerEdit->setObjectName(QStringLiteral("headerEdit"));
    m_flavorEdit = new QPlainTextEdit;
    m_flavorEdit->setObjectName(QStringLiteral("flavorEdit"));
    m_flavorEdit->setMaximumHeight(60);
    m_descriptionEdit = new QPlainTextEdit;
    m_descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));

    m_attackTypeCombo = namedCombo(QStringLiteral("attackTypeCombo"));
    addChoices(m_attackTypeCombo, AttackTypes);
    addRareChoice(m_attackTypeCombo, RareAttackTypes, m_power.current.attackType);
    m_actionCombo = namedCombo(QStringLiteral("actionCombo"));
    // ActionChoices has no entry with code 0, so a power without an action gets an empty one here,
    // ahead of the others.
    if (m_power.current.action == 0)
        m_actionCombo->addItem(QString(), 0);
    addChoices(m_actionCombo, ActionChoices);
    addRareChoice(m_actionCombo, RareActions, m_power.current.action);
    m_frequencyCombo = namedCombo(QStringLiteral("frequencyCombo"));
    addChoices(m_frequencyCombo, Frequencies);
    addRareChoice(m_frequencyCombo, RareFrequencies, m_power.current.usage);

    // The pairs hold pointers because the loop stores the new combos in the members. The layout
    // loop further down only reads them, so copies are enough there.
    for (const auto &[fields, result] : {std::pair(&m_hitFields, QStringLiteral("hit")),
                                         std::pair(&m_effectFields, QStringLiteral("effect"))}) {
        fields->who = namedCombo(result + QLatin1String("WhoCombo"));
        addChoices(fields->who, EffectKinds);
        fields->min = namedCombo(result + QLatin1String("MinCombo"));
        addChoices(fields->min, MinimumCounts);
        // Stays empty for now: its entries depend on the kind and the minimum, and updateTargets()
        // fills it.
        fields->max = namedCombo(result + QLatin1String("MaxCombo"));
    }
    addChoices(m_hitFields.who, HitOnlyKinds);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(hBox(label(tr("<b>Name</b>")), m_nameEdit));
    layout->addWidget(group(titleWord, hBox(m_actionCombo, m_attackTypeCombo,
                                            label(tr("<b>Frequency</b>")), m_frequencyCombo)));
    for (const auto &[title, fields] : {std::pair(tr("Targets (Hit and Miss)"), m_hitFields),
                                        std::pair(tr("Effected Creatures"), m_effectFields)})
        layout->addWidget(group(title, hBox(fields.who, label(tr("<b>Number</b>")), fields.min,
                                            label(tr("<b>to</b>")), fields.max)));
    layout->addWidget(group(tr("Header"), hBoxWithMargin(5, m_headerEdit)));
    QGroupBox *flavor = group(tr("Flavor"), hBoxWithMargin(5, m_flavorEdit));
    // The Maximum policy keeps this box from growing beyond its size hint, which leaves spare
    // height to the others.
    flavor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(flavor);
    layout->addWidget(group(tr("Description"), hBoxWithMargin(5, m_descriptionEdit)));
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &CreatePowerDialog::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setLayout(layout);
    restrictToSection();
}

// Opened on one result's targets, only that result's target fields can be changed.
void CreatePowerDialog::restrictToSection()
{
    if (m_fields == Fields::All)
        return;
    const QList<QWidget *> fields = {m_nameEdit,         m_headerEdit,        m_flavorEdit,
                                     m_descriptionEdit,  m_attackTypeCombo,   m_frequencyCombo,
                                     m_actionCombo,      m_hitFields.who,     m_hitFields.min,
                                     m_hitFields.max,    m_effectFields.who,  m_effectFields.min,
                                     m_effectFields.max};
    // The target fields are all switched off first, and then the three of the open result are
    // switched on again.
    for (QWidget *field : fields)
        field->setEnabled(false);
    const TargetFields &open = m_fields == Fields::HitTargets ? m_hitFields : m_effectFields;
    for (DisableComboBox *combo : {open.who, open.min, open.max})
        combo->setEnabled(true);
    open.who->setFocus();
}

void CreatePowerDialog::loadFields()
{
    const PowerHeader &header = m_power.current;
    m_nameEdit->setEnabled(m_power.status == CreaturePower::UserPower);
    m_nameEdit->setText(m_power.name);
    m_headerEdit->setText(header.text);
    m_flavorEdit->setPlainText(header.flavor);
    // The description is a list of lines, joined here and split at the same character in power().
    m_descriptionEdit->setPlainText(header.description.join(QLatin1Char('\n')));
    m_attackTypeCombo->setCurrentValue(header.attackType);
    m_frequencyCombo->setCurrentValue(header.usage);
    m_actionCombo->setCurrentValue(header.action);
    updateTargetFields(true);
}

void CreatePowerDialog::updateTargetFields(bool init)
{
    updateTargets(m_hitFields, m_power.current.hit, init, true);
    updateTargets(m_effectFields, m_power.current.effect, init, false);
}

// Brings the three combos of one result in line with each other. The range is a copy: at the start
// it carries the stored values in, later it is only working space, and m_power does not change.
// The order matters: read the choices, limit them, refill the maximum, select the limited values,
// then set what is enabled.
void CreatePowerDialog::updateTargets(TargetFields &fields, TargetRange range, bool init,
                                      bool hitResult)
{
    if (init) {
        fields.who->setCurrentValue(range.who);
        // An unset minimum means 1 for hit and miss but 0 for effects, and an unset maximum means
        // Many.
        if (range.min == TargetRange::Unset)
            range.min = hitResult ? 1 : 0;
        fields.min->setCurrentValue(range.min);
        if (range.max == TargetRange::Unset)
            range.max = TargetRange::Many;
    } else {
        // The maximum has to be read before its combo is cleared below, or the user's choice would
        // be lost.
        range.max = fields.max->currentValue();
    }
    // Read back from the combos in both cases, so the limits below work on what the fields hold.
    range.who = fields.who->currentValue();
    range.min = fields.min->currentValue();

    const bool oneCreature = isOneCreature(range.who);
    fields.max->clear();
    if (oneCreature) {
        // A range of 3 to 5 becomes 1 to 1 for a single creature, while a minimum of 0 stays 0.
        range.min = qMin(range.min, 1);
        range.max = 1;
        fields.max->addItem(QStringLiteral("1"), 1);
    } else {
        if (range.min < 0 || range.min > LargestCount)
            range.min = 1;
        // A minimum of 3 offers 3, 4, 5 and Many. A minimum of 0 starts at 1, so a maximum of 0 is
        // not on offer.
        for (int count = qMax(range.min, 1); count <= LargestCount; ++count)
            fields.max->addItem(QString::number(count), count);
        fields.max->addItem(tr("Many"), TargetRange::Many);
        // When the fields show 2 to 3 and the minimum is changed to 4, the maximum rises with it
        // to 4.
        range.max = qMax(range.max, range.min);
    }
    fields.min->setCurrentValue(range.min);
    fields.max->setCurrentValue(range.max);
    // The entries from 2 up are disabled rather than removed, so they come back when the kind
    // allows several creatures again.
    for (int count = 2; count <= LargestCount; ++count)
        fields.min->setValueEnabled(count, !oneCreature);

    const bool enabled = isTargetResultEnabled(hitResult);
    const bool noCounts = range.who == NoTargets || (hitResult && range.who == NonTrackable);
    fields.who->setEnabled(enabled);
    fields.min->setEnabled(enabled && !noCounts);
    // For a single creature the maximum has just the entry 1, so there is nothing to choose.
    fields.max->setEnabled(enabled && !noCounts && !oneCreature);
}

// updateTargets() sets the enabled state on every run and would switch the closed result's fields
// back on without this. With Fields::HitTargets it is true for the hit result and false for the
// effect result.
bool CreatePowerDialog::isTargetResultEnabled(bool hitResult) const
{
    if (m_fields == Fields::All)
        return true;
    return hitResult == (m_fields == Fields::HitTargets);
}

void CreatePowerDialog::applyToChanged()
{
    updateTargetFields(false);
}

// Starting from m_power keeps what has no field here, such as the program of steps. An empty name
// field leaves the name as it was.
CreaturePower CreatePowerDialog::power() const
{
    CreaturePower power = m_power;
    PowerHeader &header = power.current;
    if (!m_nameEdit->text().isEmpty())
        power.name = m_nameEdit->text();
    header.text = m_headerEdit->text();
    header.flavor = m_flavorEdit->toPlainText();
    // An empty field splits into one empty line, not into an empty list.
    header.description = m_descriptionEdit->toPlainText().split(QLatin1Char('\n'));
    header.attackType = m_attackTypeCombo->currentValue();
    // For a power an empty choice keeps what the stat block gave it.
    if (m_isAction || m_actionCombo->currentValue() != 0)
        header.action = m_actionCombo->currentValue();
    // An action takes the empty choice as it stands, and its usage becomes 0.
    if (m_isAction || m_frequencyCombo->currentValue() != 0)
        header.usage = m_frequencyCombo->currentValue();
    writeRange(m_hitFields, header.hit);
    writeRange(m_effectFields, header.effect);
    return power;
}

// The counts are written even where the kind disables them.
void CreatePowerDialog::writeRange(const TargetFields &fields, TargetRange &range)
{
    // The kind is written in any case, but the counts only as a pair in order; otherwise the range
    // keeps both of its earlier counts.
    range.who = fields.who->currentValue();
    const int min = fields.min->currentValue();
    const int max = fields.max->currentValue();
    if (min <= max) {
        range.min = min;
        range.max = max;
    }
}

// An empty name or one already in use leaves the dialog open with its entries. Editing "Claw"
// under its own name passes, while renaming it to an existing "Bite", or creating another "Claw",
// brings the alert.
void CreatePowerDialog::okClicked()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty())
        return;
    // Only an edit may keep the name it was opened with: a new power or action under a name in
    // use would replace the one stored under it.
    if ((m_creating || name != m_initialName) && findExisting(name)) {
        // The message is HTML, so the name is escaped to appear as it was typed.
        MessageDialog().showAlert(
            tr("Duplicate %1").arg(m_isAction ? tr("Action") : tr("Power")),
            tr("<b>%1</b> already exists.<p>Please use a different name.")
                .arg(name.toHtmlEscaped()));
        return;
    }
    accept();
}
