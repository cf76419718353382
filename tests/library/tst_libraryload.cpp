/*
 * Checks how the monster, character and encounter libraries load from a data folder: what they ask
 * the user, the order the entries end up in, how a cancel ends the load, and whether the demo data
 * loads. Apart from the demo test, each test works in a temporary directory and loads through
 * AnyLibrary with a FakeLoadProgress that gives a preset answer. It then compares the returned
 * FolderAnswer with the recorded titles, texts and steps and the resulting names. The demo test
 * uses the three libraries directly, because it has to look inside their entries.
 */
#include "fakeloadprogress.h"

#include "core/globals.h"
#include "core/readlimit.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Holds a space, an ampersand and angle brackets, so the expected texts can show that the name is
// escaped for HTML. It also differs from the real path, so a message built from the path instead
// fails.
const QString DisplayFolder = QStringLiteral("Data & <Co>");

// A library of each kind behind one face, so that each loading rule is checked for all three.
class AnyLibrary
{
public:
    explicit AnyLibrary(const QString &folderName) : m_folderName(folderName) {}

    // The folder name is fixed at construction, so repeated calls reach the same library.
    // Encounters is the fallback for a name that is neither of the other two.
    FolderAnswer load(const QString &dataFolder, LoadProgress *progress)
    {
        if (m_folderName == QLatin1String("Monsters"))
            return m_monsters.load(dataFolder, DisplayFolder, progress);
        if (m_folderName == QLatin1String("Characters"))
            return m_characters.load(dataFolder, DisplayFolder, progress);
        return m_encounters.load(dataFolder, DisplayFolder, progress);
    }

    int fileCount(const QString &dataFolder) const
    {
        if (m_folderName == QLatin1String("Monsters"))
            return Monsters::fileCount(dataFolder);
        if (m_folderName == QLatin1String("Characters"))
            return Characters::fileCount(dataFolder);
        return Encounters::fileCount(dataFolder);
    }

    // Only the library that load() picks is ever filled, so joining the three lists gives that
    // library's entries in its own order. Monsters give their group, matching the key that
    // fileFor() writes for them.
    QStringList names() const
    {
        QStringList names;
        for (int i = 0; i < m_monsters.count(); ++i)
            names << m_monsters.at(i)->data().group;
        for (int i = 0; i < m_characters.count(); ++i)
            names << m_characters.at(i)->name();
        for (int i = 0; i < m_encounters.count(); ++i)
            names << m_encounters.at(i)->name;
        return names;
    }

    // A file that loads as an entry of that name.
    QByteArray fileFor(const QString &name) const
    {
        // An empty name leaves the key without a value, which monstersSortByNameIgnoringCase()
        // uses to get entries named after their files.
        const QByteArray utf8 = name.toUtf8();
        if (m_folderName == QLatin1String("Monsters"))
            return "group=" + utf8 + "\nlevel=3\nhit-points=30\n";
        if (m_folderName == QLatin1String("Characters"))
            return "name=" + utf8 + "\nlevel=3\nhit-points=30\n";
        return "name=" + utf8 + "\ndescription=\n";
    }

    // The messages spell the kind in lower case, as in "Loading monsters...", but the folder as it
    // is.
    QString kindText() const { return m_folderName.toLower(); }

private:
    QString m_folderName;
    Monsters m_monsters;
    Characters m_characters;
    Encounters m_encounters;
};

// Makes a library the global one for as long as it lives.
class GlobalMonsters
{
public:
    explicit GlobalMonsters(Monsters *monsters) { Globals::monsters = monsters; }
    // Clearing in the destructor also covers a failed QVERIFY, which returns from the test
    // function early.
    ~GlobalMonsters() { Globals::monsters = nullptr; }
    // A copy would clear the global pointer when it died, while the first object was still in use.
    GlobalMonsters(const GlobalMonsters &) = delete;
    GlobalMonsters &operator=(const GlobalMonsters &) = delete;
};

// Columns have to exist before the first row is added, and a row streams its values in column
// order, so the folder name comes first.
void addKinds()
{
    QTest::addColumn<QString>("folderName");
}

} // namespace

