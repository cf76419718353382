/*
 * Tests the events of a fight from construction to undo: their effect on creatures, their texts
 * and the records they leave in the log. An event writes its record while it is constructed; the
 * history then takes ownership and applies it, and the same record can be read back as an equal
 * event. The tables hold functions instead of events, because an event needs the creatures and the
 * log of a Combat that exists only inside the test. Groups written by hand cover logs with
 * foreign, missing or unknown content. Tests that read the log note its position before anything
 * is written.
 */
#include "historytestsupport.h"

#include "history/damageevent.h"
#include "history/event.h"
#include "history/healevent.h"
#include "history/settemphpevent.h"
#include "model/creaturenames.h"

#include <QTest>

#include <functional>
#include <memory>

using EventBuilder = std::function<std::unique_ptr<Event>(Combat &, ObjectStream *)>;
// QTest can carry a type in a data column only if the meta-type system knows it, and QFETCH gets
// the function back by the same type.
Q_DECLARE_METATYPE(EventBuilder)

namespace {

// Changes a copy and sets it back whole, so fields not named here, such as damagedBy, keep their
// values. Stability follows from the hit points: 12 gives a stable creature, -3 and 0 do not.
void setState(Creature *creature, int hitPoints, int temporaryHitPoints, int surgesLeft)
{
    CreatureState state = creature->state();
    state.hitPoints = hitPoints;
    state.temporaryHitPoints = temporaryHitPoints;
    state.surgesLeft = surgesLeft;
    state.stable = hitPoints > 0;
    creature->setState(state);
}

// A fight under way: a hurt fighter with temporary hit points, a dying cleric, a hurt goblin.
void hurt(Combat &combat)
{
    // roundTrip demands that each event changes something, so these numbers must leave room for
    // it: the 6 temporary hit points of its last row count only because the fighter has fewer, 3.
    // The second goblin is left as Combat made it.
    setState(combat.fighter, 12, 3, 5);
    setState(combat.cleric, -3, 0, 2);
    setState(combat.goblin1, 7, 0, 0);
}

// Writes the order that recordLayout expects of real events: size, references, end. Empty names
// count in the size, so a list of two empty names around Brannoc announces 3.
void writeRefList(ObjectStream *log, const QStringList &names)
{
    log->writeInt(ID_CREATURE_LIST_SIZE, int(names.size()));
    for (const QString &name : names)
        writeRef(log, name);
    log->writeEmpty(ID_CREATURE_LIST_END);
}

} // namespace

// Functions ending in _data fill the table for the test of the same name, which then runs once per
// row. Each test makes its own Combat, so no row sees hit points or log records left by another.
class TestEvents : public QObject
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

    void damageUsesTemporaryHitPointsFirst();
    void healingStartsFromZeroHitPoints();
    void regainedSurgeLeavesHitPoints_data();
    void regainedSurgeLeavesHitPoints();
    void temporaryHitPointsDoNotAddUp();
    void secondWindKeepsItsAmount();

    void readerSkipsForeignRecords();
    void missingCreaturesAreLeftOut();
    void unknownTypeCodes_data();
    void unknownTypeCodes();
    void failedWriteRefusesEvent_data();
    void failedWriteRefusesEvent();
    void livingCharactersLeaveOutMonstersAndTheDead();
};

