/*
 * Shows the encounter library as a tree of encounters, groups and members, and announces changes
 * to it as Qt views expect. An index holds no pointer: its internal id packs its parents'
 * positions and its row adds its own, so indexes and paths convert into each other. Member and
 * template changes are tried on a copy to learn which rows they touch; then the rows are
 * announced, the entry is altered and followPositions corrects ids and remembered paths. Where
 * this is not possible, rebuildAll resets the model. The view holds the hidden rows and the
 * selection, which m_selectedPath follows.
 */
#include "manager/encounterlistmodel.h"

#include "core/globals.h"
#include "model/encounterentry.h"
#include "model/encounters.h"

#include <QItemSelectionModel>

namespace {

// Each level of a path takes 16 bits of an internal id; all bits set mark a level not reached.
constexpr quintptr LevelMask = 0xFFFF;
constexpr quintptr LevelBits = 16;
constexpr int MaxPosition = int(LevelMask);

// The depth is 0 for the root, 1 for an encounter, 2 for a group and 3 for a member.
int depthOf(const ItemPath &path)
{
    if (path.encounter < 0)
        return 0;
    if (path.group < 0)
        return 1;
    return path.member < 0 ? 2 : 3;
}

// The id of the rows under the parent: the root gives all bits set, an encounter its position
// above 0xFFFF, a group both positions.
quintptr idUnder(const ItemPath &parent)
{
    const quintptr encounter = parent.encounter < 0 ? LevelMask : quintptr(parent.encounter);
    const quintptr group = parent.group < 0 ? LevelMask : quintptr(parent.group);
    // Under encounter 2 the id is 0x2FFFF, under its group 1 it is 0x20001.
    return ((encounter & LevelMask) << LevelBits) | (group & LevelMask);
}

ItemPath parentPathOf(quintptr id)
{
    const quintptr encounter = (id >> LevelBits) & LevelMask;
    const quintptr group = id & LevelMask;
    ItemPath path;
    path.encounter = encounter == LevelMask ? -1 : int(encounter);
    path.group = group == LevelMask ? -1 : int(group);
    return path;
}

// Rows whose children's ids can name them: positions below 0xFFFF.
bool hasChildIds(const ItemPath &path)
{
    return path.encounter < MaxPosition && path.group < MaxPosition;
}

// Fills the first free level: row 4 under group 1 of encounter 2 gives member 4 of that group. A
// path that already names a member would have that position overwritten.
ItemPath childPath(ItemPath path, int row)
{
    if (path.encounter < 0)
        path.encounter = row;
    else if (path.group < 0)
        path.group = row;
    else
        path.member = row;
    return path;
}

ItemPath parentPath(ItemPath path)
{
    if (path.member >= 0)
        path.member = -1;
    else if (path.group >= 0)
        path.group = -1;
    else
        path.encounter = -1;
    return path;
}

// The place a row moved to in a run of rows that moved one up or down to make way.
int movedPosition(int position, int from, int to)
{
    // From 1 to 3, the row at 1 goes to 3 while 2 and 3 become 1 and 2; from 3 to 1, the rows at 1
    // and 2 become 2 and 3. Positions outside the run stay.
    if (position == from)
        return to;
    if (from < to && position > from && position <= to)
        return position - 1;
    if (from > to && position >= to && position < from)
        return position + 1;
    return position;
}

// A working copy of an entry's members, to see which rows a change makes before announcing it.
EncounterEntry membersOf(const EncounterEntry &entry)
{
    // The members and the group starts are enough to count groups and find places; the copy gets
    // no name or file.
    EncounterEntry copy;
    copy.members = entry.members;
    copy.groupStarts = entry.groupStarts;
    return copy;
}

} // namespace

EncounterView::EncounterView(QWidget *parent)
    : QTreeView(parent)
{
}

QSize EncounterView::sizeHint() const
{
    return QSize(160, 400);
}

EncounterListModel::EncounterListModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

