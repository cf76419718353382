// The cost of the creature panel's refresh tick: a tick after which nothing changed must cost
// next to nothing, whatever a rebuild costs. Prints the time per tick with an unchanged and with
// a changed creature, and their ratio, the time of a tick after which a group of powers opened or
// closed, so that rows come or go, and the time of a tick that shows another creature, which
// makes all rows anew.

#include "core/globals.h"
#include "core/switchboard.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/panelstyles.h"
#include "model/monsters.h"
#include "model/creature.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int Ticks = 400;
constexpr int StandardActions = 5;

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
    std::printf("tick, creature unchanged: %9.3f us\n", unchanged * 1e6);
    std::printf("tick, creature changed:   %9.3f us\n", changed * 1e6);
    std::printf("changed / unchanged:      %9.0f\n", unchanged > 0 ? changed / unchanged : 0.0);
    std::printf("tick, group toggled:      %9.3f us\n", toggled * 1e6);
    std::printf("tick, another creature:   %9.3f us\n", another * 1e6);
    return 0;
}
