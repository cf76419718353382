/*
 * Tests how Actions reads, changes and writes actions.txt, with a new temporary folder for each
 * test. load sets the path and reads the records; store and remove change the list and write the
 * file at once if its content is affected, while save writes on request. Lines that cannot be read
 * as an action are kept and written ahead of the records. Failures are reported to
 * Globals::mainWindow, here a recorder, and cleanup fails a test that leaves a message in it, so a
 * test that expects one must clear it.
 */
#include "core/globals.h"
#include "core/textutil.h"
#include "powers/actions.h"
#include "powers/creaturepower.h"
#include "powers/powerstep.h"

#include "../support/recordingmainwindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The action values that the file writes as when=standard and when=minor. The list puts the
// standard group before the minor one, and a record without a when line ahead of both.
constexpr int Standard = 5;
constexpr int Minor = 7;

// The header ends up in current.text, which the file holds as the header line.
CreaturePower action(const QString &name, int when, const QString &header = QString())
{
    CreaturePower power;
    power.name = name;
    power.current.action = when;
    power.current.text = header;
    return power;
}

// The names in list order, so one comparison covers both the content and the grouping.
QStringList names(Actions &actions)
{
    QStringList names;
    for (const CreaturePower *power : actions.list(false))
        names << power->name;
    return names;
}

} // namespace

class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileThenFirstStoreCreatesIt();
    void loadReadsRecordsInOrder();
    void storeWritesOnlyWhatChanged();
    void removeWritesTheRest();
    void brokenLineInTheMiddle();
    void unknownRecordKeptThroughSave();
    void withoutDataFolderNothingIsWritten();
    void writeFailureIsReported();
    void linkedFileIsNotWrittenThrough();
    void copyFromTakesEverything();

private:
    QByteArray fileText() const;
    void writeFile(const QByteArray &text) const;

    // Held by pointer so that init can replace it; the old folder is deleted from disk along with
    // its object.
    std::unique_ptr<QTemporaryDir> m_folder;
    RecordingMainWindow m_window;
};

void TestActions::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Assigning a new recorder drops the messages and texts of the previous test.
    m_window = RecordingMainWindow();
    Globals::mainWindow = &m_window;
}

void TestActions::cleanup()
{
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // the pointer set.
    Globals::mainWindow = nullptr;
    QCOMPARE(m_window.messages, QStringList());
}

