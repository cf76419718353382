/*
 * Checks how IniFile reads, changes and writes a settings file, and what it leaves alone. The
 * usual path is load(), which also sets the file name, then setValue() in memory, then save(),
 * after which the bytes are compared or a second IniFile loads them. An expected warning is
 * announced with ignoreMessage() before the call that causes it, since QTest fails the test if it
 * does not come.
 */
#include "core/inifile.h"
#include "filebytes.h"

#include "../support/nonfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void savesSectionsInFileForm();
    void awkwardValuesRoundTrip_data();
    void awkwardValuesRoundTrip();
    void loadSkipsEmptySectionsAndStopsAtBadLine();
    void missingFileLoadsEmpty();
    void setValueReportsChanges();
    void savedFileIsPrivate();
    void unwritableFileStaysUntouched();
    void linkedFileIsNotWrittenThrough();
    void whatIsNoFileLoadsEmptyAndStays_data();
    void whatIsNoFileLoadsEmptyAndStays();

private:
    QString path(const QString &name) const { return QDir(m_folder->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestIniFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestIniFile::init()
{
    // Runs before each test and each data row. The assignment destroys the previous folder, which
    // removes its files.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestIniFile::savesSectionsInFileForm()
{
    IniFile ini;
    ini.load(path("settings.ini"));
    QVERIFY(ini.setValue(QString(), "a", QStringLiteral("1")));
    QVERIFY(ini.setValue(QStringLiteral("S"), "b", QString()));
    ini.save();
    // Pairs of the unnamed section stand at the top without a header. A blank line follows each
    // header and each section's pairs, and the key with the null value is written without an
    // equals sign.
    QCOMPARE(readAll(path("settings.ini")), QByteArray("a=1\r\n\r\n[S]\r\n\r\nb\r\n\r\n"));

    IniFile loaded;
    loaded.load(path("settings.ini"));
    QCOMPARE(loaded.sections.size(), 2);
    QCOMPARE(loaded.sections.at(0).name, QString());
    QCOMPARE(loaded.value(QString(), "a"), QStringLiteral("1"));
    QCOMPARE(loaded.sections.at(1).name, QStringLiteral("S"));
    QCOMPARE(loaded.sections.at(1).pairs.size(), 1);
    // A key without a value loads as empty but not null. Null is kept for a key or section that
    // does not exist.
    const QString empty = loaded.value(QStringLiteral("S"), "b");
    QVERIFY(empty.isEmpty() && !empty.isNull());
    QVERIFY(loaded.value(QStringLiteral("S"), "c").isNull());
    QVERIFY(loaded.value(QStringLiteral("T"), "b").isNull());
}

void TestIniFile::awkwardValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("equals") << QStringLiteral("a=b==c");
    // If the backslashes were not kept apart from escapes, the \n and \r in this path would load
    // as line breaks.
    QTest::newRow("backslashes") << QStringLiteral("C:\\new\\rules\\");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird\rfourth");
    QTest::newRow("unicode") << QStringLiteral("Grüße, ✓ 漢字");
    QTest::newRow("looks like a header") << QStringLiteral("[Other]");
    QTest::newRow("comment sign") << QStringLiteral("# not a comment");
}

void TestIniFile::awkwardValuesRoundTrip()
{
    QFETCH(QString, value);

    IniFile ini;
    ini.load(path("settings.ini"));
    ini.setValue(QStringLiteral("Section ✓"), "value", value);
    // This later key, and the count of one section below, show that the value did not spill over,
    // as [Other] or a raw line break could.
    ini.setValue(QStringLiteral("Section ✓"), "after", QStringLiteral("still here"));
    ini.save();

    IniFile loaded;
    loaded.load(path("settings.ini"));
    QCOMPARE(loaded.value(QStringLiteral("Section ✓"), "value"), value);
    QCOMPARE(loaded.value(QStringLiteral("Section ✓"), "after"), QStringLiteral("still here"));
    QCOMPARE(loaded.sections.size(), 1);
}

void TestIniFile::loadSkipsEmptySectionsAndStopsAtBadLine()
{
    writeAll(path("settings.ini"), "top=0\n"
                                   "[Empty]\r\n"
                                   "[A]\r\n"
                                   "x=1\r\n"
                                   "# x=3\r\n"
                                   "\r\n"
                                   "x=2\r\n"
                                   "[A]\r\n"
                                   "y=3\r\n"
                                   "  = broken\r\n"
                                   "[B]\r\n"
                                   "z=4\r\n");
    IniFile ini;
    ini.load(path("settings.ini"));

    // The unnamed section and the two A sections remain. Empty has no pairs and is dropped, and
    // the line without a key ends the reading, so B is never reached.
    QCOMPARE(ini.sections.size(), 3);
    QCOMPARE(ini.value(QString(), "top"), QStringLiteral("0"));
    QCOMPARE(ini.sections.at(1).name, QStringLiteral("A"));
    // x=2 replaces x=1 and the commented x=3 does not count, so one pair is left.
    QCOMPARE(ini.sections.at(1).pairs.size(), 1);
    QCOMPARE(ini.value(QStringLiteral("A"), "x"), QStringLiteral("2"));
    QCOMPARE(ini.sections.at(2).name, QStringLiteral("A"));
    QCOMPARE(ini.sections.at(2).value("y"), QStringLiteral("3"));
    // A lookup by name uses the first section A, which has no y. The second one's y is reached
    // only through that section itself.
    QVERIFY(ini.value(QStringLiteral("A"), "y").isNull());
    QVERIFY(ini.value(QStringLiteral("B"), "z").isNull());
}

void TestIniFile::missingFileLoadsEmpty()
{
    IniFile ini;
    // Must be gone afterwards: load() replaces the sections even when there is no file, and still
    // keeps the name for a later save().
    ini.setValue(QStringLiteral("Old"), "k", QStringLiteral("v"));
    ini.load(path("missing.ini"));
    QCOMPARE(ini.fileName, path("missing.ini"));
    QVERIFY(ini.sections.isEmpty());
}

void TestIniFile::setValueReportsChanges()
{
    IniSection section;
    // setValue() returns true for a new key or a different value, and false when nothing changes.
    // Keys are case-sensitive, so Speed below becomes a second pair.
    QVERIFY(section.setValue("speed", QStringLiteral("6")));
    QVERIFY(!section.setValue("speed", QStringLiteral("6")));
    QVERIFY(section.setValue("speed", QStringLiteral("7")));
    QVERIFY(section.setValue("Speed", QStringLiteral("7")));
    QCOMPARE(section.pairs.size(), 2);
    QCOMPARE(section.value("speed"), QStringLiteral("7"));

    IniFile ini;
    QVERIFY(ini.setValue("language", QStringLiteral("de")));
    QVERIFY(!ini.setValue("language", QStringLiteral("de")));
    QCOMPARE(ini.sections.size(), 1);
    // Without a section name, the value is filed under a section named after the user's home
    // folder.
    QCOMPARE(ini.sections.first().name, QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    QCOMPARE(ini.value("language"), QStringLiteral("de"));
    QVERIFY(ini.value("missing").isNull());
}

void TestIniFile::savedFileIsPrivate()
{
    writeAll(path("settings.ini"), "[S]\r\nold=1\r\n");
    // Opens the file to group and others first, so that the check shows save() narrowing the
    // rights instead of carrying the old ones over.
    QVERIFY(QFile::setPermissions(path("settings.ini"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    IniFile ini;
    ini.load(path("settings.ini"));
    ini.setValue(QStringLiteral("S"), "new", QStringLiteral("2"));
    ini.save();

    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions permissions = QFile::permissions(path("settings.ini"));
    QVERIFY(permissions.testFlag(QFile::ReadOwner) && permissions.testFlag(QFile::WriteOwner));
    QVERIFY(!(permissions & others));
    QCOMPARE(readAll(path("settings.ini")), QByteArray("[S]\r\n\r\nold=1\r\nnew=2\r\n\r\n"));
}

void TestIniFile::unwritableFileStaysUntouched()
{
    IniFile neverLoaded;
    neverLoaded.setValue("k", QStringLiteral("v"));
    // No load() has set a file name, so the call only has to return.
    neverLoaded.save();

    IniFile ini;
    ini.load(path("no-such-folder/settings.ini"));
    ini.setValue("k", QStringLiteral("v"));
    ini.save();
    QVERIFY(!QFile::exists(path("no-such-folder/settings.ini")));
    // Neither the missing folder nor a temporary file has been created.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A settings file that is a link stays a link, and the file it points to stays as it was.
void TestIniFile::linkedFileIsNotWrittenThrough()
{
    writeAll(path("elsewhere.ini"), "kept");
    QVERIFY(QFile::link(path("elsewhere.ini"), path("settings.ini")));
    IniFile ini;
    ini.load(path("settings.ini"));
    ini.setValue("k", QStringLiteral("v"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not write through")));
    ini.save();
    QCOMPARE(readAll(path("elsewhere.ini")), QByteArray("kept"));
    QVERIFY(QFileInfo(path("settings.ini")).isSymLink());
}

void TestIniFile::whatIsNoFileLoadsEmptyAndStays_data()
{
    NonFiles::addRows();
}

// Standing where the settings file should be, it is neither read nor written.
void TestIniFile::whatIsNoFileLoadsEmptyAndStays()
{
    QFETCH(NonFile, kind);
    NonFiles nonFiles;
    QVERIFY(nonFiles.make(kind, path("settings.ini")));
    // Only some kinds warn on loading. Announcing a warning that never came would fail the test.
    if (NonFiles::isWarned(kind))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a file")));
    IniFile ini;
    ini.load(path("settings.ini"));
    QVERIFY(ini.sections.isEmpty());

    ini.setValue("k", QStringLiteral("v"));
    // The short pattern fits a refusal worded "does not write through" as well as "did not write
    // into".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not write")));
    ini.save();
    QVERIFY(NonFiles::standsAt(kind, path("settings.ini")));
    // The fed text must still be waiting in the pipe: reading would have taken it out, and writing
    // would have added to it.
    if (kind == NonFile::FedPipe || kind == NonFile::LinkToFedPipe)
        QCOMPARE(NonFiles::waitingIn(path("settings.ini")), NonFiles::fedText());
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
