/*
 * Presents the encounter's order as table rows, each holding a creature and the display name last
 * noted for it. Unless frozen, a signal from the switchboard or the encounter first runs
 * syncRows(), which replaces only the rows that differ, and then announces one row, two rows or
 * all of them. data() asks the creature and the encounter afresh on each call, so the stored name
 * serves only to detect a change.
 */
#include "initiative/initiativemodel.h"

#include "core/switchboard.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QColor>

#include <algorithm>

namespace {

const QColor SelectedColour(0x99, 0xcc, 0xff);

} // namespace

InitiativeModel::InitiativeModel(Encounter *encounter, QObject *parent)
    : QAbstractTableModel(parent)
    , m_encounter(encounter)
{
    SwitchBoard *board = SwitchBoard::instance();
    connect(board, &SwitchBoard::doCreatureUpdated, this, &InitiativeModel::onCreatureChanged);
    connect(board, &SwitchBoard::doCreatureEffectsChanged, this,
            &InitiativeModel::onCreatureChanged);
    if (m_encounter) {
        connect(m_encounter, &Encounter::doCurrentCreatureChanged, this,
                &InitiativeModel::onCurrentCreatureChanged);
        connect(m_encounter, &Encounter::doCreatureCountChanged, this, &InitiativeModel::refresh);
        connect(m_encounter, &Encounter::doCreatureSelectionChanged, this,
                &InitiativeModel::refresh);
    }
    // Fills the rows at once, so that a view attached after construction finds the current order.
    syncRows();
    m_current = m_encounter ? m_encounter->currentCreature() : nullptr;
}

int InitiativeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InitiativeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Null for a row out of range and for one whose creature is gone, so callers must check.
Creature *InitiativeModel::creatureAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).creature.data() : nullptr;
}

void InitiativeModel::setFrozen(bool frozen)
{
    // Cleared before refresh(), which returns at once while the flag is set.
    m_frozen = frozen;
    if (!frozen)
        refresh();
}

