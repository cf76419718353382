#include "fightstate.h"

#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/settemphpevent.h"
#include "history/turnevents.h"
#include "model/creatureinit.h"
#include "powers/creaturepower.h"

#include <QSet>
#include <QTest>

#include <functional>

namespace {

const QStringList Names{"Brannoc", "Ysolde", "Ysolda", "Mira", "Goblin Cutter (1)",
                        "Goblin Cutter (2)", "Goblin Cutter (3)", "Goblin Cutter (4)",
                        "Orc Raider (1)"};

CreaturePower power(const QString &name, int usage)
{
    CreaturePower power;
    power.name = name;
    power.current.usage = usage;
    power.setBaseline();
    return power;
}

// The data folder as the program finds it at each start: the characters and the monster
// templates of the libraries, and the history log of the fight.
class Campaign
{
public:
    Campaign()
    {
        setDataPath(folder.path());
        Globals::mainWindow = &window;
        open();
    }

    ~Campaign()
    {
        globals.reset();
        Globals::mainWindow = nullptr;
        setDataPath(QString());
    }

    Campaign(const Campaign &) = delete;
    Campaign &operator=(const Campaign &) = delete;

    // The program ends and starts again: every creature is a new object, read from the same
    // library files, and the fight comes back from the log alone.
    bool restart()
    {
        globals.reset();
        open();
        return Globals::history->load();
    }

private:
    void open()
    {
        globals.emplace();
        Combat::addCharacter(QStringLiteral("Brannoc"), 40, 8, 2,
                             {power(QStringLiteral("Cleave"), CreaturePower::TwoPerEncounter)});
        Combat::addCharacter(QStringLiteral("Ysolde"), 30, 6, 1);
        Combat::addCharacter(QStringLiteral("Mira"), 24, 7, 3);
        addTemplate(QStringLiteral("Goblin Cutter"), 20, {});
        addTemplate(QStringLiteral("Orc Raider"), 45, {power(QStringLiteral("Crushing Blow"), 9)});
    }

    static void addTemplate(const QString &group, int maxHitPoints,
                            const QList<CreaturePower> &powers)
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.group = group;
        data.maxHitPoints = maxHitPoints;
        data.actionPoints = 1;
        for (const CreaturePower &each : powers)
            data.powers.append(each);
        creature->setData(data);
        Globals::monsters->add(std::move(creature));
    }

    QTemporaryDir folder;
    RecordingMainWindow window;
    std::optional<HistoryGlobals> globals;
};

Creature *creature(const char *displayName)
{
    return findCreatureByName(QString::fromUtf8(displayName), false);
}

// A monster of the library's template, made as the pick dialogs make them.
Creature *monster(const char *group, const char *id)
{
    QString name = QString::fromUtf8(group);
    return Globals::monsters->findOrCreate(name, QString::fromUtf8(id), true);
}

Effect *lastEffect(const char *displayName)
{
    return creature(displayName)->effects().constLast();
}

EffectData effect(const char *origin, int kind, int duration, int amount = 0)
{
    EffectData data;
    data.origin = creature(origin);
    data.kind = kind;
    data.duration = duration;
    data.amount = amount;
    data.source = QStringLiteral("Test");
    return data;
}

// A command as the main window runs it: the pending edits first, then its event.
void act(const std::function<std::unique_ptr<Event>(ObjectStream *)> &build)
{
    ObjectStream *log = Globals::history->logStream(false);
    QVERIFY(log);
    QVERIFY(Globals::encounter->commitPendingChanges(log));
    QVERIFY(Globals::history->add(build(log), false));
}