QByteArray TestActions::fileText() const
{
    QFile file(m_folder->filePath(QStringLiteral("actions.txt")));
    // The marker tells a file that does not exist from one that is empty, a difference
    // removeWritesTheRest depends on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failing QVERIFY leaves just this helper, though the test is still marked as failed. The file
// is closed on return, so the text is on disk before the test loads it.
void TestActions::writeFile(const QByteArray &text) const
{
    QFile file(m_folder->filePath(QStringLiteral("actions.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestActions::missingFileThenFirstStoreCreatesIt()
{
    Actions actions;
    actions.load(m_folder->path());
    QVERIFY(actions.list(false).isEmpty());
    // A missing file is an empty list and not an error, and loading does not create it.
    QCOMPARE(fileText(), QByteArray("(missing)"));
    QCOMPARE(actions.filePath(), m_folder->path() + QDir::separator() + "actions.txt");

    CreaturePower potion = action(QStringLiteral("Potion"), Minor, QStringLiteral("Drink\nit"));
    potion.program.addStep(PowerStep::Kind::Healing, PowerProgram::List::Effect);
    // An empty old name adds a new action; a given one names the action to replace.
    actions.store(QString(), potion);
    // The line break in the header is written as a backslash and an n, which keeps the value on
    // one line; loading turns it back. Just the start is compared, as more lines may follow for
    // the step.
    QVERIFY(fileText().startsWith("\r\npower=Potion\r\nheader=Drink\\nit\r\nwhen=minor\r\n"
                                  "result=effect\r\neffect=healing\r\n"));

    Actions again;
    again.load(m_folder->path());
    QCOMPARE(names(again), QStringList{"Potion"});
    QCOMPARE(again.find(QStringLiteral("Potion"))->current.text, QStringLiteral("Drink\nit"));
    QCOMPARE(again.find(QStringLiteral("Potion"))->program.stepCount(PowerProgram::List::Effect), 1);
}

// Records may start with "action"; a second record of a name is read onto the first one; the
// list is grouped by action and ordered by name within a group.
void TestActions::loadReadsRecordsInOrder()
{
    // Mixes what the reader has to accept: a record opened by "action", bare line feeds as line
    // ends, and the name zone used twice.
    writeFile("\r\naction=zone\r\nwhen=minor\r\nheader=first\r\nresult=hit\r\neffect=bonus\r\n"
              "\r\npower=Trap\r\nwhen=standard\r\n"
              "\n\npower=Arrow\nwhen=standard\n"
              "\r\npower=zone\r\nflavor=second\r\nresult=miss\r\neffect=damage\r\n");
    Actions actions;
    actions.load(m_folder->path());
    QCOMPARE(names(actions), QStringList({"Arrow", "Trap", "zone"}));
    QCOMPARE(actions.at(1)->name, QStringLiteral("Trap"));
    // An index past the end gives null.
    QVERIFY(!actions.at(3));

    const CreaturePower *zone = actions.find(QStringLiteral("zone"));
    // The second zone record changes the fields it names and leaves the others, so the header
    // survives. Its steps replace the earlier ones as a whole: the hit list is empty and the miss
    // list has one step.
    QCOMPARE(zone->current.text, QStringLiteral("first"));
    QCOMPARE(zone->current.flavor, QStringLiteral("second"));
    QCOMPARE(zone->program.stepCount(PowerProgram::List::Hit), 0);
    QCOMPARE(zone->program.stepCount(PowerProgram::List::Miss), 1);
    // Names are matched with their case, and an empty name finds nothing.
    QVERIFY(!actions.find(QStringLiteral("Zone")));
    QVERIFY(!actions.find(QString()));

    const QList<CreaturePower *> sorted = actions.list(true);
    QCOMPARE(sorted.first()->name, QStringLiteral("Arrow"));

    actions.save();
    // Saving writes in list order, not in the order read, and opens each record with "power".
    QVERIFY(fileText().startsWith("\r\npower=Arrow\r\nwhen=standard\r\n\r\npower=Trap\r\n"));
    QVERIFY(!fileText().contains("action="));
}

void TestActions::storeWritesOnlyWhatChanged()
{
    Actions actions;
    actions.load(m_folder->path());
    actions.store(QString(), action(QStringLiteral("Arrow"), Standard));
    actions.store(QString(), action(QStringLiteral("Net"), Minor));
    // With the file gone, a later write shows by the file being there again.
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("actions.txt"))));

    CreaturePower used = *actions.find(QStringLiteral("Arrow"));
    // The usage state is not part of the file, so this change is kept in memory without a write.
    used.usageState = 1;
    actions.store(QStringLiteral("Arrow"), used);
    QCOMPARE(fileText(), QByteArray("(missing)"));
    QCOMPARE(actions.find(QStringLiteral("Arrow"))->usageState, 1);

    // Renamed and made a minor action: it leaves the standard group for the minor one.
    actions.store(QStringLiteral("Arrow"), action(QStringLiteral("Bolt"), Minor));
    QCOMPARE(names(actions), QStringList({"Bolt", "Net"}));
    QCOMPARE(fileText(), QByteArray("\r\npower=Bolt\r\nwhen=minor\r\n\r\npower=Net\r\nwhen=minor\r\n"));
}

void TestActions::removeWritesTheRest()
{
    Actions actions;
    actions.load(m_folder->path());
    actions.store(QString(), action(QStringLiteral("Net"), Minor));
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("actions.txt"))));
    // Removing a name that is not in the list writes nothing.
    actions.remove(QStringLiteral("Web"));
    QCOMPARE(fileText(), QByteArray("(missing)"));

    actions.remove(QStringLiteral("Net"));
    QVERIFY(actions.list(false).isEmpty());
    // Taking out the last action leaves an empty file, not a missing one.
    QCOMPARE(fileText(), QByteArray());
}

// A stray line inside a record ends what the record reader takes; the lines from there to the
// next record are kept, with a warning, and the records after them still load.
void TestActions::brokenLineInTheMiddle()
{
    writeFile("\r\npower=Arrow\r\nwhen=standard\r\n"
              "\r\npower=Net\r\nwhen=minor\r\n=refused line\r\nstray text\r\nflavor=sticky\r\n"
              "\r\npower=Trap\r\nheader=hidden\r\n");
    // Has to come before the load that warns. It also demands the warning: the test fails if the
    // message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stray text"));
    Actions actions;
    actions.load(m_folder->path());
    // Trap has no when line and so comes first.
    QCOMPARE(names(actions), QStringList({"Trap", "Arrow", "Net"}));
    // The flavor line follows the refused one, so it belongs to the kept text and not to Net.
    QCOMPARE(actions.find(QStringLiteral("Net"))->current.flavor, QString());
    QCOMPARE(actions.find(QStringLiteral("Trap"))->current.text, QStringLiteral("hidden"));

    actions.save();
    const QByteArray saved = fileText();
    // The kept lines move to the top of the file, where they cannot split a record. Loading and
    // saving once more must give the same bytes, or the file would change with each save.
    QVERIFY(saved.startsWith("=refused line\r\nstray text\r\nflavor=sticky\r\n\r\npower="));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stray text"));
    Actions again;
    again.load(m_folder->path());
    QCOMPARE(names(again), names(actions));
    again.save();
    QCOMPARE(fileText(), saved);
}

