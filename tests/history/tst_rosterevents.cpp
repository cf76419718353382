/*
 * Checks the events that change who takes part in a fight and what is recorded about a creature:
 * joining, leaving, moving in the order, hiding, names, vitality and power use. roundTrip() is the
 * broadest test: it applies an event live, undoes it, redoes it, then reads the same record from
 * the log and replays it, comparing snapshots of the fight at each stage. The tables for wording,
 * visibility and record layout use the same kind of builder, since an event is made from a
 * Skirmish's creatures and its log. The remaining tests each take one rule, such as name clashes,
 * recharge rolls or shared powers, and prepare the creatures or the log record it needs.
 */
#include "skirmish.h"

#include "history/creaturesetevents.h"
#include "history/healevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"

#include <QTest>

namespace {

// Returns a copy of the creature's vitality with four values altered. The creature keeps its own
// until a SetVitalityEvent applies the copy. For Brannoc the maximum goes from 40 to 45 and the
// hit points from 12 to 20. The copy must differ from the present values, because roundTrip()
// fails on an event that changes nothing.
CreatureVitality changedVitality(Creature *creature)
{
    CreatureVitality values = creature->vitality();
    values.maxHitPoints += 5;
    values.hitPoints = 20;
    values.surgesLeft = 1;
    values.actionPointsLeft = 2;
    return values;
}

} // namespace

class TestRosterEvents : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void texts_data();
    void texts();
    void shownToPlayers_data();
    void shownToPlayers();
    void recordLayout_data();
    void recordLayout();

    void adjustInitiativeWrapsAround();
    void renameOutcomes_data();
    void renameOutcomes();
    void renameTakeOverIsUndone();
    void recharge_data();
    void recharge();
    void usageOfUnknownCreatureChangesNothing();
    void usageCopiesOnlyAChangedPower_data();
    void usageCopiesOnlyAChangedPower();
};

// Every event class this file's neighbours added, each with a change the skirmish shows.
void TestRosterEvents::roundTrip_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    // Lets the rows below pass a bare lambda. The parameter type turns it into a SkirmishEvent,
    // whereas a table row would try to store the lambda's own type and not match the column.
    auto row = [](const char *name, const SkirmishEvent &build) { QTest::newRow(name) << build; };

    // A monster and a character leave in one event, so the undo has to put both back in their
    // places.
    row("remove creatures", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<RemoveCreaturesEvent>(
            QList<Creature *>{s.combat.goblin1, s.combat.cleric}, log);
    });
    row("remove current", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<RemoveCurrentEvent>(s.combat.goblin1, log);
    });
    // Brannoc stands first in the order, so moving him up by one takes the wrap-around path that
    // adjustInitiativeWrapsAround() looks at more closely.
    row("initiative up", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{s.combat.fighter}, -1,
                                                       log);
    });
    // Two creatures that stand next to each other move down together, so the event cannot treat
    // each of them as if the other stood still.
    row("initiative down", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<AdjustInitiativeEvent>(
            QList<Creature *>{s.combat.goblin1, s.combat.cleric}, 1, log);
    });
    row("hide", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<ShowHideEvent>(s.combat.goblin2, true, log);
    });
    row("alias", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SetAliasEvent>(s.combat.goblin1, true, QStringLiteral("Shadow"),
                                               log);
    });
    // This event gets names, not creatures, so it has to find the creature itself, live as well as
    // in the replay.
    row("rename", [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<RenameCreatureEvent>(QStringLiteral("Ysolde"),
                                                     QStringLiteral("Ysolda"), log);
    });
    row("vitality", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SetVitalityEvent>(changedVitality(s.combat.fighter), log);
    });
    row("power used", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<PowerUsageChangedEvent>(s.combat.fighter, QStringLiteral("Cleave"),
                                                        0, log);
    });
    // A change of 6 stands for a roll of 5, one less than the number. The claws have to be
    // expended when the skirmish starts, or this recharge would change nothing and the row would
    // fail; recharge() relies on the same start.
    row("recharge", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<PowerUsageChangedEvent>(s.combat.goblin1,
                                                        QStringLiteral("Rending Claws"), 6, log);
    });
    row("action point used", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<UseActionPointEvent>(s.combat.fighter, -1, log);
    });
    // -10000 takes away all the points that are left instead of counting them down.
    row("action points lost", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<UseActionPointEvent>(s.combat.fighter, -10000, log);
    });
    row("second wind used", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<UseSecondWindEvent>(s.combat.cleric, -1, log);
    });
    row("second wind", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SecondWindEvent>(s.combat.fighter, log);
    });
    row("stabilize", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<StabilizeEvent>(s.combat.fighter, s.combat.cleric, log);
    });
    row("failed death saving throw", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<FailedDeathSavingThrowEvent>(s.combat.cleric, log);
    });
    // The two creatures get different figures, so a replay that mixed up their blocks would end in
    // another state.
    row("short rest", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<ShortRestEvent>(
            QList<RestedCreature>{{s.combat.fighter, 2, 16, 1}, {s.combat.cleric, 1, 7, 0}}, log);
    });
    // Naming creatures lets a monster rest as well, which the rest without names in the next row
    // does not do.
    row("extended rest of named creatures",
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<ExtendedRestEvent>(
                QList<Creature *>{s.combat.fighter, s.combat.goblin1}, log);
        });
    row("extended rest of the living characters",
        [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log);
        });
    // The order of these lines matters. The item is copied first, while the goblin has not rolled,
    // then the goblin gets its initiative, and the event is given both. roundTrip() takes its
    // first snapshot before calling the builder, so the undo has to take back the roll too and not
    // just the joining.
    row("add monster after rolling", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        const CreatureItem unrolled = s.goblin3->creatureItem();
        s.goblin3->setInitiative({s.goblin3, 11, 9});
        return std::make_unique<AddMonsterEvent>(CreatureList::fromCreatureItems({{s.goblin3}}),
                                                 false, CreatureItemList{unrolled}, log);
    });
    // Goblin 4 is listed before goblin 3, so the replay has to keep the order of the list it was
    // given.
    row("add monsters", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<AddMonstersEvent>(
            QStringLiteral("Ambush"), CreatureList::fromCreatureItems({{s.goblin4}, {s.goblin3}}),
            false, CreatureItemList(), log);
    });
    // The new party mixes Mira, who is outside the order, with Brannoc, who is already in it, and
    // leaves the cleric out. Undo has to bring back the old party in full.
    row("set party", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SetPartyEvent>(
            CreatureList::fromCreatureItems({{s.mira}, {s.combat.fighter}}), false,
            CreatureItemList(), log);
    });
    row("add characters", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<AddCharactersEvent>(CreatureList::fromCreatureItems({{s.mira}}),
                                                    false, CreatureItemList(), log);
    });
    // Apart from the creatures, this event carries an entry that describes the encounter. All of
    // its fields are filled in, so the record has real values to hold.
    row("set encounter", [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
        EncounterEntry entry;
        entry.fileName = QStringLiteral("ambush.txt");
        entry.name = QStringLiteral("Ambush");
        entry.description = QStringLiteral("At the ford");
        entry.level = 3;
        entry.xp = 750;
        return std::make_unique<SetEncounterEvent>(
            entry, CreatureList::fromCreatureItems({{s.goblin3}}), false, log);
    });
}

