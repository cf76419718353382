#include "../core/filebytes.h"
#include "../library/fakeloadprogress.h"
#include "../support/recordingmainwindow.h"

#include "core/globals.h"
#include "librarycache/librarycache.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "records/creaturedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <sys/stat.h>

#include <functional>

namespace {

using Library = LibraryCache::Library;

// A stat block with a line for each of the stats, whose embedded section changes a power's header
// and adds a power of the user's: the power's current header differs from its baseline.
const QByteArray SectionedBlock =
    "Marsh Hag Level 5 Elite Controller (Leader)\nMedium fey humanoid (aquatic) XP 400\n"
    "Initiative +6 Senses Perception +9; low-light vision\n"
    "Hag's Mire aura 2; enemies in the aura are slowed.\nHP 120; Bloodied 60\nRegeneration 5\n"
    "AC 19; Fortitude 17, Reflex 18, Will 16\nImmune disease; Resist 5 cold; Vulnerable 5 fire\n"
    "Saving Throws +2\nSpeed 6, swamp walk\nAction Points 1\n"
    "m Claw (standard; at-will)\n+10 vs. AC; 1d8 + 4 damage.\n"
    "C Wail (standard; recharge 5 6) \xe2\x80\xa2 Thunder\nClose blast 3; +8 vs. Fortitude.\n"
    "Alignment Evil Languages Common, Elven\nSkills Insight +9, Stealth +11\n"
    "Str 14 (+4) Dex 16 (+5) Wis 12 (+3)\nCon 15 (+4) Int 10 (+2) Cha 18 (+6)\n"
    "Equipment staff, bone charm\nDescription A crone of the fens.\n"
    "Published in Fen Tales, page 12.\n"
    "[Brannock]\npower=Claw\nwhen=minor\ntype=melee\npower=Hex\nwhen=free\nusage=daily\n";
// A monster of its own key=value text, with a power that has steps.
const QByteArray SteppedMonster =
    "group=Reed Stalker\nlevel=2\nhit-points=30\nlinked=yes\n\npower=Bite\nwhen=standard\n"
    "usage=at-will\nresult=hit\neffect=damage\ndice-type=6\ndice-number=1\n"
    "dice-adjustment=2\nhp=0\ndamage-types=\nmulti-damage=no\n";
// A note among the stats: reading it warns.
const QByteArray NoisyBlock = "Odd Wight Level 2 Brute\nHP 30; Bloodied 15\nIt never flees.\n"
                              "AC 16; Fortitude 14, Reflex 13, Will 12\nSpeed 6\n";
const QByteArray PortraitMonster = "group=Painted Toad\nlevel=1\nhit-points=12\nportrait=toad.png\n";
const QByteArray ImportingMonster =
    "group=Borrowed Wight\nlevel=4\nhit-points=40\nimport=Monsters/bog-wight.skmh\n";
// Too few lines for a key=value text: read as a stat block, whose import line is only text, it
// depends on its bytes alone.
const QByteArray ImportWordBlock = "group=Word Wight\nimport=Monsters/bog-wight.skmh\n";
const QByteArray TwinMonster = "group=Twin Imp\nlevel=1\nhit-points=10\nlinked=yes\n";
const QByteArray CharacterWithPowers =
    "name=Brannoc\nclass=Fighter\nrace=Human\nlevel=4\nhit-points=46\nsurge-value=11\n"
    "healing-surges=10\ninitiative=3\n\npower=Cleave\ntype=melee\nwhen=standard\n"
    "usage=at-will\napply-to=enemy\napply-to-number=1-to-1\nresult=hit\neffect=damage\n"
    "dice-type=10\ndice-number=1\ndice-adjustment=4\nhp=0\ndamage-types=\nmulti-damage=no\n\n"
    "power=Second Wind\nwhen=minor\nusage=encounter\n";

// The monster files that depend on more than their bytes, or warn, are never kept: the stepped,
// noisy, portrait and importing ones, and two pasted stat blocks with notes among their stats.
constexpr int UnkeptMonsters = 6;

QString headerText(const PowerHeader &header)
{
    QStringList parts{header.text, header.flavor, header.description.join(QLatin1Char('|'))};
    for (int number : {header.attackType, header.action, header.usage, header.hit.who,
                       header.hit.min, header.hit.max, header.miss.who, header.miss.min,
                       header.miss.max, header.effect.who, header.effect.min, header.effect.max})
        parts << QString::number(number);
    return parts.join(QLatin1Char(';'));
}

// Everything a library creature holds of its file, a field a line.
QStringList describe(const Creature &creature)
{
    const CreatureData data = creature.dataCopy();
    QStringList lines{creature.fileName(), creature.savedText(), creature.renderText(false),
                      creature.renderText(true), data.text, data.name, data.portraitFile,
                      data.importPath};
    for (const QString *text :
         {&data.className, &data.group, &data.subtitle, &data.type, &data.race, &data.role,
          &data.speed, &data.vision, &data.resist, &data.immune, &data.detect,
          &data.regeneration, &data.vulnerable, &data.savingThrows, &data.flavour,
          &data.alignment, &data.languages, &data.skills, &data.equipment, &data.description,
          &data.footer})
        lines << (text->isNull() ? QStringLiteral("(null)") : *text);
    for (int number :
         {data.level, data.xp, data.maxHitPoints, data.healingSurges, data.surgeValue,
          data.initiativeBonus, data.actionPoints, data.perception, data.insight, data.armourClass,
          data.fortitude, data.reflex, data.will, int(data.linked), int(data.missing),
          int(data.isMonster), int(data.isTrap), int(data.portrait.isNull())})
        lines << QString::number(number);
    for (const AbilityScore *ability : {&data.strength, &data.dexterity, &data.wisdom,
                                        &data.constitution, &data.intelligence, &data.charisma})
        lines << QStringLiteral("%1/%2").arg(ability->score).arg(ability->modifier);
    for (int i = 0; i < data.powers.count(); ++i) {
        const CreaturePower &power = *data.powers.at(i);
        lines << power.name << QString::number(power.status) << QString::number(power.usageState)
              << headerText(power.current) << headerText(power.baseline)
              << QString::fromUtf8(power.toText("\n", false)) << power.titleHtml(false)
              << QString::number(power.program.hasSteps());
    }
    return lines;
}

// Every creature a fresh library of that kind loads from the folder.
template<class Library>
QList<QStringList> loaded(const QString &folder)
{
    FakeLoadProgress progress;
    Library library;
    if (library.load(folder, folder, &progress) != FolderAnswer::GoOn)
        return {};
    QList<QStringList> all;
    for (int i = 0; i < library.count(); ++i)
        all << describe(*library.at(i));
    return all;
}

QList<QStringList> loadedMonsters(const QString &folder)
{
    return loaded<Monsters>(folder);
}

// Whether reading the file again takes its creature from the cache, as it stands now.
bool readsFromCache(const QString &folder, const QString &fileName)
{
    const LibraryCache cache(folder, Library::Monsters);
    const auto read = Creature::readLibraryFile(fileName, true, folder, &cache);
    const auto *cached = dynamic_cast<const CacheableEntryRead *>(read.get());
    return cached && cached->fromCache;
}

int keptEntries(const QString &folder, Library library)
{
    return LibraryCache(folder, library).entryCount();
}

// The warnings and notes emitted while it lives.
class MessageRecorder
{
public:
    MessageRecorder() { previous = qInstallMessageHandler(record); }
    ~MessageRecorder() { qInstallMessageHandler(previous); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    static QStringList take() { return std::exchange(messages, {}); }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type != QtDebugMsg)
            messages << text;
    }

