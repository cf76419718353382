#include "core/readlimit.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "manager/importbrowser.h"
#include "managerfixture.h"

#include "../library/fakeloadprogress.h"
#include "../support/nonfiles.h"
#include "../support/temporaryhome.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

namespace {

const QByteArray KoboldXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<Monster><Name>Kobold Slinger</Name><Level>1</Level>"
                             "<Experience FinalValue=\"100\" /></Monster>\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestImportBrowser : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheDataFolder();
    void importsAFolder();
    void failedCopyIsReported();
    void importedFilesLoadAgain_data();
    void importedFilesLoadAgain();
    void refusedFileIsReported_data();
    void refusedFileIsReported();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void waitsForTheDataFolder();
    void historyOfFolders();
    void historyKeepsTheLastHundred();

private:
    struct Browser
    {
        explicit Browser(const ManagerFixture &f)
            : browser(f.window->findChild<ImportBrowser *>()),
              list(browser->findChild<QListWidget *>()),
              combo(browser->findChild<QComboBox *>())
        {
        }

        // Each entry's name and mark, the mark's file name without folder and suffix.
        QStringList entries() const
        {
            QStringList shown;
            for (int row = 0; row < list->count(); ++row) {
                const QString mark = list->item(row)->data(ImportBrowser::MarkRole).toString();
                shown << list->item(row)->text() + QLatin1Char(' ')
                        + QFileInfo(mark).completeBaseName();
            }
            return shown;
        }

        void selectOnly(const QStringList &names) const
        {
            list->clearSelection();
            for (const QString &name : names)
                list->findItems(name, Qt::MatchExactly).constFirst()->setSelected(true);
        }

        ImportBrowser *browser;
        QListWidget *list;
        QComboBox *combo;
    };
};

// With no folder stored the browser lists the data folder, never "/"; a cancelled choice
// changes nothing.
void TestImportBrowser::startsInTheDataFolder()
{
    ManagerFixture f;
    Browser b(f);
    QCOMPARE(b.browser->importFolder(), f.data.path());
    QCOMPARE(b.entries(), (QStringList{"Characters folder", "Encounters folder",
                                       "Monsters folder", "Portraits folder"}));
    QCOMPARE(b.combo->currentText(), QFileInfo(f.data.path()).fileName());

    f.click(QStringLiteral("Select Directory..."));
    QCOMPARE(f.chooser.titles, QStringList{"Select Import Directory"});
    QCOMPARE(f.chooser.folders, QStringList{f.data.path()});
    QCOMPARE(b.browser->importFolder(), f.data.path());
    QCOMPARE(b.browser->folderHistory(), QStringList{f.data.path()});
    QCOMPARE(QSettings().value(QStringLiteral("importMonsterDir/path")).toString(), f.data.path());
}

