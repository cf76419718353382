#pragma once

#include "core/objecttracker.h"
#include "datafiles/loadprogress.h"
#include "model/creatureindex.h"
#include "model/creaturelibraryread.h"
#include "model/creaturelibrary.h"
#include "records/creaturedata.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class Creature;
class QThreadPool;

// The library of monsters: the templates, one per stored stat block, kept in order of their
// names (the creature's group), and the instances made from them for encounters, each a copy of
// a template named by its identifier within the group.
class Monsters : public QObject
{
    Q_OBJECT

public:
    explicit Monsters(QObject *parent = nullptr);
    ~Monsters() override;

    int count() const { return int(m_templates.size()); }
    // Null when the index is out of range.
    Creature *at(int index) const;
    int indexOf(const Creature *creature) const;
    ChangeCounts changeCounts() const { return *m_counters; }

    // Files the template by its name; hands back the template, which the library owns.
    Creature *add(std::unique_ptr<Creature> creature);
    // Deletes the template; nothing when the index is out of range.
    void removeAt(int index);
    // Takes the template out and hands it to the caller, no longer tied to the library; null when
    // the index is out of range.
    std::unique_ptr<Creature> takeAt(int index);
    Creature *findByName(const QString &name) const;
    // The first template not marked deleted that is stored in that file.
    Creature *findByFileName(const QString &fileName) const;
    // The row of the first template, the one at skipIndex passed over, whose name is not before
    // the given one; the count when there is none.
    int insertPosition(const QString &name, int skipIndex) const;
    QString newMonsterName() const;

    // The instance of a template for an identifier, made when create is set. A template that
    // does not exist is made as a placeholder flagged missing, whatever create says; the
    // template name is set to the template's own spelling. Either text may view bytes that the
    // caller decoded only for the look-up: what a new creature keeps of them is copied.
    Creature *findOrCreate(QString &templateName, const QString &id, bool create);
    // The two steps of findOrCreate(), for a caller that keeps the template it found: the
    // template of a name, made as a placeholder when there is none, with the hash of its key
    // (CreatureIndex::hashOf()); then its instance for an identifier.
    Creature *findOrCreateTemplate(const QString &templateName, size_t &keyHash);
    Creature *findOrCreateInstance(Creature *monsterTemplate, size_t keyHash, const QString &id,
                                   bool create);
    int instanceCount() const { return int(m_instances.size()); }
    // Deletes the instance; nothing when the creature is not one.
    void removeInstance(Creature *creature);
    // Takes the instance out without deleting it: the library keeps it, out of reach of the
    // look-ups, until it is restored or the instances are cleared.
    void detachInstance(Creature *creature);
    void restoreInstance(Creature *creature);
    void clearInstances();

    void clear();
    // Takes every creature and the counters of the other library, which is left empty.
    void takeOver(Monsters *other);

    static int fileCount(const QString &dataFolder);
    // A monster read from a file of the data folder's "Monsters" folder; null when it does not
    // load. The caller adds it.
    std::unique_ptr<Creature> loadFile(const QString &fileName, const QString &dataFolder);
    // Replaces the templates by the folder's monsters.
    // A read begun by startLoad() for the same folder is taken over.
    FolderAnswer load(const QString &dataFolder, const QString &displayFolder,
                      LoadProgress *progress, std::unique_ptr<CreatureLibraryRead> started = nullptr);
    // Begins reading the folder's files on the pool's threads, for a load that follows.
    static std::unique_ptr<CreatureLibraryRead> startLoad(const QString &dataFolder,
                                                          QThreadPool &pool);

signals:
    void doTemplatesUpdated();

private:
    void fileTemplate(int index, Creature *creature);
    // Puts templates filed at the end, in the order they came, where add() would have put each.
    void sortTemplates();
    void fileInstance(Creature *creature);
    // Under the hash of its key, as a look-up that missed worked it out.
    void fileInstance(Creature *creature, size_t hash);
    void deleteAll();
    // The library's one copy of an identifier's text.
    QString instanceId(const QString &id);

    std::unique_ptr<ChangeCounts> m_counters;
    QList<Creature *> m_templates;
    QList<Creature *> m_instances;
    QList<Creature *> m_detached;
    // The identifiers the instances are named by, one copy of each text: the instances of
    // different templates mostly share them ("1", "2", ...). Emptied with the instances.
    QSet<QString> m_instanceIds;
    // Those that are small numbers, as most are, at their value: found without hashing.
    QList<QString> m_numberIds;
    CreatureIndex m_templateIndex;
    CreatureIndex m_instanceIndex;
    // A template or an instance is told which of them files it: every rename ends in an update,
    // and only that index follows it.
    CreatureIndexUpdates m_templateUpdates{m_templateIndex};
    CreatureIndexUpdates m_instanceUpdates{m_instanceIndex};
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
