#include "charactereditor/characterlistmodel.h"

#include "core/globals.h"
#include "model/characters.h"
#include "model/creature.h"

#include <QItemSelectionModel>

namespace {

Characters *library()
{
    return Globals::characters;
}

// Whether the name still sorts between its neighbours', as after most changes of a character
// (its hit points in a fight): in a library in name order its place is then the same, and the
// scan of the library for the place is left out.
bool keepsItsPlace(const Characters &characters, int row, const QString &name)
{
    const auto sortsBefore = [&](int other) {
        return QString::compare(characters.at(other)->name(), name, Qt::CaseInsensitive) < 0;
    };
    return (row == 0 || sortsBefore(row - 1))
        && (row + 1 >= characters.count() || !sortsBefore(row + 1));
}

} // namespace

CharacterView::CharacterView(QWidget *parent)
    : QListView(parent)
{
}

QSize CharacterView::sizeHint() const
{
    return {160, 400};
}

CharacterListModel::CharacterListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void CharacterListModel::setView(CharacterView *view)
{
    m_view = view;
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CharacterListModel::onInternalSelectionChanged);
}

int CharacterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !library() ? 0 : library()->count();
}

int CharacterListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant CharacterListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || index.column() != 0 || !library())
        return {};
    const Creature *creature = library()->at(index.row());
    if (!creature)
        return {};
    const QString name = creature->name();
    return creature->isModified() ? name + QLatin1Char('*') : name;
}

QVariant CharacterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Name");
    return {};
}

Creature *CharacterListModel::selectedCharacter() const
{
    return library() ? library()->at(m_selectedRow) : nullptr;
}

void CharacterListModel::onInternalSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    m_selectedRow = -1;
    const QModelIndexList rows = m_view ? m_view->selectionModel()->selectedIndexes()
                                        : QModelIndexList();
    if (!rows.isEmpty()) {
        m_selectedRow = rows.last().row();
        m_lastSelectedRow = m_selectedRow;
    }
    emit doSelectionChanged();
}

// A reload gives other rows: the view's hidden rows are set afresh.
void CharacterListModel::refreshList()
{
    m_placedNames.clear();
    beginResetModel();
    endResetModel();
    applyHiddenRows(false);
    if (m_view)
        m_view->clearSelection();
    m_selectedRow = -1;
}

void CharacterListModel::refreshNames()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::DisplayRole});
}

void CharacterListModel::showRow(Creature *creature)
{
    if (m_view && library())
        m_view->setRowHidden(library()->indexOf(creature), false);
}

Creature *CharacterListModel::insertCharacter(std::unique_ptr<Creature> creature, bool select)
{
    if (!library())
        return nullptr;
    const int row = library()->insertPosition(creature->name(), -1);
    beginInsertRows(QModelIndex(), row, row);
    Creature *filed = library()->add(std::move(creature));
    endInsertRows();
    if (m_view)
        m_view->setRowHidden(row, false);
    if (!select)
        return filed;
    m_lastSelectedRow = row;
    selectRow(row);
    if (m_view)
        m_view->scrollTo(index(row, 0), QAbstractItemView::EnsureVisible);
    return filed;
}

std::unique_ptr<Creature> CharacterListModel::removeCharacter(Creature *creature, bool hideOnly,
                                                              bool keep)
{
    if (!library())
        return nullptr;
    const int removed = library()->indexOf(creature);
    if (removed < 0)
        return nullptr;
    const int selected = m_selectedRow;
    int next = selected;
    if (removed == selected) {
        next = -1;
        for (int row = removed + 1; row < rowCount() && next < 0; ++row) {
            if (isShown(row))
                next = hideOnly ? row : row - 1;
        }
        for (int row = removed - 1; row >= 0 && next < 0; --row) {
            if (isShown(row))
                next = row;
        }
    } else if (removed < selected && !hideOnly) {
        next = selected - 1;
    }

    m_placedNames.remove(creature);
    std::unique_ptr<Creature> taken;
    if (hideOnly) {
        if (m_view)
            m_view->setRowHidden(removed, true);
    } else {
        beginRemoveRows(QModelIndex(), removed, removed);
        if (keep)
            library()->removeAt(removed);
        else
            taken = library()->takeAt(removed);
        endRemoveRows();
    }
    selectRow(next);
    return taken;
}

void CharacterListModel::reposition(Creature *creature)
{
    if (library())
        reposition(creature, library()->indexOf(creature));
}

// A character found in its place keeps it while its row and its very name string stay: the
// list is in name order, so only a new name can take it elsewhere (a fight changes a character
// thousands of times, its name never), and comparing names ignoring case is what costs.
void CharacterListModel::reposition(Creature *creature, int from)
{
    if (!library() || from < 0)
        return;
    const QString &name = creature->name();
    const auto placed = m_placedNames.constFind(creature);
    if (placed != m_placedNames.constEnd() && placed->row == from
        && placed->name.isSharedWith(name))
        return;
    if (keepsItsPlace(*library(), from, name)) {
        m_placedNames.insert(creature, {from, name});
        return;
    }
    m_placedNames.remove(creature);
    const int to = library()->insertPosition(creature->name(), from);
    if (to < 0 || from == to)
        return;
    const bool wasSelected = from == m_selectedRow;
    insertCharacter(removeCharacter(creature, false, false), wasSelected);
}

void CharacterListModel::setFilter(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    if (m_view)
        m_view->clearSelection();
    applyHiddenRows(true);
}

bool CharacterListModel::isShown(int row) const
{
    return m_view && !m_view->isRowHidden(row);
}

bool CharacterListModel::passesFilter(const Creature *creature) const
{
    return m_filterText.isEmpty()
        || creature->name().contains(m_filterText, Qt::CaseInsensitive);
}

void CharacterListModel::applyHiddenRows(bool reselect)
{
    if (!m_view)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const Creature *creature = library()->at(row);
        const bool shown = !creature->isDeleted() && passesFilter(creature);
        m_view->setRowHidden(row, !shown);
        if (shown && reselect && row == m_lastSelectedRow)
            m_view->selectionModel()->select(index(row, 0), QItemSelectionModel::Select);
    }
}

void CharacterListModel::selectRow(int row)
{
    if (!m_view)
        return;
    m_view->clearSelection();
    if (row >= 0)
        m_view->selectionModel()->select(index(row, 0), QItemSelectionModel::Select);
}
