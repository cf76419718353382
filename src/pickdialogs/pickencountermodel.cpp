/*
 * Presents the library's encounters as a flat table of name, level, XP and description. The rows
 * are a list of entry pointers copied from the library, renewed whenever it reports an update.
 * Filtering does not remove rows but hides them in the view, so a row number is always an index
 * into m_entries. setView() therefore has to be called before a filter can show any effect.
 */
#include "pickdialogs/pickencountermodel.h"

#include "core/globals.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "pickdialogs/picktable.h"

#include <QTableView>

namespace {

// ColumnCount stays last, so that its value, 4, is the number of columns before it.
enum Column { NameColumn, LevelColumn, XpColumn, DescriptionColumn, ColumnCount };

QList<EncounterEntry *> libraryEntries()
{
    QList<EncounterEntry *> entries;
    const Encounters *encounters = Globals::encounters;
    for (int i = 0; encounters && i < encounters->count(); ++i)
        entries.append(encounters->at(i));
    return entries;
}

} // namespace

PickEncounterModel::PickEncounterModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_entries(libraryEntries())
{
    if (Globals::encounters)
        connect(Globals::encounters, &Encounters::doEncountersUpdated, this,
                &PickEncounterModel::onEncountersUpdated);
}

int PickEncounterModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int PickEncounterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PickEncounterModel::data(const QModelIndex &index, int role) const
{
    EncounterEntry *entry = entryAt(index.row());
    if (role != Qt::DisplayRole || !entry)
        return {};
    switch (index.column()) {
    case NameColumn:
        return entry->name;
    case LevelColumn:
        return entry->currentLevel();
    case XpColumn:
        return entry->currentXp();
    case DescriptionColumn:
        return entry->description;
    default:
        return {};
    }
}

QVariant PickEncounterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case LevelColumn:
        return tr("Level");
    case XpColumn:
        return tr("XP");
    case DescriptionColumn:
        return tr("Description");
    default:
        return {};
    }
}

// An entry the manager took out may already be freed: it is looked for in the library before
// it is touched.
EncounterEntry *PickEncounterModel::entryAt(int row) const
{
    if (row < 0 || row >= m_entries.size() || !Globals::encounters)
        return nullptr;
    EncounterEntry *entry = m_entries.at(row);
    return Globals::encounters->indexOf(entry) >= 0 ? entry : nullptr;
}

void PickEncounterModel::setView(QTableView *view)
{
    m_view = view;
    setUpPickTable(view);
}

void PickEncounterModel::setFilter(const QString &filter, const QString &adventure)
{
    // Applying the filter clears the selection, so an unchanged filter must stop here or the user
    // would lose the chosen row.
    if (filter == m_filter && adventure == m_adventure)
        return;
    m_filter = filter;
    m_adventure = adventure;
    applyFilter();
}

void PickEncounterModel::onEncountersUpdated()
{
    // The pointers are swapped between the two reset calls, so that views drop what they knew of
    // the old rows.
    beginResetModel();
    m_entries = libraryEntries();
    endResetModel();
    // The same row may now stand for another entry, so hiding is worked out again.
    applyFilter();
}

void PickEncounterModel::applyFilter()
{
    if (!m_view)
        return;
    // A row about to be hidden must not stay selected, or the dialog could hand out an entry the
    // user no longer sees.
    m_view->clearSelection();
    for (int row = 0; row < m_entries.size(); ++row) {
        const EncounterEntry *entry = entryAt(row);
        // Set for every row in both directions, so rows hidden by an earlier filter come back when
        // they match. Entries gone from the library or marked deleted are hidden whatever the
        // filter.
        m_view->setRowHidden(row, !entry || entry->isDeleted
                                      || !entry->matchesFilter(m_filter, m_adventure));
    }
}