    static inline QtMessageHandler previous = nullptr;
    static inline QStringList messages;
};

using Damage = std::function<void(const QString &cache, const QString &folder)>;

void changeBytes(const QString &path, const std::function<void(QByteArray &)> &change)
{
    QByteArray bytes = readAll(path);
    change(bytes);
    writeAll(path, bytes);
}

// Where the count of records lies: after the data folder's path, the header's last text.
qsizetype countOffset(const QByteArray &bytes, const QString &folder)
{
    const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
    return bytes.indexOf(path) + path.size();
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestLibraryCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondLoadGivesTheSameLibrary();
    void textIsKeptAsDecoded_data();
    void textIsKeptAsDecoded();
    void restoredCreaturesSharePowers();
    void loadBegunAheadGivesTheSame();
    void keptFileIsNotParsedAgain();
    void changedFileIsParsedAgain();
    void damagedCacheIsPassedOver_data();
    void damagedCacheIsPassedOver();
    void heldWriteWaitsForTheEventLoop();
    void heldWriteIsWrittenAtQuit();

private:
    QString folder() const { return m_folder->path(); }
    QString monstersCache() const { return LibraryCache::filePath(folder(), Library::Monsters); }
    QString monsterFile(const QString &name) const
    {
        return m_folder->filePath(QStringLiteral("Monsters/") + name);
    }

    std::unique_ptr<QTemporaryDir> m_cacheHome;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_monsterFiles = 0;
};

