/*
 * Checks that changes made directly to a creature enter the history as events of their own, once,
 * and ahead of the event of the next command. Each test builds a fresh Skirmish, whose creatures
 * start with the values the log knows, so that a difference can only come from the test itself.
 * Edits are committed through the creature, through the encounter, or on the way by a call of the
 * turn flow; the tests then compare the history's texts, counts and event classes.
 */
#include "skirmish.h"

#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/restevents.h"
#include "history/rosterevents.h"

#include <QTest>

namespace {

// As the character editor changes a character: field by field, then the modified check, which
// tells the encounter that edits wait to be recorded.
void editInEditor(Creature *creature, const QString &name, int hitPoints)
{
    creature->setName(name);
    creature->setHP(hitPoints);
    creature->updateModified();
}

// Adds an event of its own to the history, straight away and without committing waiting edits
// first. A failing QVERIFY leaves only this helper, and the calling test goes on.
void putEffect(Skirmish &skirmish, Creature *target, int kind, int duration, int amount)
{
    EffectData data;
    data.origin = skirmish.combat.fighter;
    data.kind = kind;
    data.duration = duration;
    data.amount = amount;
    QVERIFY(skirmish.history()->add(
        std::make_unique<EffectEvent>(data, QList<Creature *>{target}, skirmish.log()), false));
}

using Command = std::function<void(Skirmish &)>;

} // namespace

// Lets a data column hold a Command. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestCommitEdits : public QObject
{
    Q_OBJECT

private slots:
    void editsBecomeEventsOnce_data();
    void editsBecomeEventsOnce();
    void whoseEditsAreRecorded_data();
    void whoseEditsAreRecorded();
    void noEventAfterARest();
    void commandsRecordEditsFirst_data();
    void commandsRecordEditsFirst();
};

void TestCommitEdits::editsBecomeEventsOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inOrder");

    QTest::newRow("character in the order") << "Ysolde" << true;
    // Saving a character records its edits too, whether or not it is in the order.
    QTest::newRow("character who took part") << "Mira" << false;
}

// The rename goes first, so that a replay knows the new name when it meets it in the vitality
// record. Once recorded, the edits are what the log knows, and committing again records nothing.
void TestCommitEdits::editsBecomeEventsOnce()
{
    QFETCH(QString, name);
    QFETCH(bool, inOrder);
    Skirmish skirmish;
    History *history = skirmish.history();
    Creature *creature = findCreatureByName(name, false);
    editInEditor(creature, name + QStringLiteral("r"), 5);
    QVERIFY(Globals::encounter->hasPendingEdits());
    // Mira stands outside the order, so her edits are committed on the creature itself; the null
    // log still has to lead to the same two events.
    auto commit = [&] {
        return inOrder ? Globals::encounter->commitPendingChanges(skirmish.log())
                       : creature->commitEdits(nullptr);
    };

    QVERIFY(commit());
    QCOMPARE(eventTexts(history), (QStringList{QStringLiteral("Rename %1 -> %1r").arg(name),
                                               QStringLiteral("Changed %1r: Curr HP 5").arg(name)}));
    QCOMPARE(creature->loggedName(), name + QStringLiteral("r"));
    QCOMPARE(creature->loggedVitality(), creature->vitality());

    // The flag is raised again by hand, since otherwise the second commit could pass merely
    // because no edits were announced.
    Globals::encounter->setPendingEdits();
    QVERIFY(commit());
    QCOMPARE(history->count(), 2);
}

void TestCommitEdits::whoseEditsAreRecorded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takenPart");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("character in the order") << "Brannoc" << true << true;
    QTest::newRow("character who took part") << "Mira" << true << true;
    QTest::newRow("character who never took part") << "Mira" << false << false;
    QTest::newRow("monster in the order") << "Goblin Cutter (1)" << true << false;
}

void TestCommitEdits::whoseEditsAreRecorded()
{
    QFETCH(QString, name);
    QFETCH(bool, takenPart);
    QFETCH(bool, recorded);
    Skirmish skirmish;
    Creature *creature = findCreatureByName(name, false);
    // Skirmish marks every creature as having taken part, so the row with false has to take that
    // back.
    creature->setTakenPart(takenPart);
    // Both numbers lie above the maximum each row starts with (40 for Brannoc, 24 for Mira, 20 for
    // the goblin), so neither can match the old hit points.
    creature->setHitPoints(55);
    creature->setHP(50);
    creature->updateModified();

    QVERIFY(creature->commitEdits(nullptr));
    // Two changed values make one event, and a commit with nothing to record still reports
    // success.
    QCOMPARE(skirmish.history()->count(), recorded ? 1 : 0);
}

