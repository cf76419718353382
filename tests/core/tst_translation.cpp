#include "core/readlimit.h"
#include "core/translation.h"

#include "../support/nonfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two names that pass the check. Their last field has to match the rest of the name, so changing a
// letter or the date alone makes them invalid.
const QString German = QStringLiteral("DE-2012-20130415-6801.ts");
const QString French = QStringLiteral("FR-2012-20130415-6829.ts");

// QVERIFY returns from this helper alone: a failed open marks the test as failed, but the caller
// runs on. The content is on disk on return, because QFile closes when it goes out of scope.
void writeFile(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so comparing the result with real content also
// proves that the file is there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorting by name gives a fixed order, so whole lists can be compared; a file too many fails a
// test as surely as one too few.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The German translation that ships with the program.
QString shippedSource()
{
    // Found by pattern, so the tests do not depend on the date in the shipped file's name.
    const QStringList names = QDir(QStringLiteral(SKM_TRANSLATIONS_DIR))
                                  .entryList({QStringLiteral("DE-*.ts")}, QDir::Files);
    return names.isEmpty() ? QString()
                           : QStringLiteral(SKM_TRANSLATIONS_DIR "/") + names.first();
}

// Shows which translation is in force: without a translator Qt returns the source text "Cancel",
// with the German one "Abbrechen".
QString translatedCancel()
{
    return QCoreApplication::translate("DialogButtonBox", "Cancel");
}

// A path with no program behind it. A test that succeeds with it proves that no compiler was
// needed.
const QString MissingCompiler = QStringLiteral("/nonexistent/lrelease");

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void checkFileName_data();
    void checkFileName();
    void restoresLeftOverBackup_data();
    void restoresLeftOverBackup();
    void revertRemovesOnlyLanguageFiles();
    void refusedImportChangesNothing_data();
    void refusedImportChangesNothing();
    void importRefusesWhatIsNoFile_data();
    void importRefusesWhatIsNoFile();
    void installRefusesWhatIsNoFile_data();
    void installRefusesWhatIsNoFile();
    void compilesOnceAndInstalls();
    void compilesNothingThroughALink();
    void failedImportKeepsFormerTranslation();
    void folderOfTheUsersChoice_data();
    void folderOfTheUsersChoice();
};

void TestTranslation::checkFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("errorPart");

    // Each refused row fills %1 with the name as the message should show it.
    const QString invalid = QStringLiteral("Invalid language file name: '%1'. Please only use "
                                           "files downloaded from skelmarch.example.org");
    QTest::newRow("German") << German << true << "German (DE)" << QDate(2013, 4, 15) << "";
    // Just the part after the last slash is checked, so a full path from a file dialog works.
    QTest::newRow("path before the name")
        << "/home/gm/Downloads/" + German << true << "German (DE)" << QDate(2013, 4, 15) << "";
    QTest::newRow("unknown code shown as letters")
        << "XX-2012-20130415-6859.ts" << true << "XX" << QDate(2013, 4, 15) << "";
    // Month 13 and day 45 do not exist, which leaves the date null, yet the name is accepted
    // because its last field matches. Callers must cope with a null date after success.
    QTest::newRow("impossible date not refused")
        << "DE-2012-20131345-6845.ts" << true << "German (DE)" << QDate() << "";

    QTest::newRow("lower-case code")
        << "de-2012-20130415-6897.ts" << false << "" << QDate()
        << invalid.arg("de-2012-20130415-6897.ts");
    // Every field has a fixed shape: one digit less in the date, a capital extension, a further
    // field or a second ".ts" is enough for a refusal.
    QTest::newRow("seven-digit date") << "DE-2012-2013041-5953.ts" << false << "" << QDate()
                                      << invalid.arg("DE-2012-2013041-5953.ts");
    QTest::newRow("capital extension") << "DE-2012-20130415-6801.TS" << false << "" << QDate()
                                       << invalid.arg("DE-2012-20130415-6801.TS");
    QTest::newRow("fifth field") << "DE-2012-20130415-6801-1.ts" << false << "" << QDate()
                                 << invalid.arg("DE-2012-20130415-6801-1.ts");
    QTest::newRow("doubled extension") << German + ".ts" << false << "" << QDate()
                                       << invalid.arg(German + ".ts");
    // The last field depends on the date: moving it by one day while keeping 6801 is refused.
    QTest::newRow("changed date, old check value")
        << "DE-2012-20130416-6801.ts" << false << "" << QDate()
        << invalid.arg("DE-2012-20130416-6801.ts");
    // The order of the letters matters as well: the same two letters swapped no longer match the
    // check value.
    QTest::newRow("swapped letters, old check value")
        << "ED-2012-20130415-6801.ts" << false << "" << QDate()
        << invalid.arg("ED-2012-20130415-6801.ts");
    // The name goes into a message shown as HTML, so its angle brackets must come out as entities.
    // The folder in front of it is left out.
    QTest::newRow("name is escaped") << "/tmp/<b>x.ts" << false << "" << QDate()
                                     << invalid.arg("&lt;b&gt;x.ts");
    // Another version gets a message of its own, naming the version found and the one expected,
    // instead of the general one about invalid names.
    QTest::newRow("other version")
        << "DE-2011-20130415-6794.ts" << false << "" << QDate()
        << "Incorrect translation version (2011). Download the latest translation for Skelmarch "
           "version 2.0.12 (2012).";
}

