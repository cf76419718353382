#pragma once

#include "../library/fakeloadprogress.h"
#include "../support/recordingmainwindow.h"
#include "../support/testglobals.h"

#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/recordevent.h"
#include "history/turnevents.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The main window over the demo data's characters, monsters and stored encounters, with a data
// folder of its own for the history log.
class DemoWindow
{
public:
    DemoWindow()
    {
        QStandardPaths::setTestModeEnabled(true);
        setDataPath(m_folder.path());
        window = std::make_unique<MainWindow>();
        window->show();
        loadLibraries(*Globals::characters, *Globals::monsters, *Globals::encounters);
    }

    ~DemoWindow()
    {
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    DemoWindow(const DemoWindow &) = delete;
    DemoWindow &operator=(const DemoWindow &) = delete;

    static QString demoFolder() { return QStringLiteral(SKELMARCH_DEMO_DATA); }

    static void loadLibraries(Characters &characters, Monsters &monsters, Encounters &encounters)
    {
        FakeLoadProgress progress;
        const QString demo = demoFolder();
        characters.load(demo, demo, &progress);
        monsters.load(demo, demo, &progress);
        encounters.load(demo, demo, &progress);
    }

    // The fight as a restarted program reads it back from the history log alone.
    template<typename State>
    static auto replayed(const State &state)
    {
        RecordingMainWindow restarted;
        SecondProgramGlobals globals(&restarted);
        Encounters encounters;
        loadLibraries(*Globals::characters, *Globals::monsters, encounters);
        return Globals::history->load() ? state() : decltype(state())();
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
};

// The fight starts with everyone at initiative 10, in the order they stand.
inline void startFight()
{
    QList<CreatureInit> heroes;
    QList<CreatureInit> monsters;
    const QList<Creature *> order = Globals::encounter->creatureList().toList();
    for (const Creature *creature : order)
        (creature->data().isMonster ? monsters : heroes) << CreatureInit{creature->displayName(), 10, 0};
    recordEvent([&](ObjectStream *log) {
        return std::make_unique<StartEncounterEvent>(heroes, monsters, log);
    });
}

// Runs the action once the flat dialog's loop runs; a check that fails inside it leaves the
// dialog open, so the dialog is then cancelled rather than left waiting.
template<typename Dialog>
void whenOpen(const std::function<void(Dialog *)> &action)
{
    QTimer::singleShot(0, [action] {
        Dialog *dialog = nullptr;
        const auto dialogs = qApp->allWidgets();
        for (QWidget *widget : dialogs) {
            if (auto *found = qobject_cast<Dialog *>(widget); found && found->isVisible())
                dialog = found;
        }
        QVERIFY(dialog);
        action(dialog);
        QTimer::singleShot(0, [] {
            for (QWidget *widget : qApp->allWidgets()) {
                if (auto *left = qobject_cast<Dialog *>(widget); left && left->isVisible())
                    left->reject();
            }
        });
    });
}

inline QPushButton *buttonReading(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline void click(QWidget *dialog, const QString &text)
{
    QPushButton *button = buttonReading(dialog, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The texts of the first column of the rows the table shows.
inline QStringList shownNames(const QTableView *table)
{
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            names << table->model()->index(row, 0).data().toString();
    }
    return names;
}

// Clicks the row whose first column reads the name, as the user picks it.
inline void clickRow(QTableView *table, const QString &name)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        if (!table->isRowHidden(row) && index.data().toString() == name) {
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(index).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("No row reads %1").arg(name)));
}