// The rows for roundTrip. The column must be called "build", as QFETCH finds it by the name of the
// variable. Optional parts appear both filled and empty, since an empty source or type takes
// another path through writing and reading. An event class without a row here is not covered by
// the round trip.
static void addBuilders()
{
    QTest::addColumn<EventBuilder>("build");

    // Hits two targets in different conditions. The fighter loses his 3 temporary hit points and 4
    // of his 12 hit points, while the cleric is already below zero, and a single undo has to
    // restore both.
    QTest::newRow("damage") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<DamageEvent>(
                QString(), c.goblin1, QList<Creature *>{c.fighter, c.cleric}, 7, QString(), log);
        });
    QTest::newRow("damage with source and type")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QStringLiteral("Flame Strike"), c.cleric,
                                                    QList<Creature *>{c.goblin1, c.goblin2}, 9,
                                                    QStringLiteral("fire"), log);
           });
    QTest::newRow("damage to one") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            // There is no actor, and 25 is more than the 20 hit points the second goblin starts
            // with.
            return std::make_unique<DamageEvent>(QString(), nullptr, c.goblin2, 25, QString(), log);
        });
    QTest::newRow("ongoing damage")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<OnGoingDamageEvent>(
                   QStringLiteral("Burning"), c.goblin1, c.fighter, 5, QStringLiteral("fire"), log);
           });
    QTest::newRow("heal") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            // The cleric is at -3 and healing counts from zero, so she ends at 10. Undo therefore
            // cannot just subtract the 10 healed, which would leave her at 0 instead of -3.
            return std::make_unique<HealEvent>(QStringLiteral("Healing Word"), c.cleric,
                                               QList<Creature *>{c.fighter, c.cleric}, 1, 10, log);
        });
    QTest::newRow("regeneration") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RegenerationEvent>(QStringLiteral("Troll Blood"), c.goblin1, 3,
                                                       log);
        });
    QTest::newRow("second wind") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SecondWindEvent>(c.fighter, log);
        });
    QTest::newRow("first aid") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AdministerFirstAidEvent>(c.fighter, c.cleric, log);
        });
    QTest::newRow("gained surge") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<GainHealingSurgeEvent>(c.fighter, log);
        });
    QTest::newRow("temporary hit points") << EventBuilder([](Combat &c, ObjectStream *log)
                                                              -> std::unique_ptr<Event> {
        return std::make_unique<SetTempHPEvent>(QList<Creature *>{c.fighter, c.goblin2}, 6, log);
    });
}

void TestEvents::roundTrip_data()
{
    addBuilders();
}

// Live and read back, each event changes the creatures the same way and undo puts them back.
void TestEvents::roundTrip()
{
    QFETCH(EventBuilder, build);
    Combat combat;
    hurt(combat);
    History *history = combat.history();
    ObjectStream *log = combat.log();
    QVERIFY(log);
    // Building the event writes its record, so the position has to be noted before that.
    const qint64 start = log->position();
    const QStringList before = statesText(combat.creatures());

    std::unique_ptr<Event> built = build(combat, log);
    // The history owns the event after the move; this pointer stays usable because the history
    // keeps an undone event for stepForward.
    Event *live = built.get();
    QVERIFY(history->add(std::move(built), true));
    // The record length has to match the bytes written exactly, because it is also the distance by
    // which code moves over a record. A wrong length would put later reads in the middle of a
    // group.
    QCOMPARE(log->position(), start + live->recordLength());
    QVERIFY(statesText(combat.creatures()) != before);
    const QStringList applied = statesText(combat.creatures(), false);
    history->stepBack();
    QCOMPARE(statesText(combat.creatures()), before);
    // Stepping back also moves the log to the start of the undone record, so a new event would be
    // written over it. The bytes themselves stay until then, which is what lets the record be read
    // below.
    QCOMPARE(log->position(), start);
    history->stepForward(true);
    QCOMPARE(statesText(combat.creatures(), false), applied);
    history->stepBack();

    // The live event was undone just before, so the creatures are in their first state again and
    // the event read from the log starts from the same point. It is applied directly and never
    // enters the history, so it has to be undone directly too.
    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    QCOMPARE(eventClassName(*read), eventClassName(*live));
    QCOMPARE(read->recordLength(), live->recordLength());
    QCOMPARE(log->position(), start);
    QCOMPARE(read->text(false), live->text(false));
    QCOMPARE(read->isShownToPlayers(), live->isShownToPlayers());
    read->redo();
    QCOMPARE(statesText(combat.creatures(), false), applied);
    read->undo();
    QCOMPARE(statesText(combat.creatures()), before);
}