void TestTranslation::checkFileName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, valid);
    QFETCH(QString, language);
    QFETCH(QDate, date);
    QFETCH(QString, errorPart);

    // Language and date start empty, and the refused rows expect them to be empty afterwards.
    QString gotLanguage;
    QDate gotDate;
    QString error;
    QCOMPARE(Translation::checkFileName(fileName, gotLanguage, gotDate, error), valid);
    QCOMPARE(gotLanguage, language);
    QCOMPARE(gotDate, date);
    if (valid)
        QVERIFY(error.isEmpty());
    else
        QVERIFY2(error.startsWith(errorPart), qPrintable(error));
}

void TestTranslation::restoresLeftOverBackup_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QString>("restored");

    // The former file must win whether its name sorts before or after the current one, so picking
    // the first or last name in the folder would fail one of these rows.
    QTest::newRow("backup sorts after") << German << "FR-2012-20130415-6829_old.ts" << French;
    QTest::newRow("backup sorts before") << French << "DE-2012-20130415-6801_old.ts" << German;
    // Here the backup goes back to the very name that the newer file holds, so that file has to
    // give way first.
    QTest::newRow("same name") << German << "DE-2012-20130415-6801_old.ts" << German;
}

void TestTranslation::restoresLeftOverBackup()
{
    QFETCH(QString, current);
    QFETCH(QString, backup);
    QFETCH(QString, restored);

    QTemporaryDir folder;
    // The folder looks as if an import had stopped halfway: the new file is in place and the
    // former one still carries "_old".
    writeFile(folder.filePath(current), "new");
    writeFile(folder.filePath(backup), "former");
    // The compiled file must go too, since it may belong to the replaced translation; without it
    // the restored file has to be compiled again.
    writeFile(folder.filePath("translation.qm"));
    // These two end like a language file and its backup, but their names break the rule, so they
    // must survive.
    writeFile(folder.filePath("notes.ts"));
    writeFile(folder.filePath("notes_old.ts"));

    Translation translation(folder.path(), MissingCompiler);
    QString name;
    QString error;
    QVERIFY2(translation.restoreCurrent(name, error), qPrintable(error));
    QCOMPARE(name, restored);
    // The content tells the two files apart, which matters in the row where both have the same
    // name.
    QCOMPARE(readFile(folder.filePath(restored)), QByteArray("former"));
    QCOMPARE(filesIn(folder.path()), QStringList({restored, "notes.ts", "notes_old.ts"}));

    // A second call finds no backup: it changes nothing and still reports the current file.
    QVERIFY(translation.restoreCurrent(name, error));
    QCOMPARE(name, restored);
    QCOMPARE(filesIn(folder.path()).size(), 3);
}

