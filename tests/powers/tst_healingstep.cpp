/*
 * Puts a healing step through reading, writing, cloning and applying. The text tests wrap entries
 * in a small power record, let the power parse it and compare the step's values and its rewritten
 * text. The apply test builds a fight, lets a step record its events in the history and compares
 * them, flattened to strings, with the expected ones. It then walks the history back to its start
 * and forward to its end, comparing the creatures' states both times. The data tables give the
 * surge codes as plain numbers, so the order of those codes is part of what is checked.
 */
#include "../history/historytestsupport.h"

#include "history/healevent.h"
#include "history/restevents.h"
#include "history/settemphpevent.h"
#include "powers/creaturepower.h"
#include "powers/healingstep.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"

#include <QTest>

#include <memory>

namespace {

// The step of a power record holding one healing step in its hit list.
struct ReadPower
{
    explicit ReadPower(const QByteArray &entries)
    {
        // The entries need no line end of their own, because one is added here. The leading blank
        // line is skipped by the reader.
        KeyValueReader reader("\npower=Cure\nresult=hit\neffect=healing\n" + entries + '\n');
        // The power entry has to be consumed before power.read() is called; its value becomes the
        // name and the power reads on from the result entry.
        reader.next();
        power.name = reader.value();
        power.read(reader);
    }

    // Null when the hit list is empty or starts with another kind of step, so tests check it
    // before use. The step belongs to the program inside power and must not be used after this
    // object is gone.
    HealingStep *step() const
    {
        return qobject_cast<HealingStep *>(power.program.step(0, PowerProgram::List::Hit));
    }

    CreaturePower power;
};

// Yields the step's own entries without a record around them, starting with its effect line.
QByteArray stepText(const PowerStep &step)
{
    KeyValueWriter writer("\n");
    step.write(writer);
    return writer.text();
}

QString names(const QList<Creature *> &creatures)
{
    QStringList names;
    for (const Creature *creature : creatures)
        names << creature->displayName();
    return names.join(QStringLiteral(", "));
}

// The events from the index on, by class and values, so that a comparison shows what differs.
QStringList eventsFrom(const History *history, int first)
{
    QStringList events;
    for (int i = first; i < history->count(); ++i) {
        Event *event = history->eventAt(i);
        const auto *change = dynamic_cast<ChangeStateEvent *>(event);
        // A dash stands for an event that is no ChangeStateEvent or has no actor, so a lost actor
        // shows up as a text difference.
        const QString actor = change && change->actor() ? change->actor()->displayName()
                                                        : QStringLiteral("-");
        // The surge number counts surges taken away: 2 means two used up, -2 means two given back.
        if (auto *heal = dynamic_cast<HealEvent *>(event)) {
            events << QStringLiteral("heal %1 %2 by %3 from '%4': %5")
                          .arg(heal->surges())
                          .arg(heal->hitPoints())
                          .arg(actor, heal->source(), names(heal->targets()));
        } else if (auto *temp = dynamic_cast<SetTempHPEvent *>(event)) {
            events << QStringLiteral("temp %1: %2").arg(temp->amount()).arg(names(temp->targets()));
        } else if (auto *stabilize = dynamic_cast<StabilizeEvent *>(event)) {
            events << QStringLiteral("stabilize by %1: %2").arg(actor, names(stabilize->targets()));
        } else {
            // An event of another class still adds its class name, so an unexpected one makes the
            // comparison fail instead of going unnoticed.
            events << eventClassName(*event);
        }
    }
    return events;
}

} // namespace

class TestHealingStep : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for
    // the slot it is named after.
    void readsEveryForm_data();
    void readsEveryForm();
    void writesAndClonesEveryValue();
    void applyRecordsEventsAndUndoes_data();
    void applyRecordsEventsAndUndoes();
};

// Older files wrote the surges as numbers; whatever was read is written in today's words.
void TestHealingStep::readsEveryForm_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("surgeUsage");
    QTest::addColumn<QByteArray>("written");
    // The position in this array is the surge code. The loop below indexes it with the codes under
    // SurgeUsageCount, so a new code needs its word at the matching place, or the loop reads past
    // the end.
    const char *const words[] = {"restore-all", "gain-2", "gain-1", "no-change", "spend-1",
                                 "spend-2", "add-as-if-1", "add-as-if-2", "lose-1", "lose-2",
                                 "lose-all"};
    for (int code = 0; code < HealingStep::SurgeUsageCount; ++code) {
        const QByteArray entry = "healing-surges=" + QByteArray(words[code]);
        QTest::newRow(words[code]) << entry << code << entry;
    }
    const auto legacy = [](const char *name, const char *entries, int code, const char *word) {
        QTest::newRow(name) << QByteArray(entries) << code
                            << "healing-surges=" + QByteArray(word);
    };
    legacy("all", "healing-surges=all", 0, "restore-all");
    legacy("minus all", "healing-surges=-all", 10, "lose-all");
    // Two is the largest gain there is a word for, so a 3 becomes gain-2 just as a 2 does.
    legacy("3", "healing-surges=3", 1, "gain-2");
    legacy("2", "healing-surges=2", 1, "gain-2");
    legacy("1", "healing-surges=1", 2, "gain-1");
    legacy("0", "healing-surges=0", 3, "no-change");
    // An entry without a value counts as 0, hence no change.
    legacy("empty", "healing-surges=", 3, "no-change");
    legacy("-1", "healing-surges=-1", 4, "spend-1");
    legacy("-2", "healing-surges=-2", 5, "spend-2");
    legacy("-1 from current", "surge-usage=current\nhealing-surges=-1", 4, "spend-1");
    // The usage entry decides what a negative number means: -1 is spend-1 by itself or with
    // current, but lose-1 with maximum. As with gains, -3 is held to two and becomes lose-2.
    legacy("-1 from maximum", "surge-usage=maximum\nhealing-surges=-1", 8, "lose-1");
    legacy("-3 from maximum", "surge-usage=maximum\nhealing-surges=-3", 9, "lose-2");
    // The number is interpreted when its entry is read, so a usage that follows comes too late: -1
    // stays spend-1.
    legacy("usage after the surges", "healing-surges=-1\nsurge-usage=maximum", 4, "spend-1");
}