// The second text is the one for players. It differs only where the first goblin is named, because
// texts() gives an alias to that creature alone; the second goblin reads the same in both. The
// source of an event, such as Scimitar or Troll Blood, appears in neither text.
void TestEvents::texts_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("playersText");

    // Positive surges are spent and negative ones regained, so 1 reads "-1 HS" and -2 reads "+2
    // HS". The numbers are captured by value because the builder runs in texts(), long after this
    // function has returned.
    auto heal = [](int surges, int hitPoints) {
        return EventBuilder([=](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<HealEvent>(QString(), c.cleric, c.fighter, surges, hitPoints,
                                               log);
        });
    };

    QTest::newRow("damage") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<DamageEvent>(QStringLiteral("Scimitar"), c.goblin1,
                                                 QList<Creature *>{c.fighter, c.cleric}, 7,
                                                 QString(), log);
        }) << "Goblin Cutter (1) -> Damaged 7: Brannoc, Ysolde"
                            << "\"Shadow\" -> Damaged 7: Brannoc, Ysolde";
    QTest::newRow("damage with type")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               // The type contains a place marker of QString::arg. If the text were put together
               // by chained arg() calls, a later value could land in this %1; it has to come out
               // unchanged.
               return std::make_unique<DamageEvent>(QString(), c.fighter, c.goblin1, 7,
                                                    QStringLiteral("fire, %1"), log);
           })
        << "Brannoc -> Damaged 7 (fire, %1): Goblin Cutter (1)"
        << "Brannoc -> Damaged 7 (fire, %1): \"Shadow\"";
    QTest::newRow("damage without actor") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<DamageEvent>(QString(), nullptr, c.goblin2, 4, QString(), log);
        }) << "Damaged 4: Goblin Cutter (2)"
                                          << "Damaged 4: Goblin Cutter (2)";
    QTest::newRow("ongoing") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<OnGoingDamageEvent>(QString(), c.goblin1, c.fighter, 5,
                                                        QString(), log);
        }) << "Ongoing Damage 5: Brannoc"
                             << "Ongoing Damage 5: Brannoc";
    QTest::newRow("ongoing with type")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<OnGoingDamageEvent>(QString(), c.fighter, c.goblin1, 5,
                                                           QStringLiteral("poison"), log);
           })
        << "Ongoing Damage 5 (poison): Goblin Cutter (1)"
        << "Ongoing Damage 5 (poison): \"Shadow\"";
    // With no surges the bracket is left out altogether, rather than showing a zero.
    QTest::newRow("healed") << heal(0, 8) << "Ysolde -> Healed 8: Brannoc" << "Ysolde -> Healed 8: Brannoc";
    QTest::newRow("healed, surges regained")
        << heal(-2, 8) << "Ysolde -> Healed 8 (+2 HS): Brannoc" << "Ysolde -> Healed 8 (+2 HS): Brannoc";
    QTest::newRow("healed with a surge")
        << heal(1, 10) << "Ysolde -> Healed 10 (-1 HS): Brannoc" << "Ysolde -> Healed 10 (-1 HS): Brannoc";
    // With no hit points healed the surges become the message, in place of "Healed 0" with a
    // bracket.
    QTest::newRow("surges regained")
        << heal(-2, 0) << "Ysolde -> Healing Surges +2: Brannoc" << "Ysolde -> Healing Surges +2: Brannoc";
    QTest::newRow("surges lost")
        << heal(3, 0) << "Ysolde -> Healing Surges -3: Brannoc" << "Ysolde -> Healing Surges -3: Brannoc";
    QTest::newRow("regeneration") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RegenerationEvent>(QStringLiteral("Troll Blood"), c.goblin1, 3,
                                                       log);
        }) << "Regeneration 3: Goblin Cutter (1)"
                                  << "Regeneration 3: \"Shadow\"";
    QTest::newRow("second wind") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SecondWindEvent>(c.goblin1, log);
        }) << "Second Wind: Goblin Cutter (1)"
                                 << "Second Wind: \"Shadow\"";
    QTest::newRow("first aid") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<AdministerFirstAidEvent>(c.fighter, c.cleric, log);
        }) << "Brannoc -> Second Wind (First Aid): Ysolde"
                               << "Brannoc -> Second Wind (First Aid): Ysolde";
    // The creature stands on both sides of the arrow, as actor and as target, unlike the second
    // wind above, which names it only once.
    QTest::newRow("gained surge") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<GainHealingSurgeEvent>(c.cleric, log);
        }) << "Ysolde -> Gained Healing Surge: Ysolde"
                                  << "Ysolde -> Gained Healing Surge: Ysolde";
    QTest::newRow("temporary hit points") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetTempHPEvent>(QList<Creature *>{c.goblin1, c.cleric}, 5, log);
        }) << "Gained Temporary HP 5: Goblin Cutter (1), Ysolde"
                                          << "Gained Temporary HP 5: \"Shadow\", Ysolde";
}