Encounters *EncounterListModel::library()
{
    return Globals::encounters;
}

ItemPath EncounterListModel::pathOf(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != 0)
        return ItemPath();
    return childPath(parentPathOf(index.internalId()), index.row());
}

QModelIndex EncounterListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const ItemPath under = pathOf(parent);
    // Members have no children, and rows whose position does not fit an id get none either, so
    // that no index is made that parent() could not resolve.
    if (depthOf(under) == 3 || !hasChildIds(under) || row >= rowCount(parent))
        return QModelIndex();
    return createIndex(row, 0, idUnder(under));
}

QModelIndex EncounterListModel::parent(const QModelIndex &child) const
{
    const ItemPath path = pathOf(child);
    if (depthOf(path) < 2)
        return QModelIndex();
    const ItemPath up = parentPath(path);
    // The row of the parent is its own last position. For member 4 of group 1 in encounter 2 that
    // is row 1, with the id under encounter 2.
    const int row = up.group >= 0 ? up.group : up.encounter;
    return createIndex(row, 0, idUnder(parentPath(up)));
}

QModelIndex EncounterListModel::indexOf(const ItemPath &path) const
{
    QModelIndex found;
    for (const int row : {path.encounter, path.group, path.member}) {
        // The walk ends at the first level not set, so {2, -1, -1} gives the encounter. An empty
        // path gives the invalid index, and so does a path with a row that does not exist.
        if (row < 0)
            break;
        found = index(row, 0, found);
        if (!found.isValid())
            break;
    }
    return found;
}

int EncounterListModel::rowCount(const QModelIndex &parent) const
{
    if (!library() || (parent.isValid() && parent.column() != 0))
        return 0;
    const ItemPath path = pathOf(parent);
    if (!hasChildIds(path))
        return 0;
    const EncounterEntry *entry = library()->at(path.encounter);
    switch (depthOf(path)) {
    case 0:
        return library()->count();
    case 1:
        return entry ? entry->groupCount() : 0;
    case 2:
        return entry ? entry->groupSize(path.group) : 0;
    default:
        return 0;
    }
}

int EncounterListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() && parent.column() != 0 ? 0 : 1;
}

QVariant EncounterListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !library())
        return QVariant();
    const ItemPath path = pathOf(index);
    EncounterEntry *entry = library()->at(path.encounter);
    if (!entry)
        return QVariant();
    QString text;
    switch (depthOf(path)) {
    case 1:
        text = entry->isModified ? entry->name + QLatin1Char('*') : entry->name;
        break;
    case 2:
        text = entry->groupName(path.group);
        break;
    case 3:
        if (const EncounterMember *member = entry->member(path.group, path.member))
            text = member->id;
        break;
    default:
        break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant EncounterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Name");
    return QVariant();
}

void EncounterListModel::setView(QTreeView *view)
{
    m_view = view;
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // setModel gives the view a new selection model, so the connection has to be made after it.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EncounterListModel::onInternalSelectionChanged);
}

void EncounterListModel::onInternalSelectionChanged(const QItemSelection &selected,
                                                    const QItemSelection &)
{
    // The argument holds only what was newly selected, and is empty when the selection is cleared.
    // m_selectedPath is then reset, while m_lastSelectedPath keeps the last row so that
    // applyFilter can return to it.
    m_selectedPath = ItemPath();
    const QModelIndexList indexes = selected.indexes();
    if (!indexes.isEmpty()) {
        m_selectedPath = pathOf(indexes.constLast());
        m_lastSelectedPath = m_selectedPath;
    }
    emit doSelectionChanged();
}

EncounterEntry *EncounterListModel::selectedEncounter() const
{
    return library() ? library()->at(m_selectedPath.encounter) : nullptr;
}

QString EncounterListModel::selectedGroupName() const
{
    const EncounterEntry *entry = selectedEncounter();
    return entry ? entry->groupName(m_selectedPath.group) : QString();
}