// Live, stepped and read back from the log, each event changes the fight the same way, and undo
// leaves it as it was.
void TestRosterEvents::roundTrip()
{
    QFETCH(SkirmishEvent, build);
    Skirmish skirmish;
    History *history = skirmish.history();
    ObjectStream *log = skirmish.log();
    QVERIFY(log);
    // The log position before the event is built marks the start of its record. It serves to check
    // the length, the step back and the reading below.
    const qint64 start = log->position();
    const QStringList before = skirmish.state();

    std::unique_ptr<Event> built = build(skirmish, log);
    // Kept because the event is moved into the history on the next line. The history owns it from
    // then on and has to hold it through the steps back, as its length, texts and visibility are
    // still asked for at the end.
    Event *live = built.get();
    QVERIFY(history->add(std::move(built), true));
    // The record must fill exactly the length the event reports. If recordLength() were wrong,
    // positions worked out from it would point into the middle of a record.
    QCOMPARE(log->position(), start + live->recordLength());
    const QStringList applied = skirmish.state();
    // Guards the rest of the test: with an event that did nothing, the comparisons below would
    // pass without proving anything.
    QVERIFY(applied != before);
    history->stepBack();
    QCOMPARE(skirmish.state(), before);
    // A step back returns the log to the start of the record but does not wipe the record, which
    // is why it can still be read from there below.
    QCOMPARE(log->position(), start);
    history->stepForward(true);
    QCOMPARE(skirmish.state(), applied);
    // Undone once more so that the replay starts from the same fight as the live event did.
    // Without this the event would be applied twice.
    history->stepBack();

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    // The tags alone do not settle this: removing creatures and removing the current one write the
    // same sequence of tags, so the class has to be compared as well.
    QCOMPARE(eventClassName(*read), eventClassName(*live));
    QCOMPARE(read->recordLength(), live->recordLength());
    QCOMPARE(read->text(false), live->text(false));
    QCOMPARE(read->text(true), live->text(true));
    QCOMPARE(read->isShownToPlayers(), live->isShownToPlayers());
    // Called directly and not through the history, which still holds the live event in its undone
    // state.
    read->redo();
    QCOMPARE(skirmish.state(), applied);
    read->undo();
    QCOMPARE(skirmish.state(), before);
}