void TestEvents::texts()
{
    QFETCH(EventBuilder, build);
    QFETCH(QString, text);
    QFETCH(QString, playersText);
    Combat combat;
    // The alias is in place before the event is built, so the test does not depend on whether
    // names are looked up at construction or when the text is made. The event is never added to
    // the history: its text has to be complete without being applied.
    combat.goblin1->setAlias(QStringLiteral("Shadow"));
    combat.goblin1->setUseAlias(true);

    const std::unique_ptr<Event> event(build(combat, combat.log()));
    QCOMPARE(event->text(false), text);
    QCOMPARE(event->text(true), playersText);
}

// Damage, healing, regeneration and temporary hit points among monsters stay hidden from the
// players. One character on either side is enough to show the event, whether as the actor or as
// one of several targets.
void TestEvents::shownToPlayers_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<bool>("shown");

    QTest::newRow("monster hits monster")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QString(), c.goblin1, c.goblin2, 3, QString(),
                                                    log);
           })
        << false;
    QTest::newRow("monster hits character")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QString(), c.goblin1, c.fighter, 3, QString(),
                                                    log);
           })
        << true;
    QTest::newRow("character hits monster")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QString(), c.fighter, c.goblin1, 3, QString(),
                                                    log);
           })
        << true;
    QTest::newRow("monster heals monsters") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<HealEvent>(QString(), c.goblin1,
                                               QList<Creature *>{c.goblin1, c.goblin2}, 0, 5, log);
        }) << false;
    QTest::newRow("monster regenerates")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RegenerationEvent>(QString(), c.goblin1, 5, log);
           })
        << false;
    QTest::newRow("temporary hit points for monsters") << EventBuilder([](Combat &c,
                                                                          ObjectStream *log)
                                                                           -> std::unique_ptr<
                                                                               Event> {
        return std::make_unique<SetTempHPEvent>(QList<Creature *>{c.goblin1, c.goblin2}, 5, log);
    }) << false;
    QTest::newRow("temporary hit points for a character too") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<SetTempHPEvent>(QList<Creature *>{c.goblin1, c.cleric}, 5, log);
        }) << true;
    // From here on the rows involve goblins only and are still shown: second wind, first aid and a
    // regained surge do not follow the rule of the rows above.
    QTest::newRow("monster's second wind")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<SecondWindEvent>(c.goblin1, log);
           })
        << true;
    QTest::newRow("monster's first aid")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<AdministerFirstAidEvent>(c.goblin1, c.goblin2, log);
           })
        << true;
    QTest::newRow("monster's regained surge")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<GainHealingSurgeEvent>(c.goblin1, log);
           })
        << true;
}

void TestEvents::shownToPlayers()
{
    QFETCH(EventBuilder, build);
    QFETCH(bool, shown);
    Combat combat;
    const std::unique_ptr<Event> event(build(combat, combat.log()));
    QCOMPARE(event->isShownToPlayers(), shown);
}

