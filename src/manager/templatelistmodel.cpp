/*
 * Turns the monster library into sorted, filtered rows for a list view and keeps one selected
 * template. Pointers to the shown templates are copied from the global library into the rows, and
 * additions, removals and renames then change both. With a view attached, a selection goes through
 * the view's selection model and comes back by its signal; without one it is set directly. The
 * rows must stay in name order, since places in them are found by binary search.
 */
#include "manager/templatelistmodel.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"

#include <QColor>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

// The library's order: names ignoring case, an equal name after the ones already there.
bool nameBefore(const Creature *creature, const Creature *other)
{
    return QString::compare(creature->data().group, other->data().group, Qt::CaseInsensitive) < 0;
}

} // namespace

MonsterView::MonsterView(QWidget *parent)
    : QListView(parent)
{
    // One line per template: the view need not measure thousands of rows one by one.
    setUniformItemSizes(true);
}

QSize MonsterView::sizeHint() const
{
    return QSize(160, 400);
}

TemplateListModel::TemplateListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    fillRows();
}

void TemplateListModel::setView(QListView *view)
{
    m_view = view;
    view->setModel(this);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Connected only after setModel(), which gives the view a new selection model; a connection
    // made before it would listen to the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TemplateListModel::onInternalSelectionChanged);
}

int TemplateListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TemplateListModel::data(const QModelIndex &index, int role) const
{
    const Creature *creature = index.column() == 0 ? templateAt(index.row()) : nullptr;
    if (!creature)
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QString &name = creature->data().group;
        return creature->isModified() ? name + QLatin1Char('*') : name;
    }
    if (role == Qt::ForegroundRole && creature->isInvalid())
        return QColor(Qt::red);
    return QVariant();
}

QVariant TemplateListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Name");
    return QVariant();
}

Creature *TemplateListModel::templateAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

int TemplateListModel::rowOf(const Creature *creature) const
{
    return creature ? int(m_rows.indexOf(const_cast<Creature *>(creature))) : -1;
}

void TemplateListModel::onInternalSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // Reads the whole selection, since the signal's arguments carry only what changed.
    const QModelIndexList indexes = m_view->selectionModel()->selectedIndexes();
    Creature *creature = indexes.isEmpty() ? nullptr : templateAt(indexes.constLast().row());
    // An emptied selection leaves m_lastSelected alone, so that a later filter can bring the
    // template back.
    if (creature)
        m_lastSelected = creature;
    setSelected(creature);
}

void TemplateListModel::setSelected(Creature *creature)
{
    if (m_selected == creature)
        return;
    m_selected = creature;
    emit doSelectionChanged();
}

void TemplateListModel::selectRow(int row, bool scroll)
{
    Creature *creature = templateAt(row);
    if (!creature)
        return;
    // Without a view no selection signal comes back, so both pointers are set here.
    if (!m_view) {
        m_lastSelected = creature;
        setSelected(creature);
        return;
    }
    const QModelIndex at = index(row);
    m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    if (scroll)
        m_view->scrollTo(at);
}

// A reset empties the view's selection without a word, so the model forgets it here too.
void TemplateListModel::clearSelection()
{
    if (m_view)
        m_view->selectionModel()->clearSelection();
    setSelected(nullptr);
}

void TemplateListModel::selectTemplate(Creature *creature)
{
    if (!creature)
        return;
    showTemplate(creature);
    selectRow(rowOf(creature), true);
}

bool TemplateListModel::passesFilter(const Creature *creature) const
{
    return !creature->isDeleted()
        && (m_filter.isEmpty() || creature->data().group.contains(m_filter, Qt::CaseInsensitive));
}

void TemplateListModel::fillRows()
{
    m_rows.clear();
    const Monsters *monsters = Globals::monsters;
    for (int i = 0; monsters && i < monsters->count(); ++i) {
        Creature *creature = monsters->at(i);
        if (passesFilter(creature))
            m_rows.append(creature);
    }
}

