#include "model/creature.h"

#include "core/globals.h"
#include "core/linksafety.h"
#include "core/mainwindowinterface.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "creaturesection/creaturesection.h"
#include "datafiles/datapaths.h"
#include "datafiles/readahead.h"
#include "history/history.h"
#include "librarycache/creaturerecord.h"
#include "librarycache/librarycache.h"
#include "model/characters.h"
#include "records/textpool.h"
#include "statblock/statblockparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Whether the bytes are the UTF-8 encoding of the text textUntilNul() decodes from them, as
// they are: no NUL, no byte order mark (decoding drops it), nothing that decodes to a
// replacement character.
bool encodeAsDecoded(const QByteArray &bytes)
{
    return !bytes.contains('\0') && !bytes.startsWith("\xEF\xBB\xBF")
        && QByteArrayView(bytes).isValidUtf8();
}

// A library file's creature as read, its name not yet made unique. The text holds the key=value
// section for the name the file gives, and is encoded as the creature keeps it, on the thread
// that read the file; the source text, decoded from the file's bytes when it is first asked
// for, renders it under another name. The powers are hashed there too, for the pool that finds
// the ones met before (the powers the cache restores come hashed), and the stats' texts are
// shared through the reading thread's own pool, and hashed, for the load's pool.
struct LibraryFileRead : CacheableEntryRead
{
    CreatureData data;
    QByteArray bytes;
    QString decodedSource;
    QByteArray encodedText;
    std::vector<size_t> powerHashes;
    TextPool::StatsHashes statsHashes;

    const QString &sourceText()
    {
        if (decodedSource.isNull())
            decodedSource = textUntilNul(bytes);
        return decodedSource;
    }

    // A text that is the file's own, as most are, keeps the file's bytes when they encode it:
    // neither decoded nor encoded again, in a buffer of their size.
    void finish(bool textIsSource, const LibraryCache *cache)
    {
        if (cache)
            statsHashes = cache->textsOfThisThread().shareHashed(data);
        if (textIsSource && encodeAsDecoded(bytes)) {
            encodedText = bytes;
        } else {
            if (textIsSource)
                data.text = sourceText();
            encodedText = data.text.toUtf8();
            encodedText.squeeze();
        }
        // Powers restored from the cache come hashed, and may be shared with the creatures of
        // other threads already: they are not read again.
        const PowerList &powers = data.powers;
        if (powerHashes.size() == size_t(powers.count()))
            return;
        powerHashes.reserve(size_t(powers.count()));
        for (int i = 0; i < powers.count(); ++i)
            powerHashes.push_back(PowerPool::hashOf(*powers.at(i)));
    }
};

// A stem that would come out empty, or that the library loader would skip as a template, falls
// back to the kind of creature.
QString fileStem(const QString &libraryName, bool isMonster)
{
    const QString stem = fileStemOf(libraryName);
    const QString kind = isMonster ? QStringLiteral("monster") : QStringLiteral("character");
    if (stem.isEmpty())
        return kind;
    if (!isCreatureLibraryFileName(stem))
        return kind + QLatin1Char('-') + stem;
    return stem;
}

// The extension follows the kind of text, tested in the loader's order.
QString fileExtension(const QString &text)
{
    if (isMonsterXml(text))
        return QStringLiteral("monster");
    if (isCharacterBuilderXml(text))
        return QStringLiteral("dnd4e");
    return QStringLiteral("skmh");
}

QString monsterFilePath(const QString &fileName)
{
    return creatureFilePath(fileName, true);
}

QString characterFilePath(const QString &fileName)
{
    return creatureFilePath(fileName, false);
}

QString freeCreatureFileName(const CreatureData &data)
{
    const QString stem = fileStem(data.isMonster ? data.group : data.name, data.isMonster);
    return freeFileName(stem, fileExtension(data.text),
                        data.isMonster ? monsterFilePath : characterFilePath);
}

void logCurrentValues(Creature &creature)
{
    const CreatureVitality now = creature.vitality();
    creature.setLoggedVitality(now.initiativeBonus, now.maxHitPoints, now.hitPoints,
                               now.healingSurges, now.surgesLeft, now.surgeValue,
                               now.actionPoints, now.actionPointsLeft);
    creature.setLoggedName(creature.name());
}