// A data folder of the demonstration's creatures, the stat blocks pasted from elsewhere that
// the parser's tests read, and files of every kind the cache must tell apart; the cache folder
// of each test its own.
void TestLibraryCache::init()
{
    m_cacheHome = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome->path()));
    m_folder = std::make_unique<QTemporaryDir>();
    const QString monsters = m_folder->filePath(QStringLiteral("Monsters"));
    const QString characters = m_folder->filePath(QStringLiteral("Characters"));
    const QDir demo(QStringLiteral(SKELMARCH_DEMO_DATA));
    for (const char *kind : {"Monsters", "Characters"}) {
        QVERIFY(QDir(folder()).mkpath(QLatin1String(kind)));
        const QDir from(demo.filePath(QLatin1String(kind)));
        for (const QString &name : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name),
                                m_folder->filePath(QLatin1String(kind) + QLatin1Char('/') + name)));
    }
    const QDir pasted(QStringLiteral(SKELMARCH_PASTED_BLOCKS));
    for (const QString &name : pasted.entryList(QDir::Files))
        writeLibraryFile(monsters, QFileInfo(name).completeBaseName() + QStringLiteral(".skmh"),
                         readAll(pasted.filePath(name)));
    const std::pair<const char *, QByteArray> files[] = {
        {"sectioned.skmh", SectionedBlock},   {"stepped.skmh", SteppedMonster},
        {"noisy.skmh", NoisyBlock},           {"portrait.skmh", PortraitMonster},
        {"importing.skmh", ImportingMonster}, {"import-word.skmh", ImportWordBlock},
        {"twin-1.skmh", TwinMonster},
        {"twin-2.skmh", TwinMonster},
    };
    for (const auto &[name, bytes] : files)
        writeLibraryFile(monsters, QLatin1String(name), bytes);
    writeLibraryFile(characters, QStringLiteral("brannoc.skmh"), CharacterWithPowers);
    m_monsterFiles = int(QDir(monsters).entryList(QDir::Files).size());
}

void TestLibraryCache::cleanup()
{
    m_folder.reset();
    m_cacheHome.reset();
}

