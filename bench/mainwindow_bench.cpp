// Measures the main window during a long fight: one refresh tick of the initiative table (the
// rows taken over from the encounter, then painted), and one step back or forward in the history
// with the table and the history list following and painted. Each figure is printed with its
// ratio to the refresh tick of an empty table; neither may grow with the length of the history.

#include "core/dice.h"
#include "core/globals.h"
#include "creaturepanel/panelstyles.h"
#include "datafiles/datapaths.h"
#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/settemphpevent.h"
#include "history/turnevents.h"
#include "initiative/initiativelist.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creatureinit.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int CharacterCount = 5;
constexpr int MonsterCount = 35;
constexpr int Repeats = 200;

// A main window over a data folder of its own.
class Window
{
public:
    Window()
    {
        setDataPath(m_folder.path());
        window = std::make_unique<MainWindow>();
        window->resize(1280, 1100);
        window->show();
        QApplication::processEvents();
    }

    ~Window()
    {
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
};

std::unique_ptr<Creature> makeCreature(bool monster, const QString &name)
{
    auto creature = std::make_unique<Creature>();
    CreatureData data;
    data.isMonster = monster;
    (monster ? data.group : data.name) = name;
    // Nobody dies, so that the order keeps its forty creatures.
    data.maxHitPoints = 1000000;
    data.healingSurges = 9;
    data.surgeValue = 11;
    data.initiativeBonus = 2;
    creature->setData(data);
    return creature;
}

// Forty creatures in a started encounter.
QList<Creature *> startFight()
{
    ObjectStream *log = Globals::history->logStream(true);
    CreatureList characters;
    QList<CreatureInit> characterRolls;
    for (int i = 0; i < CharacterCount; ++i) {
        Creature *hero =
            Globals::characters->add(makeCreature(false, QStringLiteral("Hero %1").arg(i + 1)));
        hero->reset();
        characters.insert(characters.count(), hero);
        characterRolls << CreatureInit {hero->displayName(), 10 + i, 0};
    }
    Globals::history->add(
        std::make_unique<AddCharactersEvent>(characters, false, CreatureItemList(), log), true);
    Globals::monsters->add(makeCreature(true, QStringLiteral("Goblin")));
    CreatureList monsters;
    QList<CreatureInit> monsterRolls;
    for (int i = 0; i < MonsterCount; ++i) {
        QString group = QStringLiteral("Goblin");
        Creature *goblin = Globals::monsters->findOrCreate(group, QString::number(i + 1), true);
        goblin->reset();
        monsters.insert(monsters.count(), goblin);
        monsterRolls << CreatureInit {goblin->displayName(), 1 + i % 20, 0};
    }
    Globals::history->add(
        std::make_unique<AddMonsterEvent>(monsters, false, CreatureItemList(), log), true);
    Globals::history->add(std::make_unique<StartEncounterEvent>(characterRolls, monsterRolls, log),
                          true);
    return Globals::encounter->creatureList().byKind(CreatureList::AllKinds);
}

std::unique_ptr<Event> nextEvent(const QList<Creature *> &creatures, ObjectStream *log)
{
    Creature *actor = creatures.at(rollDie(int(creatures.size())) - 1);
    Creature *target = creatures.at(rollDie(int(creatures.size())) - 1);
    switch (rollDie(4)) {
    case 1:
    case 2:
        return std::make_unique<DamageEvent>(QString(), actor, target, rollDie(12), QString(), log);
    case 3:
        return std::make_unique<HealEvent>(QStringLiteral("Healing Word"), actor, target, 0,
                                           rollDie(6) + 4, log);
    default:
        return std::make_unique<SetTempHPEvent>(QList<Creature *>{target}, rollDie(10), log);
    }
}

void record(const QList<Creature *> &creatures, int eventCount)
{
    MainWindow *window = MainWindow::instance();
    window->setInitiativeListFrozen(true);
    for (int i = 0; i < eventCount; ++i)
        Globals::history->add(nextEvent(creatures, Globals::history->logStream(true)), true);
    Globals::history->notifyChanged();
    window->setInitiativeListFrozen(false);
    QApplication::processEvents();
}

// Microseconds of processor time per run of the work; processor time, so that other work on a
// busy machine does not count. The painting that the work asked for is part of it unless
// painting is left out.
double microseconds(const std::function<void()> &work, bool painting = true)
{
    const std::clock_t start = std::clock();
    for (int i = 0; i < Repeats; ++i) {
        work();
        if (painting)
            QApplication::processEvents();
    }
    const std::clock_t end = std::clock();
    QApplication::processEvents();
    return double(end - start) * 1e6 / CLOCKS_PER_SEC / Repeats;
}

struct Tick
{
    double refresh = 0;
    double paint = 0;
    double total() const { return refresh + paint; }
};

// A refresh tick: the table takes the rows over from the encounter, then paints them.
Tick refreshTick()
{
    MainInitiativeList *table = MainWindow::instance()->initiativeList();
    return {microseconds([table] { table->refreshAll(); }, false),
            microseconds([table] { table->viewport()->repaint(); })};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    initColourSchemes();
    seedRandom(7351);

    double empty = 0;
    {
        Window window;
        empty = refreshTick().total();
    }
    std::printf("empty table: refresh tick %6.1f us\n", empty);

    for (const int eventCount : {1000, 100000}) {
        Window window;
        const QList<Creature *> creatures = startFight();
        record(creatures, eventCount);
        const Tick tick = refreshTick();
        History *history = Globals::history;
        const double step = microseconds([history] {
                                history->stepBack();
                                QApplication::processEvents();
                                history->stepForward(false);
                            })
            / 2;
        std::printf("%2d creatures, %6d events: refresh tick %6.1f us (rows %5.1f, painting %6.1f; "
                    "%4.1f x empty), history step %6.1f us (%4.1f x empty)\n",
                    int(Globals::encounter->count()), history->count(), tick.total(), tick.refresh,
                    tick.paint, tick.total() / empty, step, step / empty);
        std::fflush(stdout);
    }
    return 0;
}
