/*
 * Holds the rolls of one section of the initiative dialog and builds the widgets that edit them.
 * addCreature() rolls and sorts the creatures into groups, cellWidget() shows a group, and rolls()
 * turns the present numbers into records. The rows own the numbers while the widgets only display
 * them: a slot finds its row by comparing sender() with the pointers that cellWidget() stored,
 * changes the row and then emits a signal. Creatures are held by plain pointer and must outlive
 * this object.
 */
#include "initiative/initiativedata.h"

#include "core/dice.h"
#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "widgets/elidedname.h"

#include <QGridLayout>
#include <QLabel>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace {

// Recorded as the roll of traps without an initiative bonus; it lies beyond the range the boxes
// offer.
constexpr int NoInitiative = 1000;
constexpr int LowestShownRoll = 1;
constexpr int HighestShownRoll = 100;
constexpr int ButtonSize = 20;

// "%1 (+bonus)", "%1 (-malus)": a cell's heading for the name, the bonus read as 0 when unset.
QString heading(const Creature *creature)
{
    const int bonus = creature ? creature->initiativeBonus(true) : 0;
    return QStringLiteral("%1 (") + Creature::bonusText(bonus) + QLatin1Char(')');
}

InitiativeRow newRow(const QString &name, Creature *creature, int roll)
{
    InitiativeRow row;
    row.name = name;
    row.creature = creature;
    row.roll = roll;
    return row;
}

// The setting is read each time a group is created, and groups start closed when it is not set.
bool expandNewGroups()
{
    return QSettings().value(QStringLiteral("initiativeDialog/expandAll"), false).toBool();
}

} // namespace

void InitiativeGroup::setExpanded(bool expand)
{
    // Without this check a repeated call would copy again and overwrite a roll edited since. Say
    // the group has 14 and its first monster 9: opening gives the monster 14, the user makes it
    // 17, and closing gives the group 17. The other members keep their own rolls throughout.
    if (expand == expanded)
        return;
    expanded = expand;
    if (members.isEmpty())
        return;
    if (expand)
        members.first().roll = row.roll;
    else
        row.roll = members.first().roll;
}

void InitiativeData::addCreature(Creature *creature)
{
    const CreatureStats &data = creature->data();
    // Here an unset bonus must stay recognisable, hence the false; the calls with true read it as
    // a number to add.
    if (data.isTrap && creature->initiativeBonus(false) == Unset::Number) {
        m_noInitiative << creature->displayName();
        return;
    }
    const int bonus = creature->initiativeBonus(true);
    // Used for a character or for a group's first monster, and dropped when the group already
    // exists. A die of 12 with a bonus of 3 gives 15.
    const int groupRoll = rollDie(20) + bonus;
    if (!data.isMonster) {
        InitiativeGroup group;
        group.row = newRow(creature->name(), creature, groupRoll);
        m_groups << group;
        return;
    }
    // Characters have no members, so the first test keeps a monster from joining a character who
    // bears the same name as its group.
    auto group = std::find_if(m_groups.begin(), m_groups.end(), [&data](const InitiativeGroup &g) {
        return !g.members.isEmpty() && g.row.name == data.group;
    });
    if (group == m_groups.end()) {
        InitiativeGroup added;
        added.expanded = expandNewGroups();
        added.row = newRow(data.group,
                           Globals::monsters ? Globals::monsters->findByName(data.group) : nullptr,
                           groupRoll);
        m_groups << added;
        // Appending may move the list in memory, so the iterator is taken afresh.
        group = m_groups.end() - 1;
    }
    // Each monster gets a roll of its own even in a closed group, so the numbers are there when
    // the group is opened.
    group->members << newRow(creature->name(), creature, rollDie(20) + bonus);
}

QList<CreatureInit> InitiativeData::rolls() const
{
    QList<CreatureInit> records;
    for (const InitiativeGroup &group : m_groups) {
        if (!group.expanded) {
            // A closed group is recorded under the group's name, while members of an open one go
            // by their display names, which can differ from the names shown in the cells.
            records << CreatureInit{group.row.name, group.row.roll, randomNumber()};
            continue;
        }
        for (const InitiativeRow &member : group.members)
            records << CreatureInit{member.creature->displayName(), member.roll, randomNumber()};
    }
    for (const QString &name : m_noInitiative)
        records << CreatureInit{name, NoInitiative, 0};
    return records;
}

// The group must be a valid place in the list, as nothing is checked here; a default index, with
// group -1, is not.
const InitiativeRow &InitiativeData::row(InitiativeRowIndex index) const
{
    const InitiativeGroup &group = m_groups.at(index.group);
    return index.member < 0 ? group.row : group.members.at(index.member);
}

// The reference lasts only until the lists next change, so it should not be kept.
InitiativeRow &InitiativeData::editedRow(InitiativeRowIndex index)
{
    InitiativeGroup &group = m_groups[index.group];
    return index.member < 0 ? group.row : group.members[index.member];
}

bool InitiativeData::takePrompt(InitiativeRowIndex index)
{
    // The flag belongs to the row and not to its box, so a rebuilt cell does not bring the prompt
    // back.
    return std::exchange(editedRow(index).promptPending, false);
}

Creature *InitiativeData::shownCreature(InitiativeRowIndex index) const
{
    const InitiativeGroup &group = m_groups.at(index.group);
    if (index.member < 0 && !group.row.creature && !group.members.isEmpty())
        return group.members.first().creature;
    return row(index).creature;
}