void TestEvents::recordLayout_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QList<int>>("tags");

    // The parts common to all rows, in the order of writing: type, actor, target list. For one
    // target this makes 1 + 2 + 4 = 7 tags, and the records of the event class come after them.
    const QList<int> oneTarget = {ID_CREATURE_LIST_SIZE, ID_CREATURE_NAME, ID_CREATURE_END,
                                  ID_CREATURE_LIST_END};
    const QList<int> actor = {ID_CREATURE_NAME, ID_CREATURE_END};
    const QList<int> framed = QList<int>{ID_EVENT_TYPE} + actor + oneTarget;

    QTest::newRow("heal with source")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<HealEvent>(QStringLiteral("Cure"), c.cleric, c.fighter, 1, 5,
                                                  log);
           })
        << framed
            + QList<int>{ID_HEAL_EVENT_US, ID_HEAL_EVENT_HP, ID_HEAL_EVENT_SOURCE,
                         ID_HEAL_EVENT_END};
    // An empty source leaves no record at all, so this group is one tag shorter than the one
    // above: 10 instead of 11. A reader must not count on the source being there.
    QTest::newRow("heal without source")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<HealEvent>(QString(), c.cleric, c.fighter, 1, 5, log);
           })
        << framed + QList<int>{ID_HEAL_EVENT_US, ID_HEAL_EVENT_HP, ID_HEAL_EVENT_END};
    QTest::newRow("damage with type only")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QString(), c.cleric, c.goblin1, 5,
                                                    QStringLiteral("radiant"), log);
           })
        << framed
            + QList<int>{ID_DAMAGE_EVENT_DAMAGE, ID_DAMAGE_EVENT_DAMAGE_TYPE, ID_DAMAGE_EVENT_END};
    // With both texts present the source comes before the damage type. This order is part of the
    // expected layout, so swapping the two writes fails here even if the reader would accept it.
    QTest::newRow("damage with source and type")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<DamageEvent>(QStringLiteral("Lance"), c.cleric, c.goblin1, 5,
                                                    QStringLiteral("radiant"), log);
           })
        << framed
            + QList<int>{ID_DAMAGE_EVENT_DAMAGE, ID_DAMAGE_EVENT_SOURCE,
                         ID_DAMAGE_EVENT_DAMAGE_TYPE, ID_DAMAGE_EVENT_END};
    QTest::newRow("temporary hit points")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               // The constructor takes no actor, yet the group still holds the actor's reference,
               // so the frame is the same for every row.
               return std::make_unique<SetTempHPEvent>(QList<Creature *>{c.fighter}, 5, log);
           })
        << framed + QList<int>{ID_SET_THP_RESOURCE_AMOUNT, ID_SET_THP_RESOURCE_END};
}

// The groups hold exactly the records a reader of the log format expects, and the record
// length covers the whole group.
void TestEvents::recordLayout()
{
    QFETCH(EventBuilder, build);
    QFETCH(QList<int>, tags);
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    const std::unique_ptr<Event> event(build(combat, log));

    QCOMPARE(groupTags(log, start), tags);
    // Checked after groupTags has run, so that helper has to leave the log right behind the group.
    QCOMPARE(log->position(), start + event->recordLength());
}

void TestEvents::damageUsesTemporaryHitPointsFirst()
{
    Combat combat;
    // Edits the state by hand because setState has no parameter for damagedBy, which the event
    // replaces with its actor's name and undo has to bring back. Of 7 points, 5 use up the
    // temporary hit points and 2 reach the hit points: 20 - 2 = 18.
    CreatureState state = combat.goblin2->state();
    state.temporaryHitPoints = 5;
    state.damagedBy = QStringLiteral("Goblin Cutter (1)");
    combat.goblin2->setState(state);
    combat.history()->add(std::make_unique<DamageEvent>(QString(), combat.fighter, combat.goblin2,
                                                        7, QString(), combat.log()),
                          false);

    QCOMPARE(combat.goblin2->state().temporaryHitPoints, 0);
    QCOMPARE(combat.goblin2->state().hitPoints, 18);
    QCOMPARE(combat.goblin2->state().damagedBy, QStringLiteral("Brannoc"));
    combat.history()->stepBack();
    QCOMPARE(combat.goblin2->state().temporaryHitPoints, 5);
    QCOMPARE(combat.goblin2->state().hitPoints, 20);
    QCOMPARE(combat.goblin2->state().damagedBy, QStringLiteral("Goblin Cutter (1)"));
}