// A fight from the choice of the party to the rests after it, with every kind of event. Gives
// the fight's state before the first event and after each one.
QList<QStringList> playTheFight()
{
    Creature *brannoc = creature("Brannoc");
    Creature *ysolde = creature("Ysolde");
    Creature *mira = creature("Mira");
    Creature *goblin1 = monster("Goblin Cutter", "1");
    Creature *goblin2 = monster("Goblin Cutter", "2");
    Creature *goblin3 = monster("Goblin Cutter", "3");
    Creature *goblin4 = monster("Goblin Cutter", "4");
    Creature *orc = monster("Orc Raider", "1");
    QList<QStringList> states{fightState(Names, false)};
    const QMetaObject::Connection recording =
        QObject::connect(Globals::history, &History::doHistoryChanged,
                         [&states] { states << fightState(Names, false); });

    EncounterEntry ambush;
    ambush.fileName = QStringLiteral("ambush.txt");
    ambush.name = QStringLiteral("Ambush at the Ford");
    ambush.level = 2;
    ambush.xp = 500;
    act([&](ObjectStream *log) {
        return std::make_unique<SetPartyEvent>(listOf({ysolde, brannoc}), false, CreatureItemList(),
                                               log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<SetEncounterEvent>(ambush, listOf({goblin2, goblin1}), false, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<AddMonsterEvent>(listOf({orc}), true, CreatureItemList(), log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<SetAliasEvent>(orc, true, QStringLiteral("Big One"), log);
    });
    act([&](ObjectStream *log) { return std::make_unique<ShowHideEvent>(orc, false, log); });
    act([&](ObjectStream *log) {
        const QList<CreatureInit> characterRolls{{QStringLiteral("Brannoc"), 18, 1},
                                                 {QStringLiteral("Ysolde"), 12, 2}};
        const QList<CreatureInit> monsterRolls{{QStringLiteral("Goblin Cutter"), 15, 3},
                                               {QStringLiteral("Orc Raider"), 9, 4}};
        return std::make_unique<StartEncounterEvent>(characterRolls, monsterRolls, log);
    });

    // Brannoc's turn: he cleaves, spends an action point and kills goblin 2.
    act([&](ObjectStream *log) {
        return std::make_unique<PowerUsageChangedEvent>(brannoc, QStringLiteral("Cleave"), 0, log);
    });
    act([&](ObjectStream *log) { return std::make_unique<UseActionPointEvent>(brannoc, -1, log); });
    act([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QStringLiteral("Cleave"), brannoc,
                                             QList<Creature *>{goblin1, goblin2}, 12, QString(),
                                             log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QString(), brannoc, goblin2, 9, QString(), log);
    });
    goblin2->checkDeath(true);
    act([&](ObjectStream *log) {
        return std::make_unique<EffectEvent>(
            effect("Brannoc", EffectKind::Marked, EffectDuration::EndOfOriginsNextTurn),
            QList<Creature *>{goblin1}, log);
    });
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });

    // Goblin 1 sets Ysolde on fire, then defends.
    act([&](ObjectStream *log) {
        return std::make_unique<EffectEvent>(
            effect("Goblin Cutter (1)", EffectKind::OngoingDamage, EffectDuration::SaveEnds, 3),
            QList<Creature *>{ysolde}, log);
    });
    act([&](ObjectStream *log) { return std::make_unique<TotalDefenseEvent>(goblin1, log); });
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });

    // Ysolde burns, readies an action and is edited in the character editor meanwhile.
    ysolde->applyOngoingDamage();
    act([&](ObjectStream *log) {
        return std::make_unique<RemoveOnSaveEvent>(ysolde, lastEffect("Ysolde"), log);
    });
    act([&](ObjectStream *log) { return std::make_unique<ReadyEvent>(ysolde, log); });
    ysolde->setName(QStringLiteral("Ysolda"));
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });

    // The orc regenerates, recharges, strikes and steps forward; Ysolda's readied action hits.
    act([&](ObjectStream *log) {
        return std::make_unique<EffectEvent>(
            effect("Orc Raider (1)", EffectKind::Regeneration, EffectDuration::Special, 2),
            QList<Creature *>{orc}, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QString(), ysolde, orc, 10, QString(), log);
    });
    orc->applyRegeneration();
    act([&](ObjectStream *log) {
        return std::make_unique<PowerUsageChangedEvent>(orc, QStringLiteral("Crushing Blow"), 0,
                                                        log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<PowerUsageChangedEvent>(orc, QStringLiteral("Crushing Blow"), 6,
                                                        log);
    });
    act([&](ObjectStream *log) { return std::make_unique<EndReadyEvent>(ysolde, log); });
    // The character editor raises Ysolda's maximum hit points.
    ysolde->setHitPoints(32);
    ysolde->updateModified();
    act([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QStringLiteral("Crushing Blow"), orc, ysolde, 36,
                                             QString(), log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<FailedDeathSavingThrowEvent>(ysolde, log);
    });
    act([&](ObjectStream *log) { return std::make_unique<StabilizeEvent>(brannoc, ysolde, log); });
    act([&](ObjectStream *log) {
        return std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{orc}, -1, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<RemoveOnGoingEvent>(orc, lastEffect("Orc Raider (1)"), log);
    });
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });

    // Round 2: reinforcements and Mira arrive, goblin 1's mark ends; the next creature defends,
    // delays and jumps back in.
    goblin3->setInitiative({goblin3, 11, 5});
    goblin4->setInitiative({goblin4, 13, 6});
    act([&](ObjectStream *log) {
        return std::make_unique<AddMonstersEvent>(QStringLiteral("Reinforcements"),
                                                  listOf({goblin4, goblin3}), false,
                                                  CreatureItemList{{goblin4}, {goblin3}}, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<AddCharactersEvent>(listOf({mira}), false, CreatureItemList(), log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<RemoveAtEndOfTurnEvent>(goblin1, goblin1->effects().constFirst(),
                                                        log);
    });
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });
    Creature *delaying = Globals::encounter->currentCreature();
    for (int i = 0; i < Globals::encounter->count(); ++i)
        Globals::encounter->creatureAt(i)->startOfTurn(delaying);
    act([&](ObjectStream *log) { return std::make_unique<TotalDefenseEvent>(delaying, log); });
    act([&](ObjectStream *log) { return std::make_unique<DelayEvent>(delaying, log); });
    act([](ObjectStream *log) { return std::make_unique<NextTurnEvent>(log, false); });
    act([&](ObjectStream *log) { return std::make_unique<JumpInEvent>(delaying, log); });
    delaying->startOfTurn(delaying);
    act([&](ObjectStream *log) {
        return std::make_unique<SetTempHPEvent>(QList<Creature *>{brannoc, mira}, 5, log);
    });
    act([&](ObjectStream *log) { return std::make_unique<SecondWindEvent>(brannoc, log); });
    act([&](ObjectStream *log) {
        return std::make_unique<AdministerFirstAidEvent>(mira, ysolde, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<HealEvent>(QStringLiteral("Healing Word"), mira, ysolde, 1, 4, log);
    });
    act([&](ObjectStream *log) { return std::make_unique<GainHealingSurgeEvent>(ysolde, log); });
    act([&](ObjectStream *log) { return std::make_unique<UseSecondWindEvent>(ysolde, 1, log); });
    act([&](ObjectStream *log) {
        return std::make_unique<RemoveCurrentEvent>(Globals::encounter->currentCreature(), log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<EffectEvent>(
            effect("Mira", EffectKind::Slowed, EffectDuration::EndOfEncounter),
            QList<Creature *>{goblin3, goblin4}, log);
    });

    // The fight ends; the party rests and the goblins leave.
    for (int i = 0; i < Globals::encounter->count(); ++i)
        Globals::encounter->creatureAt(i)->endOfEncounter();
    act([](ObjectStream *log) { return std::make_unique<StopEncounterEvent>(log, false); });
    act([&](ObjectStream *log) {
        return std::make_unique<ShortRestEvent>(
            QList<RestedCreature>{{brannoc, 2, 20, 1}, {mira, 0, 0, 0}}, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<UseActionPointEvent>(brannoc, 10000, log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log);
    });
    act([&](ObjectStream *log) {
        return std::make_unique<RemoveCreaturesEvent>(QList<Creature *>{goblin3, goblin4}, log);
    });
    QObject::disconnect(recording);
    return states;
}

QSet<QString> eventClasses()
{
    QSet<QString> classes;
    for (int i = 0; i < Globals::history->count(); ++i)
        classes << eventClassName(*Globals::history->eventAt(i));
    return classes;
}

// The fight's state at its end and after each step back to its start, in the order of play.
QList<QStringList> statesSteppingBack()
{
    QList<QStringList> states{fightState(Names, false)};
    while (Globals::history->canStepBack()) {
        Globals::history->stepBack();
        states.prepend(fightState(Names, false));
    }
    return states;
}

} // namespace

class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void replayRebuildsTheFight();
    void replayKnowsTheEditedCharacter();
};