// Qt Test calls initTestCase() first and then the test slots in the order declared here. A slot
// ending in _data supplies the rows for the slot it is named after, which runs once per row.
class TestLibraryLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingFolderAsks_data();
    void missingFolderAsks();
    void nothingLoadedAsks_data();
    void nothingLoadedAsks();
    void loadsEveryEntryInNameOrder_data();
    void loadsEveryEntryInNameOrder();
    void cancelStopsLoading_data();
    void cancelStopsLoading();
    void monstersSortByNameIgnoringCase();
    void demoDataLoads();
};

void TestLibraryLoad::initTestCase()
{
    // Points the standard locations at test directories, so that a run does not touch the user's
    // own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLibraryLoad::missingFolderAsks_data()
{
    addKinds();
    QTest::addColumn<FolderAnswer>("answer");
    // Three folders with three answers each make nine rows, so each library is seen to react to
    // each answer.
    for (const char *folder : {"Monsters", "Characters", "Encounters"}) {
        QTest::addRow("%s, give up", folder) << QString::fromLatin1(folder) << FolderAnswer::GiveUp;
        QTest::addRow("%s, go on", folder) << QString::fromLatin1(folder) << FolderAnswer::GoOn;
        QTest::addRow("%s, select folder", folder)
            << QString::fromLatin1(folder) << FolderAnswer::SelectFolder;
    }
}

void TestLibraryLoad::missingFolderAsks()
{
    QFETCH(QString, folderName);
    QFETCH(FolderAnswer, answer);
    QTemporaryDir data;
    AnyLibrary library(folderName);
    FakeLoadProgress progress;
    progress.answer = answer;

    // The temporary directory is empty, so the question comes up, and its answer is handed back
    // unchanged as the result of the load.
    QCOMPARE(library.load(data.path(), &progress), answer);

    QCOMPARE(progress.label, QStringLiteral("Loading %1...").arg(library.kindText()));
    QCOMPARE(progress.titles, QStringList({"Directory not Found"}));
    QCOMPARE(progress.texts,
             QStringList({QStringLiteral("Directory <b>%1</b> not found in "
                                         "Data&nbsp;&amp;&nbsp;&lt;Co&gt;.")
                              .arg(folderName)}));
    QCOMPARE(progress.okTexts, QStringList({"Create"}));
    // Only GoOn creates the folder. It then counts 2, for "." and "..", while a folder that is
    // still missing counts 0. No step is reported in either case, since the question comes before
    // any entry is visited.
    QCOMPARE(QDir(data.path()).exists(folderName), answer == FolderAnswer::GoOn);
    QCOMPARE(progress.steps, 0);
    QCOMPARE(library.fileCount(data.path()), answer == FolderAnswer::GoOn ? 2 : 0);
}

void TestLibraryLoad::nothingLoadedAsks_data()
{
    missingFolderAsks_data();
}

// "." and ".." count as entries, both for the progress and for the count that sizes it.
void TestLibraryLoad::nothingLoadedAsks()
{
    QFETCH(QString, folderName);
    QFETCH(FolderAnswer, answer);
    QTemporaryDir data;
    // The subfolder gives the library a folder that exists but holds nothing to load. With "." and
    // ".." that makes three entries, hence 3 steps.
    QDir(data.path()).mkpath(folderName + QLatin1String("/Sub"));
    AnyLibrary library(folderName);
    FakeLoadProgress progress;
    progress.answer = answer;

    QCOMPARE(library.load(data.path(), &progress), answer);

    QCOMPARE(progress.steps, 3);
    QCOMPARE(library.fileCount(data.path()), 3);
    QCOMPARE(progress.titles, QStringList({QStringLiteral("No %1 Found").arg(folderName)}));
    QCOMPARE(progress.texts,
             QStringList({QStringLiteral("No %1 could be loaded from <b>%2</b> directory in "
                                         "Data&nbsp;&amp;&nbsp;&lt;Co&gt;.")
                              .arg(library.kindText(), folderName)}));
    QCOMPARE(progress.okTexts, QStringList({"Continue"}));
}

void TestLibraryLoad::loadsEveryEntryInNameOrder_data()
{
    addKinds();
    for (const char *folder : {"Monsters", "Characters", "Encounters"})
        QTest::newRow(folder) << QString::fromLatin1(folder);
}

void TestLibraryLoad::loadsEveryEntryInNameOrder()
{
    QFETCH(QString, folderName);
    QTemporaryDir data;
    const QString folder = QDir(data.path()).filePath(folderName);
    AnyLibrary library(folderName);
    // The names mix upper and lower case on purpose. Plain code unit order would give Adder,
    // Cinder, bog, because capitals come before small letters there.
    writeLibraryFile(folder, QStringLiteral("c.txt"), library.fileFor(QStringLiteral("Cinder")));
    writeLibraryFile(folder, QStringLiteral("B.txt"), library.fileFor(QStringLiteral("bog")));
    writeLibraryFile(folder, QStringLiteral("a.txt"), library.fileFor(QStringLiteral("Adder")));
    // Too large to be read at all: it is passed over with a warning that says why.
    writeLibraryFile(folder, QStringLiteral("d.txt"), library.fileFor(QStringLiteral("Dune")));
    QVERIFY(QFile::resize(QDir(folder).filePath(QStringLiteral("d.txt")), MaxReadFileSize + 1));
    const QRegularExpression tooLarge(QStringLiteral("d\\.txt</b> is larger than 8&nbsp;MB"));
    FakeLoadProgress progress;
    // An unexpected question would turn the result into GiveUp, so GoOn below means that the load
    // went through without one.
    progress.answer = FolderAnswer::GiveUp;

    // Has to be set before the load. It swallows one matching warning and fails the test if none
    // arrives, so the second load needs its own.
    QTest::ignoreMessage(QtWarningMsg, tooLarge);
    QCOMPARE(library.load(data.path(), &progress), FolderAnswer::GoOn);

    QCOMPARE(library.names(), QStringList({"Adder", "bog", "Cinder"}));
    QVERIFY(progress.titles.isEmpty());
    // Four files plus "." and ".." make 6: the file that is too large takes a step although it
    // gives no entry.
    QCOMPARE(progress.steps, 6);
    QCOMPARE(library.fileCount(data.path()), 6);

    // Loading again starts from an empty library.
    QTest::ignoreMessage(QtWarningMsg, tooLarge);
    // Entries kept from the first load would make six names here instead of three.
    QCOMPARE(library.load(data.path(), &progress), FolderAnswer::GoOn);
    QCOMPARE(library.names().size(), 3);
}

void TestLibraryLoad::cancelStopsLoading_data()
{
    loadsEveryEntryInNameOrder_data();
}

void TestLibraryLoad::cancelStopsLoading()
{
    QFETCH(QString, folderName);
    QTemporaryDir data;
    const QString folder = QDir(data.path()).filePath(folderName);
    AnyLibrary library(folderName);
    for (const char *name : {"Adder", "Bog", "Cinder", "Dune"})
        writeLibraryFile(folder, QString::fromLatin1(name), library.fileFor(QString::fromLatin1(name)));
    FakeLoadProgress progress;
    // Steps 1 and 2 go to "." and "..", and step 3 to Adder, so one entry is in before the load
    // stops. It stays in the library, and GiveUp comes back without a question.
    progress.cancelAfter = 3;

    QCOMPARE(library.load(data.path(), &progress), FolderAnswer::GiveUp);

    QCOMPARE(library.names(), QStringList({"Adder"}));
    QCOMPARE(progress.steps, 3);
    QVERIFY(progress.titles.isEmpty());
}

// Files that come in another order than their names, with names that only case folding orders:
// accents, letters whose folds lie apart from their capitals, and a letter past the code units
// of the letters beyond the 16-bit range. Those take two code units each; a name cannot hold
// them, but a file that gives no usable name is named after itself.
void TestLibraryLoad::monstersSortByNameIgnoringCase()
{
    // The two sigmas show what folding changes: by code unit U+03A3 comes before U+03C3, which
    // puts "igil" first, but once both fold to the small letter, b before g puts "ibyl" first.
    const QStringList names = {
        QStringLiteral("Zombie"),      QStringLiteral("\u00e4rger"),
        QStringLiteral("adder"),       QStringLiteral("\u00c9meute"),
        QStringLiteral("Bog"),         QStringLiteral("STRASSE"),
        QStringLiteral("stra\u00dfe"), QStringLiteral("\u03a3igil"),
        QStringLiteral("\u03c3ibyl"),  QStringLiteral("\ufb01re"),
        QStringLiteral("\u212aobold"), QStringLiteral("kestrel"),
        QStringLiteral("Adder Queen"), QStringLiteral("bog wight"),
    };
    // U+10400 folds to U+10428, so the first letters tie and x comes before y. Without folding,
    // the y file would come first.
    const QStringList unnamed = {QStringLiteral("\U00010428x.txt"),
                                 QStringLiteral("\U00010400y.txt")};
    QTemporaryDir data;
    const QString folder = QDir(data.path()).filePath(QStringLiteral("Monsters"));
    AnyLibrary library(QStringLiteral("Monsters"));
    // The files run from m00.txt to m13.txt in list order, starting with Zombie, so reading them
    // in file name order cannot give the sorted result.
    for (qsizetype i = 0; i < names.size(); ++i)
        writeLibraryFile(folder, QStringLiteral("m%1.txt").arg(i, 2, 10, QLatin1Char('0')),
                         library.fileFor(names.at(i)));
    for (const QString &fileName : unnamed)
        writeLibraryFile(folder, fileName, library.fileFor(QString()));
    FakeLoadProgress progress;

    QCOMPARE(library.load(data.path(), &progress), FolderAnswer::GoOn);

    QStringList sorted = names + unnamed;
    // The expected order is taken from QString::compare, so the library's own sort has to agree
    // with it. The two file names take part with their extension, as that is the whole entry name.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(library.names(), sorted);
}

// The data folder that a first start copies: every file loads, and the stored encounters name
// monsters that are there.
void TestLibraryLoad::demoDataLoads()
{
    // The macro is a string literal that joins with the path at compile time. The data is read in
    // place from the source tree, so adding or removing an entry there can break the counts below.
    const QString demo = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../demo-data");
    // One progress object serves all three loads, so its steps add up to the sum checked at the
    // end.
    FakeLoadProgress progress;
    progress.answer = FolderAnswer::GiveUp;
    Characters characters;
    Monsters monsters;
    Encounters encounters;

    QCOMPARE(characters.load(demo, demo, &progress), FolderAnswer::GoOn);
    QCOMPARE(monsters.load(demo, demo, &progress), FolderAnswer::GoOn);
    QCOMPARE(encounters.load(demo, demo, &progress), FolderAnswer::GoOn);

    QCOMPARE(characters.count(), 4);
    for (int i = 0; i < characters.count(); ++i) {
        QVERIFY2(!characters.at(i)->isInvalid(), qPrintable(characters.at(i)->fileName()));
        // Loading alone must not mark a character as modified.
        QVERIFY(!characters.at(i)->isModified());
    }
    QCOMPARE(encounters.count(), 2);
    // Declared after the library, so it is destroyed first and the global pointer is cleared
    // before the library goes away.
    const GlobalMonsters global(&monsters);
    for (int i = 0; i < encounters.count(); ++i) {
        EncounterEntry *entry = encounters.at(i);
        for (int group = 0; group < entry->groupCount(); ++group)
            QVERIFY2(monsters.findByName(entry->groupName(group)),
                     qPrintable(entry->groupName(group)));
        // The stored values are what the templates give for the usual party.
        const int storedXp = entry->xp;
        // Both values are copied before currentXp() and currentLevel() run, so the comparison is
        // with what the file gave.
        const int storedLevel = entry->level;
        QCOMPARE(entry->currentXp(), storedXp);
        QCOMPARE(entry->currentLevel(), storedLevel);
    }
    QCOMPARE(progress.steps, Characters::fileCount(demo) + Monsters::fileCount(demo)
                                 + Encounters::fileCount(demo));
}

// The class is declared in a .cpp file, so its generated moc code has to be included here, after
// the class.
QTEST_MAIN(TestLibraryLoad)
#include "tst_libraryload.moc"
