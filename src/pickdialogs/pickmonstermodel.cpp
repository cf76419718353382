/*
 * Serves the monster library to a table as a list of templates and does its filtering on the view.
 * A row keeps its number whatever the filter says, so templateAt() takes the view's row directly.
 * The view must have this model before setView() is called; a library update reloads the list and
 * filters again.
 */
#include "pickdialogs/pickmonstermodel.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "pickdialogs/picktable.h"

#include <QTableView>

namespace {

enum Column { NameColumn, LevelColumn, TypeColumn, ColumnCount };

// Guarded pointers: a template destroyed after this turns null in its row, and the row stays.
// Without a library the list is empty.
QList<QPointer<Creature>> libraryTemplates()
{
    QList<QPointer<Creature>> templates;
    const Monsters *monsters = Globals::monsters;
    for (int i = 0; monsters && i < monsters->count(); ++i)
        templates.append(monsters->at(i));
    return templates;
}

} // namespace

PickMonsterModel::PickMonsterModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_templates(libraryTemplates())
{
    if (Globals::monsters)
        connect(Globals::monsters, &Monsters::doTemplatesUpdated, this,
                &PickMonsterModel::onTemplatesUpdated);
}

int PickMonsterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_templates.size());
}

int PickMonsterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PickMonsterModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which templateAt() gives null, so it ends in the empty
    // value too.
    const Creature *creature = templateAt(index.row());
    if (role != Qt::DisplayRole || !creature)
        return {};
    switch (index.column()) {
    case NameColumn:
        return creature->data().group;
    case LevelColumn:
        return creature->levelText();
    case TypeColumn:
        return creature->typeText();
    default:
        return {};
    }
}

QVariant PickMonsterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case LevelColumn:
        return tr("Level/Role");
    case TypeColumn:
        return tr("Type/Race");
    default:
        return {};
    }
}

Creature *PickMonsterModel::templateAt(int row) const
{
    if (row < 0 || row >= m_templates.size())
        return nullptr;
    return m_templates.at(row);
}

void PickMonsterModel::setView(QTableView *view)
{
    m_view = view;
    setUpPickTable(view);
    // Called directly, because setFilter() would take the empty text for unchanged and leave
    // deleted templates showing.
    applyFilter(QString());
}

void PickMonsterModel::setFilter(const QString &text)
{
    if (text != m_filter)
        applyFilter(text);
}

bool PickMonsterModel::matchesFilter(const QString &name, const QString &filter)
{
    return filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
}

void PickMonsterModel::onTemplatesUpdated()
{
    beginResetModel();
    m_templates = libraryTemplates();
    endResetModel();
    // Hidden flags belong to the view's row numbers and the rows are new, so they are all set
    // again.
    if (m_view)
        applyFilter(m_filter);
}

void PickMonsterModel::applyFilter(const QString &text)
{
    m_filter = text;
    if (!m_view)
        return;
    // A row about to be hidden must not stay selected, or the dialog could add a monster the user
    // no longer sees.
    m_view->clearSelection();
    for (int row = 0; row < m_templates.size(); ++row) {
        const Creature *creature = m_templates.at(row);
        const bool shown = creature && !creature->isDeleted()
            && matchesFilter(creature->data().group, text);
        m_view->setRowHidden(row, !shown);
    }
}
