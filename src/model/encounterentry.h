#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ChangeCounts;
class Creature;
class CreatureList;
class Encounters;
class ObjectStream;

// A stored encounter's head: its texts, the library's bookkeeping and the cached XP and level.
struct EncounterInfo
{
    // The owning library's counters; null while the entry belongs to none.
    ChangeCounts *changeCounts = nullptr;
    bool isNew = false;
    bool isModified = false;
    bool isDeleted = false;
    // Inside the data folder's "Encounters" folder; empty until a new entry is first saved.
    QString fileName;
    QString name;
    QString adventure;
    QString description;
    // The short text form as last read or written.
    QByteArray savedText;
    bool xpStale = false;
    // The party size that xp and level were computed for.
    int xpPartySize = 0;
    int level = 0;
    int xp = 0;
};

// One monster of a stored encounter, identified by its template name (group) and its ID.
struct EncounterMember
{
    QString group;
    QString id;
    QString alias;
    bool hidden = false;
};

// How the manager numbers the monsters it adds: "1, 2, 3, ...", "A, B, C, ..." or "X1, X2, ...".
enum class IdScheme { Numbers, Letters, Prefixed };

// For n from 1: "A" to "Z", then "a" to "z", then "0", "1", "2" and so on.
QString letterId(int n);
// The ID without the run of decimal digits at its end, and that run (possibly empty).
void splitTrailingDigits(const QString &id, QString &stem, QString &digits);

// A stored encounter: its head and its monsters, kept in order of template name ignoring case,
// then of ID in natural order. A group is a run of members whose template names are equal
// exactly.
struct EncounterEntry : EncounterInfo
{
    QList<EncounterMember> members;
    // The index in members of each group's first member.
    QList<int> groupStarts;
    Encounters *owner = nullptr;

    // The head's log record; the history keeps it for the running encounter.
    void write(ObjectStream &stream) const;
    // The adventure is optional in the record: without it the field keeps its value.
    void read(ObjectStream &stream);

    // Each changes the owner's counts when the flag changes.
    void setNew(bool value);
    void setModified(bool value);
    void setDeleted(bool value);
    void setName(const QString &text) { name = text; }
    void setDescription(const QString &text) { description = text; }
    void setFileName(const QString &text) { fileName = text; }
    // Moves the owner's count of adventures along.
    void setAdventure(const QString &text);

    int groupCount() const { return int(groupStarts.size()); }
    // Empty when out of range.
    QString groupName(int group) const;
    int groupSize(int group) const;
    // The first group of exactly that template name; -1 when none.
    int groupIndex(const QString &templateName) const;
    // Null when out of range.
    EncounterMember *member(int group, int index);
    // An empty member when out of range.
    EncounterMember memberAt(int index) const;
    // Group and place in it of the member of exactly that template name and ID; -1 and -1 when
    // absent.
    void findMember(const EncounterMember &wanted, int &group, int &indexInGroup) const;
    // The first member of that template name, ignoring case, and exactly that ID.
    EncounterMember *findMemberInGroup(const QString &templateName, const QString &id);
    // Where addMember() would put the member; true when it opens a new group.
    bool memberInsertPosition(const EncounterMember &wanted, int &group, int &indexInGroup) const;

    // Whether a member other than except has the ID: any member for perEncounter, else one of
    // that template name. Names and IDs that differ only in case are the same, as in the fight.
    bool isIdTaken(const QString &templateName, const QString &id, bool perEncounter,
                   const EncounterMember *except = nullptr) const;
    // The ID for one more monster of the template, free under the uniqueness rule. It goes on
    // from the template's highest ID, in whatever scheme that follows, which is handed back; a
    // first monster in the prefixed scheme gets letters no other template's IDs start with.
    // idPrefix is the template's own ID prefix, usually empty.
    QString nextMemberId(const QString &templateName, const QString &idPrefix, IdScheme &scheme,
                         bool perEncounter) const;

    void addMember(const EncounterMember &added);
    // The first member of exactly that template name and ID.
    void removeMember(const EncounterMember &removed);
    void removeGroup(const QString &templateName);
    // Moves the members of a template to its new name; both groups are -1 when no member uses
    // the old name.
    void renameTemplate(const QString &oldName, const QString &newName, int &oldGroup,
                        int &newGroup);
    void rebuildGroups();

    // The monster instance of a member, made from its template on first use (a missing template
    // becomes a placeholder flagged missing).
    static Creature *instanceOf(const EncounterMember &member);
    // The instances of every member, in name order; the list does not own them.
    CreatureList creatures() const;

    // XP and level for the owner's party size, computed again when stale.
    int currentXp();
    int currentLevel();
    void computeXp();
    // Whether the name holds the filter, ignoring case, and the entry belongs to the adventure
    // (any adventure for an empty one or "All Adventures").
    bool matchesFilter(const QString &filter, const QString &adventureChoice) const;

    // The file's text; the short form, without level and XP, is what tells modifications.
    QByteArray fileText(bool withLevelAndXp) const;
    // Reads the file of that name in the data folder's "Encounters" folder; false when it
    // cannot be read or gives no name. The file name is left to the caller.
    bool load(const QString &file, const QString &dataFolder);
    // Writes the file into the current data folder, naming a new one after the encounter.
    bool save();
    bool removeFile();
    void updateModified();
};
