/*
 * Presents the library's characters to the list view as a one-column Qt table and drives the
 * view's selection, hidden rows and scrolling. Names are read from the library on request, so
 * insertions, removals and moves are bracketed with Qt's begin and end calls around the library's
 * own change. Filtering hides rows in the view and leaves the numbering alone, so a view row is
 * also a library index. Selection changes come back from the view through
 * onInternalSelectionChanged, which stores the row and then tells the listeners.
 */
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

// Where a row goes when the library moves the character at from to to.
int movedRow(int row, int from, int to)
{
    if (row == from)
        return to;
    // Moving 1 to 3 shifts rows 2 and 3 up to 1 and 2; the opposite move, 3 to 1, shifts rows 1
    // and 2 down to 2 and 3. A row of -1 matches no case and stays -1, so "nothing selected"
    // survives a move.
    if (from < row && row <= to)
        return row - 1;
    if (to <= row && row < from)
        return row + 1;
    return row;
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
    if (!library())
        return;
    connect(library(), &Characters::doCharacterAboutToMove, this,
            &CharacterListModel::onCharacterAboutToMove);
    connect(library(), &Characters::doCharacterMoved, this, &CharacterListModel::onCharacterMoved);
}

void CharacterListModel::setView(CharacterView *view)
{
    m_view = view;
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view must have its model before this call: setModel gives the view a new selection
    // model, and a connection to the former one would hear nothing.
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
    // Reads the whole selection instead of the two deltas. An empty selection resets m_selectedRow
    // but leaves m_lastSelectedRow, which setFilter needs to find the row again.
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
    beginResetModel();
    endResetModel();
    // No reselecting here, because the remembered row number may belong to another character after
    // the reload.
    applyHiddenRows(false);
    if (m_view)
        m_view->clearSelection();
    // A model reset clears the selection model without a selectionChanged signal, so the slot does
    // not run and the old row has to be dropped by hand.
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
    // Qt wants the row before the library changes. add() has to file the character at this same
    // position, or the view's rows no longer match the library.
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
    // The successor is sought before anything is removed. With row 2 selected and removed, row 3
    // hidden and row 4 shown, the selection goes to 4 if the row is merely hidden, or to 3 if it
    // is taken out, since row 4 then moves up. Rows above keep their numbers.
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
        // Taking out row 1 while row 3 is selected leaves the same character at row 2.
        next = selected - 1;
    }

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
    // Done even when another row was removed: selecting afresh makes the slot store the shifted
    // row number.
    selectRow(next);
    return taken;
}

// The view's selection and hidden rows follow the moved row by themselves. The selected rows the
// model keeps follow it before the view hears that the move is done, so that whatever the view
// asks then finds the same characters selected.
void CharacterListModel::onCharacterAboutToMove(int from, int to)
{
    // Qt counts the destination before the row is taken out: a move from 1 to 3 passes 4, one from
    // 3 to 1 passes 1. Qt refuses a move onto itself, so from and to must differ.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
}

void CharacterListModel::onCharacterMoved(int from, int to)
{
    m_selectedRow = movedRow(m_selectedRow, from, to);
    m_lastSelectedRow = movedRow(m_lastSelectedRow, from, to);
    endMoveRows();
    // Just one row can end up at to, the moved one, so this scrolls when the selected character
    // itself has moved.
    if (m_view && m_selectedRow == to)
        m_view->scrollTo(index(to, 0), QAbstractItemView::EnsureVisible);
}

void CharacterListModel::setFilter(const QString &text)
{
    // Without this test, an event that leaves the text as it was would drop and remake the
    // selection, and the listeners would hear of both.
    if (text == m_filterText)
        return;
    m_filterText = text;
    // Clearing keeps m_lastSelectedRow, so a character hidden by one filter text is selected again
    // as soon as a later text shows it.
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
    // The library needs no null test in the loop, as rowCount() is 0 without one.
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
    // Select adds to what is selected and bypasses the view's single-selection mode, so the old
    // row must go first. Listeners may therefore hear of an empty selection before the new one.
    m_view->clearSelection();
    if (row >= 0)
        m_view->selectionModel()->select(index(row, 0), QItemSelectionModel::Select);
}
