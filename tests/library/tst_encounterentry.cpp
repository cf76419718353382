/*
 * Exercises a single EncounterEntry without a library around it: how members are ordered and
 * grouped, how the entry becomes file text and comes back, which file name and member IDs it
 * picks, and how its flags feed shared change counts. Qt Test runs init before a test and cleanup
 * after it, so save and load work on real files in a temporary data folder that is new each time.
 * Small helpers flatten an entry into string lists, so one comparison covers order, alias and
 * hidden state together. Functions ending in _data fill a table, and the function of the same name
 * without that ending runs once per row.
 */
#include "fakeloadprogress.h"

#include "datafiles/datapaths.h"
#include "model/encounterentry.h"
#include "records/creaturedata.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The braces fill the struct by position, so the order group, ID, alias, hidden must match its
// declaration.
EncounterMember member(const QString &group, const QString &id, const QString &alias = QString(),
                       bool hidden = false)
{
    return {group, id, alias, hidden};
}

// "group id", with the alias in brackets and a "*" for hidden, one per member.
QStringList describe(const EncounterEntry &entry)
{
    QStringList members;
    for (const EncounterMember &m : entry.members) {
        QString text = m.group + QLatin1Char(' ') + m.id;
        if (!m.alias.isEmpty())
            text += QLatin1String(" [") + m.alias + QLatin1Char(']');
        if (m.hidden)
            text += QLatin1Char('*');
        members << text;
    }
    return members;
}

// Gives "name:size" per group in entry order. It goes through groupCount, groupName and groupSize
// rather than the member list, so comparing it checks that those three agree.
QStringList groupsOf(const EncounterEntry &entry)
{
    QStringList groups;
    for (int group = 0; group < entry.groupCount(); ++group)
        groups << QStringLiteral("%1:%2").arg(entry.groupName(group)).arg(entry.groupSize(group));
    return groups;
}

// Adds five members out of order, so tests that count on positions also count on addMember sorting
// them. The groups end up as Archer 0, Goblin 1 and Ogre 2.
EncounterEntry fixture()
{
    EncounterEntry entry;
    // Spelling out std::pair in the first element fixes the type of the list as pairs of char
    // pointers; the elements in bare braces convert to it.
    for (const auto &[group, id] : {std::pair{"Ogre", "1"}, {"Goblin", "3"}, {"Archer", "2"},
                                    {"Goblin", "1"}, {"Archer", "1"}})
        entry.addMember(member(QString::fromLatin1(group), QString::fromLatin1(id)));
    return entry;
}

// Returns an empty array when the file can't be opened, so a missing file shows up as a failed
// check in the caller. Without QIODevice::Text the CR LF line ends arrive unchanged.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEncounterEntry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, while init and cleanup run around each test
    // function and around each row of a data table.
    void initTestCase();
    void init();
    void cleanup();
    void emptyEntryHasNoGroups();
    void membersKeepOrderAndGroups();
    void insertPositionAnnouncesTheRow_data();
    void insertPositionAnnouncesTheRow();
    void removingAndRenaming();
    void fileTextForm();
    void savedFileReadsBack();
    void reading_data();
    void reading();
    void saveNamesTheFile_data();
    void saveNamesTheFile();
    void nextMemberId_data();
    void nextMemberId();
    void saveAndRemoveFailures();
    void flagsKeepTheCounts();

private:
    // Lives from init to cleanup. Its destructor deletes the folder with its contents, so files of
    // one row can't make a name look taken in the next.
    std::unique_ptr<QTemporaryDir> m_data;
    // Dereferences m_data, so it may be called only between init and cleanup.
    QString encountersFolder() const { return QDir(m_data->path()).filePath("Encounters"); }
};

// Test mode sends QStandardPaths to separate test locations, away from the user's own settings and
// data. It has to be on before anything asks for such a path.
void TestEncounterEntry::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEncounterEntry::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    // save does not create this folder: saveAndRemoveFailures removes it and expects save to fail.
    // Without this line the saving tests would fail too.
    QDir(m_data->path()).mkdir(QStringLiteral("Encounters"));
    setDataPath(m_data->path());
}

// The global data path is cleared before the folder goes, so it never names a deleted directory.
void TestEncounterEntry::cleanup()
{
    setDataPath(QString());
    m_data.reset();
}

