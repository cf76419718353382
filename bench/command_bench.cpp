// One damage command with the main window up: 10 of the 40 creatures of a running encounter
// take damage, and the window catches up with it (history list, creature docks, painting).
// Measured with an empty history and after a replay of 100,000 events, with a library of 5,000
// monster templates; then again with the player's display shown beside the main window. Target:
// under 5 ms, the same with and without the long history.
//     bench_command [main|players [events]]     one case (for a profiler)

#include "benchfolder.h"
#include "campaign.h"

#include "core/globals.h"
#include "creaturepanel/panelstyles.h"
#include "datafiles/datapaths.h"
#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/history.h"
#include "history/turnevents.h"
#include "mainwindow/mainwindow.h"
#include "players/playerswindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creatureinit.h"
#include "model/creaturelist.h"
#include "model/encounter.h"
#include "model/encounterentry.h"
#include "model/monsters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Monsters = 5000;
constexpr int Characters = 100;
constexpr int Heroes = 5;
constexpr int Foes = 35;
constexpr int Targets = 10;
constexpr int Commands = 200;

void addEvent(std::unique_ptr<Event> event)
{
    Globals::history->add(std::move(event), false);
}

// The heroes and foes set and their initiative rolled, through the program's own events.
QList<Creature *> startFight()
{
    QList<Creature *> heroes;
    for (int i = 0; i < Heroes; ++i)
        heroes << Globals::characters->at(i);
    EncounterEntry entry;
    entry.name = QStringLiteral("The Long Bench");
    entry.fileName = QStringLiteral("the-long-bench.txt");
    QList<Creature *> foes;
    for (int i = 0; i < Foes; ++i) {
        QString group = benchMonsterName(i * 7 % Monsters);
        const QString id = QStringLiteral("B%1").arg(i + 1);
        entry.members.append({group, id, QString(), false});
        foes << Globals::monsters->findOrCreate(group, id, true);
    }
    ObjectStream *log = Globals::history->logStream(false);
    addEvent(std::make_unique<SetPartyEvent>(listOf(heroes), false, CreatureItemList(), log));
    addEvent(std::make_unique<SetEncounterEvent>(entry, listOf(foes), false, log));
    QList<CreatureInit> heroRolls;
    for (const Creature *hero : heroes)
        heroRolls << CreatureInit{hero->displayName(), 10, 0};
    QList<CreatureInit> foeRolls;
    for (const EncounterMember &member : entry.members)
        foeRolls << CreatureInit{member.group, 12, 0};
    addEvent(std::make_unique<StartEncounterEvent>(heroRolls, foeRolls, log));
    return heroes + foes;
}

struct Cost
{
    double median = 0;
    double worst = 0;
};

// Each command is followed by the window's catching up, as the event loop does it after a
// click. Hit points are given back now and then so that nobody dies out of the fight.
Cost measureCommands(const QList<Creature *> &creatures)
{
    std::vector<double> milliseconds;
    for (int i = 0; i < Commands; ++i) {
        QList<Creature *> targets;
        for (int t = 0; t < Targets; ++t)
            targets << creatures.at((i * 3 + t * 4) % creatures.size());
        if (i % 4 == 0) {
            for (Creature *target : std::as_const(targets))
                target->reset(Creature::ResetPart::Effects);
        }
        QElapsedTimer timer;
        timer.start();
        addEvent(std::make_unique<DamageEvent>(QStringLiteral("Fireball"), creatures.at(i % Heroes),
                                               targets, 3, QStringLiteral("fire"),
                                               Globals::history->logStream(false)));
        QCoreApplication::processEvents();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds.at(milliseconds.size() / 2), milliseconds.back()};
}

Cost run(int events, bool withPlayersWindow)
{
    QTemporaryDir folder;
    if (events > 0) {
        BenchGlobals globals(folder.path());
        makeLibraries(Monsters, Characters);
        playCampaign(events, EventMix::Fights, 7351);
    }
    auto *window = new MainWindow;
    setDataPath(folder.path());
    makeLibraries(Monsters, Characters);
    if (!Globals::history->load())
        qFatal("The benchmark's history did not replay");
    window->resize(1280, 900);
    window->show();
    if (withPlayersWindow) {
        PlayersWindow::instance()->resize(1280, 900);
        PlayersWindow::instance()->show();
    }
    QCoreApplication::processEvents();
    const int before = Globals::history->count();
    const QList<Creature *> creatures = startFight();
    QCoreApplication::processEvents();
    const Cost cost = measureCommands(creatures);
    std::printf("%6d events before: one damage command to %d of %d creatures %6.2f ms (median), "
                "%6.2f ms (worst of %d)%s\n",
                before, Targets, int(creatures.size()), cost.median, cost.worst, Commands,
                withPlayersWindow ? ", with the player's display" : "");
    std::fflush(stdout);
    window->shutdown();
    delete window;
    setDataPath(QString());
    return cost;
}

} // namespace

int main(int argc, char **argv)
{
    defaultToOffscreen();
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    initColourSchemes();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty()) {
        run(arguments.value(1).toInt(), arguments.at(0) == QLatin1String("players"));
        return 0;
    }
    for (const bool withPlayersWindow : {false, true}) {
        const Cost empty = run(0, withPlayersWindow);
        const Cost full = run(100000, withPlayersWindow);
        std::printf("cost of a command, 100,000 events against none: %.2f (1.00 = flat)\n",
                    full.median / empty.median);
    }
    return 0;
}