void InitiativeModel::refresh()
{
    if (m_frozen)
        return;
    syncRows();
    m_current = m_encounter ? m_encounter->currentCreature() : nullptr;
    for (Row &row : m_rows)
        row.name = row.creature ? row.creature->displayName() : QString();
    // With no rows, the last index would have row -1 and be invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

// A creature outside the rows may be the origin of a mark in them, so its change refreshes all.
void InitiativeModel::onCreatureChanged(Creature *creature)
{
    if (m_frozen)
        return;
    // Runs first, so that the row number found next is current and a creature that has just joined
    // has one.
    syncRows();
    const int row = rowOf(creature);
    // A null creature gives row -1, so the test stops before using it. A changed name goes through
    // refresh() because other rows' texts may contain it and because announceRow() wouldn't store
    // it.
    if (row < 0 || m_rows.at(row).name != creature->displayName()) {
        refresh();
        return;
    }
    announceRow(row);
}

void InitiativeModel::onCurrentCreatureChanged()
{
    if (m_frozen)
        return;
    syncRows();
    // Looked up while m_current still holds the previous creature, but after syncRows(), so that
    // both row numbers count in the new order. It is -1 if that creature has left.
    const int before = rowOf(m_current);
    m_current = m_encounter ? m_encounter->currentCreature() : nullptr;
    const int after = rowOf(m_current);
    if (before >= 0)
        announceRow(before);
    // When the turn passes from row 2 to row 3, both are announced; if it stays with the same
    // creature, its row is announced once.
    if (after >= 0 && after != before)
        announceRow(after);
}

int InitiativeModel::rowOf(const Creature *creature) const
{
    // A row whose creature is gone would compare equal to null, so null must not reach the search.
    if (!creature)
        return -1;
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                     [creature](const Row &row) { return row.creature == creature; });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

// Cell by cell: an item view repaints the whole viewport for a changed range of cells, but
// only the cell's own rectangle for a single one.
void InitiativeModel::announceRow(int row)
{
    for (int column = 0; column < ColumnCount; ++column)
        emit dataChanged(index(row, column), index(row, column));
}

// The order differs from the rows by a block of creatures that left and a block that came,
// between the rows at the start and the end that stayed: one insert or one move of a creature
// touches only the rows in between.
void InitiativeModel::syncRows()
{
    QList<Creature *> order;
    if (m_encounter) {
        const int count = m_encounter->count();
        order.reserve(count);
        for (int i = 0; i < count; ++i)
            order.append(m_encounter->creatureAt(i));
    }
    const int oldCount = int(m_rows.size());
    const int newCount = int(order.size());
    int head = 0;
    while (head < oldCount && head < newCount && m_rows.at(head).creature == order.at(head))
        ++head;
    int tail = 0;
    // Stops where the head ended, so that no row is counted twice. For unchanged rows A B, head is
    // 2 and tail stays 0; without the limit, tail would reach 2 and gone would be -2.
    while (tail < oldCount - head && tail < newCount - head
           && m_rows.at(oldCount - 1 - tail).creature == order.at(newCount - 1 - tail))
        ++tail;

    // Rows A B C D E becoming A C D B E give head 1 and tail 1, so gone and come are both 3 and
    // rows 1 to 3 are replaced. If B only leaves, tail is 3, gone 1 and come 0.
    const int gone = oldCount - head - tail;
    if (gone > 0) {
        beginRemoveRows(QModelIndex(), head, head + gone - 1);
        m_rows.remove(head, gone);
        endRemoveRows();
    }
    const int come = newCount - head - tail;
    if (come > 0) {
        // Only the head and tail rows are left now, so the new ones go in between them, in
        // ascending order.
        beginInsertRows(QModelIndex(), head, head + come - 1);
        for (int i = head; i < head + come; ++i)
            m_rows.insert(i, {order.at(i), order.at(i)->displayName()});
        endInsertRows();
    }
}

bool InitiativeModel::isCurrent(const Creature *creature) const
{
    // Asks the encounter instead of m_current, which only remembers the last current creature
    // noted and can lag behind while frozen.
    return m_encounter && m_encounter->currentCreature() == creature;
}

namespace {

bool isFaded(const Creature *creature)
{
    const CreatureState &state = creature->state();
    return creature->isDead(false) || creature->isDying() || creature->hidden()
        || creature->data().missing || state.delayed || state.readied;
}

} // namespace

// The first match wins: a hidden creature that has delayed shows Delayed, and a dead one whose
// turn it is shows Turn.
InitiativeModel::Marker InitiativeModel::markerOf(const Creature *creature) const
{
    if (isCurrent(creature))
        return Marker::Turn;
    if (creature->state().delayed)
        return Marker::Delayed;
    if (creature->state().readied)
        return Marker::Readied;
    if (creature->hidden())
        return Marker::Hidden;
    if (creature->isDead(false))
        return Marker::Dead;
    return Marker::None;
}

QString InitiativeModel::markerToolTip(Marker marker)
{
    switch (marker) {
    case Marker::Turn:
        return tr("It is this creature's turn");
    case Marker::Delayed:
        return tr("This creature has delayed its turn, click Jump In");
    case Marker::Readied:
        return tr("This creature has readied an action, click Jump In");
    case Marker::Hidden:
        return tr("This creature is hidden from the players");
    case Marker::Dead:
        return tr("This creature is dead, click here to remove");
    case Marker::None:
        break;
    }
    return tr("Right-click to multi-select");
}

QString InitiativeModel::nameHtml(const Creature *creature) const
{
    // Escaped before the tags are added, since a < in the name would otherwise be read as markup.
    const QString name = creature->playerName().toHtmlEscaped();
    QString html = name;
    // Fading outranks the kind of creature, so a dead player character is grey, not blue. The trap
    // colour is reached only by creatures that also count as monsters.
    if (isFaded(creature))
        html = QStringLiteral("<font color=gray>%1</font>").arg(name);
    else if (!creature->data().isMonster)
        html = QStringLiteral("<font color=blue>%1</font>").arg(name);
    else if (creature->data().isTrap)
        html = QStringLiteral("<font color=saddlebrown>%1</font>").arg(name);
    if (isCurrent(creature))
        html = QStringLiteral("<b>%1</b>").arg(html);
    return html;
}

QString InitiativeModel::effectsHtml(const Creature *creature) const
{
    const QString state = creature->healthStateText();
    const QString effects = creature->effectsText();
    // The separator appears only when both texts are there; either one alone comes out bare.
    const QString text = state.isEmpty() || effects.isEmpty()
        ? state + effects
        : state + QStringLiteral("; ") + effects;
    return text.toHtmlEscaped();
}

QVariant InitiativeModel::display(const Creature *creature, int column) const
{
    switch (column) {
    case NameColumn:
        return nameHtml(creature);
    case InitColumn:
        return creature->initiativeText(false, InitiativeForm::RollAndBonus).toHtmlEscaped();
    case DefensesColumn:
        // Already HTML, so it isn't escaped as the init and effects texts are.
        return creature->defensesHtml(true);
    case HealthColumn:
        return creature->hitPointsText();
    case EffectsColumn:
        return effectsHtml(creature);
    default:
        return QVariant();
    }
}

QVariant InitiativeModel::data(const QModelIndex &index, int role) const
{
    // Covers invalid indexes, rows out of range and creatures that are gone, so the code below can
    // rely on a creature.
    const Creature *creature = index.isValid() ? creatureAt(index.row()) : nullptr;
    if (!creature)
        return QVariant();
    const int column = index.column();
    const bool selected = m_encounter && m_encounter->isSelected(creature);
    switch (role) {
    case Qt::DisplayRole:
        return display(creature, column);
    case Qt::ToolTipRole:
        if (column == IconColumn)
            return markerToolTip(markerOf(creature));
        if (column == HealthColumn)
            return tr("Clicking here selects the HP Box in the Toolbar");
        if (column == EffectsColumn)
            return tr("Left-click: C&E dialog, right-click: context menu");
        return tr("Left-click: select, right-click: multi-select");
    case Qt::TextAlignmentRole:
        if (column == IconColumn || column == InitColumn || column == DefensesColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return selected ? QVariant(SelectedColour) : QVariant();
    case SelectedRole:
        return selected;
    case MarkerRole:
        return column == IconColumn ? QVariant::fromValue(markerOf(creature)) : QVariant();
    // The roll without its bonus, for an init column narrower than
    // InitiativeDelegate::WideInitWidth; the default width of 40 is below that 50.
    case ShortTextRole:
        return column == InitColumn
                   ? creature->initiativeText(false, InitiativeForm::Roll).toHtmlEscaped()
                   : QVariant();
    case HealthPercentRole:
        return column == HealthColumn ? QVariant(creature->healthPercent()) : QVariant();
    case FadedRole:
        return isFaded(creature);
    default:
        return QVariant();
    }
}

QVariant InitiativeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case InitColumn:
        return tr("Init");
    case DefensesColumn:
        return tr("Defenses");
    case HealthColumn:
        return tr("Health");
    case EffectsColumn:
        return tr("Conditions and Effects");
    // Gives the icon column an empty title; the base class would show a section number.
    default:
        return QString();
    }
}
