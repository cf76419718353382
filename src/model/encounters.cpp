/*
 * Holds the encounters in one name-ordered list of owned pointers, with two tallies beside it: how
 * many entries use each adventure, and how many are new, modified or deleted. An entry joins both
 * tallies in add() and leaves both in takeAt(), so code that changes the list by another way has
 * to keep them right itself. Loading runs in two stages: a reader turns a file into a
 * free-standing entry, then load() files that entry through add().
 */
#include "model/encounters.h"

#include "datafiles/libraryfolder.h"
#include "model/encounterentry.h"

#include <algorithm>
#include <utility>

namespace {

// The messages in load() spell this folder name out themselves, so a new name has to go there too.
const QString FolderName = QStringLiteral("Encounters");

// The counts follow the entries in the library: an entry brings its flags along and takes them
// away again when it leaves, and an entry out of the library changes no counts.
void countFlags(const EncounterEntry &entry, ChangeCounts &counts, int step)
{
    // The flags are independent: an entry both new and modified moves two of the counters.
    counts.newCount += entry.isNew ? step : 0;
    counts.modifiedCount += entry.isModified ? step : 0;
    counts.deletedCount += entry.isDeleted ? step : 0;
}

// A stored encounter read from its file, on its way to the library.
struct EncounterRead : LibraryEntryRead
{
    explicit EncounterRead(std::unique_ptr<EncounterEntry> entry) : entry(std::move(entry)) {}
    std::unique_ptr<EncounterEntry> entry;
};

} // namespace

Encounters::Encounters(QObject *parent)
    : QObject(parent),
      m_changeCounts(std::make_unique<ChangeCounts>())
{
}

Encounters::~Encounters()
{
    qDeleteAll(m_entries);
}

EncounterEntry *Encounters::at(int index) const
{
    return index >= 0 && index < count() ? m_entries.at(index) : nullptr;
}

int Encounters::indexOf(const EncounterEntry *entry) const
{
    // Compares addresses, not names; -1 when the entry is not in the list.
    return int(m_entries.indexOf(const_cast<EncounterEntry *>(entry)));
}

