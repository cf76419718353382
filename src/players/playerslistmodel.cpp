/*
 * Turns the encounter into the table the players see, with a row for each creature listed to them
 * and its health, effects and turn marker as cells. Changes reach onEncounterChanged(), which
 * starts a timer, and rebuild() then reads the rows and kills again. If the rows are the same,
 * announceChangedCells() compares each cell with its kept look and reports those that differ;
 * otherwise the model is reset and keepLooks() stores new looks. Each rebuild ends with
 * doCurrentChanged, on which listeners can fetch the acting creature and the kills.
 */
#include "players/playerslistmodel.h"

#include "core/switchboard.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QColor>

PlayersListModel::PlayersListModel(Encounter *encounter, QObject *parent)
    : QAbstractTableModel(parent)
    , m_encounter(encounter)
    , m_turnIcon(QStringLiteral(":/images/arrow-right-green128.png"))
    , m_noIcon(QStringLiteral(":/images/no-icon.png"))
    , m_delayedIcon(QStringLiteral(":/images/delay-turn16.png"))
    , m_readiedIcon(QStringLiteral(":/images/ready-action16.png"))
    , m_hiddenIcon(QStringLiteral(":/images/faided-eye128.png"))
{
    m_rebuildTimer.setSingleShot(true);
    // With interval 0 the timer fires once control is back in the event loop, so a burst of
    // signals from one command ends in a single rebuild.
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &PlayersListModel::rebuild);

    SwitchBoard *board = SwitchBoard::instance();
    connect(board, &SwitchBoard::doCreatureUpdated, this, &PlayersListModel::onEncounterChanged);
    connect(board, &SwitchBoard::doCreatureEffectsChanged, this,
            &PlayersListModel::onEncounterChanged);
    if (m_encounter) {
        connect(m_encounter, &Encounter::doCurrentCreatureChanged, this,
                &PlayersListModel::onEncounterChanged);
        // The rows are positions in the order: when it grows or shrinks they must follow.
        connect(m_encounter, &Encounter::doCreatureCountChanged, this,
                &PlayersListModel::onEncounterChanged);
    }
    rebuild();
}

int PlayersListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlayersListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlayersListModel::data(const QModelIndex &index, int role) const
{
    // Null also when the creature was destroyed or is no longer listed for the players; its cells
    // stay blank until the next rebuild.
    const Creature *creature = index.isValid() ? creatureAt(index.row()) : nullptr;
    if (!creature || index.column() >= ColumnCount)
        return QVariant();
    const CreatureState &state = creature->state();
    const bool faded = creature->hidden() || state.delayed || state.readied;
    switch (role) {
    case Qt::DisplayRole:
        return display(creature, index.column());
    case Qt::DecorationRole:
        return index.column() == NameColumn ? QVariant(icon(index.row(), creature)) : QVariant();
    case Qt::ForegroundRole:
        // Grey comes before blue: a player character who has delayed is grey.
        if (faded)
            return QColor(Qt::gray);
        if (index.column() == NameColumn && !creature->data().isMonster)
            return QColor(Qt::blue);
        return QVariant();
    case HealthPercentRole:
        return index.column() == HealthColumn ? QVariant(creature->shownHealthPercent())
                                              : QVariant();
    case FadedRole:
        return faded;
    default:
        return QVariant();
    }
}

QVariant PlayersListModel::display(const Creature *creature, int column) const
{
    switch (column) {
    case NameColumn:
        return creature->playerName();
    case HealthColumn:
        return creature->playerHealthHtml(m_showDamageAndHeals);
    default: {
        QStringList parts{creature->statusText(StatusOption::IgnorePreview),
                          creature->playerEffectsText()};
        // Empty parts are taken out before joining, so that one text alone is shown without a
        // stray separator.
        parts.removeAll(QString());
        return parts.join(QStringLiteral("; "));
    }
    }
}

QIcon PlayersListModel::icon(int row, const Creature *creature) const
{
    // The first match wins, so a delayed creature that holds the turn shows the turn arrow.
    if (isCurrentRow(row))
        return m_turnIcon;
    if (creature->state().delayed)
        return m_delayedIcon;
    if (creature->state().readied)
        return m_readiedIcon;
    if (creature->hidden())
        return m_hiddenIcon;
    return m_noIcon;
}

QVariant PlayersListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case HealthColumn:
        return QStringLiteral(" %1 ").arg(tr("Health"));
    case EffectsColumn:
        return tr("Conditions and Effects");
    default:
        return QVariant();
    }
}

void PlayersListModel::onEncounterChanged()
{
    // While tracking is off changes are dropped; setTracking(true) makes up for them with a full
    // rebuild.
    if (m_tracking)
        m_rebuildTimer.start();
}

// Two creatures that swap places leave the positions as they were, so the creature has to be
// compared too.
bool PlayersListModel::Row::operator==(const Row &other) const
{
    return position == other.position && creature == other.creature;
}