// Indexes out of range are allowed. Lookups that return a pointer give null, while groupName,
// groupSize and memberAt fall back to empty or zero values.
void TestEncounterEntry::emptyEntryHasNoGroups()
{
    EncounterEntry entry;
    QCOMPARE(entry.groupCount(), 0);
    QCOMPARE(entry.groupName(0), QString());
    QCOMPARE(entry.groupSize(0), 0);
    QVERIFY(!entry.member(0, 0));
    QCOMPARE(entry.memberAt(0).id, QString());
    QVERIFY(!entry.memberAt(-1).hidden);
    // With no members there is no XP to work out, so a new entry starts up to date; addMember is
    // what raises the flag.
    QVERIFY(!entry.xpStale);
}

// Pins down which lookups heed case: groupIndex and findMember want the exact name,
// findMemberInGroup does not.
void TestEncounterEntry::membersKeepOrderAndGroups()
{
    EncounterEntry entry;
    for (const char *id : {"10", "2"})
        entry.addMember(member(QStringLiteral("Goblin"), QString::fromLatin1(id)));
    entry.addMember(member(QStringLiteral("goblin"), QStringLiteral("1")));

    // "goblin 1" was added last but comes first, so case does not keep it apart from "Goblin" when
    // sorting. 2 stands before 10, which a plain text comparison would reverse.
    QCOMPARE(describe(entry), QStringList({"goblin 1", "Goblin 2", "Goblin 10"}));
    // Groups split on exact names.
    QCOMPARE(groupsOf(entry), QStringList({"goblin:1", "Goblin:2"}));
    QVERIFY(entry.xpStale);
    QCOMPARE(entry.groupIndex(QStringLiteral("Goblin")), 1);
    QCOMPARE(entry.groupIndex(QStringLiteral("GOBLIN")), -1);
    QCOMPARE(entry.member(1, 1)->id, QStringLiteral("10"));
    QVERIFY(!entry.member(1, 2));
    QVERIFY(!entry.member(2, 0));
    // memberAt counts through all groups: "goblin" holds position 0, so position 2 is the second
    // member of "Goblin".
    QCOMPARE(entry.memberAt(2).id, QStringLiteral("10"));

    int group = 0;
    int index = 0;
    entry.findMember(member(QStringLiteral("Goblin"), QStringLiteral("10")), group, index);
    QCOMPARE(group, 1);
    QCOMPARE(index, 1);
    // "Goblin 2" exists, but the group differs in case, so both outputs are set to -1 instead of
    // keeping the 1 and 1 from the call before.
    entry.findMember(member(QStringLiteral("goblin"), QStringLiteral("2")), group, index);
    QCOMPARE(group, -1);
    QCOMPARE(index, -1);

    // Compares pointers, so the result must be the member inside the entry and not a copy of it.
    QCOMPARE(entry.findMemberInGroup(QStringLiteral("GOBLIN"), QStringLiteral("2")),
             entry.member(1, 0));
    // IDs match as text here, so "02" is not "2", although sorting treats IDs as numbers.
    QVERIFY(!entry.findMemberInGroup(QStringLiteral("Goblin"), QStringLiteral("02")));
}

// newGroup tells whether the member would open a group. For an existing group, groupIndex is where
// that group stands; for a new one it is the place it will take, moving later groups up by one.
void TestEncounterEntry::insertPositionAnnouncesTheRow_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("newGroup");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<int>("indexInGroup");

    // The fixture: Archer 1, Archer 2, Goblin 1, Goblin 3, Ogre 1.
    QTest::newRow("end of a group") << "Archer" << "3" << false << 0 << 2;
    // Goblin holds 1 and 3, so 2 goes between them at index 1 of group 1.
    QTest::newRow("inside a group") << "Goblin" << "2" << false << 1 << 1;
    QTest::newRow("front of a group") << "Ogre" << "0" << false << 2 << 0;
    // Bandit sorts between Archer (0) and Goblin (1), so it takes index 1 and Goblin would become
    // 2.
    QTest::newRow("between groups") << "Bandit" << "1" << true << 1 << 0;
    QTest::newRow("after the last group") << "Zombie" << "1" << true << 3 << 0;
    QTest::newRow("before the first group") << "Adder" << "1" << true << 0 << 0;
}