void TestRosterEvents::texts_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("playersText");

    // Starts from the fighter's present values, so only the two that are set here can turn up in
    // the text. An initiative bonus of 1000 stands for no bonus and 12 is his current number of
    // hit points, so vitality(1000, 12) is a change that changes nothing.
    auto vitality = [](int initiativeBonus, int hitPoints) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            CreatureVitality values = s.combat.fighter->vitality();
            values.initiativeBonus = initiativeBonus;
            values.hitPoints = hitPoints;
            return std::make_unique<SetVitalityEvent>(values, log);
        });
    };
    // Copying the two pointers is enough, because they point to string literals, which live as
    // long as the program does. The change is 0 for used, 1 for unused, 8 for a reset, and
    // otherwise a recharge roll plus one.
    auto usage = [](const char *creature, const char *power, int change) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            // Made a QByteArray so that the characters are compared. Comparing the bare pointers
            // with == would only compare addresses.
            Creature *who = QByteArray(creature) == "goblin" ? s.combat.goblin1 : s.combat.fighter;
            return std::make_unique<PowerUsageChangedEvent>(who, QString::fromLatin1(power), change,
                                                            log);
        });
    };
    // Goblin 1 already goes by "Hob" when these rows run. That is why the players' text begins
    // with that alias even when the event is about another one.
    auto alias = [](bool shown, const char *text) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetAliasEvent>(s.combat.goblin1, shown,
                                                   QString::fromLatin1(text), log);
        });
    };
    // A positive offset is written with a plus sign, a negative one with its minus, and 0 with no
    // sign at all.
    auto adjust = [](int offset) {
        return SkirmishEvent([=](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AdjustInitiativeEvent>(
                QList<Creature *>{s.combat.fighter, s.combat.goblin1}, offset, log);
        });
    };

    // Ysolde has no alias in this test, so only the goblin's name changes between the two texts.
    QTest::newRow("removed") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveCreaturesEvent>(
                QList<Creature *>{s.combat.goblin1, s.combat.cleric}, log);
        }) << "Removed: Goblin Cutter (1), Ysolde"
                             << "Removed: \"Hob\", Ysolde";
    QTest::newRow("removed current")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCurrentEvent>(s.combat.goblin1, log);
           })
        << "Removed Current: Goblin Cutter (1)"
        << "Removed Current: \"Hob\"";
    QTest::newRow("initiative down") << adjust(1) << "Initiative +1: Brannoc, Goblin Cutter (1)"
                                     << "Initiative +1: Brannoc, \"Hob\"";
    QTest::newRow("initiative up") << adjust(-1) << "Initiative -1: Brannoc, Goblin Cutter (1)"
                                   << "Initiative -1: Brannoc, \"Hob\"";
    QTest::newRow("initiative unchanged") << adjust(0) << "Initiative 0: Brannoc, Goblin Cutter (1)"
                                          << "Initiative 0: Brannoc, \"Hob\"";
    // Goblin 2 has no alias, so both texts use its name.
    QTest::newRow("hide") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<ShowHideEvent>(s.combat.goblin2, true, log);
        }) << "Hide Goblin Cutter (2)"
                          << "Hide Goblin Cutter (2)";
    QTest::newRow("show") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<ShowHideEvent>(s.combat.goblin1, false, log);
        }) << "Show Goblin Cutter (1)"
                          << "Show \"Hob\"";
    // No alias text together with "not shown" reads as a removal, not as hiding an alias without a
    // name.
    QTest::newRow("remove alias") << alias(false, "") << "Goblin Cutter (1): Remove Alias"
                                  << "\"Hob\": Remove Alias";
    QTest::newRow("show alias") << alias(true, "Shadow") << "Goblin Cutter (1): Show Alias: Shadow"
                                << "\"Hob\": Show Alias: Shadow";
    // The name is left out when the hidden alias is the one the creature already has. The next row
    // hides another alias and therefore has to spell it out.
    QTest::newRow("hide the alias in use") << alias(false, "Hob") << "Goblin Cutter (1): Hide Alias"
                                           << "\"Hob\": Hide Alias";
    QTest::newRow("hide another alias") << alias(false, "Shadow")
                                        << "Goblin Cutter (1): Hide Alias: Shadow"
                                        << "\"Hob\": Hide Alias: Shadow";
    // The players' text shows the plain names although this goblin goes by "Hob", since the event
    // words the two names it was given and not the creature.
    QTest::newRow("rename") << SkirmishEvent(
        [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RenameCreatureEvent>(QStringLiteral("Goblin Cutter (1)"),
                                                         QStringLiteral("Goblin Cutter (7)"), log);
        }) << "Rename Goblin Cutter (1) -> Goblin Cutter (7)"
                            << "Rename Goblin Cutter (1) -> Goblin Cutter (7)";
    QTest::newRow("hit points changed") << vitality(1000, 9) << "Changed Brannoc: Curr HP 9"
                                        << "Changed Brannoc: Curr HP 9";
    // With no value changed, the text stops after the name, without a colon.
    QTest::newRow("nothing changed") << vitality(1000, 12) << "Changed Brannoc" << "Changed Brannoc";
    QTest::newRow("negative initiative bonus") << vitality(-2, 12) << "Changed Brannoc: Init +-2"
                                               << "Changed Brannoc: Init +-2";
    // The values stand in the order in which the text lists them: 3, 41, 30, 9, 8, 11, 2, 0. Each
    // of them differs from what is logged for Brannoc, so none is left out, and the last shows
    // that a value of 0 is written too.
    QTest::newRow("every value")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetVitalityEvent>(
                   CreatureVitality{s.combat.fighter, 3, 41, 30, 9, 8, 11, 2, 0}, log);
           })
        << "Changed Brannoc: Init +3; Max HP 41; Curr HP 30; MAX HS 9; Curr HS 8; HS Value 11; "
           "Init AP 2; AP 0"
        << "Changed Brannoc: Init +3; Max HP 41; Curr HP 30; MAX HS 9; Curr HS 8; HS Value 11; "
           "Init AP 2; AP 0";
    // The logged values are set first, with a bonus of 2 and everything else equal to the new
    // values. The text compares the new values with the logged ones, so only the bonus is
    // mentioned, and going from 2 to 1000 reads as a dash.
    QTest::newRow("bonus unset again")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               s.combat.fighter->setLoggedVitality(2, 40, 12, 8, 5, 10, 1, 1);
               return std::make_unique<SetVitalityEvent>(
                   CreatureVitality{s.combat.fighter, 1000, 40, 12, 8, 5, 10, 1, 1}, log);
           })
        << "Changed Brannoc: Init -"
        << "Changed Brannoc: Init -";
    // A power with two uses shows how many are spent. From the same start, a use reads 1/2 and the
    // taking back of a use reads 0/2. The claws below have one use and show no count.
    QTest::newRow("used, twice per encounter") << usage("fighter", "Cleave", 0)
                                               << "Brannoc: Used Cleave (1/2)"
                                               << "Brannoc: Used Cleave (1/2)";
    QTest::newRow("use taken back") << usage("fighter", "Cleave", 1) << "Brannoc: Unused Cleave (0/2)"
                                    << "Brannoc: Unused Cleave (0/2)";
    QTest::newRow("used once per encounter") << usage("goblin", "Rending Claws", 0)
                                             << "Goblin Cutter (1): Used Rending Claws"
                                             << "\"Hob\": Used Rending Claws";
    // The text gives the roll, which is the change less one: 5 - 1 = 4. The plus says that the
    // power came back, while the minus in the next row says that a 3 was not enough.
    QTest::newRow("recharged") << usage("goblin", "Rending Claws", 5)
                               << "Recharge 4: Goblin Cutter (1) + Rending Claws"
                               << "Recharge 4: \"Hob\" + Rending Claws";
    QTest::newRow("not recharged") << usage("goblin", "Rending Claws", 4)
                                   << "Recharge 3: Goblin Cutter (1) - Rending Claws"
                                   << "Recharge 3: \"Hob\" - Rending Claws";
    // Brannoc has no power of this name, so there is no number to roll against, and the text comes
    // out with a plus even for a 2.
    QTest::newRow("recharge of an unknown power") << usage("fighter", "Whirlwind", 3)
                                                  << "Recharge 2: Brannoc + Whirlwind"
                                                  << "Recharge 2: Brannoc + Whirlwind";
    // 8 lies just above the rolls, since a roll of 6 is a change of 7, and it means that the usage
    // is reset.
    QTest::newRow("usage reset") << usage("fighter", "Cleave", 8) << "Brannoc: Reset Usage Cleave"
                                 << "Brannoc: Reset Usage Cleave";
}