EncounterMember *EncounterListModel::selectedMember(EncounterEntry *&entry) const
{
    entry = selectedEncounter();
    return entry ? entry->member(m_selectedPath.group, m_selectedPath.member) : nullptr;
}

// The path is taken by value: clearing the selection resets the selected path it may name.
void EncounterListModel::selectPath(ItemPath path, bool scrollTo)
{
    if (!m_view)
        return;
    QItemSelectionModel *selection = m_view->selectionModel();
    // Clearing first makes selectionChanged come even when the same row is selected again, and
    // leaves nothing selected if the path no longer leads to a row.
    selection->clearSelection();
    const QModelIndex index = indexOf(path);
    if (path.encounter < 0 || !index.isValid())
        return;
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                          | QItemSelectionModel::Rows);
    if (scrollTo)
        m_view->scrollTo(index);
}

void EncounterListModel::refresh()
{
    beginResetModel();
    // Both paths belong to the old rows. Forgetting the last one too keeps applyFilter from
    // selecting an unrelated encounter that now has the same position.
    m_selectedPath = ItemPath();
    m_lastSelectedPath = ItemPath();
    endResetModel();
    applyFilter();
    // A model reset clears the selection without a signal, so the listeners are told here.
    emit doSelectionChanged();
}

int EncounterListModel::rowOf(const EncounterEntry *entry) const
{
    return library() ? library()->indexOf(entry) : -1;
}

bool EncounterListModel::isHidden(int row) const
{
    return m_view && m_view->isRowHidden(row, QModelIndex());
}

bool EncounterListModel::passesFilter(const EncounterEntry *entry) const
{
    return !entry->isDeleted && entry->matchesFilter(m_filterText, m_adventureFilter);
}

void EncounterListModel::setFilter(const QString &text, const QString &adventure)
{
    if (text == m_filterText && adventure == m_adventureFilter)
        return;
    m_filterText = text;
    m_adventureFilter = adventure;
    applyFilter();
}

// Deleted entries stay hidden whatever the filter says, until Save All takes them out.
void EncounterListModel::applyFilter()
{
    if (!m_view || !library())
        return;
    // Clearing the selection empties m_selectedPath, hence the last selected path is used below.
    // That one survives a filter that hides its encounter, so a later filter can bring the
    // selection back.
    m_view->selectionModel()->clearSelection();
    for (int row = 0; row < library()->count(); ++row) {
        const bool shown = passesFilter(library()->at(row));
        m_view->setRowHidden(row, QModelIndex(), !shown);
        if (shown && row == m_lastSelectedPath.encounter)
            selectPath(m_lastSelectedPath, false);
    }
}

void EncounterListModel::addEncounter(std::unique_ptr<EncounterEntry> entry, bool select,
                                      bool restore, const ItemPath &path)
{
    if (!library())
        return;
    // The position must be known before the insertion is announced, and add() has to put the entry
    // at the same place.
    const int row = library()->addPosition(entry->name);
    beginInsertRows(QModelIndex(), row, row);
    library()->add(std::move(entry));
    endInsertRows();
    // Qt moves the indexes of the encounters themselves; those of groups and members carry the
    // encounter's position in their ids and are corrected here. Inserting at 2 turns encounter 2
    // into 3.
    followPositions([row](ItemPath p) {
        if (p.encounter >= row)
            ++p.encounter;
        return p;
    });
    if (select)
        selectPath({row, -1, -1}, true);
    else if (restore)
        selectPath(path, true);
}

std::unique_ptr<EncounterEntry> EncounterListModel::takeEncounter(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    std::unique_ptr<EncounterEntry> entry = library()->takeAt(row);
    endRemoveRows();
    followPositions([row](ItemPath p) {
        if (p.encounter == row)
            return ItemPath();
        if (p.encounter > row)
            --p.encounter;
        return p;
    });
    return entry;
}