// Stat-block and XML files come in at once; a monster whose name a template has is renamed,
// a file name the "Monsters" folder holds already gets a free one, and a file changed outside
// is marked until it is imported again.
void TestImportBrowser::importsAFolder()
{
    ManagerFixture f;
    QTemporaryDir outside;
    QVERIFY(writeFile(outside.filePath(QStringLiteral("goblin.txt")),
                      statBlock(QStringLiteral("Lantern Goblin"))));
    QVERIFY(writeFile(outside.filePath(QStringLiteral("kobold.monster")), KoboldXml));
    QVERIFY(writeFile(outside.filePath(QStringLiteral("KOBOLD2.MONSTER")), KoboldXml));
    QVERIFY(writeFile(outside.filePath(QStringLiteral("orc.txt")), statBlock(QStringLiteral("Orc"))));
    QVERIFY(QDir(outside.path()).mkdir(QStringLiteral("more")));
    // Not one of the library's templates, yet its file name is taken.
    QVERIFY(f.data.write(QStringLiteral("Monsters/kobold.monster"), "not a monster"));

    f.chooser.answers << outside.path();
    f.click(QStringLiteral("Select Directory..."));
    Browser b(f);
    QCOMPARE(b.entries(), (QStringList{"goblin.txt blank-doc", "kobold.monster monster-doc",
                                       "KOBOLD2.MONSTER blank-doc", "more folder",
                                       "orc.txt blank-import-doc"}));

    b.selectOnly({"goblin.txt", "kobold.monster", "more"});
    f.click(QStringLiteral("Import Selection"));
    QVERIFY(f.listed().contains(QStringLiteral("Lantern Goblin")));
    QVERIFY(f.listed().contains(QStringLiteral("Kobold Slinger")));
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QCOMPARE(f.data.read(QStringLiteral("Monsters/kobold.monster")), QByteArray("not a monster"));
    QCOMPARE(f.data.read(QStringLiteral("Monsters/kobold_1.monster")), KoboldXml);
    QCOMPARE(b.entries().constFirst(), QStringLiteral("goblin.txt blank-import-doc"));

    // The same monster again: its name is taken, so it comes in under the name given.
    b.selectOnly({"KOBOLD2.MONSTER"});
    {
        ModalAnswer answer([](QDialog *dialog) {
            auto *nameEdit = dialog->findChild<QLineEdit *>();
            nameEdit->selectAll();
            QTest::keyClicks(nameEdit, QStringLiteral("Kobold Sling & Stone"));
            clickOk(dialog);
        });
        f.click(QStringLiteral("Import Selection"));
        QCOMPARE(answer.titles, QStringList{"Duplicate Monster Name"});
    }
    QCOMPARE(f.selectedName(), QStringLiteral("Kobold Sling & Stone"));
    QVERIFY(f.data.read(QStringLiteral("Monsters/KOBOLD2.MONSTER"))
                .contains("<Name>Kobold Sling &amp; Stone</Name>"));

    // Changed outside, then imported again: the template follows and waits for Save All.
    QVERIFY(writeFile(outside.filePath(QStringLiteral("goblin.txt")),
                      statBlock(QStringLiteral("Lantern Goblin"), 175)));
    f.window->findChild<QTabWidget *>()->setCurrentIndex(ManagerWindow::EditTab);
    f.window->findChild<QTabWidget *>()->setCurrentIndex(ManagerWindow::ImportTab);
    QCOMPARE(b.entries().constFirst(), QStringLiteral("goblin.txt blank-import-mod-doc"));
    b.selectOnly({"goblin.txt"});
    f.click(QStringLiteral("Import Selection"));
    QCOMPARE(b.entries().constFirst(), QStringLiteral("goblin.txt blank-import-doc"));
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Lantern Goblin"))->data().xp, 175);
    QCOMPARE(f.unsavedMonsters(), QStringList{"Lantern Goblin"});
    QVERIFY(f.data.read(QStringLiteral("Monsters/goblin.txt")).contains("XP 150"));

    // A deleted template's file is no longer marked imported.
    f.select(QStringLiteral("Lantern Goblin*"));
    {
        ModalAnswer answer(clickOk);
        f.click(QStringLiteral("Delete"));
    }
    QCOMPARE(b.entries().constFirst(), QStringLiteral("goblin.txt blank-doc"));

    // A double click enters a folder.
    QListWidgetItem *more = b.list->findItems(QStringLiteral("more"), Qt::MatchExactly).constFirst();
    const QPoint at = b.list->visualItemRect(more).center();
    QTest::mouseClick(b.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(b.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(b.browser->importFolder(), outside.filePath(QStringLiteral("more")));
    QCOMPARE(b.entries(), QStringList());
}

// The "Monsters" folder leads elsewhere through a link, which nothing is written through: the
// import is refused with a message and nothing is added.
void TestImportBrowser::failedCopyIsReported()
{
    ManagerFixture f;
    QTemporaryDir outside;
    QTemporaryDir elsewhere;
    QVERIFY(writeFile(outside.filePath(QStringLiteral("<imp>.txt")), statBlock(QStringLiteral("Imp"))));
    const QString monsters = f.data.filePath(QStringLiteral("Monsters"));
    QVERIFY(QDir(monsters).removeRecursively());
    QVERIFY(QFile::link(elsewhere.path(), monsters));

    f.chooser.answers << outside.path();
    f.click(QStringLiteral("Select Directory..."));
    Browser b(f);
    b.selectOnly({"<imp>.txt"});
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Import Selection"));
    QCOMPARE(answer.titles, QStringList{"Import Failed"});
    QVERIFY(answer.texts.constFirst().contains(QLatin1String("&lt;imp&gt;.txt")));
    QVERIFY(!Globals::monsters->findByName(QStringLiteral("Imp")));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
}

void TestImportBrowser::importedFilesLoadAgain_data()
{
    QTest::addColumn<QString>("outsideName");
    QTest::addColumn<QString>("savedName");

    QTest::newRow("template") << "Template Orc.txt" << "monster-Template Orc.txt";
    QTest::newRow("template in capitals") << "TEMPLATE.monster" << "monster-TEMPLATE.monster";
    QTest::newRow("taken name") << "kobold.txt" << "kobold_1.txt";
    QTest::newRow("taken name with a percent sign") << "bog%2.txt" << "bog%2_1.txt";
}

// Every file the browser copies into "Monsters" has a name that the library loads again: the next
// load of the folder finds the monster in its copy.
void TestImportBrowser::importedFilesLoadAgain()
{
    QFETCH(QString, outsideName);
    QFETCH(QString, savedName);
    ManagerFixture f;
    // Files of the folder that are none of the library's templates.
    QVERIFY(f.data.write(QStringLiteral("Monsters/kobold.txt"), "not a monster"));
    QVERIFY(f.data.write(QStringLiteral("Monsters/bog%2.txt"), "not a monster"));
    QTemporaryDir outside;
    QVERIFY(writeFile(outside.filePath(outsideName), statBlock(QStringLiteral("Grub Wallow"))));
    f.chooser.answers << outside.path();
    f.click(QStringLiteral("Select Directory..."));
    Browser b(f);
    b.selectOnly({outsideName});
    f.click(QStringLiteral("Import Selection"));
    QCOMPARE(f.selectedName(), QStringLiteral("Grub Wallow"));
    QCOMPARE(f.unsavedMonsters(), QStringList());

    Monsters loaded;
    FakeLoadProgress progress;
    QCOMPARE(loaded.load(f.data.path(), f.data.path(), &progress), FolderAnswer::GoOn);
    const Creature *grub = loaded.findByName(QStringLiteral("Grub Wallow"));
    QVERIFY(grub);
    QCOMPARE(grub->fileName(), savedName);
}

void TestImportBrowser::refusedFileIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QString>("reason");

    QTest::newRow("too large, new") << "huge orc.txt" << true << "larger than 8&nbsp;MB";
    QTest::newRow("too large, of a template") << "orc.txt" << true << "larger than 8&nbsp;MB";
    QTest::newRow("gone since it was listed") << "gone orc.txt" << false << "is not a file";
}

// A file that cannot be taken is neither read nor copied, imported anew or again: the message
// names it and says why.
void TestImportBrowser::refusedFileIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, tooLarge);
    QFETCH(QString, reason);
    ManagerFixture f;
    QTemporaryDir outside;
    const QString path = outside.filePath(name);
    QVERIFY(writeFile(path, statBlock(QStringLiteral("Grub Wallow"))));
    QVERIFY(QFile::resize(path, MaxReadFileSize + 1));
    const QByteArray orcFile = f.data.read(QStringLiteral("Monsters/orc.txt"));
    f.chooser.answers << outside.path();
    f.click(QStringLiteral("Select Directory..."));
    Browser b(f);
    b.selectOnly({name});
    if (!tooLarge)
        QVERIFY(QFile::remove(path));
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Import Selection"));

    QCOMPARE(answer.titles, QStringList{"Import Failed"});
    const QString text = answer.texts.constFirst();
    // Read as the lines run on: a path is broken before a separator, words at a blank.
    const QString shown = tooLarge ? htmlPath(path) : htmlPath(name);
    QVERIFY2(QString(text).remove(QLatin1String("<br>")).contains(shown), qPrintable(text));
    QVERIFY2(QString(text).replace(QLatin1String("<br>"), QLatin1String(" ")).contains(reason),
             qPrintable(text));
    QCOMPARE(QDir(f.data.filePath(QStringLiteral("Monsters"))).entryList(QDir::Files),
             (QStringList{"bog-wight.txt", "cinder-hound.txt", "orc.txt"}));
    QCOMPARE(f.data.read(QStringLiteral("Monsters/orc.txt")), orcFile);
    QCOMPARE(f.listed(), (QStringList{"Bog Wight", "Cinder Hound", "Orc"}));
    QCOMPARE(f.unsavedMonsters(), QStringList());
}

