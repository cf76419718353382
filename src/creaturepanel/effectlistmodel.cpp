/*
 * Presents one creature's effect entries as a two-column table and turns clicks in the first
 * column into removals by the host. The texts are read from the creature on demand; only the row
 * count is stored, as the number the view was last told. A change signal for the shown creature
 * leads either to a full reset or to a repaint of the existing rows, depending on whether that
 * count still holds.
 */
#include "creaturepanel/effectlistmodel.h"

#include "core/switchboard.h"
#include "creaturepanel/creaturepanelhost.h"
#include "creaturepanel/deselectedicon.h"
#include "model/creature.h"
#include "widgets/lazyicon.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int RemoveColumn = 0;
constexpr int TextColumn = 1;
constexpr int RemoveColumnWidth = 24;
constexpr int RowHeight = 20;

} // namespace

EffectListModel::EffectListModel(CreaturePanelHost *host, QObject *parent)
    : QAbstractTableModel(parent),
      m_host(host),
      m_trashIcon(lazyIcon(QStringLiteral(":/images/trash-can16.png"))),
      m_noIcon(lazyIcon(QStringLiteral(":/images/no-icon.png")))
{
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureEffectsChanged, this,
            &EffectListModel::effectListChanged);
}

void EffectListModel::setView(QTableView *view)
{
    m_view = view;
    // A click on a row removes an effect; the keys stay with the initiative table and the HP box.
    view->setFocusPolicy(Qt::NoFocus);
    view->setShowGrid(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // A width can only be set for an existing column, which is why the view needs its model before
    // this call.
    view->setColumnWidth(RemoveColumn, RemoveColumnWidth);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    // The view does not take ownership of a delegate, so it is passed as the parent to have it
    // deleted along with the view.
    view->setItemDelegateForColumn(RemoveColumn, new DeselectedIcon(m_host, view));
    connect(view, &QTableView::clicked, this, &EffectListModel::internalClicked);
}

void EffectListModel::setCreature(Creature *creature)
{
    beginResetModel();
    m_creature = creature;
    // The new count is stored between the begin and end of the reset, so the view never sees it
    // change unannounced.
    m_rowCount = creature ? creature->effectEntryCount() : 0;
    endResetModel();
}

// The effects of the creature regroup on every change, so the rows are read again as a whole.
// The number of rows is the one announced last: a changed count is announced by a reset.
int EffectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int EffectListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EffectListModel::data(const QModelIndex &index, int role) const
{
    // The creature may already have changed before the view hears of it. If 5 rows were announced
    // and 3 entries remain, rows 3 and 4 give an empty value instead of reading past the end.
    if (!index.isValid() || !m_creature || index.row() >= m_rowCount
        || index.row() >= m_creature->effectEntryCount() || index.column() >= 2)
        return QVariant();
    const int row = index.row();
    if (role == Qt::DisplayRole)
        return index.column() == TextColumn ? m_creature->effectEntryText(row) : QString();
    if (role != Qt::DecorationRole)
        return QVariant();
    if (index.column() == RemoveColumn)
        return m_trashIcon;
    // The icon stands before the text and so indents the members of a group.
    return m_creature->isEffectEntryGroupMember(row) ? QVariant(m_noIcon) : QVariant();
}

QVariant EffectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section == TextColumn ? tr("Description") : QString();
}

void EffectListModel::effectListChanged(Creature *creature)
{
    if (!creature || creature != m_creature)
        return;
    // Going from 4 entries to 5 needs a reset; 4 changed entries are announced as cells (0, 0) to
    // (3, 1).
    if (creature->effectEntryCount() != m_rowCount) {
        setCreature(creature);
        return;
    }
    // With no rows there is no last index to announce.
    if (m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, TextColumn));
}

// Each removal regroups the creature's entries, so the clicked entry's effects are copied first.
void EffectListModel::internalClicked(const QModelIndex &index)
{
    if (m_host->hasFlatDialog() || index.column() != RemoveColumn)
        return;
    // The local pointer keeps to the clicked creature even if the model is given another one
    // during a removal, and turns null if that creature is deleted, which ends the loop.
    const QPointer<Creature> creature = m_creature;
    const EffectEntry *entry = creature ? creature->effectEntryAt(index.row()) : nullptr;
    if (!entry)
        return;
    const QList<Effect *> effects = entry->effects;
    for (Effect *effect : effects) {
        if (!creature)
            return;
        m_host->removeCondEffect(creature, effect);
    }
}
