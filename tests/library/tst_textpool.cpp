#include "fakeloadprogress.h"

#include "model/characters.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "records/textpool.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stat blocks of one family: the same wording but the name and the numbers.
QByteArray statBlock(const QString &name, int level)
{
    const QByteArray number = QByteArray::number(level);
    return name.toUtf8() + " Level " + number
        + " Brute\n"
          "Medium natural humanoid (undead) XP 175\n"
          "Initiative +2 Senses Perception +3; darkvision\n"
          "HP 68; Bloodied 34\n"
          "AC 16; Fortitude 17, Reflex 14, Will 15\n"
          "Speed 5, swamp walk\n"
          "m Sodden Claw (standard; at-will) \xe2\x80\xa2 Necrotic\n"
          "+7 vs. AC; 1d10 + 4 necrotic damage, and the target is slowed.\n"
          "M Grave Grip (standard; recharge 5) \xe2\x80\xa2 Necrotic\n"
          "+"
        + number
        + " vs. Fortitude; the target is grabbed.\n"
          "Alignment Evil Languages Common, Abyssal\n"
          "Skills Stealth +8\n"
          "Str 19 (+6) Dex 10 (+2) Wis 12 (+3)\n"
          "Con 17 (+5) Int 8 (+1) Cha 11 (+2)\n";
}

QByteArray characterFile(const QString &name)
{
    return "name=" + name.toUtf8()
        + "\nlevel=3\nhit-points=30\nclass=Fighter\nrace=Dwarf\nlanguages=Common, Dwarven\n"
          "power=Cleave\nheader=Cleave (standard; at-will)\ndescription=Str vs. AC; 1[W] + "
          "Str damage.\n";
}

const char *const MonstersFolder = "Monsters";

QString fileName(int index)
{
    return QStringLiteral("ghoul-%1.skmh").arg(index, 2, 10, QLatin1Char('0'));
}

// A library folder of files that repeat each other's wording; in the last one the game master
// changed a power's flavour, so that its baseline and its current header differ.
void writeFolder(const QString &dataFolder, const QString &folderName)
{
    const QString folder = QDir(dataFolder).filePath(folderName);
    const bool monsters = folderName == QLatin1String(MonstersFolder);
    constexpr int Files = 6;
    for (int i = 0; i < Files; ++i) {
        const QString name = QStringLiteral("Ghoul %1").arg(i);
        writeLibraryFile(folder, fileName(i), monsters ? statBlock(name, i % 2) : characterFile(name));
    }
    Creature edited;
    if (!edited.loadFile(fileName(Files - 1), monsters, dataFolder, nullptr, nullptr))
        return;
    CreaturePower power = *edited.powers().at(0);
    power.current.flavor = QStringLiteral("Rotten nails");
    edited.setPower(power.name, power);
    writeLibraryFile(folder, fileName(Files - 1), edited.renderText(false).toUtf8());
}

QStringList headerTexts(const PowerHeader &header)
{
    return QStringList{header.text, header.flavor, header.description.join(QLatin1Char('/')),
                       QString::number(header.attackType), QString::number(header.action),
                       QString::number(header.usage)};
}

// Every text and number the creature keeps of its file.
QStringList describe(const Creature &creature)
{
    const CreatureStats &stats = creature.data();
    QStringList described{creature.name(), creature.text(), creature.savedText(),
                          creature.renderText(false), creature.fileName(),
                          creature.isModified() ? QStringLiteral("modified") : QString()};
    described << stats.portraitFile << stats.importPath << stats.className << stats.group
              << stats.subtitle << stats.type << stats.race << stats.role << stats.speed
              << stats.vision << stats.resist << stats.immune << stats.detect
              << stats.regeneration << stats.vulnerable << stats.savingThrows << stats.flavour
              << stats.alignment << stats.languages << stats.skills << stats.equipment
              << stats.description << stats.footer << QString::number(stats.level)
              << QString::number(stats.maxHitPoints);
    for (int i = 0; i < creature.powers().count(); ++i) {
        const CreaturePower &power = *creature.powers().at(i);
        described << power.name << QString::number(power.status)
                  << QString::fromUtf8(power.toText("\n", false)) << headerTexts(power.current)
                  << headerTexts(power.baseline);
    }
    return described;
}