// Written to a new file that replaces the old one only once complete, so a failed write leaves
// the previous content as it was.
bool writeCreatureFile(const QString &path, const QString &text)
{
    const QByteArray bytes = toCrLf(text.toUtf8());
    LinkFreeSaveFile file(path, dataPath());
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Names a new creature's file, then writes the text; false when there is no text or the write
// fails.
bool writeTextFile(QString &fileName, const CreatureData &data)
{
    if (data.text.isEmpty())
        return false;
    if (fileName.isEmpty())
        fileName = freeCreatureFileName(data);
    return writeCreatureFile(creatureFilePath(fileName, data.isMonster), data.text);
}

// The candidate is the name the outside file gives, numbered while another character has it.
QString uniqueCharacterName(const QString &name, const Creature *self)
{
    QString candidate = name;
    for (int number = 2; Globals::characters && Globals::characters->findByName(candidate, self);
         ++number)
        candidate = QStringLiteral("%1 %2").arg(name, QString::number(number));
    return candidate;
}

QString textOr(const QString &fileValue, const QString &currentValue)
{
    return fileValue.isEmpty() ? currentValue : fileValue;
}

int numberOr(int fileValue, int currentValue, int unset)
{
    return fileValue == unset ? currentValue : fileValue;
}

// The file's powers in the file's order. A power the user changed hands its changes to the
// file's power of that name; a power the user made is kept even when the file lacks it.
PowerList mergedPowers(const PowerList &filePowers, const PowerList &currentPowers)
{
    PowerList merged = filePowers;
    QSet<QString> fileNames;
    for (int i = 0; i < filePowers.count(); ++i)
        fileNames.insert(filePowers.at(i)->name);
    for (int i = 0; i < currentPowers.count(); ++i) {
        const CreaturePower *power = currentPowers.at(i);
        if (fileNames.contains(power->name))
            findPower(merged, power->name)->mergeChanges(*power);
        else if (power->status == CreaturePower::UserPower)
            insertPowerCopy(merged, *power, true);
    }
    return merged;
}

// What the outside file says, except where the user's own values must win: the portrait, the
// link, the values the file leaves out and, for monster files read while merging, the name,
// role and alignment a character was given.
CreatureData mergedLinkedData(const CreatureData &file, const CreatureData &current,
                              const QString &path, bool merge, const Creature *self)
{
    CreatureData merged = file;
    const bool fromMonsterXml = merge && isMonsterXml(file.text);

    merged.portraitFile = current.portraitFile;
    merged.portrait = current.portrait;
    merged.importPath = path;
    merged.linked = current.linked;
    merged.missing = false;

    const QString newCharacter = QCoreApplication::translate("Characters", "New Character");
    if (fromMonsterXml && !current.name.isEmpty() && !current.name.startsWith(newCharacter))
        merged.name = current.name;
    else if (file.name != current.name)
        merged.name = uniqueCharacterName(file.name, self);

    merged.className = textOr(file.className, current.className);
    merged.race = textOr(file.race, current.race);
    merged.role = fromMonsterXml && !current.role.isEmpty() ? current.role
                                                            : textOr(file.role, current.role);

    for (int CreatureData::*field :
         {&CreatureData::level, &CreatureData::xp, &CreatureData::maxHitPoints,
          &CreatureData::healingSurges, &CreatureData::surgeValue, &CreatureData::actionPoints})
        merged.*field = numberOr(file.*field, current.*field, 0);
    for (int CreatureData::*field :
         {&CreatureData::initiativeBonus, &CreatureData::perception, &CreatureData::insight,
          &CreatureData::armourClass, &CreatureData::fortitude, &CreatureData::reflex,
          &CreatureData::will})
        merged.*field = numberOr(file.*field, current.*field, Unset::Number);
    for (AbilityScore CreatureData::*field :
         {&CreatureData::strength, &CreatureData::dexterity, &CreatureData::wisdom,
          &CreatureData::constitution, &CreatureData::intelligence, &CreatureData::charisma})
        (merged.*field).score = numberOr((file.*field).score, (current.*field).score,
                                         Unset::Number);

    for (QString CreatureData::*field :
         {&CreatureData::speed, &CreatureData::vision, &CreatureData::resist,
          &CreatureData::immune, &CreatureData::detect, &CreatureData::regeneration,
          &CreatureData::vulnerable, &CreatureData::savingThrows, &CreatureData::flavour,
          &CreatureData::languages,
          &CreatureData::skills, &CreatureData::equipment, &CreatureData::description,
          &CreatureData::footer})
        merged.*field = textOr(file.*field, current.*field);

    if (!current.alignment.isEmpty()
        && (file.alignment.isEmpty() || file.alignment == QLatin1String("Unaligned")
            || fromMonsterXml))
        merged.alignment = current.alignment;

    merged.powers = mergedPowers(file.powers, current.powers);
    return merged;
}

// An "import" line of a key=value text makes the read follow another file, and a creature that
// failed to follow it is named after its own file: neither is kept in the library cache. Any
// mention of the word counts, in any case, so that no spelling of the key slips through. (The
// section a stat block embeds names the file without following it.)
bool mayNameAnotherFile(const QByteArray &bytes)
{
    return isKeyValueText(bytes)
        && QLatin1StringView(bytes.constData(), bytes.size())
               .contains(QLatin1StringView("import"), Qt::CaseInsensitive);
}

} // namespace