// Healing 10 from -3 gives 10, not 7, because the count starts at zero. One surge is paid, 4 - 1 =
// 3, and the cleric becomes stable again.
void TestEvents::healingStartsFromZeroHitPoints()
{
    Combat combat;
    setState(combat.cleric, -3, 0, 4);
    combat.history()->add(
        std::make_unique<HealEvent>(QString(), combat.fighter, combat.cleric, 1, 10, combat.log()),
        false);

    QCOMPARE(combat.cleric->state().hitPoints, 10);
    QCOMPARE(combat.cleric->state().surgesLeft, 3);
    QVERIFY(combat.cleric->state().stable);
}

void TestEvents::regainedSurgeLeavesHitPoints_data()
{
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("surgesLeft");
    QTest::addColumn<int>("expectedSurges");

    QTest::newRow("dying") << -3 << 2 << 3;
    QTest::newRow("hurt") << 10 << 0 << 1;
    // The cleric's limit is 6 surges, so a seventh is not granted and the count stays at 6.
    QTest::newRow("all surges left") << 10 << 6 << 6;
}

// A surge is no healing: the creature's hit points, stability and heal count stay as they were.
void TestEvents::regainedSurgeLeavesHitPoints()
{
    QFETCH(int, hitPoints);
    QFETCH(int, surgesLeft);
    QFETCH(int, expectedSurges);
    Combat combat;
    setState(combat.cleric, hitPoints, 0, surgesLeft);
    // Kept by value, because a reference could follow the change made by add() and the comparisons
    // below would then check a state against itself.
    const CreatureState before = combat.cleric->state();

    combat.history()->add(std::make_unique<GainHealingSurgeEvent>(combat.cleric, combat.log()),
                          false);
    const CreatureState &after = combat.cleric->state();
    QCOMPARE(after.surgesLeft, expectedSurges);
    // The logged count has to move together with the real one, also when the limit stops the gain.
    QCOMPARE(after.loggedSurgesLeft, expectedSurges);
    QCOMPARE(after.hitPoints, before.hitPoints);
    QCOMPARE(after.stable, before.stable);
    QCOMPARE(after.healTally, before.healTally);
}

// The higher value wins: 8 and 5 give 8, neither 13 nor 5. Since the event changed nothing, undo
// must not subtract its 5 either, which would leave 3.
void TestEvents::temporaryHitPointsDoNotAddUp()
{
    Combat combat;
    setState(combat.fighter, 40, 8, 8);
    combat.history()->add(
        std::make_unique<SetTempHPEvent>(QList<Creature *>{combat.fighter}, 5, combat.log()),
        false);
    QCOMPARE(combat.fighter->state().temporaryHitPoints, 8);
    combat.history()->stepBack();
    QCOMPARE(combat.fighter->state().temporaryHitPoints, 8);
}