// The second load takes every kept creature from the cache, field for field what parsing gave;
// what was not kept is read as before, its warning again.
void TestLibraryCache::secondLoadGivesTheSameLibrary()
{
    const MessageRecorder recorder;
    const QList<QStringList> parsed = loadedMonsters(folder());
    const QStringList firstMessages = MessageRecorder::take();
    QCOMPARE(parsed.size(), m_monsterFiles);
    QVERIFY(firstMessages.filter(QStringLiteral("Odd Wight")).size() == 1);
    QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles - UnkeptMonsters);

    const QList<QStringList> cached = loadedMonsters(folder());
    QCOMPARE(MessageRecorder::take(), firstMessages);
    for (qsizetype i = 0; i < parsed.size(); ++i)
        QCOMPARE(cached.value(i), parsed.at(i));

    const QList<QStringList> characters = loaded<Characters>(folder());
    // The character with power steps is not kept.
    QCOMPARE(keptEntries(folder(), Library::Characters), characters.size() - 1);
    QCOMPARE(loaded<Characters>(folder()), characters);
}

// A file's text is kept as decoding gave it, whatever its bytes (written with carriage returns,
// as every file here), in the load that parses it and in the one that takes it from the cache:
// it is what a save writes, and the creature is not modified while its text renders the same.
void TestLibraryCache::textIsKeptAsDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray block = "Fen Toad Level 1 Brute\nHP 12; Bloodied 6\n"
                             "AC 13; Fortitude 12, Reflex 11, Will 10\nSpeed 6\n";
    const QString text = QString::fromLatin1(block);
    QTest::newRow("UTF-8") << block + "Description Gr\xc3\xbcn.\n"
                           << text + QStringLiteral("Description Gr\u00fcn.\n");
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + block << text;
    QTest::newRow("not UTF-8") << block + "Description Gr\xfcn.\n"
                               << text + QStringLiteral("Description Gr\ufffdn.\n");
    QTest::newRow("NUL") << block + QByteArray("\0Speed 9\n", 9) << text;
}

void TestLibraryCache::textIsKeptAsDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString monsters = m_folder->filePath(QStringLiteral("Monsters"));
    QVERIFY(QDir(monsters).removeRecursively());
    writeLibraryFile(monsters, QStringLiteral("toad.skmh"), bytes);

    for (const char *load : {"parsed", "cached"}) {
        FakeLoadProgress progress;
        Monsters library;
        QCOMPARE(library.load(folder(), folder(), &progress), FolderAnswer::GoOn);
        QCOMPARE(library.count(), 1);
        Creature &toad = *library.at(0);
        QVERIFY2(toad.text() == text, load);
        QCOMPARE(toad.savedText(), text);
        QVERIFY(readsFromCache(folder(), QStringLiteral("toad.skmh")));
        toad.setName(toad.name());
        QVERIFY2(!toad.isModified(), load);
        QCOMPARE(toad.text(), text);
    }
}

// Monsters whose records hold a power alike share it once restored from the cache, as the load
// that parsed them shares it; the one whose power is used or changed changes alone.
void TestLibraryCache::restoredCreaturesSharePowers()
{
    const QString monsters = m_folder->filePath(QStringLiteral("Monsters"));
    QVERIFY(QDir(monsters).removeRecursively());
    for (const char *level : {"3", "4"})
        writeLibraryFile(monsters, QStringLiteral("ghoul-%1.skmh").arg(QLatin1String(level)),
                         QByteArray("Ghoul ") + level
                             + " Level 3 Brute\nHP 40; Bloodied 20\n"
                               "AC 15; Fortitude 14, Reflex 13, Will 12\nSpeed 6\n"
                               "m Claw (standard; at-will)\n+8 vs. AC; 1d6 + 3 damage.\n"
                               "M Bite (standard; encounter)\n+"
                             + level + " vs. AC; the target is dazed.\n");
    const QList<QStringList> parsed = loadedMonsters(folder());

    FakeLoadProgress progress;
    Monsters library;
    QCOMPARE(library.load(folder(), folder(), &progress), FolderAnswer::GoOn);
    QVERIFY(readsFromCache(folder(), QStringLiteral("ghoul-3.skmh")));
    QCOMPARE(library.count(), 2);
    const Creature &first = *library.at(0);
    const Creature &second = *library.at(1);
    const auto power = [](const Creature &creature, const char *name) {
        const PowerList &powers = creature.powers();
        for (int i = 0; i < powers.count(); ++i) {
            if (powers.at(i)->name == QLatin1String(name))
                return powers.at(i);
        }
        return static_cast<const CreaturePower *>(nullptr);
    };
    QVERIFY(power(first, "Claw"));
    QCOMPARE(power(first, "Claw"), power(second, "Claw"));
    QVERIFY(power(first, "Bite") != power(second, "Bite"));

    CreaturePower used = *power(second, "Claw");
    used.markUsed(true);
    used.current.flavor = QStringLiteral("Filthy nails.");
    library.at(1)->setPower(used.name, used);
    QCOMPARE(power(second, "Claw")->current.flavor, used.current.flavor);
    QCOMPARE(describe(first), parsed.at(0));
    QVERIFY(describe(second) != parsed.at(1));
}

