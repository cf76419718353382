// One damage command with the main window up: 10 of the 40 creatures of a running encounter
// take damage, and the window catches up with it (history list, creature docks, painting).
// Measured with an empty history and after a replay of 100,000 events, with a library of 5,000
// monster templates; then again with the player's display shown beside the main window. Each
// figure is the median of the time from the command to the last repaint, and beside it the
// processor time the program spent on it (which other work on a busy machine does not stretch).
// Target: under 5 ms with the player's display shown, on a loaded machine of two cores (run it
// under taskset), the same with and without the long history; the display's cost is also given
// against the main window's alone, measured in the same run.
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
#include <ctime>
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
    double processorMedian = 0;
};

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Each command is followed by the window's catching up, as the event loop does it after a
// click. Hit points are given back now and then so that nobody dies out of the fight. Never
// inlined, so that a profiler can collect from it alone.
Q_NEVER_INLINE Cost measureCommands(const QList<Creature *> &creatures)
{
    std::vector<double> milliseconds;
    std::vector<double> processor;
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
        const double processorStart = processorMilliseconds();
        addEvent(std::make_unique<DamageEvent>(QStringLiteral("Fireball"), creatures.at(i % Heroes),
                                               targets, 3, QStringLiteral("fire"),
                                               Globals::history->logStream(false)));
        QCoreApplication::processEvents();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        processor.push_back(processorMilliseconds() - processorStart);
    }
    return {median(milliseconds), *std::max_element(milliseconds.begin(), milliseconds.end()),
            median(processor)};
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
                "%6.2f ms (worst of %d), %6.2f ms of processor time (median)%s\n",
                before, Targets, int(creatures.size()), cost.median, cost.worst, Commands,
                cost.processorMedian, withPlayersWindow ? ", with the player's display" : "");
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
    Cost costs[2][2];
    for (const bool withPlayersWindow : {false, true}) {
        Cost &empty = costs[withPlayersWindow][0];
        Cost &full = costs[withPlayersWindow][1];
        empty = run(0, withPlayersWindow);
        full = run(100000, withPlayersWindow);
        std::printf("cost of a command, 100,000 events against none: %.2f (1.00 = flat)\n",
                    full.median / empty.median);
    }
    std::printf("with the player's display against the main window alone: %.2f x (none), "
                "%.2f x (100,000 events)\n",
                costs[1][0].median / costs[0][0].median, costs[1][1].median / costs[0][1].median);
    return 0;
}