// Asks for the position first, then adds the member and looks it up. Both answers must agree,
// since a view told of the wrong row before an insertion would fall out of step with the entry.
void TestEncounterEntry::insertPositionAnnouncesTheRow()
{
    QFETCH(QString, group);
    QFETCH(QString, id);
    EncounterEntry entry = fixture();
    int groupIndex = -1;
    int indexInGroup = -1;

    QTEST(entry.memberInsertPosition(member(group, id), groupIndex, indexInGroup), "newGroup");
    QTEST(groupIndex, "groupIndex");
    QTEST(indexInGroup, "indexInGroup");

    entry.addMember(member(group, id));
    int foundGroup = -1;
    int foundIndex = -1;
    entry.findMember(member(group, id), foundGroup, foundIndex);
    QCOMPARE(foundGroup, groupIndex);
    QCOMPARE(foundIndex, indexInGroup);

    // In an empty entry each row of the table must give a new group at 0, 0. The two variables
    // still hold the earlier result, so this also shows that the call overwrites them.
    EncounterEntry empty;
    QVERIFY(empty.memberInsertPosition(member(group, id), groupIndex, indexInGroup));
    QCOMPARE(groupIndex, 0);
    QCOMPARE(indexInGroup, 0);
}

// Follows one fixture through removals and renames. The steps build on each other, so a changed
// step alters the expected indexes of those after it.
void TestEncounterEntry::removingAndRenaming()
{
    EncounterEntry entry = fixture();
    // An alias and a hidden flag are set so that the rename further down can be seen to carry them
    // along.
    entry.member(1, 0)->alias = QStringLiteral("Sneak");
    entry.member(1, 1)->hidden = true;
    // Building the fixture raised the flag. It is lowered by hand so that the checks below show
    // which calls raise it again.
    entry.xpStale = false;

    // Removal wants the exact case: "goblin" and "ogre" match nothing, so all five members stay
    // and the XP is not marked stale.
    entry.removeMember(member(QStringLiteral("goblin"), QStringLiteral("1")));
    entry.removeGroup(QStringLiteral("ogre"));
    QCOMPARE(entry.members.size(), 5);
    QVERIFY(!entry.xpStale);

    int oldGroup = 0;
    int newGroup = 0;
    // Renaming a template the entry does not use sets both indexes to -1, which replaces the zeros
    // given here.
    entry.renameTemplate(QStringLiteral("Troll"), QStringLiteral("Bugbear"), oldGroup, newGroup);
    QCOMPARE(oldGroup, -1);
    QCOMPARE(newGroup, -1);

    entry.renameTemplate(QStringLiteral("Goblin"), QStringLiteral("Archer Boss"), oldGroup,
                         newGroup);
    // "Archer Boss" sorts after "Archer" and before "Ogre", so the renamed group keeps index 1.
    QCOMPARE(oldGroup, 1);
    QCOMPARE(newGroup, 1);
    QCOMPARE(describe(entry),
             QStringList({"Archer 1", "Archer 2", "Archer Boss 1 [Sneak]", "Archer Boss 3*",
                          "Ogre 1"}));
    // A rename alone leaves the member list worth the same, so it does not mark the XP as stale.
    QVERIFY(!entry.xpStale);

    // A name equal but for case joins after the members of that name.
    entry.renameTemplate(QStringLiteral("Ogre"), QStringLiteral("archer"), oldGroup, newGroup);
    // The group leaves index 2 and lands at 1, between "Archer" and "Archer Boss", which moves up
    // to 2. It stays a group of its own because groups split on exact names.
    QCOMPARE(oldGroup, 2);
    QCOMPARE(newGroup, 1);
    QCOMPARE(groupsOf(entry), QStringList({"Archer:2", "archer:1", "Archer Boss:2"}));

    // Takes only "Archer 2"; the neighbouring group "archer" is untouched by either removal.
    entry.removeMember(member(QStringLiteral("Archer"), QStringLiteral("2")));
    entry.removeGroup(QStringLiteral("Archer Boss"));
    QCOMPARE(describe(entry), QStringList({"Archer 1", "archer 1"}));
    QCOMPARE(groupsOf(entry), QStringList({"Archer:1", "archer:1"}));
    QVERIFY(entry.xpStale);
}