// A load begun ahead of its turn, while the program meanwhile says something of its own, keeps
// what a load begun at once keeps, gives the same library and the same messages, in file order.
void TestLibraryCache::loadBegunAheadGivesTheSame()
{
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    // Listed before "." and "..", whose reads give nothing: the first entry the load keeps.
    writeLibraryFile(m_folder->filePath(QStringLiteral("Monsters")), QStringLiteral("+first.skmh"),
                     TwinMonster);
    const MessageRecorder recorder;
    Monsters monsters;
    {
        QThreadPool pool;
        std::unique_ptr<CreatureLibraryRead> started = Monsters::startLoad(folder(), pool);
        QVERIFY(started && started->started);
        qWarning("window made");
        FakeLoadProgress progress;
        QCOMPARE(monsters.load(folder(), folder(), &progress, std::move(started)),
                 FolderAnswer::GoOn);
    }
    QStringList messages = MessageRecorder::take();
    QCOMPARE(messages.takeFirst(), QStringLiteral("window made"));
    QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles + 1 - UnkeptMonsters);

    const QList<QStringList> atOnce = loadedMonsters(folder());
    QCOMPARE(MessageRecorder::take(), messages);
    QCOMPARE(monsters.count(), int(atOnce.size()));
    for (int i = 0; i < monsters.count(); ++i)
        QCOMPARE(describe(*monsters.at(i)), atOnce.at(i));
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

// Shown by the read itself: a kept file's creature comes from the cache, while the files that
// depend on more than their bytes are parsed every time.
void TestLibraryCache::keptFileIsNotParsedAgain()
{
    QVERIFY(!readsFromCache(folder(), QStringLiteral("bog-wight.skmh")));
    loadedMonsters(folder());
    const QDateTime written = QFileInfo(monstersCache()).lastModified();
    for (const char *name :
         {"bog-wight.skmh", "sectioned.skmh", "twin-2.skmh", "pipes.skmh", "import-word.skmh"})
        QVERIFY2(readsFromCache(folder(), QLatin1String(name)), name);
    for (const char *name : {"stepped.skmh", "noisy.skmh", "portrait.skmh", "importing.skmh"})
        QVERIFY2(!readsFromCache(folder(), QLatin1String(name)), name);

    // A load that found everything it could keep leaves the cache as it was.
    QTest::qWait(20);
    loadedMonsters(folder());
    QCOMPARE(QFileInfo(monstersCache()).lastModified(), written);
}