int InitiativeData::groupByButton(const QObject *button) const
{
    // A null object must match nothing: groups without a button hold a null pointer too and would
    // compare equal to it.
    for (int i = 0; button && i < m_groups.size(); ++i) {
        if (m_groups.at(i).openCloseButton == button)
            return i;
    }
    return -1;
}

std::optional<InitiativeRowIndex> InitiativeData::rowBySpinBox(const QObject *spinBox) const
{
    // Null is ruled out for the same reason, since rows not on show have no box. The second member
    // of the third group is found as {2, 1}, and that group's own row as {2, -1}.
    for (int i = 0; spinBox && i < m_groups.size(); ++i) {
        const InitiativeGroup &group = m_groups.at(i);
        if (group.row.spinBox == spinBox)
            return InitiativeRowIndex{i, -1};
        for (int j = 0; j < group.members.size(); ++j) {
            if (group.members.at(j).spinBox == spinBox)
                return InitiativeRowIndex{i, j};
        }
    }
    return std::nullopt;
}

void InitiativeData::setAllExpanded(bool expand)
{
    for (InitiativeGroup &group : m_groups)
        group.setExpanded(expand);
}

// The box shows the roll without changing it: a roll beyond the box's range stays as rolled
// until it is edited.
QSpinBox *InitiativeData::rowSpinBox(InitiativeRow &row)
{
    QSpinBox *box = spinBox(HighestShownRoll, LowestShownRoll, row.roll, true);
    row.spinBox = box;
    // Connected only once the box has its value, so that building a cell does not count as an
    // edit.
    connect(box, &QSpinBox::valueChanged, this, &InitiativeData::onInitValueChanged);
    return box;
}

QToolButton *InitiativeData::openCloseButton(InitiativeGroup &group)
{
    QToolButton *button = nullptr;
    if (group.expanded) {
        button = toolButton(tr("Close"), ButtonSize, ButtonSize, Qt::DownArrow);
        button->setToolTip(tr("Roll initiative for each monster in this group"));
    } else {
        button = toolButton(tr("Open"), ButtonSize, ButtonSize, Qt::RightArrow);
        button->setToolTip(tr("Roll initiative once for all monsters in this group"));
    }
    // Remembered so that onOpenCloseClicked() can tell which group was clicked.
    group.openCloseButton = button;
    connect(button, &QToolButton::clicked, this, &InitiativeData::onOpenCloseClicked);
    return button;
}

// A long name is cut short, so that the dialog stays within the screen.
QLabel *InitiativeData::nameLabel(const QString &text, const QString &name)
{
    QLabel *shown = label(QString());
    setNameText(shown, text, name);
    return shown;
}

QWidget *InitiativeData::cellWidget(int index)
{
    InitiativeGroup &group = m_groups[index];
    auto *cell = new QWidget;
    auto *layout = new QGridLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The pointers clear themselves only when a widget is deleted, and the earlier cell may still
    // exist. Resetting them keeps its widgets from being matched to a row, and leaves rows that
    // this cell does not show without a box.
    group.openCloseButton = nullptr;
    group.row.spinBox = nullptr;
    for (InitiativeRow &member : group.members)
        member.spinBox = nullptr;

    if (group.members.isEmpty()) {
        layout->addWidget(nameLabel(heading(group.row.creature), group.row.name), 0, 0);
        layout->addWidget(rowSpinBox(group.row), 1, 0);
        layout->setRowStretch(2, 2);
        return cell;
    }
    layout->addWidget(openCloseButton(group), 0, 0);
    // A group without a template takes the bonus in its heading from its first monster.
    layout->addWidget(nameLabel(heading(shownCreature({index, -1})), group.row.name), 0, 1);
    if (!group.expanded) {
        layout->addWidget(label(QStringLiteral("x %1").arg(group.members.size())), 1, 0);
        layout->addWidget(rowSpinBox(group.row), 1, 1);
        layout->setRowStretch(2, 2);
        return cell;
    }
    for (int j = 0; j < group.members.size(); ++j) {
        InitiativeRow &member = group.members[j];
        layout->addWidget(nameLabel(QStringLiteral("%1"), member.name), j + 1, 0);
        layout->addWidget(rowSpinBox(member), j + 1, 1);
    }
    // The stretch goes into the row below the last member, keeping the rest at the top: three
    // members fill rows 1 to 3 and row 4 stretches.
    layout->setRowStretch(int(group.members.size()) + 1, 2);
    return cell;
}

void InitiativeData::onOpenCloseClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call finds no group and
    // does nothing.
    const int index = groupByButton(sender());
    if (index < 0)
        return;
    InitiativeGroup &group = m_groups[index];
    group.setExpanded(!group.expanded);
    // The present cell still has its old shape at this point; whoever receives the signal has to
    // ask cellWidget() for a new one.
    emit doOpenCloseClicked();
}

void InitiativeData::onInitValueChanged(int value)
{
    const std::optional<InitiativeRowIndex> index = rowBySpinBox(sender());
    if (!index)
        return;
    InitiativeRow &changed = editedRow(*index);
    changed.roll = value;
    // The row is updated before the signal goes out, so a receiver calling rolls() or row() sees
    // the new value. The creature is null for a monster group without a template.
    emit doInitValueChanged(changed.creature, value);
}
