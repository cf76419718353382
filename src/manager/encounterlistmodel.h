#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <QTreeView>

#include <functional>
#include <memory>

class Encounters;
class QItemSelection;
struct EncounterEntry;
struct EncounterMember;

// The tree of stored encounters: encounter, monster group, monster.
class EncounterView : public QTreeView
{
    Q_OBJECT

public:
    explicit EncounterView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// A row of the encounter tree by its positions: the encounter in the library, the group in the
// encounter, the monster in the group; -1 where the path stops. All -1 is the root.
struct ItemPath
{
    int encounter = -1;
    int group = -1;
    int member = -1;

    bool operator==(const ItemPath &other) const
    {
        return encounter == other.encounter && group == other.group && member == other.member;
    }
    bool operator!=(const ItemPath &other) const { return !(*this == other); }
};

// The stored encounters of the library as a tree: encounters by name, under each its monster
// groups (one per template), under each group its monsters by ID. Every row is read from the
// library when asked for, so the model keeps no copy; it makes every change of the library's
// structure that the manager needs, so that the view is told which rows come, go or move and
// the selection lands on a sensible row. A filter by name and adventure hides encounter rows;
// the model remembers the last selection and selects it again when the filter shows it.
//
// An index carries its parent's positions in its internal id: all bits set for an encounter
// row, the encounter in the upper 16 bits and 0xFFFF below for a group row, the encounter and
// the group for a monster row. Positions of 0xFFFF and above have no index.
class EncounterListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit EncounterListModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The root for an invalid index or one of another column.
    static ItemPath pathOf(const QModelIndex &index);
    // Invalid when no such row exists.
    QModelIndex indexOf(const ItemPath &path) const;

    // The view selects single rows; the model follows its selection.
    void setView(QTreeView *view);
    ItemPath selectedPath() const { return m_selectedPath; }
    EncounterEntry *selectedEncounter() const;
    // Empty when no group or monster is selected.
    QString selectedGroupName() const;
    // Null when no monster is selected; entry is set to the selected encounter either way.
    EncounterMember *selectedMember(EncounterEntry *&entry) const;
    void selectPath(ItemPath path, bool scrollTo);
    // The library was filled again: every row afresh, nothing selected or expanded.
    void refresh();

    void setFilter(const QString &text, const QString &adventure);
    // Files the entry in the library, which owns it from then on, and selects it (select) or the
    // given path (restore).
    void addEncounter(std::unique_ptr<EncounterEntry> entry, bool select, bool restore = false,
                      const ItemPath &path = ItemPath());
    // Hides the entry's row, or takes the entry out of the library and deletes it. A selected
    // entry hands the selection to the next shown row below it, else above it.
    void removeEncounter(EncounterEntry *entry, bool hideOnly);
    // Shows a hidden entry's row again when the filter lets it through.
    void showEncounter(EncounterEntry *entry);
    // Files the entry at its new name's place; its selection and expanded rows go with it.
    void renameEncounter(EncounterEntry *entry, const QString &name);
    // Reads the entry's file into a new entry that takes its place. An entry whose file cannot
    // be read stays as it is, so that nothing is lost; false then.
    bool revertEncounter(EncounterEntry *entry);
    // The entry's name or its unsaved-work marker changed.
    void updateEncounter(const EncounterEntry *entry);

    // Adds the monster and selects it, expanding its encounter and group.
    void addMember(EncounterEntry *entry, const EncounterMember &member);
    // Takes the monster out; the selection moves to its neighbour, its group or its encounter.
    void removeMember(EncounterEntry *entry, const EncounterMember &member);
    void replaceMember(EncounterEntry *entry, const EncounterMember &old,
                       const EncounterMember &replacement);

    // A template's new name in every encounter: its group moves to its sorted place.
    void renameTemplate(const QString &oldName, const QString &newName);
    // A deleted template's group leaves every encounter.
    void removeTemplate(const QString &name);

signals:
    void doSelectionChanged();

private slots:
    void onInternalSelectionChanged(const QItemSelection &selected,
                                    const QItemSelection &deselected);

private:
    using PathMap = std::function<ItemPath(const ItemPath &)>;

    static Encounters *library();
    int rowOf(const EncounterEntry *entry) const;
    bool isHidden(int row) const;
    void applyFilter();
    bool passesFilter(const EncounterEntry *entry) const;
    // The path to select once the entry's row is hidden or gone.
    ItemPath pathAfterRemoving(int row, bool hideOnly) const;
    std::unique_ptr<EncounterEntry> takeEncounter(int row);
    // Children's ids name their parents' positions: after rows above them came, went or moved,
    // the ids of the persistent indexes below and the remembered paths follow the map.
    void followPositions(const PathMap &map);
    // Applies a change of the entry's members whose rows do not come, go or move one group or
    // monster at a time (template names that differ only in case split and join groups): every
    // row afresh, the entry selected.
    void rebuildAll(EncounterEntry *entry, const std::function<void()> &change);

    ItemPath m_selectedPath;
    ItemPath m_lastSelectedPath;
    QString m_filterText;
    QString m_adventureFilter;
    QPointer<QTreeView> m_view;
};