// The amount is fixed when the second wind is taken, whatever the surge value becomes later.
void TestEvents::secondWindKeepsItsAmount()
{
    Combat combat;
    setState(combat.fighter, 5, 0, 8);
    combat.history()->add(std::make_unique<SecondWindEvent>(combat.fighter, combat.log()), false);
    QCOMPARE(combat.fighter->state().hitPoints, 15);
    QVERIFY(combat.fighter->state().secondWindUsed);

    // The first run healed 10, from 5 to 15. After the surge value is raised to 20, undo still has
    // to take back 10 and redo has to give 10 again; an amount worked out afresh would end at 25.
    // The surge is paid once in the end, 8 - 1 = 7.
    CreatureData data = combat.fighter->dataCopy();
    data.surgeValue = 20;
    combat.fighter->setData(data);
    combat.history()->stepBack();
    QCOMPARE(combat.fighter->state().hitPoints, 5);
    QVERIFY(!combat.fighter->state().secondWindUsed);
    combat.history()->stepForward(false);
    QCOMPARE(combat.fighter->state().hitPoints, 15);
    QCOMPARE(combat.fighter->state().surgesLeft, 7);
}

void TestEvents::readerSkipsForeignRecords()
{
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    writeGroup(log, [](ObjectStream *log) {
        log->writeInt(ID_EVENT_TYPE, EventCode::Heal);
        writeRef(log, QStringLiteral("Ysolde"));
        writeRefList(log, {QStringLiteral("Brannoc")});
        log->writeInt(ID_HEAL_EVENT_US, 1);
        log->writeInt(ID_HEAL_EVENT_HP, 6);
        // A tag the reader does not know, placed between known records. It has to be passed over
        // without losing the end record behind it. No source record is written either, so the
        // source has to come out empty.
        log->writeString(999, QStringLiteral("from a later version"));
        log->writeEmpty(ID_HEAL_EVENT_END);
    });

    std::unique_ptr<Event> event = readEventAt(log, start);
    QVERIFY(event);
    auto *heal = dynamic_cast<HealEvent *>(event.get());
    QVERIFY(heal);
    QCOMPARE(heal->hitPoints(), 6);
    QCOMPARE(heal->source(), QString());
    QCOMPARE(event->text(false), QStringLiteral("Ysolde -> Healed 6 (-1 HS): Brannoc"));
}

// A damaged log may name no creature where one belongs: such events act on the creatures that
// are there, or on none.
void TestEvents::missingCreaturesAreLeftOut()
{
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 damageStart = log->position();
    writeGroup(log, [](ObjectStream *log) {
        log->writeInt(ID_EVENT_TYPE, EventCode::Damage);
        writeRef(log, QString());
        // The list announces three references and only the middle one names a creature. The empty
        // ones are dropped while reading instead of being kept as null pointers, so the targets
        // hold the fighter alone.
        writeRefList(log, {QString(), QStringLiteral("Brannoc"), QString()});
        log->writeInt(ID_DAMAGE_EVENT_DAMAGE, 4);
        log->writeEmpty(ID_DAMAGE_EVENT_END);
    });
    std::unique_ptr<Event> damage = readEventAt(log, damageStart);
    QVERIFY(damage);
    QCOMPARE(static_cast<DamageEvent *>(damage.get())->targets(), QList<Creature *>{combat.fighter});
    // Moves the log behind the damage record, so that the next group does not overwrite it.
    log->skipForward(damage->recordLength());

    const qint64 windStart = log->position();
    writeGroup(log, [](ObjectStream *log) {
        log->writeInt(ID_EVENT_TYPE, EventCode::SecondWind);
        writeRef(log, QString());
        writeRefList(log, {QString()});
        log->writeInt(ID_HEAL_EVENT_US, 1);
        log->writeInt(ID_HEAL_EVENT_HP, 10);
        log->writeEmpty(ID_HEAL_EVENT_END);
    });
    std::unique_ptr<Event> wind = readEventAt(log, windStart);
    QVERIFY(wind);

    // Without a creature, redo and undo have nothing to act on and must leave everyone as they
    // were, and the text ends after the colon. The damage event still works on the one target it
    // found: 40 - 4 = 36.
    const QStringList before = statesText(combat.creatures());
    wind->redo();
    QCOMPARE(statesText(combat.creatures()), before);
    wind->undo();
    QCOMPARE(statesText(combat.creatures()), before);
    QCOMPARE(wind->text(false), QStringLiteral("Second Wind: "));
    damage->redo();
    QCOMPARE(combat.fighter->state().hitPoints, 36);
    damage->undo();
    QCOMPARE(statesText(combat.creatures()), before);
}