void TestTranslation::revertRemovesOnlyLanguageFiles()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(German));
    writeFile(folder.filePath("translation.qm"));
    writeFile(folder.filePath("readme.txt"));

    Translation translation(folder.path(), MissingCompiler);
    QString error;
    QVERIFY2(translation.revertToDefault(error), qPrintable(error));
    QCOMPARE(filesIn(folder.path()), QStringList("readme.txt"));
    // Reverting with nothing left to remove counts as success.
    QVERIFY2(translation.revertToDefault(error), qPrintable(error));
}

void TestTranslation::refusedImportChangesNothing_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<bool>("withCompiler");
    // A size of -1 means that no source file is made at all.
    QTest::addColumn<qint64>("sourceSize");
    QTest::addColumn<QString>("errorPart");

    // All rows but one pass a usable compiler path, so their refusal cannot come from a compiler
    // that is not found.
    QTest::newRow("name breaking the rule") << "evil.ts" << true << qint64(1)
                                            << "Invalid language file name: 'evil.ts'";
    QTest::newRow("no compiler") << French << false << qint64(1)
                                 << "Executable is missing: " + MissingCompiler;
    QTest::newRow("unreadable source") << French << true << qint64(-1) << "Unable to copy file: ";
    // One byte over the reading limit, to show that the size is checked before the file is taken
    // over.
    QTest::newRow("source too large")
        << French << true << MaxReadFileSize + 1 << "The file <b>";
}

void TestTranslation::refusedImportChangesNothing()
{
    QFETCH(QString, sourceName);
    QFETCH(bool, withCompiler);
    QFETCH(qint64, sourceSize);
    QFETCH(QString, errorPart);

    QTemporaryDir folder;
    QTemporaryDir downloads;
    writeFile(folder.filePath(German), "installed");
    writeFile(folder.filePath("translation.qm"), "compiled");
    if (sourceSize >= 0) {
        writeFile(downloads.filePath(sourceName));
        // Resizing brings the file to the size under test without having to build its content in
        // memory.
        QVERIFY(QFile::resize(downloads.filePath(sourceName), sourceSize));
    }

    // The test program itself stands in for a compiler that must not be reached.
    Translation translation(folder.path(), withCompiler ? QCoreApplication::applicationFilePath()
                                                        : MissingCompiler);
    QString error;
    QVERIFY(!translation.importFile(downloads.filePath(sourceName), error));
    QVERIFY2(error.startsWith(errorPart), qPrintable(error));
    // No backup, copy or half-made file may remain, and the two files from before must keep their
    // content.
    QCOMPARE(filesIn(folder.path()), QStringList({German, "translation.qm"}));
    QCOMPARE(readFile(folder.filePath(German)), QByteArray("installed"));
    QCOMPARE(readFile(folder.filePath("translation.qm")), QByteArray("compiled"));
}

void TestTranslation::importRefusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// Chosen as the language file to import, it is refused at once, and the translation in force
// stays.
void TestTranslation::importRefusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    QTemporaryDir folder;
    QTemporaryDir downloads;
    NonFiles nonFiles;
    writeFile(folder.filePath(German), "installed");
    writeFile(folder.filePath("translation.qm"), "compiled");
    const QString source = downloads.filePath(French);
    QVERIFY(nonFiles.make(kind, source));
    // The message is expected for the warned kinds alone, because an expected message that does
    // not arrive fails the test.
    if (NonFiles::isWarned(kind))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a file")));

    // The test program itself stands in for a compiler that must not be reached.
    Translation translation(folder.path(), QCoreApplication::applicationFilePath());
    QString error;
    QVERIFY(!translation.importFile(source, error));
    // To the user this is the same failure as a source that cannot be read.
    QVERIFY2(error.startsWith(QStringLiteral("Unable to copy file: ")), qPrintable(error));
    QCOMPARE(filesIn(folder.path()), QStringList({German, "translation.qm"}));
    QCOMPARE(readFile(folder.filePath(German)), QByteArray("installed"));
    QVERIFY(NonFiles::standsAt(kind, source));
}