void TestActions::unknownRecordKeptThroughSave()
{
    writeFile("# written by a later version\r\nmonster=Goblin\r\nlevel=3\r\n"
              "\r\npower=Trap\r\nwhen=standard\r\n"
              "\r\nencounter=Ambush\r\n# its members\r\nmembers=Goblin\\nOrc\r\n"
              "\r\naction=Net\r\nwhen=minor\r\n");
    // Each unknown record gives a warning of its own, named by its first key.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("monster"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("encounter"));
    Actions actions;
    actions.load(m_folder->path());
    QCOMPARE(names(actions), QStringList({"Trap", "Net"}));

    actions.store(QString(), action(QStringLiteral("Arrow"), Standard));
    const QByteArray saved = fileText();
    // The kept records are joined without the blank line between them, and their comment lines
    // stay in place.
    QVERIFY(saved.startsWith("# written by a later version\r\nmonster=Goblin\r\nlevel=3\r\n"
                             "encounter=Ambush\r\n# its members\r\nmembers=Goblin\\nOrc\r\n"
                             "\r\npower=Arrow\r\n"));

    // The two kept records now form one block, so a single warning is expected, for its first key.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("monster"));
    Actions again;
    again.load(m_folder->path());
    QCOMPARE(names(again), QStringList({"Arrow", "Trap", "Net"}));
    again.save();
    QCOMPARE(fileText(), saved);
}

void TestActions::withoutDataFolderNothingIsWritten()
{
    const QString previous = QDir::currentPath();
    // A write to a bare "actions.txt" would land in the current folder, so that is made the
    // temporary one, where the last check would find the file.
    QVERIFY(QDir::setCurrent(m_folder->path()));
    Actions actions;
    actions.load(QString());
    actions.store(QString(), action(QStringLiteral("Net"), Minor));
    actions.remove(QStringLiteral("Net"));
    actions.store(QString(), action(QStringLiteral("Web"), Minor));
    // Restored ahead of the checks, since a failing one returns early and would leave the
    // following tests in this folder.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(actions.filePath().isEmpty());
    QCOMPARE(names(actions), QStringList{"Web"});
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void TestActions::writeFailureIsReported()
{
    // The folder does not exist, so opening the file fails. Its name holds markup characters to
    // show that the message escapes the path.
    const QString folder = m_folder->filePath(QStringLiteral("gone <b>&</b>"));
    Actions actions;
    actions.load(folder);
    QVERIFY(!actions.store(QString(), action(QStringLiteral("Net"), Minor)));
    // What the file does not hold is not shown as stored.
    QCOMPARE(names(actions), QStringList());
    const QString path = htmlPath(folder + QDir::separator() + "actions.txt");
    QCOMPARE(m_window.messages, QStringList{"Write Actions Failed"});
    QVERIFY(m_window.texts.constFirst().startsWith("Unable to open file: " + path));
    // The message was expected; left in the list, it would fail the comparison in cleanup.
    m_window.messages.clear();
}

// The message says why: the file is a link, which the program does not write through.
void TestActions::linkedFileIsNotWrittenThrough()
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("actions.txt"));
    // The target does not exist, so the link leads nowhere and a write that followed it would
    // create the file checked for below.
    QVERIFY(QFile::link(target, m_folder->filePath(QStringLiteral("actions.txt"))));
    Actions actions;
    actions.load(m_folder->path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not write through"));
    actions.store(QString(), action(QStringLiteral("Net"), Minor));
    QCOMPARE(m_window.messages, QStringList{"Write Actions Failed"});
    QVERIFY(m_window.texts.constFirst().contains("does not write through links"));
    QVERIFY(!QFile::exists(target));
    m_window.messages.clear();
}

void TestActions::copyFromTakesEverything()
{
    writeFile("lost=no\r\n\r\npower=Net\r\nwhen=minor\r\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lost"));
    Actions loaded;
    loaded.load(m_folder->path());

    Actions global;
    global.copyFrom(loaded);
    QCOMPARE(global.filePath(), loaded.filePath());
    QCOMPARE(names(global), QStringList{"Net"});
    // The copy has its own CreaturePower objects, so changing one list does not touch the other.
    QVERIFY(global.at(0) != loaded.at(0));
    // The stray line has to come along with the copy, or this save would drop it from the file.
    global.save();
    QCOMPARE(fileText(), QByteArray("lost=no\r\n\r\npower=Net\r\nwhen=minor\r\n"));
}

// Runs with a QCoreApplication, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(TestActions)
#include "tst_actions.moc"