// After a restart the log alone gives back the same fight, and stepping back through the
// replayed events passes through the states the fight had while it was played. The character
// editor's changes are made right after an event, so that the state recorded for that event
// does not hold them yet.
void TestReplay::replayRebuildsTheFight()
{
    Campaign campaign;
    const QList<QStringList> played = playTheFight();
    if (QTest::currentTestFailed())
        return;
    // Every event class of the log is in the fight.
    QCOMPARE(eventClasses().size(), 42);
    QCOMPARE(played.size(), Globals::history->count() + 1);
    const QStringList texts = eventTexts(Globals::history);
    const QStringList end = fightState(Names);

    QVERIFY(campaign.restart());
    QCOMPARE(eventTexts(Globals::history), texts);
    QCOMPARE(fightState(Names), end);
    const QList<QStringList> replayed = statesSteppingBack();
    for (int i = int(played.size()) - 1; i >= 0; --i) {
        const QString event = Globals::history->eventText(i);
        QVERIFY2(replayed.at(i) == played.at(i),
                 qPrintable(QStringLiteral("before event %1: %2").arg(i).arg(event)));
    }
}

// A character renamed and given other hit points in the character editor, both recorded at the
// next command: the replay renames the library's character and gives it the new values.
void TestReplay::replayKnowsTheEditedCharacter()
{
    Campaign campaign;
    Creature *ysolde = creature("Ysolde");
    act([&](ObjectStream *log) {
        return std::make_unique<SetPartyEvent>(listOf({ysolde}), false, CreatureItemList(), log);
    });
    ysolde->setName(QStringLiteral("Ysolda"));
    ysolde->setHitPoints(34);
    ysolde->setHP(25);
    ysolde->updateModified();
    for (int i = 0; i < 2; ++i) {
        act([&](ObjectStream *log) {
            return std::make_unique<DamageEvent>(QStringLiteral("Magic Missile"), nullptr, ysolde,
                                                 2, QStringLiteral("force"), log);
        });
    }
    const QStringList texts = eventTexts(Globals::history);
    const QStringList end = fightState(Names);

    QVERIFY(campaign.restart());
    QCOMPARE(eventTexts(Globals::history), texts);
    QCOMPARE(fightState(Names), end);
    QCOMPARE(creature("Ysolda")->state().hitPoints, 21);
    QVERIFY(!creature("Ysolde"));
    // The replayed events keep one copy of a text they repeat.
    const int last = Globals::history->count() - 1;
    const auto *first = dynamic_cast<DamageEvent *>(Globals::history->eventAt(last - 1));
    const auto *second = dynamic_cast<DamageEvent *>(Globals::history->eventAt(last));
    QVERIFY(first && second);
    QVERIFY(first->source().isSharedWith(second->source()));
    QVERIFY(first->damageType().isSharedWith(second->damageType()));
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