void TestHealingStep::readsEveryForm()
{
    QFETCH(QByteArray, entries);
    // The hit points come after the surge entries to show that reading goes on past each of the
    // old forms.
    ReadPower read(entries + "\nhp=4");
    QVERIFY(read.step());
    QTEST(read.step()->surgeUsage(), "surgeUsage");
    QCOMPARE(read.step()->hitPoints(), 4);
    QFETCH(QByteArray, written);
    // The surge-usage entry is gone from the output, as its meaning is now part of the word.
    // Entries missing from the input are written with their defaults.
    QCOMPARE(read.power.toText("\n", false),
             "\npower=Cure\nresult=hit\neffect=healing\n" + written
                 + "\nhp=4\ntemp-hp=0\nstabilize=no\nmass-heal=no\n");
}

void TestHealingStep::writesAndClonesEveryValue()
{
    // Each value differs from the default that readsEveryForm() sees written, so an entry lost in
    // reading, writing or cloning changes the text.
    const QByteArray entries = "healing-surges=lose-all\nhp=12\ntemp-hp=150\nstabilize=yes\n"
                               "mass-heal=yes\n";
    // The bonus step behind it checks that the healing step stops at the next effect entry; two
    // steps in the hit list show that the entry was not swallowed.
    ReadPower read(entries + "effect=bonus\namount=2\n");
    QVERIFY(read.step());
    QCOMPARE(read.power.program.stepCount(PowerProgram::List::Hit), 2);
    QCOMPARE(stepText(*read.step()), "effect=healing\n" + entries);

    // The clone is made for no program, so the unique_ptr is its owner.
    std::unique_ptr<PowerStep> copy(read.step()->clone(nullptr));
    QCOMPARE(stepText(*copy), "effect=healing\n" + entries);

    // A code no word names is written empty and read back as no change.
    read.step()->setSurgeUsage(11);
    QVERIFY(stepText(*read.step()).startsWith("effect=healing\nhealing-surges=\nhp=12\n"));
    // Cuts off "effect=healing\n", which is 15 characters long, because ReadPower puts that line
    // in front itself.
    ReadPower again(stepText(*read.step()).mid(15));
    QCOMPARE(again.step()->surgeUsage(), int(HealingStep::NoChange));
}

