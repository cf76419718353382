// The monster manager with a large library: the cost of one keystroke in the template filter,
// of one keystroke in the stat-block text (read again at every change), and of switching to
// the "Import" tab, whose marks come from a cache by file time and size after the first look.
// Prints the times against the targets of 20 ms, 5 ms and a second look far below the first,
// and the keys against a key typed into a bare line edit in the same run.

#include "core/globals.h"
#include "creaturepanel/panelstyles.h"
#include "datafiles/datapaths.h"
#include "manager/importbrowser.h"
#include "manager/managerwindow.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Templates = 5000;
constexpr int Files = 500;
constexpr int ImportLooks = 20;

QByteArray statBlock(int number)
{
    return QStringLiteral("Marsh Raider %1 Level 3 Skirmisher\n"
                          "Medium natural humanoid XP 150\n"
                          "Initiative +5 Senses Perception +1\n"
                          "HP 46; Bloodied 23\n"
                          "AC 17; Fortitude 15, Reflex 14, Will 12\n"
                          "Speed 6\n"
                          "m Cleaver (standard; at-will) • Weapon\n"
                          "+8 vs. AC; 1d6 + 4 damage.\n"
                          "Alignment Evil Languages Common\n"
                          "Str 17 (+4) Dex 15 (+3) Wis 10 (+1)\n"
                          "Con 13 (+2) Int 8 (+0) Cha 9 (+0)\n")
        .arg(number)
        .toUtf8();
}

// Every template has a file in "Monsters"; the first ones are stat blocks the import tab reads.
bool fillLibrary(const QString &dataFolder)
{
    const QDir monsters(QDir(dataFolder).filePath(QStringLiteral("Monsters")));
    for (int i = 0; i < Templates; ++i) {
        const QString fileName = QStringLiteral("raider-%1.txt").arg(i);
        if (i < Files) {
            QFile file(monsters.filePath(fileName));
            if (!file.open(QIODevice::WriteOnly) || file.write(statBlock(i)) < 0)
                return false;
            file.close();
            std::unique_ptr<Creature> creature = Globals::monsters->loadFile(fileName, dataFolder);
            if (!creature)
                return false;
            Globals::monsters->add(std::move(creature));
        } else {
            auto creature = std::make_unique<Creature>();
            creature->initNewMonster(QStringLiteral("Marsh Raider %1").arg(i));
            Globals::monsters->add(std::move(creature));
        }
    }
    return true;
}

QPlainTextEdit *statBlockEdit(const ManagerWindow &window)
{
    const auto boxes = window.findChildren<QGroupBox *>();
    for (const QGroupBox *box : boxes) {
        if (box->title() == QLatin1String("Stat Block Text"))
            return box->findChild<QPlainTextEdit *>();
    }
    return nullptr;
}

// Milliseconds per key typed into the widget, the key being each of the text's characters.
double msPerKey(QWidget *widget, const QString &keys)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClicks(widget, keys);
    return timer.nsecsElapsed() / 1e6 / keys.size();
}

double msPerImportLook(QTabWidget *tabs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < ImportLooks; ++i) {
        tabs->setCurrentIndex(ManagerWindow::EditTab);
        tabs->setCurrentIndex(ManagerWindow::ImportTab);
    }
    return timer.nsecsElapsed() / 1e6 / ImportLooks;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    initColourSchemes();
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("Monsters"));
    setDataPath(data.path());
    Globals::monsters = new Monsters;
    Globals::encounters = new Encounters;
    if (!fillLibrary(data.path())) {
        std::fprintf(stderr, "the library could not be made\n");
        return 1;
    }
    QSettings().clear();

    auto *window = new ManagerWindow;
    window->resize(1400, 900);
    window->show();
    auto *filter = window->findChild<QLineEdit *>(QStringLiteral("templateFilterEdit"));
    const double filterKey = msPerKey(filter, QStringLiteral("raider 12"));

    filter->clear();
    auto *view = window->findChild<MonsterView *>();
    auto *model = qobject_cast<TemplateListModel *>(view->model());
    view->setCurrentIndex(model->index(7, 0));
    QPlainTextEdit *edit = statBlockEdit(*window);
    edit->moveCursor(QTextCursor::End);
    const double textKey = msPerKey(edit, QStringLiteral("Skills Stealth +9, Athletics +7"));
    if (!model->selectedTemplate()
        || model->selectedTemplate()->data().skills != QLatin1String("Stealth +9, Athletics +7")) {
        std::fprintf(stderr, "the typed text did not reach the template\n");
        return 1;
    }

    // The first look at a folder reads every file that a template came from.
    auto *browser = window->findChild<ImportBrowser *>();
    browser->setImportFolder(QDir(data.path()).filePath(QStringLiteral("Monsters")));
    QElapsedTimer first;
    first.start();
    browser->refreshImportList();
    const double firstLook = first.nsecsElapsed() / 1e6;
    auto *tabs = window->findChild<QTabWidget *>();
    const double laterLook = msPerImportLook(tabs);
    QLineEdit bare;
    bare.show();
    const double bareKey = std::max(msPerKey(&bare, QStringLiteral("raider 12")), 1e-9);

    std::printf("templates: %d, files in the import folder: %d\n", Templates, Files);
    std::printf("a key in a bare line edit: %8.3f ms\n", bareKey);
    std::printf("filter, per key:           %8.3f ms (target 20 ms, %.2f of it; %.0f x the bare "
                "key)\n",
                filterKey, filterKey / 20, filterKey / bareKey);
    std::printf("stat-block text, per key:  %8.3f ms (target 5 ms, %.2f of it; %.0f x the bare "
                "key)\n",
                textKey, textKey / 5, textKey / bareKey);
    std::printf("import tab, first look:    %8.3f ms\n", firstLook);
    std::printf("import tab, later look:    %8.3f ms (%.2f of the first)\n", laterLook,
                firstLook > 0 ? laterLook / firstLook : 0.0);

    delete window;
    delete Globals::encounters;
    delete Globals::monsters;
    setDataPath(QString());
    return 0;
}