void TestTranslation::installRefusesWhatIsNoFile_data()
{
    QTest::addColumn<NonFile>("kind");
    QTest::addColumn<bool>("compiled");
    // Each kind is tried in both places, once as the language file and once as its compiled form.
    for (const NonFile kind : NonFiles::kinds()) {
        QTest::addRow("%s as the language file", NonFiles::name(kind)) << kind << false;
        QTest::addRow("%s as the compiled file", NonFiles::name(kind)) << kind << true;
    }
}

// At start-up, standing where the language file or its compiled form should be, it is passed
// over at once: neither given to the compiler nor read. A pipe or a socket standing there, and a
// folder, are no language file at all.
void TestTranslation::installRefusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    QFETCH(bool, compiled);
    QTemporaryDir folder;
    NonFiles nonFiles;
    const QString path = folder.filePath(compiled ? QStringLiteral("translation.qm") : German);
    // With a proper language file present, the object standing at "translation.qm" is the only
    // thing that can make the installation fail.
    if (compiled)
        writeFile(folder.filePath(German), "installed");
    QVERIFY(nonFiles.make(kind, path));
    // The folder's listing of files shows only the links to what is not a folder.
    const bool isLanguageFile = compiled || (NonFiles::isListed(kind) && NonFiles::isWarned(kind));
    if (compiled && NonFiles::isWarned(kind))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a file")));

    // The test program itself stands in for a compiler that must not be reached.
    Translation translation(folder.path(), QCoreApplication::applicationFilePath());
    QString error;
    // Without a language file there is nothing to install, and that counts as success. A failure
    // is expected just when one is found and cannot be used.
    QCOMPARE(translation.installTranslator(error), !isLanguageFile);
    const QString expected = !isLanguageFile ? QString()
                             : compiled      ? QStringLiteral("Unable to load translation file: ")
                                             : QStringLiteral("<b>%1</b> is not a file").arg(path);
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    QVERIFY(NonFiles::standsAt(kind, path));
    // Whatever the result, no translator may be in force afterwards.
    QCOMPARE(translatedCancel(), QStringLiteral("Cancel"));
}

void TestTranslation::compilesOnceAndInstalls()
{
    const QString compiler = Translation::findCompiler();
    if (compiler.isEmpty())
        QSKIP("lrelease is not installed");
    const QString source = shippedSource();
    QVERIFY(!source.isEmpty());
    QString language;
    QDate date;
    QString error;
    // The shipped file has to pass the same name check as a downloaded one.
    QVERIFY2(Translation::checkFileName(source, language, date, error), qPrintable(error));
    QCOMPARE(language, QStringLiteral("German (DE)"));

    QTemporaryDir folder;
    // Works on a copy, because the compiled file is written beside the language file and must not
    // end up among the sources.
    QVERIFY(QFile::copy(source, folder.filePath(QFileInfo(source).fileName())));
    {
        // The braces end the object's life before the next check: its destructor has to take the
        // translator out of the application. A translator listed twice would leave one behind, and
        // "Abbrechen" would still show.
        Translation translation(folder.path(), compiler);
        QVERIFY2(translation.installTranslator(error), qPrintable(error));
        QVERIFY(QFile::exists(folder.filePath("translation.qm")));
        QCOMPARE(translatedCancel(), QStringLiteral("Abbrechen"));
        // Installing again must not list the translator twice.
        QVERIFY(translation.installTranslator(error));
    }
    QCOMPARE(translatedCancel(), QStringLiteral("Cancel"));

    // The next start finds the compiled file and needs no compiler.
    Translation nextStart(folder.path(), MissingCompiler);
    nextStart.load();
    QCOMPARE(translatedCancel(), QStringLiteral("Abbrechen"));
}