// The cleric heals with the power "Cure"; the fighter has spent 3 of his 8 surges (surge value
// 10), the cleric none of her 6 (surge value 7), the goblins have no surges.
void TestHealingStep::applyRecordsEventsAndUndoes_data()
{
    QTest::addColumn<int>("surgeUsage");
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("temporary");
    QTest::addColumn<bool>("stabilize");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("events");

    const QStringList two{"fighter", "cleric"};
    const QString fighter = QStringLiteral("Brannoc");
    const QString cleric = QStringLiteral("Ysolde");
    const auto heal = [](int surges, int hp, const QString &targets) {
        return QStringLiteral("heal %1 %2 by Ysolde from 'Cure': %3")
            .arg(surges)
            .arg(hp)
            .arg(targets);
    };
    const QString both = QStringLiteral("Brannoc, Ysolde");

    // The fighter gets back the 3 surges he spent, written as -3. The cleric has spent none and
    // there are no hit points to give, so she gets no event.
    QTest::newRow("restore all, nothing to restore skipped")
        << 0 << 0 << 0 << false << two << QStringList{heal(-3, 0, fighter)};
    // With 2 hit points to give, the cleric does get an event, with 0 surges.
    QTest::newRow("restore all with hit points")
        << 0 << 2 << 0 << false << two << QStringList{heal(-3, 2, fighter), heal(0, 2, cleric)};
    // The numbers are the same for all targets, so one event carries them. It says -2 even for the
    // cleric, who has no spent surge to regain, and for the goblin.
    QTest::newRow("gain 2, one event for all")
        << 1 << 0 << 0 << false << QStringList{"fighter", "cleric", "goblin1"}
        << QStringList{heal(-2, 0, QStringLiteral("Brannoc, Ysolde, Goblin Cutter (1)"))};
    QTest::newRow("gain 1") << 2 << 4 << 0 << false << two << QStringList{heal(-1, 4, both)};
    QTest::newRow("no change, temporary only")
        << 3 << 0 << 5 << false << two << QStringList{"temp 5: Brannoc, Ysolde"};
    QTest::newRow("no change heals")
        << 3 << 6 << 0 << false << two << QStringList{heal(0, 6, both)};
    // Each target heals its own surge value plus the hit points, which needs separate events: 10 +
    // 3 = 13 for the fighter, 7 + 3 = 10 for the cleric.
    QTest::newRow("spend 1")
        << 4 << 3 << 0 << false << two << QStringList{heal(1, 13, fighter), heal(1, 10, cleric)};
    // Two surge values count here: 2 * 10 + 1 = 21 and 2 * 7 + 1 = 15.
    QTest::newRow("spend 2")
        << 5 << 1 << 0 << false << two << QStringList{heal(2, 21, fighter), heal(2, 15, cleric)};
    // The surge value heals while no surge is used up. A goblin's is 0, yet its event is still
    // recorded.
    QTest::newRow("as if 1 spent")
        << 6 << 0 << 0 << false << QStringList{"fighter", "goblin1"}
        << QStringList{heal(0, 10, fighter), heal(0, 0, QStringLiteral("Goblin Cutter (1)"))};
    QTest::newRow("as if 2 spent")
        << 7 << 2 << 0 << false << two << QStringList{heal(0, 22, fighter), heal(0, 16, cleric)};
    // A lost surge is counted like a spent one but heals nothing, so one event can serve both
    // targets.
    QTest::newRow("lose 1") << 8 << 0 << 0 << false << two << QStringList{heal(1, 0, both)};
    QTest::newRow("lose 2") << 9 << 0 << 0 << false << two << QStringList{heal(2, 0, both)};
    // The fighter loses the 8 - 3 = 5 he has left and the cleric all 6; the goblin has none to
    // lose and is left out.
    QTest::newRow("lose all, none left skipped")
        << 10 << 0 << 0 << false << QStringList{"fighter", "goblin1", "cleric"}
        << QStringList{heal(5, 0, fighter), heal(6, 0, cleric)};
    // No surge change and no hit points means no heal event at all, and each target has a
    // stabilize event of its own.
    QTest::newRow("stabilize each")
        << 3 << 0 << 0 << true << two
        << QStringList{"stabilize by Ysolde: Brannoc", "stabilize by Ysolde: Ysolde"};
    QTest::newRow("heal, temporary, stabilize in order")
        << 4 << 0 << 3 << true << two
        << QStringList{heal(1, 10, fighter), heal(1, 7, cleric), "temp 3: Brannoc, Ysolde",
                       "stabilize by Ysolde: Brannoc", "stabilize by Ysolde: Ysolde"};
    QTest::newRow("unknown usage heals nothing")
        << 11 << 5 << 0 << false << two << QStringList();
}

void TestHealingStep::applyRecordsEventsAndUndoes()
{
    QFETCH(int, surgeUsage);
    QFETCH(int, hitPoints);
    QFETCH(int, temporary);
    QFETCH(bool, stabilize);
    QFETCH(QStringList, targets);

    Combat combat;
    // Five left of eight gives the three spent surges that the table counts on.
    combat.fighter->setSurgesLeft(5);
    combat.fighter->setHP(-4);
    combat.cleric->setHP(12);
    QMap<QString, Creature *> creatures{{"fighter", combat.fighter},
                                        {"cleric", combat.cleric},
                                        {"goblin1", combat.goblin1}};
    QList<Creature *> targetList;
    // A name missing from the map would give a null creature, so the table may use just these
    // three. The order of the names is kept and shows in the events.
    for (const QString &name : targets)
        targetList << creatures.value(name);
    // Taken after the setup and before the step, since stepping back must return to this state and
    // not to that of a fresh fight.
    const QStringList before = statesText(combat.creatures());

    HealingStep step;
    step.setSurgeUsage(surgeUsage);
    step.setHitPoints(hitPoints);
    step.setTemporaryHitPoints(temporary);
    step.setStabilize(stabilize);
    step.apply(QStringLiteral("Cure"), combat.cleric, targetList, nullptr, 0, combat.log());

    QTEST(eventsFrom(combat.history(), 0), "events");
    // Has to be captured before stepping back, as it is what redoing is measured against.
    const QStringList after = statesText(combat.creatures());
    // One step may have recorded several events, as the row with all three kinds does with its
    // five, so the history is walked to its end in both directions.
    while (combat.history()->canStepBack())
        combat.history()->stepBack();
    QCOMPARE(statesText(combat.creatures()), before);
    while (combat.history()->canStepForward())
        combat.history()->stepForward(true);
    QCOMPARE(statesText(combat.creatures()), after);
}

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestHealingStep)
#include "tst_healingstep.moc"