// Answers in the positions that hold after the change but has to be asked before it, while the
// hidden flags and the selection still belong to the old rows. With 2 selected and removed and 3
// hidden, row 4 is next: it becomes 3 after a removal and stays 4 when 2 is only hidden. Without a
// visible row below, the nearest one above is taken.
ItemPath EncounterListModel::pathAfterRemoving(int row, bool hideOnly) const
{
    const ItemPath selected = m_selectedPath;
    if (row < selected.encounter && !hideOnly)
        return {selected.encounter - 1, selected.group, selected.member};
    if (row != selected.encounter)
        return selected;
    for (int below = row + 1; below < library()->count(); ++below) {
        if (!isHidden(below))
            return {hideOnly ? below : below - 1, -1, -1};
    }
    for (int above = row - 1; above >= 0; --above) {
        if (!isHidden(above))
            return {above, -1, -1};
    }
    return ItemPath();
}

void EncounterListModel::removeEncounter(EncounterEntry *entry, bool hideOnly)
{
    const int row = rowOf(entry);
    if (row < 0)
        return;
    const ItemPath next = pathAfterRemoving(row, hideOnly);
    if (hideOnly) {
        if (m_view)
            m_view->setRowHidden(row, QModelIndex(), true);
    } else {
        // The returned entry is not kept, so it is destroyed here and the caller's pointer is dead
        // afterwards.
        takeEncounter(row);
    }
    selectPath(next, false);
}

void EncounterListModel::showEncounter(EncounterEntry *entry)
{
    const int row = rowOf(entry);
    if (row >= 0 && m_view && passesFilter(entry))
        m_view->setRowHidden(row, QModelIndex(), false);
}

// A move keeps the row's selection and its expanded groups with it.
void EncounterListModel::renameEncounter(EncounterEntry *entry, const QString &name)
{
    const int row = rowOf(entry);
    if (row < 0) {
        entry->setName(name);
        return;
    }
    // Counts the other entries that sort before the new name or are equal to it, which is the row
    // after the move. Of Ant, Bee and Cat, renaming Ant to Bob gives 1. add() has to choose the
    // same place.
    int to = 0;
    for (int i = 0; i < library()->count(); ++i) {
        if (i != row
            && QString::compare(library()->at(i)->name, name, Qt::CaseInsensitive) <= 0)
            ++to;
    }
    if (to == row) {
        entry->setName(name);
        updateEncounter(entry);
        return;
    }
    // Qt wants the destination counted before the move, as the row to go in front of: from 0 down
    // to 1 that is 2, while a move up takes the position itself.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), to > row ? to + 1 : to);
    std::unique_ptr<EncounterEntry> moved = library()->takeAt(row);
    moved->setName(name);
    library()->add(std::move(moved));
    endMoveRows();
    followPositions([row, to](ItemPath p) {
        p.encounter = movedPosition(p.encounter, row, to);
        return p;
    });
    if (m_view && m_selectedPath.encounter == to)
        m_view->scrollTo(indexOf(m_selectedPath));
}

bool EncounterListModel::revertEncounter(EncounterEntry *entry)
{
    const int row = rowOf(entry);
    auto saved = std::make_unique<EncounterEntry>();
    // The file is read into a new entry first, so a failed load leaves the present one in place.
    if (row < 0 || !saved->load(entry->fileName, QString()))
        return false;
    saved->setFileName(entry->fileName);
    const bool restore = m_selectedPath.encounter == row;
    // This destroys the old entry, so the pointer must not be used from here on. Whether to
    // restore the selection is settled above, since taking the row empties the selected path.
    takeEncounter(row);
    const ItemPath path{library()->addPosition(saved->name), -1, -1};
    const EncounterEntry *added = saved.get();
    addEncounter(std::move(saved), false, restore, path);
    if (m_view && !passesFilter(added))
        m_view->setRowHidden(rowOf(added), QModelIndex(), true);
    return true;
}