void TestRosterEvents::texts()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QString, text);
    QFETCH(QString, playersText);
    Skirmish skirmish;
    // Set before the builder runs, so the event finds the alias in place however early it looks.
    // The rows about hiding "Hob" depend on this name.
    skirmish.combat.goblin1->setAlias(QStringLiteral("Hob"));
    skirmish.combat.goblin1->setUseAlias(true);
    std::unique_ptr<Event> event(build(skirmish, skirmish.log()));
    QCOMPARE(event->text(false), text);
    QCOMPARE(event->text(true), playersText);
}

// Whether an event is shown depends on its kind as well as on who is involved. Removals, moves and
// vitality are shown for characters and kept back for monsters. Hiding, aliases and power use are
// kept back even when a character is concerned.
void TestRosterEvents::shownToPlayers_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<bool>("shown");

    QTest::newRow("characters removed")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCreaturesEvent>(
                   QList<Creature *>{s.combat.fighter, s.combat.cleric}, log);
           })
        << true;
    // An empty list contains no monster, so nothing holds the event back and it counts as shown.
    QTest::newRow("nobody removed")
        << SkirmishEvent([](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCreaturesEvent>(QList<Creature *>{}, log);
           })
        << true;
    // One monster among the removed is enough to keep the whole event back, even though a
    // character leaves with it.
    QTest::newRow("a monster removed")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCreaturesEvent>(
                   QList<Creature *>{s.combat.fighter, s.combat.goblin2}, log);
           })
        << false;
    QTest::newRow("current character removed")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCurrentEvent>(s.combat.cleric, log);
           })
        << true;
    QTest::newRow("character moved")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{s.combat.cleric}, 1,
                                                              log);
           })
        << true;
    QTest::newRow("monster moved")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{s.combat.goblin1},
                                                              1, log);
           })
        << false;
    QTest::newRow("character hidden")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<ShowHideEvent>(s.combat.fighter, true, log);
           })
        << false;
    QTest::newRow("character's alias")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetAliasEvent>(s.combat.fighter, true,
                                                      QStringLiteral("Bran"), log);
           })
        << false;
    // Renaming goes the other way round from the removals: the monster's new name is shown, and in
    // the next row the character's is not.
    QTest::newRow("monster renamed") << SkirmishEvent(
        [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RenameCreatureEvent>(QStringLiteral("Goblin Cutter (1)"),
                                                         QStringLiteral("Goblin Cutter (7)"), log);
        }) << true;
    QTest::newRow("character renamed")
        << SkirmishEvent([](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RenameCreatureEvent>(QStringLiteral("Ysolde"),
                                                            QStringLiteral("Ysolda"), log);
           })
        << false;
    QTest::newRow("character's vitality")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetVitalityEvent>(changedVitality(s.combat.cleric), log);
           })
        << true;
    QTest::newRow("monster's vitality")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SetVitalityEvent>(changedVitality(s.combat.goblin1), log);
           })
        << false;
    QTest::newRow("character's power")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<PowerUsageChangedEvent>(s.combat.fighter,
                                                               QStringLiteral("Cleave"), 0, log);
           })
        << false;
}

