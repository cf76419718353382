#include "model/characters.h"

#include "datafiles/libraryfolder.h"
#include "librarycache/librarycache.h"
#include "model/creature.h"
#include "records/textpool.h"

#include <utility>

namespace {

const QString FolderName = QStringLiteral("Characters");

CreatureKeyRef nameKey(const Creature *creature)
{
    return {&creature->name(), &CreatureIndex::noId()};
}

// Whether the name still sorts between its neighbours': its place is then the same, and the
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

Characters::Characters(QObject *parent)
    : QObject(parent),
      m_counters(std::make_unique<ChangeCounts>()),
      m_index(nameKey)
{
}

Characters::~Characters()
{
    clear();
}

Creature *Characters::at(int index) const
{
    return index >= 0 && index < count() ? m_characters.at(index) : nullptr;
}

int Characters::indexOf(const Creature *creature) const
{
    return int(m_characters.indexOf(const_cast<Creature *>(creature)));
}

// After the characters of an equal name, so that equal names keep the order they came in.
Creature *Characters::add(std::unique_ptr<Creature> creature)
{
    Creature *filed = creature.release();
    filed->setChangeCounts(m_counters.get());
    int index = 0;
    while (index < count()
           && QString::compare(m_characters.at(index)->name(), filed->name(),
                               Qt::CaseInsensitive) <= 0)
        ++index;
    fileCharacter(index, filed);
    return filed;
}

void Characters::fileCharacter(int index, Creature *creature)
{
    m_characters.insert(index, creature);
    m_index.insert(creature);
    creature->setLibrary(this);
}

// The name the index files the character under is the one it was put in order by: while the
// character's name is still that very string, its place is the same, and no name is compared.
// A fight updates a character thousands of times and never renames it, and comparing names
// ignoring case is what costs.
void Characters::onCreatureUpdated(Creature *creature)
{
    if (nameKey(creature).isSameAs(creature->filedKey()))
        return;
    m_index.update(creature);
    keepInOrder(creature);
}

void Characters::keepInOrder(Creature *creature)
{
    const int from = indexOf(creature);
    if (from < 0 || keepsItsPlace(*this, from, creature->name()))
        return;
    const int to = insertPosition(creature->name(), from);
    if (to == from)
        return;
    emit doCharacterAboutToMove(from, to);
    m_characters.move(from, to);
    emit doCharacterMoved(from, to);
}

// A removed character is still the library's: its flags keep counting.
void Characters::removeAt(int index)
{
    std::unique_ptr<Creature> creature = takeAt(index);
    if (!creature)
        return;
    creature->setChangeCounts(m_counters.get());
    m_removed.append(creature.release());
}

std::unique_ptr<Creature> Characters::takeAt(int index)
{
    Creature *creature = at(index);
    if (!creature)
        return nullptr;
    m_characters.removeAt(index);
    m_index.remove(creature);
    creature->setLibrary(nullptr);
    creature->setChangeCounts(nullptr);
    return std::unique_ptr<Creature>(creature);
}

void Characters::remove(Creature *creature)
{
    const int index = indexOf(creature);
    if (index >= 0)
        removeAt(index);
}

void Characters::restore(Creature *creature)
{
    if (m_removed.removeOne(creature))
        add(std::unique_ptr<Creature>(creature));
}

Creature *Characters::findByName(const QString &name, const Creature *exclude) const
{
    return m_index.find({name, {}}, exclude);
}

Creature *Characters::findOrCreate(const QString &name, bool create)
{
    if (Creature *character = findByName(name))
        return character;
    if (!create)
        return nullptr;
    auto character = std::make_unique<Creature>();
    character->initNewCharacter(name);
    character->setMissing(true);
    character->reset();
    character->vitality().applyLogged();
    character->setLoggedName(name);
    return add(std::move(character));
}

QString Characters::newCharacterName() const
{
    QString name = tr("New Character");
    for (int n = 1; findByName(name); ++n)
        name = tr("New Character %1").arg(n);
    return name;
}

int Characters::insertPosition(const QString &name, int skipIndex) const
{
    int position = 0;
    for (int index = 0; index < count(); ++index) {
        if (index == skipIndex)
            continue;
        if (QString::compare(m_characters.at(index)->name(), name, Qt::CaseInsensitive) >= 0)
            break;
        ++position;
    }
    return position;
}

// The creatures point at the counters, so they go first.
void Characters::clear()
{
    m_index.clear();
    qDeleteAll(std::exchange(m_characters, {}));
    qDeleteAll(std::exchange(m_removed, {}));
    m_counters = std::make_unique<ChangeCounts>();
}

void Characters::resetAll()
{
    for (Creature *character : std::as_const(m_characters)) {
        character->setTakenPart(false);
        character->reset(Creature::ResetPart::Effects | Creature::ResetPart::PowerUses);
    }
    qDeleteAll(std::exchange(m_removed, {}));
    emit doCharactersUpdated();
}

void Characters::takeOver(Characters *other)
{
    clear();
    m_counters = std::exchange(other->m_counters, std::make_unique<ChangeCounts>());
    other->m_index.clear();
    const QList<Creature *> characters = std::exchange(other->m_characters, {});
    for (Creature *character : characters)
        fileCharacter(count(), character);
    m_removed = std::exchange(other->m_removed, {});
    emit doCharactersUpdated();
}

int Characters::fileCount(const QString &dataFolder)
{
    return LibraryFolder(dataFolder, FolderName).count();
}

std::unique_ptr<CreatureLibraryRead> Characters::startLoad(const QString &dataFolder, QThreadPool &pool)
{
    return CreatureLibraryRead::start(dataFolder, LibraryCache::Library::Characters, FolderName, pool);
}

FolderAnswer Characters::load(const QString &dataFolder, const QString &displayFolder,
                              LoadProgress *progress, std::unique_ptr<CreatureLibraryRead> started)
{
    clear();
    const LibraryFolder::Texts texts{
        tr("Loading characters..."),
        tr("Directory not Found"),
        tr("Directory <b>Characters</b> not found in %1."),
        tr("Create"),
        tr("No Characters Found"),
        tr("No characters could be loaded from <b>Characters</b> directory in %1."),
        tr("Continue"),
    };
    if (!started)
        started = std::make_unique<CreatureLibraryRead>(dataFolder, LibraryCache::Library::Characters);
    LibraryCache &cache = started->cache;
    cache.countFromHere();
    const ReadEntry read = started->reader();
    // One copy of each text the files repeat, for the whole library.
    TextPool shared;
    const auto file = [this, &shared, &cache](const QString &fileName,
                                              std::unique_ptr<LibraryEntryRead> read) {
        cache.keep(read.get());
        if (!read)
            return false;
        auto character = std::make_unique<Creature>();
        character->takeLibraryFile(std::move(read), fileName, nullptr, this, &shared);
        add(std::move(character));
        return true;
    };
    const FolderAnswer answer =
        LibraryFolder(dataFolder, FolderName)
            .load(texts, displayFolder, progress, read, file, std::move(started->started));
    // A load given up on kept only some of the folder's creatures.
    if (answer == FolderAnswer::GoOn)
        cache.save();
    return answer;
}