// Fixes the exact bytes of the text. The argument decides whether the level and xp lines are
// written.
void TestEncounterEntry::fileTextForm()
{
    EncounterEntry entry;
    entry.name = QStringLiteral("Bridge Fight");
    entry.description = QStringLiteral("Two archers");
    entry.level = 1;
    entry.xp = 250;
    entry.addMember(member(QStringLiteral("Goblin Archer"), QStringLiteral("1"), "Archer"));
    entry.addMember(member(QStringLiteral("Goblin Archer"), QStringLiteral("2"), {}, true));

    // IDs of one group share a line, and alias and hidden lines follow it, keyed by ID and written
    // only where set: member 1 has no hidden line, member 2 no alias line. An empty adventure gets
    // no line either.
    QCOMPARE(entry.fileText(true), QByteArray("name=Bridge Fight\r\n"
                                              "description=Two archers\r\n"
                                              "level=1\r\n"
                                              "xp=250\r\n"
                                              "Goblin Archer=1,2\r\n"
                                              "alias#1=Archer\r\n"
                                              "hidden#2=true\r\n"));
    entry.adventure = QStringLiteral("Keep");
    entry.description.clear();
    // The description line is written even when empty. It has to be, because the reader takes no
    // groups from a file without one, as the first row of reading_data shows.
    QCOMPARE(entry.fileText(false), QByteArray("name=Bridge Fight\r\n"
                                               "adventure=Keep\r\n"
                                               "description=\r\n"
                                               "Goblin Archer=1,2\r\n"
                                               "alias#1=Archer\r\n"
                                               "hidden#2=true\r\n"));
}

// Writes an entry full of awkward characters and expects a second entry to read back the same
// values.
void TestEncounterEntry::savedFileReadsBack()
{
    EncounterEntry entry;
    entry.name = QStringLiteral("Back\\slash Ford");
    entry.adventure = QStringLiteral("Fen");
    // The file holds one value per line, so line breaks and backslashes inside a value must be
    // escaped to survive. "C:\mud" checks that a backslash before an ordinary letter also comes
    // back as it was.
    entry.description = QStringLiteral("Fog.\nThen rain.\r\nC:\\mud");
    entry.level = 4;
    entry.xp = 875;
    entry.addMember(member(QStringLiteral("Bog Wight"), QStringLiteral("1"), "Pale\nOne"));
    entry.addMember(member(QStringLiteral("Bog Wight"), QStringLiteral("2"), "Dim", true));
    entry.addMember(member(QStringLiteral("Cinder Hound"), QStringLiteral("1"), {}, true));
    // Names that hold the file's own separators.
    entry.addMember(member(QStringLiteral("Odd=Name"), QStringLiteral("a,b=c"), "Odd"));
    QVERIFY(entry.save());

    const QByteArray onDisk = readAll(QDir(encountersFolder()).filePath(entry.fileName));
    QVERIFY(onDisk.contains("level=4\r\nxp=875\r\n"));
    // Equal counts mean that no bare LF is in the file, so the one in the description was not
    // written raw.
    QCOMPARE(onDisk.count('\n'), onDisk.count("\r\n"));
    // savedText is the form without level and xp, so a difference in those two numbers alone does
    // not make an entry look changed.
    QCOMPARE(entry.savedText, entry.fileText(false));

    EncounterEntry read;
    QVERIFY(read.load(entry.fileName, m_data->path()));
    QCOMPARE(read.name, entry.name);
    QCOMPARE(read.adventure, entry.adventure);
    QCOMPARE(read.description, entry.description);
    QCOMPARE(read.level, 4);
    QCOMPARE(read.xp, 875);
    // The stored XP is read but still marked stale, since the templates may have changed since the
    // file was written.
    QVERIFY(read.xpStale);
    QCOMPARE(describe(read), describe(entry));
    QCOMPARE(groupsOf(read), groupsOf(entry));
    QCOMPARE(read.savedText, entry.savedText);
    // load leaves fileName empty; setting it is up to the caller. An entry saved without it would
    // choose a new file name.
    QVERIFY(read.fileName.isEmpty());
    read.updateModified();
    QVERIFY(!read.isModified);
}

