#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/objecttracker.h"
#include "core/switchboard.h"
#include "displays/playerswindow.h"
#include "history/history.h"
#include "mainwindow/mainwindow.h"
#include "manager/managerwindow.h"
#include "model/characters.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "powers/actions.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void createsGlobalsAndTearsThemDownInOrder()
    {
        const int trackedBefore = ObjectTracker::count();
        auto *window = new MainWindow;
        QCOMPARE(Globals::mainWindow, static_cast<MainWindowInterface *>(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Skelmarch DM's Display"));

        QStringList deleted;
        auto watch = [&deleted](QObject *object, const QString &name) {
            QVERIFY(object);
            connect(object, &QObject::destroyed, [&deleted, name] { deleted << name; });
        };
        watch(Globals::history, QStringLiteral("history"));
        watch(Globals::encounter, QStringLiteral("encounter"));
        watch(Globals::characters, QStringLiteral("characters"));
        watch(Globals::monsters, QStringLiteral("monsters"));
        watch(Globals::playersWindow, QStringLiteral("players"));
        watch(Globals::managerWindow, QStringLiteral("manager"));
        watch(Globals::characterWindow, QStringLiteral("characterEditor"));
        watch(Globals::encounters, QStringLiteral("encounters"));
        watch(Globals::actions, QStringLiteral("actions"));

        window->shutdown();
        QCOMPARE(deleted, (QStringList{"history", "encounter", "characters", "monsters", "players",
                                       "manager", "characterEditor", "encounters", "actions"}));
        QVERIFY(!Globals::history && !Globals::encounter && !Globals::characters && !Globals::monsters
                && !Globals::playersWindow && !Globals::managerWindow && !Globals::characterWindow
                && !Globals::encounters && !Globals::actions);

        delete window;
        QVERIFY(!Globals::mainWindow);
        QVERIFY(!Globals::activeWindow);
        QCOMPARE(ObjectTracker::count(), trackedBefore);
    }

    void refreshTimerFeedsTheSwitchBoard()
    {
        MainWindow window;
        QSignalSpy ticks(SwitchBoard::instance(), &SwitchBoard::doRefreshTimer);
        QVERIFY(ticks.wait(2000));
        window.shutdown();
    }

    void cancelReachesTheSwitchBoard()
    {
        MainWindow window;
        QSignalSpy cancels(SwitchBoard::instance(), &SwitchBoard::doCancelFlatDialog);
        emit window.doCancelFlatDialog();
        QCOMPARE(cancels.count(), 1);
        window.shutdown();
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