// A changed file is parsed and kept anew; a removed one is dropped from the cache.
void TestLibraryCache::changedFileIsParsedAgain()
{
    loadedMonsters(folder());
    changeBytes(monsterFile(QStringLiteral("bog-wight.skmh")),
                [](QByteArray &bytes) { bytes.replace("Bog Wight", "Fen Wight"); });
    QVERIFY(!readsFromCache(folder(), QStringLiteral("bog-wight.skmh")));
    QVERIFY(QFile::remove(monsterFile(QStringLiteral("pipes.skmh"))));

    const QList<QStringList> loaded = loadedMonsters(folder());
    QVERIFY(std::any_of(loaded.cbegin(), loaded.cend(), [](const QStringList &creature) {
        return creature.contains(QStringLiteral("Fen Wight"));
    }));
    QVERIFY(readsFromCache(folder(), QStringLiteral("bog-wight.skmh")));
    QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles - UnkeptMonsters - 1);
}

void TestLibraryCache::damagedCacheIsPassedOver_data()
{
    QTest::addColumn<Damage>("damage");
    // Whether the next load writes a sound cache in its place.
    QTest::addColumn<bool>("replaced");

    const auto bytesChanged = [](std::function<void(QByteArray &, const QString &)> change) {
        return Damage([change](const QString &cache, const QString &folder) {
            changeBytes(cache, [&](QByteArray &bytes) { change(bytes, folder); });
        });
    };
    QTest::newRow("empty") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes.clear();
    }) << true;
    QTest::newRow("cut in the header") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes.truncate(10);
    }) << true;
    QTest::newRow("cut in the index") << bytesChanged([](QByteArray &bytes, const QString &folder) {
        bytes.truncate(countOffset(bytes, folder) + 40);
    }) << true;
    QTest::newRow("cut in half") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes.truncate(bytes.size() / 2);
    }) << true;
    QTest::newRow("cut by a byte") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes.chop(1);
    }) << true;
    QTest::newRow("wrong magic") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes[0] = 'X';
    }) << true;
    QTest::newRow("wrong format") << bytesChanged([](QByteArray &bytes, const QString &) {
        bytes[8] = char(99);
    }) << true;
    QTest::newRow("another folder's") << bytesChanged([](QByteArray &bytes, const QString &folder) {
        const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
        bytes.replace(bytes.indexOf(path) + path.size() - 1, 1, "#");
    }) << true;
    QTest::newRow("huge count") << bytesChanged([](QByteArray &bytes, const QString &folder) {
        bytes.replace(countOffset(bytes, folder), 4, "\xff\xff\xff\x7f");
    }) << true;
    QTest::newRow("count past the index") << bytesChanged([](QByteArray &bytes,
                                                             const QString &folder) {
        const qsizetype at = countOffset(bytes, folder);
        bytes.replace(at, 1, QByteArray(1, char(bytes.at(at) + 1)));
    }) << true;
    QTest::newRow("flipped bytes in the index")
        << bytesChanged([](QByteArray &bytes, const QString &folder) {
               for (qsizetype at = countOffset(bytes, folder) + 4; at < bytes.size(); at += 97)
                   bytes[at] = char(bytes.at(at) ^ 0x5a);
           })
        << true;
    QTest::newRow("flipped bytes in the records")
        << bytesChanged([](QByteArray &bytes, const QString &) {
               for (qsizetype at = bytes.size() / 2; at < bytes.size(); at += 13)
                   bytes[at] = char(bytes.at(at) ^ 0x01);
           })
        << true;
    QTest::newRow("huge lengths in the records")
        << bytesChanged([](QByteArray &bytes, const QString &) {
               for (qsizetype at = bytes.size() / 2; at + 4 < bytes.size(); at += 211)
                   bytes.replace(at, 4, "\xff\xff\xff\x7f");
           })
        << true;
    QTest::newRow("a folder") << Damage([](const QString &cache, const QString &) {
        QVERIFY(QFile::remove(cache));
        QVERIFY(QDir().mkpath(cache));
    }) << false;
    QTest::newRow("a pipe") << Damage([](const QString &cache, const QString &) {
        QVERIFY(QFile::remove(cache));
        QCOMPARE(mkfifo(QFile::encodeName(cache).constData(), 0600), 0);
    }) << false;
    // The link points at a sound cache; it is neither read nor written through.
    QTest::newRow("a link") << Damage([](const QString &cache, const QString &folder) {
        const QString target = cache + QStringLiteral(".target");
        QVERIFY(QFile::rename(cache, target));
        QVERIFY(QFile::link(target, cache));
        QCOMPARE(keptEntries(folder, Library::Monsters), 0);
    }) << false;
    QTest::newRow("a link to nothing") << Damage([](const QString &cache, const QString &) {
        const QString target = cache + QStringLiteral(".target");
        QVERIFY(QFile::remove(cache));
        QVERIFY(QFile::link(target, cache));
    }) << false;
}