// Rows are written with LF, and writeLibraryFile turns that into CR LF. Where loads is false the
// entry is also expected to have no members.
void TestEncounterEntry::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("members");

    // Groups count only after a description line, so Goblin is not taken as a group here, yet the
    // file still loads because it has a name.
    QTest::newRow("no description line")
        << QByteArray("name=A\nGoblin=1\n") << true << QStringList();
    QTest::newRow("empty ids dropped, ids trimmed")
        << QByteArray("name=A\ndescription=\nGoblin=1,,2 , 3,\n") << true
        << QStringList({"Goblin 1", "Goblin 2", "Goblin 3"});
    // level and xp stay keys even after the description line, so "level=1,2" does not become a
    // group called "level" with two members.
    QTest::newRow("group named like a key")
        << QByteArray("name=A\ndescription=\nlevel=1,2\nxp=1\n") << true << QStringList();
    QTest::newRow("hidden needs true in lower case")
        << QByteArray("name=A\ndescription=\nGoblin=1,2\nhidden#1=TRUE\nhidden#2=true\n") << true
        << QStringList({"Goblin 1", "Goblin 2*"});
    // alias# and hidden# lines apply to the group line last read: "Left" goes to Archer 1 and
    // hidden#1 to Goblin 1. alias#9 names no member and is dropped.
    QTest::newRow("aliases follow their group")
        << QByteArray("name=A\ndescription=\nArcher=1\nalias#1=Left\nGoblin=1\nhidden#1=true\n"
                      "alias#9=Nobody\n")
        << true << QStringList({"Archer 1 [Left]", "Goblin 1*"});
    // A line without a key ends reading but is no failure: what came before is kept and Ogre is
    // never reached.
    QTest::newRow("line starting with = ends reading")
        << QByteArray("name=A\ndescription=\nGoblin=1\n=oops\nOgre=1\n") << true
        << QStringList({"Goblin 1"});
    QTest::newRow("comments and blank lines")
        << QByteArray("# stored\n\n  name = A \ndescription=\n#Ogre=1\nGoblin=1\n") << true
        << QStringList({"Goblin 1"});
    // In the file this is Back, two backslashes, then =1. The pair stands for one backslash, so
    // the = is not escaped and still separates the name from the IDs.
    QTest::newRow("escaped backslash before =")
        << QByteArray("name=A\ndescription=\nBack\\\\=1\n") << true << QStringList({"Back\\ 1"});
    QTest::newRow("no name") << QByteArray("description=x\n") << false << QStringList();
    // Reading stops at the empty name, so the later "name=B" can't rescue the file and load
    // returns false.
    QTest::newRow("empty name stops reading")
        << QByteArray("name=\nname=B\ndescription=\n") << false << QStringList();
}

void TestEncounterEntry::reading()
{
    QFETCH(QByteArray, text);
    writeLibraryFile(encountersFolder(), QStringLiteral("read.txt"), text);
    EncounterEntry entry;

    QTEST(entry.load(QStringLiteral("read.txt"), m_data->path()), "loads");
    QTEST(describe(entry), "members");
}

// File names come from the entry's name: lower case, blanks as hyphens, punctuation dropped. A
// name already in use gets _1, then _2. Items in existing that start with "link:" become links
// instead of files.
void TestEncounterEntry::saveNamesTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain") << "Bridge Fight" << QStringList() << "bridge-fight.txt";
    QTest::newRow("taken") << "Bridge Fight" << QStringList({"bridge-fight.txt"})
                           << "bridge-fight_1.txt";
    QTest::newRow("taken twice") << "Bridge Fight"
                                 << QStringList({"bridge-fight.txt", "bridge-fight_1.txt"})
                                 << "bridge-fight_2.txt";
    // Dots and slashes are dropped, so a name that looks like a path can't lead out of the
    // Encounters folder.
    QTest::newRow("path") << "../../etc/passwd" << QStringList() << "etcpasswd.txt";
    QTest::newRow("separators") << "a/b\\c:d" << QStringList() << "abcd.txt";
    // Nothing usable is left of this name, so "encounter" stands in, and it is numbered like
    // others when taken.
    QTest::newRow("punctuation only") << "?!." << QStringList() << "encounter.txt";
    QTest::newRow("punctuation, taken") << "..." << QStringList({"encounter.txt"})
                                        << "encounter_1.txt";
    QTest::newRow("letters of any script") << QString::fromUtf8("Élan Vital 2") << QStringList()
                                           << QString::fromUtf8("élan-vital-2.txt");
    // QFile::exists says false for a link whose target is missing, so a check by that alone would
    // take the name for free.
    QTest::newRow("dangling link of that name")
        << "Bridge Fight" << QStringList({"link:bridge-fight.txt"}) << "bridge-fight_1.txt";
    QTest::newRow("control character") << "Bridge\tFight" << QStringList()
                                       << "bridge-fight.txt";
    // The name is cut to 64 characters, not counting the extension.
    QTest::newRow("long") << QString(100, u'x') << QStringList()
                          << QString(64, u'x') + QLatin1String(".txt");
}