void TestImportBrowser::refusesWhatIsNoFile_data()
{
    NonFiles::addRows();
}

// What stands in the folder under a file's name, here one of a template's, is listed without
// being opened, and refused with a message when chosen; the files chosen with it come in.
void TestImportBrowser::refusesWhatIsNoFile()
{
    QFETCH(NonFile, kind);
    ManagerFixture f;
    QTemporaryDir outside;
    NonFiles nonFiles;
    const QString path = outside.filePath(QStringLiteral("orc.txt"));
    QVERIFY(nonFiles.make(kind, path));
    QVERIFY(writeFile(outside.filePath(QStringLiteral("imp.txt")),
                      statBlock(QStringLiteral("Imp"))));
    // Nothing is opened to be refused.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not a file")));

    f.chooser.answers << outside.path();
    f.click(QStringLiteral("Select Directory..."));
    Browser b(f);
    const bool listed = NonFiles::isListed(kind);
    const QStringList names = listed ? QStringList{"imp.txt", "orc.txt"} : QStringList{"imp.txt"};
    QCOMPARE(b.list->count(), names.size());
    b.selectOnly(names);
    ModalAnswer answer(clickOk);
    f.click(QStringLiteral("Import Selection"));

    if (listed && NonFiles::isWarned(kind)) {
        QCOMPARE(answer.titles, QStringList{"Import Failed"});
        QVERIFY2(answer.texts.constFirst().contains(QLatin1String("<b>orc.txt</b> is not a file")),
                 qPrintable(answer.texts.constFirst()));
    } else {
        QCOMPARE(answer.titles, QStringList());
    }
    QVERIFY(Globals::monsters->findByName(QStringLiteral("Imp")));
    QCOMPARE(QDir(f.data.filePath(QStringLiteral("Monsters"))).entryList(QDir::Files),
             (QStringList{"bog-wight.txt", "cinder-hound.txt", "imp.txt", "orc.txt"}));
    QCOMPARE(f.unsavedMonsters(), QStringList());
    QVERIFY(NonFiles::standsAt(kind, path));
}