// The kept texts of the stats and the powers.
QList<const QString *> textFields(const Creature &creature)
{
    const CreatureStats &stats = creature.data();
    QList<const QString *> fields{&stats.className, &stats.group, &stats.subtitle, &stats.type,
                                  &stats.race, &stats.role, &stats.speed, &stats.vision,
                                  &stats.alignment, &stats.languages, &stats.skills};
    for (int i = 0; i < creature.powers().count(); ++i) {
        const CreaturePower &power = *creature.powers().at(i);
        fields << &power.name << &power.current.text << &power.current.flavor
               << &power.baseline.text << &power.baseline.flavor;
        for (const QString &line : power.current.description)
            fields << &line;
    }
    return fields;
}

template<typename Library>
void checkLibrary(const QString &dataFolder, bool monsters)
{
    FakeLoadProgress progress;
    Library library;
    QCOMPARE(library.load(dataFolder, dataFolder, &progress), FolderAnswer::GoOn);
    QCOMPARE(library.count(), 6);
    for (int i = 0; i < library.count(); ++i) {
        const Creature &loaded = *library.at(i);
        Creature alone;
        QVERIFY(alone.loadFile(loaded.fileName(), monsters, dataFolder, nullptr, nullptr));
        QCOMPARE(describe(loaded), describe(alone));
    }

    // What the files repeat is kept once: every equal text of two creatures, of their powers
    // and of a power's two headers.
    const Creature &first = *library.at(0);
    const Creature &second = *library.at(2);
    const auto checkShared = [](const QString &one, const QString &other) {
        QVERIFY(one.isEmpty() || one != other || one.isSharedWith(other));
    };
    int shared = 0;
    for (const QString *text : textFields(first))
        shared += text->isEmpty() ? 0 : 1;
    QVERIFY(shared >= 3);
    const QList<const QString *> firstFields = textFields(first);
    const QList<const QString *> secondFields = textFields(second);
    for (qsizetype i = 0; i < firstFields.size(); ++i)
        checkShared(*firstFields.at(i), *secondFields.at(i));
    const CreaturePower &power = *first.powers().at(0);
    const CreaturePower &same = *second.powers().at(0);
    checkShared(power.baseline.text, power.current.text);
    checkShared(power.baseline.text, same.baseline.text);
    QVERIFY(power.current.description.isSharedWith(same.current.description));

    // The power changed by hand keeps its own header beside the baseline it shares.
    const CreaturePower &edited = *library.at(5)->powers().at(0);
    QCOMPARE(edited.current.flavor, QStringLiteral("Rotten nails"));
    QVERIFY(!edited.baseline.flavor.isSharedWith(edited.current.flavor));
    QCOMPARE(edited.baseline.flavor, power.baseline.flavor);
    checkShared(edited.baseline.text, power.baseline.text);
    QCOMPARE(power.baseline.text.isEmpty(), !monsters);

    // A power the files give alike is held once; the creature whose power changes changes alone.
    QCOMPARE(&power, &same);
    QVERIFY(&edited != &power);
    CreaturePower changed = power;
    changed.current.flavor = QStringLiteral("Gnawed bones");
    library.at(0)->setPower(changed.name, changed);
    library.at(0)->powers().at(0)->markUsed(true);
    QCOMPARE(first.powers().at(0)->current.flavor, changed.current.flavor);
    for (int i = 1; i < library.count(); ++i) {
        Creature alone;
        QVERIFY(alone.loadFile(library.at(i)->fileName(), monsters, dataFolder, nullptr, nullptr));
        QCOMPARE(describe(*library.at(i)), describe(alone));
    }
}

} // namespace

class TestTextPool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sharesEqualTexts();
    void sharesEqualLists();
    void takesTheTextsOfAReadersPool();
    void libraryKeepsWhatEachFileGives_data();
    void libraryKeepsWhatEachFileGives();
};