// The folder loads as without a cache, with no message to the user and nothing written through
// what stands in the cache's place.
void TestLibraryCache::damagedCacheIsPassedOver()
{
    QFETCH(Damage, damage);
    QFETCH(bool, replaced);
    const QList<QStringList> parsed = loadedMonsters(folder());
    const QString cache = monstersCache();
    const QString target = cache + QStringLiteral(".target");
    damage(cache, folder());
    if (QTest::currentTestFailed())
        return;
    const QByteArray targetBefore = readAll(target);
    const QDateTime targetTime = QFileInfo(target).lastModified();

    // Whatever stands in the cache's place is noted in the log file alone: a warning would open
    // the log window over a file the user never asked for.
    QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(cache)));
    RecordingMainWindow window;
    Globals::mainWindow = &window;
    const QList<QStringList> loaded = loadedMonsters(folder());
    Globals::mainWindow = nullptr;
    QCOMPARE(window.messages, QStringList());
    QCOMPARE(loaded.size(), parsed.size());
    for (qsizetype i = 0; i < parsed.size(); ++i)
        QCOMPARE(loaded.at(i), parsed.at(i));

    const QFileInfo standing(cache);
    QCOMPARE(standing.isFile() && !standing.isSymLink(), replaced);
    QCOMPARE(readAll(target), targetBefore);
    QCOMPARE(QFileInfo(target).lastModified(), targetTime);
    QCOMPARE(QFileInfo::exists(target), !targetBefore.isEmpty());
    if (replaced)
        QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles - UnkeptMonsters);
}


// Held while a start or a switch loads, the write waits for the event loop; a load of the same
// library before it ran replaces the write, so that the cache holds the later load.
void TestLibraryCache::heldWriteWaitsForTheEventLoop()
{
    LibraryCache::holdWrites();
    LibraryCache::holdWrites();
    loadedMonsters(folder());
    changeBytes(monsterFile(QStringLiteral("bog-wight.skmh")),
                [](QByteArray &bytes) { bytes.replace("Bog Wight", "Fen Wight"); });
    const QList<QStringList> parsed = loadedMonsters(folder());
    LibraryCache::releaseWrites();
    QCoreApplication::processEvents();
    QVERIFY(!QFileInfo::exists(monstersCache()));
    LibraryCache::releaseWrites();
    QVERIFY(!QFileInfo::exists(monstersCache()));

    QTRY_VERIFY(QFileInfo::exists(monstersCache()));
    QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles - UnkeptMonsters);
    QVERIFY(readsFromCache(folder(), QStringLiteral("bog-wight.skmh")));
    QCOMPARE(loadedMonsters(folder()), parsed);
}

// A quit before the event loop wrote the cache writes it on the way out, not while a load holds
// it.
void TestLibraryCache::heldWriteIsWrittenAtQuit()
{
    LibraryCache::holdWrites();
    loadedMonsters(folder());
    LibraryCache::writeHeld();
    QVERIFY(!QFileInfo::exists(monstersCache()));
    LibraryCache::releaseWrites();
    LibraryCache::writeHeld();
    QCOMPARE(keptEntries(folder(), Library::Monsters), m_monsterFiles - UnkeptMonsters);
}

QTEST_MAIN(TestLibraryCache)
#include "tst_librarycache.moc"