bool Creature::loadFile(const QString &fileName, bool isMonster, const QString &dataFolder,
                        Monsters *monsters, Characters *characters)
{
    std::unique_ptr<LibraryEntryRead> read = readLibraryFile(fileName, isMonster, dataFolder);
    if (!read)
        return false;
    takeLibraryFile(std::move(read), fileName, monsters, characters);
    return true;
}

// Rendered as renderText() would render it, before it is kept: encoded once. The source text is
// the file's own text, as reading gives it. XML names portraits by paths outside the data folder,
// which come and go: such a file is never kept in the cache.
std::unique_ptr<LibraryEntryRead> Creature::readLibraryFile(const QString &fileName,
                                                            bool isMonster,
                                                            const QString &dataFolder,
                                                            const LibraryCache *cache)
{
    if (!isCreatureLibraryFileName(fileName))
        return nullptr;
    QByteArray bytes;
    if (!readFileData(creatureFilePath(fileName, isMonster, dataFolder), bytes))
        return nullptr;
    auto read = std::make_unique<LibraryFileRead>();
    read->bytes = bytes;
    CreatureData &loaded = read->data;
    const bool cached = cache && cache->isEnabled() && !isMonsterXml(bytes)
        && !isCharacterBuilderXml(bytes);
    if (cached) {
        read->keyed = true;
        read->cacheKey = cache->keyOf(fileName, bytes);
        bool textIsSource = false;
        read->fromCache = cache->restore(read->cacheKey, loaded, textIsSource, read->powerHashes);
        if (read->fromCache) {
            read->finish(textIsSource, cache);
            return read;
        }
    }
    read->powerHashes.clear();
    loadCreatureData(isMonster, bytes, loaded, dataFolder, fileName, true);
    read->decodedSource = loaded.text;
    loaded.text = embedKeyValueSection(read->decodedSource, creatureKeyValueSection(loaded), false);
    if (cached && !mayNameAnotherFile(bytes))
        read->setRecord(encodeCreatureRecord(loaded, read->decodedSource));
    read->finish(loaded.text == read->decodedSource, cache);
    return read;
}

// Only a name that had to be numbered renders and encodes the text again.
void Creature::takeLibraryFile(std::unique_ptr<LibraryEntryRead> read, const QString &fileName,
                               Monsters *monsters, Characters *characters, TextPool *texts)
{
    LibraryFileRead &fileRead = static_cast<LibraryFileRead &>(*read);
    CreatureData &loaded = fileRead.data;
    const bool isMonster = loaded.isMonster;
    const QString &key = isMonster ? loaded.group : loaded.name;
    const QString fileKey = key;
    makeUniqueName(loaded, isMonster, monsters, characters);
    const bool renamed = key != fileKey;
    if (renamed)
        loaded.text = embedKeyValueSection(fileRead.sourceText(), creatureKeyValueSection(loaded),
                                           false);
    else
        loaded.text.clear();
    setData(std::move(loaded));
    if (!renamed)
        m_text = std::move(fileRead.encodedText);
    if (texts) {
        texts->share(editData(), &fileRead.statsHashes);
        texts->share(m_powers, fileRead.powerHashes);
    }
    keepSavedText();
    editStoredFile().name = fileName;
    reset();
    logCurrentValues(*this);
}