EncounterEntry *Encounters::findByName(const QString &name) const
{
    for (EncounterEntry *entry : m_entries) {
        if (QString::compare(entry->name, name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

QString Encounters::newEncounterName() const
{
    // Tried without a number first: with "New Encounter" and "new encounter 1" on file, the result
    // is "New Encounter 2".
    QString name = tr("New Encounter");
    for (int n = 1; findByName(name); ++n)
        name = tr("New Encounter %1").arg(n);
    return name;
}

EncounterEntry *Encounters::add(std::unique_ptr<EncounterEntry> entry)
{
    EncounterEntry *filed = entry.release();
    filed->changeCounts = m_changeCounts.get();
    // Flags set before the entry had these counters are in no count yet.
    countFlags(*filed, *m_changeCounts, 1);
    m_entries.insert(addPosition(filed->name), filed);
    filed->owner = this;
    countAdventure(filed->adventure);
    return filed;
}

// An entry out of the library no longer moves its adventure or change counts.
std::unique_ptr<EncounterEntry> Encounters::takeAt(int index)
{
    EncounterEntry *entry = at(index);
    if (!entry)
        return nullptr;
    m_entries.removeAt(index);
    uncountAdventure(entry->adventure);
    countFlags(*entry, *m_changeCounts, -1);
    entry->changeCounts = nullptr;
    entry->owner = nullptr;
    return std::unique_ptr<EncounterEntry>(entry);
}

// The entries are in name order, and a folder's files mostly come in name order too, so the
// end is tried first.
int Encounters::addPosition(const QString &name) const
{
    const auto before = [](const QString &name, const EncounterEntry *entry) {
        return QString::compare(name, entry->name, Qt::CaseInsensitive) < 0;
    };
    // A name equal to the last one is not before it, so it goes to the end too, just as
    // upper_bound would place it.
    if (m_entries.isEmpty() || !before(name, m_entries.constLast()))
        return count();
    return int(std::upper_bound(m_entries.cbegin(), m_entries.cend(), name, before)
               - m_entries.cbegin());
}

int Encounters::insertPosition(const QString &name, const QString &skipName) const
{
    // The passed-over entry does not count in the result, which is thus a row of the list without
    // it: among "Ambush", "Bridge" and "Cave", the name "Camp" gives 1 when "Ambush" is skipped
    // and 2 when nothing is.
    bool skipped = skipName.isEmpty();
    int position = 0;
    for (const EncounterEntry *entry : m_entries) {
        if (!skipped && entry->name == skipName) {
            skipped = true;
            continue;
        }
        if (QString::compare(entry->name, name, Qt::CaseInsensitive) >= 0)
            break;
        ++position;
    }
    return position;
}

void Encounters::countAdventure(const QString &adventure)
{
    // A first use creates the key at 0 and raises it to 1; adventures() lists the keys, so an
    // empty text must not become one.
    if (!adventure.isEmpty())
        ++m_adventureCounts[adventure];
}

void Encounters::uncountAdventure(const QString &adventure)
{
    // takeAt() also passes empty adventures, which are not found and change nothing. The key goes
    // with its last user, or adventures() would still list it.
    const auto counted = m_adventureCounts.find(adventure);
    if (counted != m_adventureCounts.end() && --*counted <= 0)
        m_adventureCounts.erase(counted);
}

void Encounters::invalidateXp()
{
    for (EncounterEntry *entry : std::as_const(m_entries))
        entry->xpStale = true;
}

// The entries point at the counters, so they go first.
void Encounters::clear()
{
    qDeleteAll(std::exchange(m_entries, {}));
    m_adventureCounts.clear();
    m_changeCounts = std::make_unique<ChangeCounts>();
}

void Encounters::takeOver(Encounters *other)
{
    clear();
    // The entries keep pointing at the counters they came with, so these move along and only the
    // owner is set anew.
    m_changeCounts = std::exchange(other->m_changeCounts, std::make_unique<ChangeCounts>());
    m_entries = std::exchange(other->m_entries, {});
    for (EncounterEntry *entry : std::as_const(m_entries))
        entry->owner = this;
    m_adventureCounts = std::exchange(other->m_adventureCounts, {});
    // Sent last, so that listeners find the entries, owners and counts already in place.
    emit doEncountersUpdated();
}

int Encounters::fileCount(const QString &dataFolder)
{
    return LibraryFolder(dataFolder, FolderName).count();
}

namespace {

// An entry's file reads into the entry alone, so the files are read on several threads.
ReadEntry encounterReader(const QString &dataFolder)
{
    // The folder is captured by value because the reader outlives this call.
    return [dataFolder](const QString &fileName) -> std::unique_ptr<LibraryEntryRead> {
        auto entry = std::make_unique<EncounterEntry>();
        if (!entry->load(fileName, dataFolder))
            return nullptr;
        entry->fileName = fileName;
        return std::make_unique<EncounterRead>(std::move(entry));
    };
}

} // namespace

std::unique_ptr<EntryReadAhead> Encounters::startLoad(const QString &dataFolder, QThreadPool &pool)
{
    return LibraryFolder(dataFolder, FolderName).startRead(encounterReader(dataFolder), pool);
}

FolderAnswer Encounters::load(const QString &dataFolder, const QString &displayFolder,
                              LoadProgress *progress, std::unique_ptr<EntryReadAhead> started)
{
    clear();
    const LibraryFolder::Texts texts{
        tr("Loading encounters..."),
        tr("Directory not Found"),
        tr("Directory <b>Encounters</b> not found in %1."),
        tr("Create"),
        tr("No Encounters Found"),
        tr("No encounters could be loaded from <b>Encounters</b> directory in %1."),
        tr("Continue"),
    };
    const auto file = [this](const QString &, std::unique_ptr<LibraryEntryRead> read) {
        if (!read)
            return false;
        // The cast holds because encounterReader() makes no other kind of read.
        add(std::move(static_cast<EncounterRead &>(*read).entry));
        return true;
    };
    return LibraryFolder(dataFolder, FolderName)
        .load(texts, displayFolder, progress, encounterReader(dataFolder), file, std::move(started));
}