void TestRosterEvents::shownToPlayers()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(bool, shown);
    QCOMPARE(isShownToPlayers(build), shown);
}

void TestRosterEvents::recordLayout_data()
{
    QTest::addColumn<SkirmishEvent>("build");
    QTest::addColumn<QList<int>>("tags");

    // A single creature can be passed without a list and is still written between the list tags
    // 102 and 101.
    QTest::newRow("remove") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveCreaturesEvent>(s.combat.goblin1, log);
        }) << QList<int>{300, 102, 103, 104, 101, 660};
    // The same tags as the row above. The layout does not separate the two events, so a reader has
    // to go by the type of the record.
    QTest::newRow("remove current")
        << SkirmishEvent([](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveCurrentEvent>(s.combat.goblin1, log);
           })
        << QList<int>{300, 102, 103, 104, 101, 660};
    QTest::newRow("adjust") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{s.combat.goblin1}, -1,
                                                           log);
        }) << QList<int>{300, 102, 103, 104, 101, 681, 680};
    QTest::newRow("show/hide") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<ShowHideEvent>(s.combat.goblin1, true, log);
        }) << QList<int>{300, 103, 104, 521, 520};
    // The record has no pair of 103 and 104, unlike that of hiding a creature above, so the goblin
    // is recorded in another way here.
    QTest::newRow("alias") << SkirmishEvent([](Skirmish &s,
                                               ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<SetAliasEvent>(s.combat.goblin1, true, QStringLiteral("Hob"), log);
    }) << QList<int>{300, 721, 722, 723, 800};
    QTest::newRow("rename") << SkirmishEvent(
        [](Skirmish &, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RenameCreatureEvent>(QStringLiteral("Ysolde"),
                                                         QStringLiteral("Ysolda"), log);
        }) << QList<int>{300, 701, 702, 700};
    // The vitality is passed unchanged and the eight tags from 611 to 618 are written all the
    // same, one for each value. The record holds the full set, while the text mentions only what
    // differs.
    QTest::newRow("vitality") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetVitalityEvent>(s.combat.fighter->vitality(), log);
        }) << QList<int>{300, 103, 104, 611, 612, 613, 614, 615, 616, 617, 618, 610, 640};
    // The same order in which usageOfUnknownCreatureChangesNothing() writes its record by hand:
    // type, creature, power, change, end.
    QTest::newRow("power usage") << SkirmishEvent(
        [](Skirmish &s, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<PowerUsageChangedEvent>(s.combat.fighter,
                                                            QStringLiteral("Cleave"), 0, log);
        }) << QList<int>{300, 711, 712, 713, 800};
}