// A link where the compiled file goes, pointing where nothing is yet, makes it look missing: the
// compiler must not be run to write wherever the link points.
void TestTranslation::compilesNothingThroughALink()
{
    const QString compiler = Translation::findCompiler();
    if (compiler.isEmpty())
        QSKIP("lrelease is not installed");
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    // Takes the name German whatever the shipped file is called; the rule concerns the name, not
    // the content.
    QVERIFY(QFile::copy(shippedSource(), folder.filePath(German)));
    const QString target = elsewhere.filePath("planted.qm");
    // The target does not exist, so a plain test for existence, which follows links, would say
    // that no compiled file is there.
    QVERIFY(QFile::link(target, folder.filePath("translation.qm")));

    Translation translation(folder.path(), compiler);
    QString error;
    QVERIFY(!translation.installTranslator(error));
    QVERIFY2(error.contains("does not write through links"), qPrintable(error));
    // Neither side may change: nothing is created at the target, and the link is not replaced by a
    // file.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(folder.filePath("translation.qm")).isSymLink());
    QCOMPARE(translatedCancel(), QStringLiteral("Cancel"));
}

void TestTranslation::failedImportKeepsFormerTranslation()
{
    const QString compiler = Translation::findCompiler();
    if (compiler.isEmpty())
        QSKIP("lrelease is not installed");
    QTemporaryDir folder;
    QTemporaryDir downloads;
    const QString shipped = shippedSource();
    const QString shippedName = QFileInfo(shipped).fileName();
    const QString broken = downloads.filePath(French);
    // XML that breaks off in the middle, under a valid name. It passes the name check and is
    // copied, so the failure comes from the compiler, after the former file has been set aside.
    writeFile(broken, "<?xml version=\"1.0\"?>\n<TS version=\"2.1\"><context><name>X");
    const QString redated = downloads.filePath(German);
    // The shipped content under a name of the test's own, so that a second import can be
    // recognised by its file name.
    QVERIFY(QFile::copy(shipped, redated));

    Translation translation(folder.path(), compiler);
    QString error;
    // This first import puts the German translation in force, which the failed import below must
    // leave untouched.
    QVERIFY2(translation.importFile(shipped, error), qPrintable(error));
    QCOMPARE(filesIn(folder.path()), QStringList({shippedName, "translation.qm"}));
    QCOMPARE(translatedCancel(), QStringLiteral("Abbrechen"));

    QVERIFY(!translation.importFile(broken, error));
    // The message comes from the translation in force, which is still the German one.
    QCOMPARE(error, QCoreApplication::translate("Translation", "Unable to create file: %1")
                        .arg(folder.filePath("translation.qm")));
    // The broken file is gone, the former one has its own name back and a compiled file is
    // present, so the next start would find a complete pair.
    QCOMPARE(filesIn(folder.path()), QStringList({shippedName, "translation.qm"}));
    QCOMPARE(translatedCancel(), QStringLiteral("Abbrechen"));
    QString current;
    // Had a backup been left behind, this call would bring it back; the current name shows which
    // file counts after the failure.
    QVERIFY(translation.restoreCurrent(current, error));
    QCOMPARE(current, shippedName);

    // A working import replaces the former file, so exactly one language file and its compiled
    // form remain.
    QVERIFY2(translation.importFile(redated, error), qPrintable(error));
    QCOMPARE(filesIn(folder.path()), QStringList({German, "translation.qm"}));
    QCOMPARE(translatedCancel(), QStringLiteral("Abbrechen"));
}

void TestTranslation::folderOfTheUsersChoice_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<bool>("inInstallFolder");
    // What decides is where the shipped data lies below the folder: directly in it, or under
    // "share" as in an installed layout.
    QTest::newRow("build tree or portable folder") << "demo-data" << true;
    QTest::newRow("installed") << "share/skelmarch/demo-data" << false;
}

// The imported language file and its compiled form go into the installation folder of a build
// tree or a portable folder; an installed program keeps them in the user's own folder, even
// where the user may write into the installation.
void TestTranslation::folderOfTheUsersChoice()
{
    QFETCH(QString, subfolder);
    QFETCH(bool, inInstallFolder);
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath(subfolder));
    // The user's folder is asked of Qt in the same process, so the expected path follows the
    // platform and the application's name without being written out here.
    const QString expected = inInstallFolder
        ? install.path()
        : QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(Translation::defaultFolderOf(install.path()), expected);
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