// A rest leaves the values the log knows equal to the new ones: the next command records no
// change for the rested characters.
void TestCommitEdits::noEventAfterARest()
{
    Skirmish skirmish;
    History *history = skirmish.history();
    ObjectStream *log = skirmish.log();
    QVERIFY(history->add(std::make_unique<DamageEvent>(QString(), skirmish.combat.goblin1,
                                                       skirmish.combat.fighter, 5, QString(), log),
                         false));
    QVERIFY(history->add(std::make_unique<ShortRestEvent>(
                             QList<RestedCreature>{{skirmish.combat.fighter, 1, 10, 1}}, log),
                         false));
    QVERIFY(history->add(std::make_unique<ExtendedRestEvent>(QList<Creature *>(), log), false));
    const int events = history->count();

    // Nobody was edited here; raising the flag makes the commit look for differences that the
    // rests might have left.
    Globals::encounter->setPendingEdits();
    QVERIFY(Globals::encounter->commitPendingChanges(log));
    QCOMPARE(eventTexts(history, events), QStringList());
}

void TestCommitEdits::commandsRecordEditsFirst_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("eventClass");

    QTest::newRow("death") << Command([](Skirmish &s) {
        // This sets the logged hit points together with the current ones, so the drop to 0 is not
        // itself a waiting change.
        Skirmish::setValues(s.combat.goblin2, 0, 0, 0);
        s.combat.goblin2->checkDeath(true);
    }) << "DiedEvent";
    QTest::newRow("effect ending at the start of a turn") << Command([](Skirmish &s) {
        putEffect(s, s.combat.goblin1, EffectKind::Dazed, EffectDuration::StartOfTargetsNextTurn, 0);
        s.combat.goblin1->startOfTurn(s.combat.goblin1);
    }) << "RemoveAtStartOfTurnEvent";
    QTest::newRow("effect ending with the encounter") << Command([](Skirmish &s) {
        putEffect(s, s.combat.goblin1, EffectKind::Slowed, EffectDuration::EndOfEncounter, 0);
        s.combat.goblin1->endOfEncounter();
    }) << "RemoveAtEndOfEncounterEvent";
    QTest::newRow("ongoing damage") << Command([](Skirmish &s) {
        // Goblin 1 has 7 hit points and no temporary ones, so 5 damage leaves it 2; a deadly
        // amount could put a death behind the expected last event.
        putEffect(s, s.combat.goblin1, EffectKind::OngoingDamage, EffectDuration::SaveEnds, 5);
        s.combat.goblin1->applyOngoingDamage();
    }) << "OnGoingDamageEvent";
    QTest::newRow("regeneration") << Command([](Skirmish &s) {
        // At 7 of 20 hit points goblin 1 has room for the 3 it regains.
        putEffect(s, s.combat.goblin1, EffectKind::Regeneration, EffectDuration::SaveEnds, 3);
        s.combat.goblin1->applyRegeneration();
    }) << "RegenerationEvent";
}

// The turn flow records its own events the way commands do: the character editor's changes go
// into the log before them.
void TestCommitEdits::commandsRecordEditsFirst()
{
    QFETCH(Command, command);
    QFETCH(QString, eventClass);
    Skirmish skirmish;
    editInEditor(skirmish.combat.cleric, QStringLiteral("Ysolda"), 5);
    command(skirmish);
    const History *history = skirmish.history();
    const QStringList texts = eventTexts(history);
    QVERIFY2(texts.size() >= 3, qPrintable(texts.join(QStringLiteral(" | "))));
    // Counted from the end, because the effect rows record their effect before the command commits
    // the edits: with effect, rename, change and damage the size is 4, and mid(1, 2) picks the
    // rename and the change.
    QCOMPARE(texts.mid(texts.size() - 3, 2),
             (QStringList{"Rename Ysolde -> Ysolda", "Changed Ysolda: Curr HP 5"}));
    QCOMPARE(eventClassName(*history->eventAt(history->count() - 1)), eventClass);
}

QTEST_GUILESS_MAIN(TestCommitEdits)
#include "tst_commitedits.moc"