void TestRosterEvents::recordLayout()
{
    QFETCH(SkirmishEvent, build);
    QFETCH(QList<int>, tags);
    QCOMPARE(recordedTags(build), tags);
}

// The first creature trades places with the last one.
void TestRosterEvents::adjustInitiativeWrapsAround()
{
    Skirmish skirmish;
    const QStringList before = skirmish.state();
    auto event = std::make_unique<AdjustInitiativeEvent>(QList<Creature *>{skirmish.combat.fighter},
                                                         -1, skirmish.log());
    QVERIFY(skirmish.history()->add(std::move(event), false));
    // Before the event the order is Brannoc, goblin 1, Ysolde, goblin 2. The two ends swap and the
    // middle stays. Had everyone moved up one place instead, goblin 1 would now come first.
    QCOMPARE(Globals::encounter->creatures().namesText(),
             QStringLiteral("Goblin Cutter (2), Goblin Cutter (1), Ysolde, Brannoc"));
    QCOMPARE(Globals::encounter->currentCreature(), skirmish.combat.goblin1);
    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
}

// The column subject is the name under which the creature is looked up after the event, and
// loggedName is the name the log then knows it by. The two differ for monsters.
void TestRosterEvents::renameOutcomes_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("renamedDirectly");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("loggedName");

    const QString unchanged = QStringLiteral("Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (2)");
    QTest::newRow("renamed") << "Ysolde" << "Ysolda" << false
                             << "Brannoc, Goblin Cutter (1), Ysolda, Goblin Cutter (2)" << "Ysolda"
                             << "Ysolda";
    // A monster's logged name is its number alone, so "Goblin Cutter (9)" is logged as "9".
    QTest::newRow("renamed monster") << "Goblin Cutter (2)" << "Goblin Cutter (9)" << false
                                     << "Brannoc, Goblin Cutter (1), Ysolde, Goblin Cutter (9)"
                                     << "Goblin Cutter (9)" << "9";
    // Mira stands outside the order and is no placeholder: the name stays.
    QTest::newRow("new name taken") << "Ysolde" << "Mira" << false << unchanged << "Ysolde"
                                    << "Ysolde";
    // Mira exists but has no place in the order, so the rename passes her by: she keeps her name
    // and her logged name.
    QTest::newRow("not in the order") << "Mira" << "Mara" << false << unchanged << "Mira" << "Mira";
    // The character editor renamed the character before the event recorded it.
    QTest::newRow("renamed directly") << "Ysolde" << "Ysoldë" << true
                                      << "Brannoc, Goblin Cutter (1), Ysoldë, Goblin Cutter (2)"
                                      << "Ysoldë" << "Ysoldë";
}

void TestRosterEvents::renameOutcomes()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(bool, renamedDirectly);
    QFETCH(QString, order);
    QFETCH(QString, subject);
    QFETCH(QString, loggedName);
    Skirmish skirmish;
    // The direct rename comes before the snapshot, so the undo must not take it back. In this row
    // nobody bears the old name any more when the event is applied, and what is left to follow is
    // the logged name.
    if (renamedDirectly)
        skirmish.combat.cleric->setName(newName);
    const QStringList before = skirmish.state();

    // The event has to be accepted in the rows that rename nobody as well, and undoing it there
    // must not disturb anything either.
    QVERIFY(skirmish.history()->add(
        std::make_unique<RenameCreatureEvent>(oldName, newName, skirmish.log()), false));
    QCOMPARE(Globals::encounter->creatures().namesText(), order);
    // Asked for with false, so that a creature that is not found comes back as null and fails the
    // next line.
    const Creature *renamed = findCreatureByName(subject, false);
    QVERIFY(renamed);
    QCOMPARE(renamed->loggedName(), loggedName);
    skirmish.history()->stepBack();
    QCOMPARE(skirmish.state(), before);
}