void TestTextPool::sharesEqualTexts()
{
    TextPool pool;
    // Texts made as a file's reading makes them: a literal's characters are never shared.
    QString first = QString::fromUtf8("darkvision");
    QString second = QString::fromUtf8("darkvision");
    QString other = QString::fromUtf8("low-light vision");
    QString empty;
    pool.share(first);
    pool.share(second);
    pool.share(other);
    pool.share(empty);
    QCOMPARE(second, QStringLiteral("darkvision"));
    QVERIFY(second.isSharedWith(first));
    QCOMPARE(other, QStringLiteral("low-light vision"));
    QVERIFY(!other.isSharedWith(first));
    QVERIFY(empty.isNull());

    // A text changed after it was shared changes alone.
    second[0] = QLatin1Char('D');
    QCOMPARE(first, QStringLiteral("darkvision"));
}

// A list is shared whole when an equal one was met, its lines one by one otherwise.
void TestTextPool::sharesEqualLists()
{
    TextPool pool;
    QStringList first{QString::fromUtf8("Hit: 2d6."), QString::fromUtf8("Miss: half.")};
    QStringList second{QString::fromUtf8("Hit: 2d6."), QString::fromUtf8("Miss: half.")};
    QString line = QString::fromUtf8("Miss: half.");
    pool.share(line);
    pool.share(first);
    pool.share(second);
    QVERIFY(second.isSharedWith(first));
    QVERIFY(first.at(1).isSharedWith(line));

    QStringList longer{QString::fromUtf8("Hit: 2d6."), QString::fromUtf8("Miss: half."),
                       QString::fromUtf8("Effect: pushed 1.")};
    pool.share(longer);
    QVERIFY(!longer.isSharedWith(first));
    QVERIFY(longer.at(0).isSharedWith(first.at(0)));
    QCOMPARE(longer.size(), 3);
    QCOMPARE(longer.at(2), QStringLiteral("Effect: pushed 1."));
    QStringList none;
    pool.share(none);
    QVERIFY(none.isEmpty());
}

// A reading thread's pool shares the stats it reads and hands their hashes on; the load's pool
// finds by them the texts it was given before, and hashes again a text changed since (as a name
// numbered to be unique is), which it must find under its own hash.
void TestTextPool::takesTheTextsOfAReadersPool()
{
    TextPool reader;
    TextPool load;
    CreatureStats first;
    first.role = QString::fromUtf8("Brute");
    first.vision = QString::fromUtf8("darkvision");
    CreatureStats second = first;
    second.role = QString::fromUtf8("Brute");
    const TextPool::StatsHashes firstHashes = reader.shareHashed(first);
    const TextPool::StatsHashes secondHashes = reader.shareHashed(second);
    QVERIFY(second.role.isSharedWith(first.role));
    first.vision = QString::fromUtf8("Darkvision");
    load.share(first, &firstHashes);
    load.share(second, &secondHashes);
    QVERIFY(second.role.isSharedWith(first.role));
    QCOMPARE(first.vision, QStringLiteral("Darkvision"));
    QCOMPARE(second.vision, QStringLiteral("darkvision"));

    CreatureStats third;
    third.role = QString::fromUtf8("Brute");
    third.vision = QString::fromUtf8("Darkvision");
    load.share(third);
    QVERIFY(third.role.isSharedWith(first.role));
    QVERIFY(third.vision.isSharedWith(first.vision));
}

void TestTextPool::libraryKeepsWhatEachFileGives_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("monsters") << QString::fromLatin1(MonstersFolder);
    QTest::newRow("characters") << QStringLiteral("Characters");
}

// Loaded through the library's pool, each creature keeps what it keeps read from its file alone.
void TestTextPool::libraryKeepsWhatEachFileGives()
{
    QFETCH(QString, folderName);
    QTemporaryDir dataFolder;
    writeFolder(dataFolder.path(), folderName);
    if (folderName == QLatin1String(MonstersFolder))
        checkLibrary<Monsters>(dataFolder.path(), true);
    else
        checkLibrary<Characters>(dataFolder.path(), false);
}

QTEST_GUILESS_MAIN(TestTextPool)
#include "tst_textpool.moc"
