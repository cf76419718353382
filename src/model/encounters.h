#pragma once

#include "core/objecttracker.h"
#include "datafiles/loadprogress.h"
#include "datafiles/readahead.h"
#include "records/creaturedata.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThreadPool;

struct EncounterEntry;

// The library of stored encounters, kept in order of their names ignoring case. It counts the
// entries of each adventure and holds the party size that the entries' XP and level are
// computed for.
class Encounters : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultPartySize = 5;

    explicit Encounters(QObject *parent = nullptr);
    ~Encounters() override;

    int count() const { return int(m_entries.size()); }
    // Null when the index is out of range.
    EncounterEntry *at(int index) const;
    int indexOf(const EncounterEntry *entry) const;
    EncounterEntry *findByName(const QString &name) const;
    QString newEncounterName() const;
    ChangeCounts changeCounts() const { return *m_changeCounts; }

    // Files the entry by its name, after the entries of an equal name, and hands it back; the
    // library owns it. The change counts take in the entry's flags.
    EncounterEntry *add(std::unique_ptr<EncounterEntry> entry);
    // Takes the entry out and hands it to the caller; its flags leave the change counts. Null
    // when the index is out of range.
    std::unique_ptr<EncounterEntry> takeAt(int index);
    // Where add() puts an entry of that name.
    int addPosition(const QString &name) const;
    // The row of the first entry, the first one named exactly skipName passed over, whose
    // name is not before the given one.
    int insertPosition(const QString &name, const QString &skipName = QString()) const;

    // The adventures in use, in text order.
    QStringList adventures() const { return m_adventureCounts.keys(); }
    void countAdventure(const QString &adventure);
    void uncountAdventure(const QString &adventure);
    QString lastAdventure() const { return m_lastAdventure; }
    void setLastAdventure(const QString &adventure) { m_lastAdventure = adventure; }

    int partySize() const { return m_partySize; }
    // The entries compute their XP and level again on the next request.
    void setPartySize(int size) { m_partySize = size; }
    // For a change of a template's XP.
    void invalidateXp();

    // Deletes every entry; the last adventure chosen and the party size stay.
    void clear();
    // Takes every entry and the counters of the other library, which is left empty.
    void takeOver(Encounters *other);

    static int fileCount(const QString &dataFolder);
    // Replaces the entries by the folder's encounters.
    // A read begun by startLoad() for the same folder is taken over.
    FolderAnswer load(const QString &dataFolder, const QString &displayFolder,
                      LoadProgress *progress, std::unique_ptr<EntryReadAhead> started = nullptr);
    // Begins reading the folder's files on the pool's threads, for a load that follows.
    static std::unique_ptr<EntryReadAhead> startLoad(const QString &dataFolder, QThreadPool &pool);

signals:
    void doEncountersUpdated();

private:
    std::unique_ptr<ChangeCounts> m_changeCounts;
    QList<EncounterEntry *> m_entries;
    QMap<QString, int> m_adventureCounts;
    QString m_lastAdventure;
    int m_partySize = DefaultPartySize;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