// A replay found only a placeholder for the old name: it becomes the library character that
// bears the new name, which leaves the library until the rename is undone.
void TestRosterEvents::renameTakeOverIsUndone()
{
    Skirmish skirmish;
    Creature *holder = Skirmish::addCharacter(QStringLiteral("Mara"));
    holder->setFileName(QStringLiteral("Mara.txt"));
    holder->setHitPoints(50);
    // Comes after the other changes, since text() is taken at this moment. The character's saved
    // and current text agree from here on, and after the take-over the placeholder must count as
    // unmodified too.
    holder->setSavedText(holder->text());
    // With true, the lookup makes a placeholder for a name that nobody bears, which the missing
    // flag on the next line confirms.
    Creature *placeholder = findCreatureByName(QStringLiteral("Marra"), true);
    QVERIFY(placeholder->data().missing);
    Skirmish::order({skirmish.combat.fighter, placeholder});
    // Both creatures are named to the snapshot because the rename changes both, and the holder is
    // not in the order at all.
    const QStringList before = fightState(QList<Creature *>{placeholder, holder});

    QVERIFY(skirmish.history()->add(std::make_unique<RenameCreatureEvent>(QStringLiteral("Marra"),
                                                                          QStringLiteral("Mara"),
                                                                          skirmish.log()),
                                    false));
    QCOMPARE(Globals::characters->findByName(QStringLiteral("Mara")), placeholder);
    // The holder is out of the library but must not be destroyed: after the undo the test expects
    // to find this very object there again.
    QCOMPARE(Globals::characters->indexOf(holder), -1);
    // The placeholder takes over the file name and the data as well as the name, so from now on it
    // stands for the file that belonged to the holder.
    QCOMPARE(placeholder->fileName(), QStringLiteral("Mara.txt"));
    QCOMPARE(placeholder->data().maxHitPoints, 50);
    QVERIFY(!placeholder->data().missing);
    QVERIFY(!placeholder->isModified());
    QCOMPARE(placeholder->loggedName(), QStringLiteral("Mara"));

    skirmish.history()->stepBack();
    QCOMPARE(fightState(QList<Creature *>{placeholder, holder}), before);
    QCOMPARE(Globals::characters->findByName(QStringLiteral("Mara")), holder);
    QCOMPARE(Globals::characters->findByName(QStringLiteral("Marra")), placeholder);
    // The file name has to be given back too, or two characters would claim the same file.
    QCOMPARE(placeholder->fileName(), QString());

    // Redoing has to find its way again from the restored library, with the same placeholder
    // taking the name once more.
    skirmish.history()->stepForward(false);
    QCOMPARE(Globals::characters->findByName(QStringLiteral("Mara")), placeholder);
}

// The rows read as two sums: a usage from 8 to 11 needs at least usage - 5 on the die, and the
// roll is change - 1. Usage 9 with change 5 is a roll of 4 against 4 and succeeds; change 4 is a
// roll of 3 and fails. Usage 11 needs a 6, so only change 7 is enough.
void TestRosterEvents::recharge_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("recharged");

    QTest::newRow("recharge 4-6, roll 4") << 9 << 5 << true;
    QTest::newRow("recharge 4-6, roll 3") << 9 << 4 << false;
    QTest::newRow("recharge 3-6, roll 3") << 8 << 4 << true;
    QTest::newRow("recharge 5-6, roll 4") << 10 << 5 << false;
    QTest::newRow("recharge 6, roll 6") << 11 << 7 << true;
    QTest::newRow("recharge 6, roll 5") << 11 << 6 << false;
}

void TestRosterEvents::recharge()
{
    QFETCH(int, usage);
    QFETCH(int, change);
    QFETCH(bool, recharged);
    Skirmish skirmish;
    // The result is read through this same pointer after the event and after the undo, so the
    // event has to change this very power and not a copy of it.
    CreaturePower *power = findPower(skirmish.combat.goblin1->powers(), QStringLiteral("Rending Claws"));
    power->current.usage = usage;
    // A power that was still ready would make the rows in which the recharge succeeds pass without
    // any recharge.
    QVERIFY(power->isExpended());

    QVERIFY(skirmish.history()->add(std::make_unique<PowerUsageChangedEvent>(
                                        skirmish.combat.goblin1, power, change, skirmish.log()),
                                    false));
    QCOMPARE(!power->isExpended(), recharged);
    // Holds for the rows in which the roll failed as well: there the power was expended
    // throughout, and the undo must not make it ready.
    skirmish.history()->stepBack();
    QVERIFY(power->isExpended());
}

