#pragma once

#include "core/objecttracker.h"
#include "datafiles/loadprogress.h"
#include "model/creatureindex.h"
#include "model/creaturelibraryread.h"
#include "model/creaturelibrary.h"
#include "records/creaturedata.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Creature;
class QThreadPool;

// The library of player characters, kept in order of their names, ignoring case, through every
// rename, wherever it comes from. Characters fight in encounters as themselves; one taken out of
// the library stays alive in the removed list, since the history may still refer to it.
class Characters : public QObject, private CreatureLibrary
{
    Q_OBJECT

public:
    explicit Characters(QObject *parent = nullptr);
    ~Characters() override;

    int count() const { return int(m_characters.size()); }
    // Null when the index is out of range.
    Creature *at(int index) const;
    int indexOf(const Creature *creature) const;
    // The characters in name order, as they stand now.
    QList<Creature *> list() const { return m_characters; }
    ChangeCounts changeCounts() const { return *m_counters; }

    // Files the character by its name; hands back the character, which the library owns.
    Creature *add(std::unique_ptr<Creature> creature);
    // The library still owns the character, in its removed list.
    void removeAt(int index);
    // Takes the character out and hands it to the caller, no longer tied to the library; null
    // when the index is out of range.
    std::unique_ptr<Creature> takeAt(int index);
    void remove(Creature *creature);
    // Puts a character that remove() took out back into the library.
    void restore(Creature *creature);
    int removedCount() const { return int(m_removed.size()); }

    Creature *findByName(const QString &name, const Creature *exclude = nullptr) const;
    // A character that does not exist is made as a placeholder flagged missing when create is set.
    Creature *findOrCreate(const QString &name, bool create);
    QString newCharacterName() const;
    // The row a character of that name takes once the one at skipIndex is out of the list.
    int insertPosition(const QString &name, int skipIndex) const;

    // Deletes every character, the removed ones too.
    void clear();
    // Every character back to the start of a day, out of the encounter; the removed ones are
    // deleted.
    void resetAll();
    // Takes every character and the counters of the other library, which is left empty.
    void takeOver(Characters *other);

    static int fileCount(const QString &dataFolder);
    // Replaces the characters by the folder's characters.
    // A read begun by startLoad() for the same folder is taken over.
    FolderAnswer load(const QString &dataFolder, const QString &displayFolder,
                      LoadProgress *progress, std::unique_ptr<CreatureLibraryRead> started = nullptr);
    // Begins reading the folder's files on the pool's threads, for a load that follows.
    static std::unique_ptr<CreatureLibraryRead> startLoad(const QString &dataFolder,
                                                          QThreadPool &pool);

signals:
    void doCharactersUpdated();
    // A renamed character goes from row from to row to, counted in the list as it is after the
    // move; a list model mirrors it with beginMoveRows() and endMoveRows().
    void doCharacterAboutToMove(int from, int to);
    void doCharacterMoved(int from, int to);

private:
    void onCreatureUpdated(Creature *creature) override;
    void fileCharacter(int index, Creature *creature);
    // Moves the character, just renamed, to its place in name order.
    void keepInOrder(Creature *creature);

    std::unique_ptr<ChangeCounts> m_counters;
    QList<Creature *> m_characters;
    QList<Creature *> m_removed;
    // Every rename ends in an update, so the index and the order follow the names here.
    CreatureIndex m_index;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
