// Times Next Turn in a large fight: 40 creatures carrying 200 effects, behind a long history.
// Prints the time of one Next Turn with a 1,000-event and a 100,000-event history and their
// ratio: the cost must not grow with the history. No question is asked on the way, as when no
// dialog is needed.

#include "combatglobals.h"

#include "core/dice.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "turnflow/turnflow.h"
#include "turnflow/turnquestions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CharacterCount = 5;
constexpr int MonsterCount = 35;
constexpr int EffectCount = 200;
constexpr int TimedTurns = 2000;

// Never reached: nothing in the fight asks.
class SilentQuestions : public TurnQuestions
{
public:
    bool askSustain(QList<EffectEntry> &, bool) override { return true; }
    std::optional<QList<EffectEntry>> askSavingThrows(Creature *, const QList<EffectEntry> &,
                                                      bool) override
    {
        return QList<EffectEntry>();
    }
    int askAmount(Creature *, Effect *effect) override { return effect->value(); }
    std::optional<QList<RestedCreature>> askShortRest() override { return std::nullopt; }
};

class Fight
{
public:
    Fight()
    {
        auto goblin = std::make_unique<Creature>();
        CreatureData data;
        data.group = QStringLiteral("Goblin");
        data.maxHitPoints = 30;
        data.initiativeBonus = 3;
        goblin->setData(data);
        Globals::monsters->add(std::move(goblin));
        for (int i = 0; i < CharacterCount; ++i)
            add(CombatGlobals::addCharacter(QStringLiteral("Hero %1").arg(i + 1), 2));
        QString group = QStringLiteral("Goblin");
        for (int i = 0; i < MonsterCount; ++i)
            add(Globals::monsters->findOrCreate(group, QString::number(i + 1), true));
        Globals::encounter->setTurnState({1, 0, {}});
    }

    // Conditions that last the whole fight, on creatures made by others.
    void addEffects()
    {
        History *history = Globals::history;
        for (int i = 0; i < EffectCount; ++i) {
            EffectData data;
            data.origin = m_creatures.at((i + 1) % m_creatures.size());
            data.kind = EffectKind::Blinded + i % 17;
            data.duration = i % 2 == 0 ? EffectDuration::EndOfEncounter : EffectDuration::Special;
            Creature *target = m_creatures.at(i % m_creatures.size());
            history->add(new EffectEvent(data, {target}, history->logStream(true)), true);
        }
    }

    // Blows, each healed at once, that leave everyone as they were.
    void addHistory(int eventCount)
    {
        History *history = Globals::history;
        for (int i = 0; i < eventCount; ++i) {
            Creature *creature = m_creatures.at(i / 2 % m_creatures.size());
            ObjectStream *log = history->logStream(true);
            if (i % 2 == 0)
                history->add(new DamageEvent(QString(), nullptr, creature, 3, QString(), log), true);
            else
                history->add(new HealEvent(QString(), nullptr, creature, 0, 3, log), true);
        }
    }

private:
    void add(Creature *creature)
    {
        creature->reset();
        Globals::encounter->insertCreature(Globals::encounter->count(), creature);
        m_creatures << creature;
    }

    CombatGlobals m_globals;
    QList<Creature *> m_creatures;
};

// Milliseconds per Next Turn behind a history of the size given.
double nextTurnMilliseconds(int historySize)
{
    seedRandom(4711);
    Fight fight;
    fight.addEffects();
    fight.addHistory(historySize);
    SilentQuestions questions;
    TurnFlow flow(questions);
    const int before = Globals::history->count();

    QElapsedTimer timer;
    timer.start();
    for (int turn = 0; turn < TimedTurns; ++turn)
        flow.nextTurn();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6 / TimedTurns;

    std::printf("%7d events, %d creatures, %d effects: Next Turn %.3f ms (%d events recorded)\n",
                before, CharacterCount + MonsterCount, EffectCount, milliseconds,
                Globals::history->count() - before);
    std::fflush(stdout);
    return milliseconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const double small = nextTurnMilliseconds(1000);
    const double large = nextTurnMilliseconds(100000);
    std::printf("ratio 100,000 / 1,000 events: %.2f (target: about 1; each under 5 ms)\n",
                large / small);
    return 0;
}
