// The cost of the creature panel's refresh tick: a tick after which nothing changed must cost
// next to nothing, whatever a rebuild costs. Prints the time per tick with an unchanged and with
// a changed creature, and their ratio.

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

// Seconds per tick; with changed set the creature announces a change before every tick.
double timeTicks(CreatureDisplay &display, Creature *creature, bool changed)
{
    SwitchBoard *board = SwitchBoard::instance();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Ticks; ++i) {
        if (changed)
            display.setCreature(creature);
        emit board->doRefreshTimer();
        // The retired rows go as they would between two ticks.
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
    std::unique_ptr<Creature> loaded = monsters.loadFile(QStringLiteral("cinder-hound.skmh"),
                                                         QStringLiteral(SKELMARCH_DEMO_DATA));
    if (!loaded) {
        std::fprintf(stderr, "the demo monster does not load\n");
        return 1;
    }
    Creature *hound = monsters.add(std::move(loaded));

    CreatureDisplay display(false, true);
    display.widget()->resize(320, 800);
    display.widget()->show();
    display.setCreature(hound);
    emit SwitchBoard::instance()->doRefreshTimer();

    const double unchanged = timeTicks(display, hound, false);
    const double changed = timeTicks(display, hound, true);
    std::printf("tick, creature unchanged: %9.3f us\n", unchanged * 1e6);
    std::printf("tick, creature changed:   %9.3f us\n", changed * 1e6);
    std::printf("changed / unchanged:      %9.0f\n", unchanged > 0 ? changed / unchanged : 0.0);
    return 0;
}