void PlayersListModel::rebuild()
{
    // A direct call covers whatever the timer was waiting for.
    m_rebuildTimer.stop();
    QList<Row> rows;
    QMap<int, QPointer<Creature>> kills;
    if (m_encounter) {
        const PlayerViewRows view = m_encounter->playerViewRows();
        for (const int position : view.rows)
            rows.append({position, m_encounter->creatureAt(position)});
        for (auto kill = view.defeated.cbegin(); kill != view.defeated.cend(); ++kill)
            kills.insert(kill.key(), kill.value());
    }
    // No cell shows the kills: new kills alone leave the rows as they are.
    m_kills = kills;
    if (rows == m_rows) {
        announceChangedCells();
    } else {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        // announceChangedCells() indexes m_looks by row and column, so it must be refilled
        // whenever the rows change.
        keepLooks();
    }
    const int row = currentRow();
    m_current = row >= 0 ? m_rows.at(row).creature : nullptr;
    // Sent even when the same creature stays current, since LastKillWidget refreshes its kills on
    // it.
    emit doCurrentChanged();
}

void PlayersListModel::setTracking(bool on)
{
    m_tracking = on;
    if (on)
        rebuild();
    else
        m_rebuildTimer.stop();
}

void PlayersListModel::setShowDamageAndHeals(bool on)
{
    if (on == m_showDamageAndHeals)
        return;
    m_showDamageAndHeals = on;
    announceChangedCells();
}

// Everything of a cell that its delegate paints.
QVariantList PlayersListModel::look(int row, int column) const
{
    const QModelIndex cell = index(row, column);
    // Icons are compared by cache key, as QIcon has no equality of its own; a cell without one
    // gives 0.
    return {cell.data(), cell.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
            cell.data(Qt::ForegroundRole), cell.data(HealthPercentRole), cell.data(FadedRole)};
}

void PlayersListModel::keepLooks()
{
    m_looks.clear();
    for (int row = 0; row < m_rows.size(); ++row) {
        for (int column = 0; column < ColumnCount; ++column)
            m_looks << look(row, column);
    }
}

// Cell by cell: an item view repaints the whole viewport for a changed range of cells.
void PlayersListModel::announceChangedCells()
{
    for (int row = 0; row < m_rows.size(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            QVariantList now = look(row, column);
            // Looks are stored row after row: with three columns, row 2, column 1 is entry 2 * 3 +
            // 1 = 7.
            QVariantList &shown = m_looks[row * ColumnCount + column];
            if (shown == now)
                continue;
            shown = std::move(now);
            emit dataChanged(index(row, column), index(row, column));
        }
    }
}

Creature *PlayersListModel::currentCreature() const
{
    // Checked again here, as the creature may have stopped being listed since the last rebuild.
    return isShownToPlayers(m_current) ? m_current.data() : nullptr;
}

// A hidden creature or a trap holds no row: while one of them acts, the turn stays with the
// last row before it in the order, which is the last row when it stands before them all.
bool PlayersListModel::isCurrentRow(int row) const
{
    if (!m_encounter || row < 0 || row >= m_rows.size())
        return false;
    const int current = m_encounter->currentIndex();
    if (current < 0)
        return false;
    const int first = m_rows.first().position;
    // In round one nobody has acted before the first row, so it gets the marker instead of the
    // last row.
    if (m_encounter->round() == 1 && first > current)
        return row == 0;
    const int position = m_rows.at(row).position;
    // With rows at positions 1, 4 and 6, current index 5 falls to the second row. This relies on
    // rows in rising position; by the rule below, index 7 of 8 creatures, or 0 after round one,
    // falls to the last.
    if (row + 1 < m_rows.size())
        return position <= current && current < m_rows.at(row + 1).position;
    return current < first || (position <= current && current < m_encounter->count());
}

int PlayersListModel::currentRow() const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (isCurrentRow(row))
            return row;
    }
    return -1;
}

Creature *PlayersListModel::creatureAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    Creature *creature = m_rows.at(row).creature;
    return isShownToPlayers(creature) ? creature : nullptr;
}

bool PlayersListModel::isShownToPlayers(const Creature *creature) const
{
    return m_encounter && m_encounter->isListedForPlayers(creature);
}

// The kill keeps the name the players knew its attacker by when the blow was struck.
QList<PlayersListModel::Kill> PlayersListModel::kills() const
{
    QList<Kill> kills;
    // The map runs in rising key order and prepend() turns it round: keys 1, 2, 3 come out as 3,
    // 2, 1. Destroyed creatures and those with an empty damagedBy are left out.
    for (const QPointer<Creature> &creature : m_kills) {
        if (creature && !creature->state().damagedBy.isEmpty())
            kills.prepend({creature, creature->attackerNameForPlayers()});
    }
    return kills;
}