void TestEncounterEntry::saveNamesTheFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, fileName);
    for (const QString &taken : existing) {
        // The target does not exist, so the link dangles. mid(5) drops the five characters of
        // "link:".
        if (taken.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(QStringLiteral("/nowhere/else.txt"),
                                QDir(encountersFolder()).filePath(taken.mid(5))));
        else
            writeLibraryFile(encountersFolder(), taken, "name=Taken\n");
    }
    EncounterEntry entry;
    entry.name = name;

    QVERIFY(entry.save());

    QCOMPARE(entry.fileName, fileName);
    // QDir::System is needed to list links with a missing target. One file more than before means
    // that save made a new file and replaced none.
    QCOMPARE(QDir(encountersFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             existing.size() + 1);
    // Nothing may appear beside the Encounters folder, such as a file left over from saving or one
    // placed by a path in the name.
    QCOMPARE(QDir(m_data->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"Encounters"}));
    EncounterEntry read;
    QVERIFY(read.load(fileName, m_data->path()));
    // The name is read from the file's text, not derived from the file name, so characters dropped
    // from the latter are not lost.
    QCOMPARE(read.name, name);

    // A stored entry keeps its file.
    entry.name = QStringLiteral("Renamed");
    QVERIFY(entry.save());
    QCOMPARE(entry.fileName, fileName);
}