void EncounterListModel::updateEncounter(const EncounterEntry *entry)
{
    const QModelIndex changed = index(rowOf(entry), 0);
    if (changed.isValid())
        emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void EncounterListModel::addMember(EncounterEntry *entry, const EncounterMember &member)
{
    const int row = rowOf(entry);
    if (row < 0)
        return;
    EncounterEntry after = membersOf(*entry);
    after.addMember(member);
    int group = -1;
    int place = -1;
    after.findMember(member, group, place);
    const int newGroups = after.groupCount() - entry->groupCount();
    if (!hasChildIds({row, group, -1})) {
        rebuildAll(entry, [entry, &member] { entry->addMember(member); });
    } else if (newGroups == 1 && after.groupSize(group) == 1) {
        beginInsertRows(index(row, 0), group, group);
        entry->addMember(member);
        endInsertRows();
        // Groups from the new one on have moved down, and the ids of their members name the old
        // group position.
        followPositions([row, group](ItemPath p) {
            if (p.encounter == row && p.group >= group)
                ++p.group;
            return p;
        });
    } else if (newGroups == 0) {
        // A row in an existing group changes no parent position, so no ids need correcting; the
        // selection is set anew below.
        beginInsertRows(indexOf({row, group, -1}), place, place);
        entry->addMember(member);
        endInsertRows();
    } else {
        rebuildAll(entry, [entry, &member] { entry->addMember(member); });
    }
    selectPath({row, group, place}, true);
    if (m_view) {
        m_view->expand(indexOf({row, -1, -1}));
        m_view->expand(indexOf({row, group, -1}));
    }
}

void EncounterListModel::removeMember(EncounterEntry *entry, const EncounterMember &member)
{
    const int row = rowOf(entry);
    int group = -1;
    int place = -1;
    entry->findMember(member, group, place);
    if (row < 0 || group < 0)
        return;
    const int size = entry->groupSize(group);
    EncounterEntry after = membersOf(*entry);
    after.removeMember(member);
    const int groupsGone = entry->groupCount() - after.groupCount();

    // The next selection is the row that moves up into the gap, or the one before it when the last
    // was removed: of three members, removing 2 selects 1. Removing a group's only member selects
    // a neighbouring group, or the encounter when no group is left.
    ItemPath next{row, group, place};
    if (size < 2) {
        next.member = -1;
        if (entry->groupCount() == 1)
            next.group = -1;
        else if (group == entry->groupCount() - 1)
            --next.group;
    } else if (place == size - 1) {
        --next.member;
    }

    if (!hasChildIds({row, group, -1})) {
        rebuildAll(entry, [entry, &member] { entry->removeMember(member); });
    } else if (size < 2 && groupsGone == 1) {
        beginRemoveRows(index(row, 0), group, group);
        entry->removeMember(member);
        endRemoveRows();
        // Paths into the removed group fall back to the encounter, and later groups count one
        // less.
        followPositions([row, group](ItemPath p) {
            if (p.encounter == row && p.group == group)
                return ItemPath{row, -1, -1};
            if (p.encounter == row && p.group > group)
                --p.group;
            return p;
        });
    } else if (size >= 2 && groupsGone == 0) {
        beginRemoveRows(indexOf({row, group, -1}), place, place);
        entry->removeMember(member);
        endRemoveRows();
    } else {
        rebuildAll(entry, [entry, &member] { entry->removeMember(member); });
        next = {row, -1, -1};
    }
    selectPath(next, false);
}

void EncounterListModel::replaceMember(EncounterEntry *entry, const EncounterMember &old,
                                       const EncounterMember &replacement)
{
    removeMember(entry, old);
    addMember(entry, replacement);
}

void EncounterListModel::renameTemplate(const QString &oldName, const QString &newName)
{
    for (int row = 0; library() && row < library()->count(); ++row) {
        EncounterEntry *entry = library()->at(row);
        EncounterEntry after = membersOf(*entry);
        int from = -1;
        int to = -1;
        after.renameTemplate(oldName, newName, from, to);
        if (from < 0 || to < 0)
            continue;
        const auto rename = [entry, &oldName, &newName] {
            int from = -1;
            int to = -1;
            entry->renameTemplate(oldName, newName, from, to);
        };
        // A changed group count means that the rename did more than move one group, which cannot
        // be announced as a single move, so the model is reset.
        if (after.groupCount() != entry->groupCount() || !hasChildIds({row, -1, -1})) {
            rebuildAll(entry, rename);
        } else if (from != to) {
            const QModelIndex parent = index(row, 0);
            beginMoveRows(parent, from, from, parent, to > from ? to + 1 : to);
            rename();
            endMoveRows();
            followPositions([row, from, to](ItemPath p) {
                if (p.encounter == row)
                    p.group = movedPosition(p.group, from, to);
                return p;
            });
        } else {
            rename();
            const QModelIndex group = indexOf({row, to, -1});
            emit dataChanged(group, group, {Qt::DisplayRole});
        }
        entry->updateModified();
        updateEncounter(entry);
    }
    selectPath(m_selectedPath, false);
}

void EncounterListModel::removeTemplate(const QString &name)
{
    // Taking out a selected row clears the selection, so the path to select again is kept here.
    ItemPath selected = m_selectedPath;
    for (int row = 0; library() && row < library()->count(); ++row) {
        EncounterEntry *entry = library()->at(row);
        const int group = entry->groupIndex(name);
        if (group < 0)
            continue;
        EncounterEntry after = membersOf(*entry);
        after.removeGroup(name);
        const int groupsLeft = after.groupCount();
        // Finds the path in the entry after the removal. A selection in the removed group goes to
        // the group that took its place, or to the one before if it was the last: removing 2 of
        // groups 0 to 2 gives 1, and removing the only group gives -1, the encounter itself.
        const auto follow = [row, group, groupsLeft](ItemPath p) {
            if (p.encounter != row || p.group < group)
                return p;
            if (p.group > group)
                return ItemPath{row, p.group - 1, p.member};
            return ItemPath{row, group < groupsLeft ? group : group - 1, -1};
        };
        if (groupsLeft == entry->groupCount() - 1 && hasChildIds({row, -1, -1})) {
            beginRemoveRows(index(row, 0), group, group);
            entry->removeGroup(name);
            endRemoveRows();
            followPositions(follow);
        } else {
            rebuildAll(entry, [entry, &name] { entry->removeGroup(name); });
        }
        selected = follow(selected);
        entry->updateModified();
        updateEncounter(entry);
    }
    selectPath(selected, false);
}

// Has to run after the rows have been changed and Qt has moved the indexes at that level. The map
// goes from old to new paths, is used on parents and on the remembered selection alike, and must
// leave an empty path empty.
void EncounterListModel::followPositions(const PathMap &map)
{
    const QModelIndexList indexes = persistentIndexList();
    for (const QModelIndex &index : indexes) {
        const ItemPath parent = parentPathOf(index.internalId());
        if (parent.encounter < 0)
            continue;
        const ItemPath moved = map(parent);
        if (moved == parent)
            continue;
        // A parent at another depth is no longer the same row, so the index becomes invalid.
        changePersistentIndex(index, depthOf(moved) == depthOf(parent)
                                         ? createIndex(index.row(), 0, idUnder(moved))
                                         : QModelIndex());
    }
    m_selectedPath = map(m_selectedPath);
    m_lastSelectedPath = map(m_lastSelectedPath);
}

void EncounterListModel::rebuildAll(EncounterEntry *entry, const std::function<void()> &change)
{
    beginResetModel();
    change();
    endResetModel();
    // A reset drops the view's selection and hidden rows. applyFilter hides the rows again and
    // selects this encounter if it is shown; groups the user had expanded are closed.
    m_lastSelectedPath = {rowOf(entry), -1, -1};
    applyFilter();
}