// Made before the data folder is known, the browser lists nothing, then the data folder once
// the switch to it refreshes the list.
void TestImportBrowser::waitsForTheDataFolder()
{
    QSettings().clear();
    TestDataFolder folder;
    const QString data = folder.path();
    setDataPath(QString());
    ManagerWindow window;
    auto *browser = window.findChild<ImportBrowser *>();
    QCOMPARE(browser->importFolder(), QString());
    QCOMPARE(browser->findChild<QListWidget *>()->count(), 0);
    setDataPath(data);
    window.refreshImportList();
    QCOMPARE(browser->importFolder(), data);
    QCOMPARE(browser->folderHistory(), QStringList{data});
}

// Previous and Next walk the folders chosen; a choice drops the ones ahead; the folder combo
// goes up the path.
void TestImportBrowser::historyOfFolders()
{
    ManagerFixture f;
    Browser b(f);
    QTemporaryDir outside;
    QStringList folders;
    for (const char *name : {"A", "B", "C", "D"}) {
        folders << outside.filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(folders.constLast()));
    }
    f.chooser.answers << folders.mid(0, 3);
    for (int i = 0; i < 3; ++i)
        f.click(QStringLiteral("Select Directory..."));
    f.click(QStringLiteral("Previous"));
    f.click(QStringLiteral("Previous"));
    QCOMPARE(b.browser->importFolder(), folders.at(0));
    QVERIFY(f.button(QStringLiteral("Next"))->isEnabled());
    // Going back is no choice: the setting keeps the folder chosen last.
    QCOMPARE(QSettings().value(QStringLiteral("importMonsterDir/path")).toString(), folders.at(2));

    f.chooser.answers << folders.at(3);
    f.click(QStringLiteral("Select Directory..."));
    QCOMPARE(b.browser->folderHistory(), (QStringList{f.data.path(), folders.at(0), folders.at(3)}));
    QVERIFY(!f.button(QStringLiteral("Next"))->isEnabled());
    QVERIFY(f.button(QStringLiteral("Previous"))->isEnabled());

    // Choosing the folder's parent in the combo goes up to it.
    QCOMPARE(b.combo->currentText(), QStringLiteral("D"));
    QCOMPARE(b.combo->itemText(0), QStringLiteral("/"));
    const int parent = b.combo->count() - 2;
    b.combo->setCurrentIndex(parent);
    emit b.combo->activated(parent);
    QCOMPARE(b.browser->importFolder(), outside.path());
    QCOMPARE(b.entries(), (QStringList{"A folder", "B folder", "C folder", "D folder"}));

    // The folder stored is where the next run starts.
    ManagerWindow next;
    QCOMPARE(next.findChild<ImportBrowser *>()->folderHistory(), QStringList{outside.path()});
}

void TestImportBrowser::historyKeepsTheLastHundred()
{
    ManagerFixture f;
    Browser b(f);
    for (int i = 1; i <= 101; ++i)
        b.browser->setImportFolder(QStringLiteral("/nowhere/%1").arg(i));
    b.browser->setImportFolder(QStringLiteral("/nowhere/101"));
    const QStringList history = b.browser->folderHistory();
    QCOMPARE(history.size(), ImportBrowser::MaxHistory);
    QCOMPARE(history.constFirst(), QStringLiteral("/nowhere/2"));
    QCOMPARE(history.constLast(), QStringLiteral("/nowhere/101"));
    QVERIFY(f.button(QStringLiteral("Previous"))->isEnabled());
    QVERIFY(!f.button(QStringLiteral("Next"))->isEnabled());
}

// Every run keeps its settings in a home of its own: runs side by side never share them.
int main(int argc, char **argv)
{
    return execInTemporaryHome<TestImportBrowser>(argc, argv);
}

#include "tst_importbrowser.moc"