// chosen is the scheme asked for and scheme the one expected back. They differ where IDs already
// in use, or the template's own prefix, decide instead.
void TestEncounterEntry::nextMemberId_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("idPrefix");
    QTest::addColumn<IdScheme>("chosen");
    QTest::addColumn<bool>("perEncounter");
    QTest::addColumn<QString>("id");
    QTest::addColumn<IdScheme>("scheme");

    const IdScheme numbers = IdScheme::Numbers;
    const IdScheme letters = IdScheme::Letters;
    const IdScheme prefixed = IdScheme::Prefixed;
    const QString none;
    QTest::newRow("numbers, first") << QStringList() << "Goblin" << none << numbers << false
                                    << "1" << numbers;
    QTest::newRow("numbers, next") << QStringList{"Goblin:1"} << "Goblin" << none << numbers
                                   << false << "2" << numbers;
    // The highest number counts, not how many there are: 1 and 3 give 4, and 2 stays unused.
    QTest::newRow("numbers go on after the highest")
        << QStringList{"Goblin:1", "Goblin:3"} << "Goblin" << none << numbers << false << "4"
        << numbers;
    QTest::newRow("numbers, a gap is not filled")
        << QStringList{"Goblin:3", "Goblin:1"} << "Goblin" << none << numbers << false << "4"
        << numbers;
    QTest::newRow("numbers per group")
        << QStringList{"Goblin:1", "Goblin:2"} << "Orc" << none << numbers << false << "1"
        << numbers;
    // With perEncounter set, the IDs of all templates count: the Goblins hold 1 and 2, so the
    // first Orc gets 3.
    QTest::newRow("numbers per encounter")
        << QStringList{"Goblin:1", "Goblin:2"} << "Orc" << none << numbers << true << "3"
        << numbers;
    QTest::newRow("letters, first") << QStringList() << "Goblin" << none << letters << false
                                    << "A" << letters;
    QTest::newRow("letters, next") << QStringList{"Goblin:A"} << "Goblin" << none << letters
                                   << false << "B" << letters;
    // Single characters run from A to Z, then a to z, then on to the digits from 0. Only Z is in
    // use here, so "a" does not clash with a capital.
    QTest::newRow("small letters after Z") << QStringList{"Goblin:Z"} << "Goblin" << none
                                           << letters << false << "a" << letters;
    QTest::newRow("digits after z") << QStringList{"Goblin:z"} << "Goblin" << none << letters
                                    << false << "0" << letters;
    QTest::newRow("after 0 go on") << QStringList{"Goblin:z", "Goblin:0"} << "Goblin" << none
                                   << letters << false << "1" << letters;
    QTest::newRow("letters per encounter")
        << QStringList{"Orc:A", "Orc:B"} << "Goblin" << none << letters << true << "C"
        << letters;
    // The group already uses letters, so B is followed by C and the scheme is reported as Letters
    // although Numbers was asked for.
    QTest::newRow("letters followed when numbers chosen")
        << QStringList{"Goblin:B"} << "Goblin" << none << numbers << false << "C" << letters;
    QTest::newRow("prefix, second word") << QStringList() << "Goblin Archer" << none << prefixed
                                         << false << "A1" << prefixed;
    QTest::newRow("prefix, next") << QStringList{"Goblin Archer:A1"} << "Goblin Archer" << none
                                  << prefixed << false << "A2" << prefixed;
    // The A of "Archer" already belongs to Goblin Archer, so Orc Archer falls back to its
    // initials, OA.
    QTest::newRow("prefix taken, initials")
        << QStringList{"Goblin Archer:A1", "Goblin Archer:A2"} << "Orc Archer" << none
        << prefixed << false << "OA1" << prefixed;
    // Both A and OA are in use by other templates, so the search moves on to the next free letter,
    // B.
    QTest::newRow("initials taken, next letters")
        << QStringList{"Goblin Archer:A1", "Other Archer:OA1"} << "Orc Archer" << none
        << prefixed << false << "B1" << prefixed;
    QTest::newRow("prefix, one word") << QStringList() << "goblin" << none << prefixed << false
                                      << "G1" << prefixed;
    // The two blanks enclose an empty second word. It yields no letter, so the ID is a bare
    // number, still under the Prefixed scheme.
    QTest::newRow("prefix, empty word gives no letter")
        << QStringList() << "Goblin  Archer" << none << prefixed << false << "1" << prefixed;
    // An ID without digits counts as the first of its kind, so the next one is 2 and not 1.
    QTest::newRow("prefix after an ID without digits")
        << QStringList{"Ogre:Boss"} << "Ogre" << none << prefixed << false << "Boss2"
        << prefixed;
    // A prefix from the template outranks the chosen scheme. The first member gets it bare,
    // without a 1.
    QTest::newRow("template's own prefix") << QStringList() << "Ogre" << "Boss" << numbers
                                           << false << "Boss" << prefixed;
    QTest::newRow("template's own prefix, next")
        << QStringList{"Ogre:Boss"} << "Ogre" << "Boss" << prefixed << false << "Boss2"
        << prefixed;
    // Only the digits at the end are counted up: A1B1 splits into the stem A1B and the number 1,
    // giving A1B2.
    QTest::newRow("digits inside the stem") << QStringList{"Imp:A1B1"} << "Imp" << none
                                            << numbers << false << "A1B2" << prefixed;
    // The fight finds a monster by its template name and ID ignoring case.
    QStringList capitals;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        capitals << QStringLiteral("Goblin:%1").arg(QLatin1Char(letter));
    // With all capitals in use, a to z would equal one of them when case is ignored, so the next
    // free ID is 0.
    QTest::newRow("small letters taken by capitals")
        << capitals << "Goblin" << none << letters << false << "0" << letters;
    QTest::newRow("numbers of a template in another case")
        << QStringList{"goblin:1"} << "Goblin" << none << numbers << false << "2" << numbers;
    // 99999999999 does not fit a 32-bit int. It is passed over, and the count goes on from 1.
    QTest::newRow("number too large to go on from")
        << QStringList{"Imp:99999999999", "Imp:1"} << "Imp" << none << numbers << false << "2"
        << numbers;
}