// A record naming a creature no library holds brings a placeholder, which has no such power.
void TestRosterEvents::usageOfUnknownCreatureChangesNothing()
{
    Skirmish skirmish;
    ObjectStream *log = skirmish.log();
    const qint64 start = log->position();
    // The record is written by hand because a PowerUsageChangedEvent is built from a creature, and
    // here there is none. mark() and finishGroup() enclose the fields, and ID_EVENT_END closes
    // them.
    log->mark();
    log->writeInt(ID_EVENT_TYPE, EventCode::PowerUsageChanged);
    log->writeString(ID_POWER_USAGE_EVENT_CREATURE, QStringLiteral("Orc Raider (3)"));
    log->writeString(ID_POWER_USAGE_EVENT_POWER, QStringLiteral("Cleave"));
    log->writeInt(ID_POWER_USAGE_EVENT_CHANGE, 0);
    log->writeEmpty(ID_EVENT_END);
    log->finishGroup();

    const QStringList before = skirmish.state();
    std::unique_ptr<Event> event = readEventAt(log, start);
    QVERIFY(event);
    // Reading the record is what made the placeholder. This lookup passes false and so has to find
    // one that is already there.
    Creature *placeholder = findCreatureByName(QStringLiteral("Orc Raider (3)"), false);
    QVERIFY(placeholder);
    QVERIFY(placeholder->data().missing);
    event->redo();
    event->undo();
    QCOMPARE(skirmish.state(), before);
    // There is no count such as (1/2) after the power, because the placeholder knows nothing about
    // how often it can be used.
    QCOMPARE(event->text(false), QStringLiteral("Orc Raider (3): Used Cleave"));
}

void TestRosterEvents::usageCopiesOnlyAChangedPower_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("stateAfter");

    // Using an at-will power spends nothing, so its state stays 0 and no copy is needed.
    QTest::newRow("at-will used") << "Claw" << int(PowerUsageChangedEvent::Used) << 0;
    QTest::newRow("unused power unused") << "Moan" << int(PowerUsageChangedEvent::Unused) << 0;
    QTest::newRow("unused power reset") << "Moan" << int(PowerUsageChangedEvent::Reset) << 0;
    // The only row that moves the state away from 0, and so the only one in which the two
    // instances part.
    QTest::newRow("encounter power used") << "Moan" << int(PowerUsageChangedEvent::Used) << 1;
}

// Two instances of a monster share their template's powers: a change of usage that leaves the
// power as it was keeps them shared, and one that changes it gives that instance a copy of its
// own, which undo sets back.
void TestRosterEvents::usageCopiesOnlyAChangedPower()
{
    QFETCH(QString, power);
    QFETCH(int, change);
    QFETCH(int, stateAfter);
    Skirmish skirmish;
    auto wight = std::make_unique<Creature>();
    CreatureData data;
    data.group = QStringLiteral("Ashen Wight");
    // Both pairs must have the same type for the loop to take them as one list, which holds here
    // because both names are string literals and both usages come from the same enumeration.
    for (const auto &[name, usage] : {std::pair{"Claw", CreaturePower::AtWill},
                                      std::pair{"Moan", CreaturePower::OncePerEncounter}}) {
        CreaturePower entry;
        entry.name = QString::fromLatin1(name);
        entry.current.usage = usage;
        // Called once the name and the usage are filled in, so the baseline is taken from the
        // finished power.
        entry.setBaseline();
        data.powers.append(entry);
    }
    wight->setData(data);
    Globals::monsters->add(std::move(wight));
    // The creature was moved into the library, but data is a separate object and its group can
    // still be used to find the template. Numbers 1 and 2 give two instances of it.
    Creature *first = Globals::monsters->findOrCreate(data.group, QStringLiteral("1"), true);
    Creature *second = Globals::monsters->findOrCreate(data.group, QStringLiteral("2"), true);
    // The check after the event means something only if the powers are shared to begin with.
    QVERIFY(first->powers().isSharedWith(second->powers()));
    // Takes the creature as const, so reading a state can only go through const members. A lookup
    // that gave the creature its own copy would spoil the sharing check below.
    const auto stateOf = [&power](const Creature *creature) {
        return findPower(creature->powers(), power)->usageState;
    };

    QVERIFY(skirmish.history()->add(
        std::make_unique<PowerUsageChangedEvent>(first, power, change, skirmish.log()), false));
    QCOMPARE(stateOf(first), stateAfter);
    // The other instance must stay at 0 in every row. A use written into the shared powers would
    // show up here.
    QCOMPARE(stateOf(second), 0);
    // One expression covers both outcomes: a state of 0 means nothing changed and the powers are
    // still shared, and a state of 1 means the first instance now has its own.
    QCOMPARE(first->powers().isSharedWith(second->powers()), stateAfter == 0);

    skirmish.history()->stepBack();
    // Only the state is checked after the undo, not whether the two instances share their powers
    // again.
    QCOMPARE(stateOf(first), 0);
}

// As no window is needed, a QCoreApplication is enough. The generated code for the Q_OBJECT class
// is included below because the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRosterEvents)
#include "tst_rosterevents.moc"