int TemplateListModel::insertRow(const Creature *creature) const
{
    // The search gives the first row whose name sorts after the new one: "orc" among Goblin, Orc,
    // Troll goes to row 2.
    return int(std::upper_bound(m_rows.cbegin(), m_rows.cend(), creature, nameBefore)
               - m_rows.cbegin());
}

void TemplateListModel::insertShown(Creature *creature)
{
    const int row = insertRow(creature);
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, creature);
    endInsertRows();
}

void TemplateListModel::setFilter(const QString &text)
{
    if (text == m_filter)
        return;
    m_filter = text;
    // Uses the last selected template, not the current one, which is null once a filter has hidden
    // it.
    refill(m_lastSelected);
}

Creature *TemplateListModel::addTemplate(std::unique_ptr<Creature> creature, bool select)
{
    if (!Globals::monsters)
        return nullptr;
    // The row is worked out first, because the move into the library empties the pointer.
    const int row = insertRow(creature.get());
    beginInsertRows(QModelIndex(), row, row);
    Creature *filed = Globals::monsters->add(std::move(creature));
    m_rows.insert(row, filed);
    endInsertRows();
    if (select)
        selectRow(row, true);
    return filed;
}

void TemplateListModel::removeTemplate(Creature *creature, bool hideOnly)
{
    const int row = rowOf(creature);
    Creature *next = nullptr;
    if (creature == m_selected) {
        // The neighbour is kept as a pointer because rows shift: with row 2 removed, the template
        // from row 3 is found at row 2 afterwards. When the only row goes, both lookups give null
        // and nothing is selected.
        next = templateAt(row + 1) ? templateAt(row + 1) : templateAt(row - 1);
        clearSelection();
    }
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // Comes after the row is gone, so the list never holds a template that has left the library.
    if (!hideOnly && Globals::monsters)
        Globals::monsters->removeAt(Globals::monsters->indexOf(creature));
    if (next)
        selectRow(rowOf(next), false);
}

void TemplateListModel::showTemplate(Creature *creature)
{
    if (rowOf(creature) < 0)
        insertShown(creature);
}

void TemplateListModel::resort(Creature *creature)
{
    Monsters *monsters = Globals::monsters;
    const int at = monsters ? monsters->indexOf(creature) : -1;
    if (at < 0)
        return;
    const Creature *before = monsters->at(at - 1);
    const Creature *after = monsters->at(at + 1);
    // Equal names count as in order, so a change of case alone moves nothing.
    if ((!before || !nameBefore(creature, before)) && (!after || !nameBefore(after, creature)))
        return;
    monsters->add(monsters->takeAt(at));

    // A template the filter hides changes its place in the library only. A shown one stays listed
    // even if its new name no longer matches the filter.
    const int from = rowOf(creature);
    if (from < 0)
        return;
    // The search needs a sorted list, which the renamed template would break, so it is left out.
    QList<Creature *> others = m_rows;
    others.removeAt(from);
    const int to = int(std::upper_bound(others.cbegin(), others.cend(), creature, nameBefore)
                       - others.cbegin());
    if (to == from)
        return;
    // A move keeps the view's selection on the template.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    // Bat, Orc, Rat with Bat renamed Pig gives from 0 and to 1. Qt counts the destination before
    // the move, hence 2 above, while the list takes the final position, 1.
    m_rows.move(from, to);
    endMoveRows();
    if (creature == m_selected && m_view)
        m_view->scrollTo(index(to));
}

void TemplateListModel::resetList()
{
    // The guarded pointer is null if the selected template was deleted, and then nothing is
    // selected again.
    refill(m_selected);
}

void TemplateListModel::refill(Creature *reselect)
{
    beginResetModel();
    fillRows();
    endResetModel();
    // The reset reports no selection change, so the selection is set again or dropped by hand;
    // selecting the same template again emits nothing.
    const int row = rowOf(reselect);
    if (row >= 0)
        selectRow(row, true);
    else
        setSelected(nullptr);
}

void TemplateListModel::updateTemplate(const Creature *creature)
{
    const int row = rowOf(creature);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

void TemplateListModel::updateAll()
{
    // An empty list has no first or last index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}