// Members are written "template:ID".
void TestEncounterEntry::nextMemberId()
{
    QFETCH(QStringList, members);
    QFETCH(QString, templateName);
    QFETCH(QString, idPrefix);
    QFETCH(IdScheme, chosen);
    QFETCH(bool, perEncounter);
    EncounterEntry entry;
    for (const QString &m : members)
        entry.addMember(member(m.section(QLatin1Char(':'), 0, 0), m.section(QLatin1Char(':'), 1)));
    const QStringList before = describe(entry);

    // An in-out argument: it goes in as the chosen scheme and comes back as the one used, so the
    // row's own value stays untouched.
    IdScheme scheme = chosen;
    QTEST(entry.nextMemberId(templateName, idPrefix, scheme, perEncounter), "id");
    QTEST(scheme, "scheme");
    // nextMemberId only proposes an ID; adding the member is left to the caller.
    QCOMPARE(describe(entry), before);
}

// The order matters: the first save gives the entry its file name, and the later steps rely on it
// to find that file's place.
void TestEncounterEntry::saveAndRemoveFailures()
{
    EncounterEntry entry;
    entry.name = QStringLiteral("Ford");
    // Nothing saved yet, so nothing to remove.
    QVERIFY(entry.removeFile());
    QVERIFY(entry.save());
    QVERIFY(entry.removeFile());
    QVERIFY(!QFile::exists(QDir(encountersFolder()).filePath(entry.fileName)));
    // Removed behind the program's back: still nothing in the way of deleting the entry.
    QVERIFY(entry.removeFile());
    QVERIFY(!entry.load(entry.fileName, m_data->path()));

    QDir(encountersFolder()).removeRecursively();
    // The successful save filled this. Cleared, it shows that a failed save does not record its
    // text as saved, which would hide unsaved changes.
    entry.savedText.clear();
    QVERIFY(!entry.save());
    QVERIFY(entry.savedText.isEmpty());

    // A link in the file's place is not written through.
    QTemporaryDir elsewhere;
    QVERIFY(QDir().mkpath(encountersFolder()));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("ford.txt")),
                        QDir(encountersFolder()).filePath(entry.fileName)));
    // Must come before the call that warns. Qt Test also fails the test if the announced message
    // never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not write through")));
    QVERIFY(!entry.save());
    // The link's target did not exist before, so its absence shows that nothing was written
    // through the link.
    QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("ford.txt"))));
}

void TestEncounterEntry::flagsKeepTheCounts()
{
    // Declared before the entry, and so destroyed after it, because the entry keeps a pointer to
    // these counts.
    ChangeCounts counts;
    EncounterEntry entry;
    entry.changeCounts = &counts;
    entry.setNew(true);
    // Setting a flag that is already set must not count twice, or the later setNew(false) would
    // leave the count at 1.
    entry.setNew(true);
    QCOMPARE(counts.newCount, 1);
    entry.setNew(false);
    QCOMPARE(counts.newCount, 0);
    entry.setDeleted(true);
    QCOMPARE(counts.deletedCount, 1);

    entry.name = QStringLiteral("Ford");
    // Makes the present state the saved one. Level and XP are not part of this text, so the
    // changes to them below do not count as a modification.
    entry.savedText = entry.fileText(false);
    entry.level = 7;
    entry.xp = 9000;
    entry.updateModified();
    QVERIFY(!entry.isModified);
    entry.addMember(member(QStringLiteral("Bog Wight"), QStringLiteral("1")));
    entry.updateModified();
    QVERIFY(entry.isModified);
    QCOMPARE(counts.modifiedCount, 1);
    // Without the group the text equals savedText again, so updateModified takes the flag back and
    // lowers the count.
    entry.removeGroup(QStringLiteral("Bog Wight"));
    entry.updateModified();
    QCOMPARE(counts.modifiedCount, 0);

    // A new entry counts as new, never as modified.
    entry.setNew(true);
    entry.description = QStringLiteral("changed");
    entry.updateModified();
    QVERIFY(!entry.isModified);
}

// Q_OBJECT is used in a source file here, so the moc file has to be included after the class.
QTEST_MAIN(TestEncounterEntry)
#include "tst_encounterentry.moc"
