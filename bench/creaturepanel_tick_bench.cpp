// The cost of the creature panel's refresh tick: a tick after which nothing changed must cost
// next to nothing, whatever a rebuild costs. Prints the time per tick with an unchanged and with
// a changed creature, and their ratio, the time of a tick after which a group of powers opened or
// closed, so that rows come or go, the time of a tick that shows another creature (two taking
// turns, as a game master looks from one to the other), and of a tick that shows a creature not
// shown before (generated stat blocks, each once). Target: another creature within 8 ms; each
// figure is also given against the tick with a changed creature.

#include "benchfolder.h"

#include "core/globals.h"
#include "core/switchboard.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/panelstyles.h"
#include "model/monsters.h"
#include "model/creature.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Ticks = 400;
constexpr int StandardActions = 5;
constexpr int NewCreatures = 200;

// Seconds per tick; before every tick the display is asked to show the next of the creatures,
// or nothing is asked when there are none.
double timeTicks(CreatureDisplay &display, const QList<Creature *> &creatures)
{
    SwitchBoard *board = SwitchBoard::instance();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Ticks; ++i) {
        if (!creatures.isEmpty())
            display.setCreature(creatures.at(i % creatures.size()));
        emit board->doRefreshTimer();
        // The retired rows go as they would between two ticks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return timer.nsecsElapsed() / 1e9 / Ticks;
}

// Seconds per tick when the shown creature's group of the action code opens or closes before
// every tick.
double timeGroupToggles(CreatureDisplay &display, int actionCode)
{
    SwitchBoard *board = SwitchBoard::instance();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Ticks; ++i) {
        display.onSectionClicked(actionCode);
        emit board->doRefreshTimer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return timer.nsecsElapsed() / 1e9 / Ticks;
}

// Seconds per tick when each tick shows the next of the creatures, each once.
double timeFirstLooks(CreatureDisplay &display, const QList<Creature *> &creatures)
{
    SwitchBoard *board = SwitchBoard::instance();
    QElapsedTimer timer;
    timer.start();
    for (Creature *creature : creatures) {
        display.setCreature(creature);
        emit board->doRefreshTimer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return timer.nsecsElapsed() / 1e9 / double(creatures.size());
}

// Monsters of the generated stat blocks, never shown.
QList<Creature *> generatedMonsters(Monsters &monsters, const QString &folder)
{
    writeMonsterFiles(folder, NewCreatures);
    QList<Creature *> loaded;
    for (int i = 0; i < NewCreatures; ++i) {
        std::unique_ptr<Creature> monster = monsters.loadFile(
            QStringLiteral("monster-%1.skmh").arg(i, 5, 10, QLatin1Char('0')), folder);
        if (monster)
            loaded << monsters.add(std::move(monster));
    }
    return loaded;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    initColourSchemes();
    Monsters monsters;
    QList<Creature *> loaded;
    for (const char *fileName : {"cinder-hound.skmh", "bog-wight.skmh"}) {
        std::unique_ptr<Creature> monster = monsters.loadFile(QLatin1String(fileName),
                                                              QStringLiteral(SKELMARCH_DEMO_DATA));
        if (!monster) {
            std::fprintf(stderr, "the demo monster %s does not load\n", fileName);
            return 1;
        }
        loaded << monsters.add(std::move(monster));
    }
    Creature *hound = loaded.at(0);

    CreatureDisplay display(false, true);
    display.widget()->resize(320, 800);
    display.widget()->show();
    display.setCreature(hound);
    emit SwitchBoard::instance()->doRefreshTimer();

    const double unchanged = timeTicks(display, {});
    const double changed = timeTicks(display, {hound});
    const double toggled = timeGroupToggles(display, StandardActions);
    const double another = timeTicks(display, loaded);
    QTemporaryDir folder;
    const QList<Creature *> generated = generatedMonsters(monsters, folder.path());
    const double firstLook = timeFirstLooks(display, generated);
    std::printf("tick, creature unchanged: %9.3f us\n", unchanged * 1e6);
    std::printf("tick, creature changed:   %9.3f us\n", changed * 1e6);
    std::printf("changed / unchanged:      %9.0f\n", unchanged > 0 ? changed / unchanged : 0.0);
    std::printf("tick, group toggled:      %9.3f us (%5.1f x changed)\n", toggled * 1e6,
                toggled / changed);
    std::printf("tick, another creature:   %9.3f us (%5.1f x changed)\n", another * 1e6,
                another / changed);
    std::printf("tick, a creature not shown before: %9.3f us (%5.1f x changed; %d generated "
                "stat blocks, each once)\n",
                firstLook * 1e6, firstLook / changed, int(generated.size()));
    return 0;
}