void TestEvents::unknownTypeCodes_data()
{
    QTest::addColumn<int>("code");
    // An event type that is ever given the code 43 makes this row fail; the row then needs a
    // higher number.
    QTest::newRow("after the last") << 43;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -4;
}

void TestEvents::unknownTypeCodes()
{
    QFETCH(int, code);
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    writeGroup(log, [code](ObjectStream *log) {
        log->writeInt(ID_EVENT_TYPE, code);
        log->writeEmpty(ID_EVENT_END);
    });

    // Starts as true so that the check below proves that the reader cleared it. The group is
    // complete, only its code is unknown, so it must not be reported as cut. The log has to end up
    // past the start, or a caller reading on would meet the same group again.
    bool ok = true;
    bool cut = false;
    QVERIFY(!createEventFromStream(log, &ok, &cut));
    QVERIFY(!ok);
    QVERIFY(!cut);
    QVERIFY(log->position() > start);
}

void TestEvents::failedWriteRefusesEvent_data()
{
    QTest::addColumn<bool>("fullDevice");
    QTest::newRow("read-only file") << false;
    QTest::newRow("full device") << true;
}

// An event whose record did not reach the log would be lost at the next start: it is refused,
// and the fight stays as it was.
void TestEvents::failedWriteRefusesEvent()
{
    QFETCH(bool, fullDevice);
    Combat combat;
    // Called for its effect, not its result: the log file has to exist before it is opened
    // read-only, as QFile does not create a file in that mode.
    combat.log();
    // The two rows fail in different ways. A read-only file accepts no writing at all, while
    // /dev/full, a Linux device, opens for writing and then reports that no space is left.
    auto *file = new QFile(fullDevice ? QStringLiteral("/dev/full") : combat.logPath());
    QVERIFY(file->open(fullDevice ? QIODevice::ReadWrite : QIODevice::ReadOnly));
    ObjectStream failing(file);
    const QStringList before = statesText(combat.creatures());

    // Has to exist before the event is built, because the constructor already tries to write the
    // record.
    WarningCatcher catcher;
    auto event = std::make_unique<DamageEvent>(QString(), combat.goblin1, combat.fighter, 9,
                                               QString(), &failing);
    QVERIFY(!event->isRecorded());
    QVERIFY(!combat.history()->add(std::move(event), false));

    QCOMPARE(combat.history()->count(), 0);
    QCOMPARE(statesText(combat.creatures()), before);
    // Exactly one message is expected, although both the construction and the refused add() deal
    // with the same failure.
    QCOMPARE(combat.window.messages, QStringList{QStringLiteral("Cannot Write History File")});
    QVERIFY(catcher.caught(QStringLiteral("Cannot Write History File")));
}

void TestEvents::livingCharactersLeaveOutMonstersAndTheDead()
{
    Combat combat;
    // livingCharacters() takes no arguments and looks at the global encounter, so the creatures
    // have to be put there first. Goblins go in too, to be left out of the result. Inserting at
    // count() appends, which keeps their order for the comparison.
    for (Creature *creature : combat.creatures())
        Globals::encounter->insertCreature(Globals::encounter->count(), creature);
    // The limit lies between these two values: at -15 the cleric is dead, at -14 she still counts
    // as living although she is dying.
    setState(combat.cleric, -15, 0, 0);
    QCOMPARE(livingCharacters(), QList<Creature *>{combat.fighter});
    setState(combat.cleric, -14, 0, 0);
    // The extra parentheses are needed because the preprocessor would take the comma between the
    // braces as one between macro arguments.
    QCOMPARE(livingCharacters(), (QList<Creature *>{combat.fighter, combat.cleric}));
}

// Starts a core application without a GUI. The moc output is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