void Creature::initNewMonster(const QString &name)
{
    CreatureStats named;
    named.group = name;
    CreatureData fresh;
    loadCreatureText(true, newMonsterStatBlock(named), fresh, QString(), QString(), true);
    setData(std::move(fresh));
    keepSavedText();
}

void Creature::revert()
{
    if (m_isNew) {
        setNew(false);
        setModified(false);
        return;
    }
    if (!m_isModified)
        return;
    setModified(false);
    const bool isMonster = data().isMonster;
    CreatureData saved;
    loadCreatureText(isMonster, storedFile().savedText, saved, QString(), storedFile().name, true);
    makeUniqueName(saved, isMonster, Globals::monsters, Globals::characters);
    setData(std::move(saved));
}

// A creature kept as its own key=value text stays the section alone, which names the outside
// file; any other takes the outside file's text with the section in it.
bool Creature::refreshFromLinkedFile(const QString &path, bool merge)
{
    const bool sectionOnly = merge && isKeyValueText(text());
    CreatureData file;
    if (!loadCreatureFile(data().isMonster, path, file, QString(), false))
        return false;
    setData(mergedLinkedData(file, dataCopy(), path, merge, this));
    keepText(renderText(sectionOnly));
    updateModified();
    notifyUpdated();
    return true;
}

// Only a link the user confirmed is followed. Unsaved changes are never saved behind the user's
// back. The refresh runs while an extended rest is applied, and an event recorded now would be
// written over the rest's own record: the file is written, and what it changed stays a pending
// edit for the next command to record.
void Creature::autoImport()
{
    if (!data().linked || !isLinkableFile(data().importPath)
        || !isConfirmedLinkedFile(data().importPath))
        return;
    const bool wasModified = m_isModified;
    refreshFromLinkedFile(data().importPath, true);
    if (!m_isModified || wasModified || !writeTextFile(editStoredFile().name, dataCopy()))
        return;
    keepSavedText();
    setNew(false);
    setModified(false);
}

bool Creature::save()
{
    if (!writeTextFile(editStoredFile().name, dataCopy()))
        return false;
    // Without a history log the file is written all the same; the edits stay pending.
    if (ObjectStream *log = Globals::history ? Globals::history->logStream(false) : nullptr)
        commitEdits(log);
    keepSavedText();
    logCurrentValues(*this);
    setNew(false);
    setModified(false);
    return true;
}

bool Creature::deleteFile()
{
    if (!storedFile().name.isEmpty()) {
        const QString path = creatureFilePath(storedFile().name, data().isMonster);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return false;
    }
    setDeleted(false);
    setModified(false);
    return true;
}

bool Creature::matchesFile(const QString &path) const
{
    QByteArray bytes;
    if (!readFileData(QDir::toNativeSeparators(path), bytes))
        return false;
    const QString fileText = textWithSection(QString::fromUtf8(bytes), false);
    const QString text = this->text();
    if (text.contains(QLatin1String("<PortraitFile>")) || text.contains(QLatin1String("\nPortrait ")))
        return textWithSection(text, false) == fileText;
    return text == fileText;
}

bool Creature::setPowerAndSave(const QString &name, const CreaturePower &power, bool noSave)
{
    return changePowersAndSave([&] { setPower(name, power); }, !noSave);
}

bool Creature::deletePower(const QString &name)
{
    return changePowersAndSave([&] { removePower(name); }, true);
}

// A clean creature is saved at once, so that the power change is stored; when the file cannot
// be written the change is taken back, since nothing else would ever store it.
bool Creature::changePowersAndSave(const std::function<void()> &change, bool saveAllowed)
{
    const bool wasClean = !m_isModified && !m_isDeleted;
    const PowerList before = m_powers;
    change();
    updateModified();
    if (!saveAllowed || !wasClean || !m_isModified || save())
        return true;
    m_powers = before;
    refreshText();
    updateModified();
    if (Globals::mainWindow) {
        const QString path = creatureFilePath(storedFile().name, data().isMonster);
        Globals::mainWindow->showMessage(
            tr("Save Power Failed"),
            tr("Unable to write file: %1<p>The power has not been changed.")
                .arg(htmlPath(path)));
    }
    return false;
}

