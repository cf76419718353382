/*
 * Checks the encounter: the order of creatures, the turn and round, the selection, the labels of
 * the main window, and the lists derived from these for targets, pick lists and the player view.
 * init() creates new globals and takes the encounter from them; setOrder() then fills the order
 * with creatures named by single letters, so an order can be compared as a string like "BACD".
 * Turn states are set directly as round, current index and removed dead, which lets a row start in
 * the middle of a fight. The encounter refers to creatures that the fixture or the test owns.
 */
#include "modeltestsupport.h"

#include "powers/creaturepower.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

class TestEncounter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextTurnWrapsIntoTheNextRound_data();
    void nextTurnWrapsIntoTheNextRound();
    void delayingCreaturesKeepTheirPlace();
    void removeKeepsTheTurn_data();
    void removeKeepsTheTurn();
    void removedDeadAreKeptWhileRunning();
    void moveCreatures_data();
    void moveCreatures();
    void insertionPositions();
    void potentialTargets_data();
    void potentialTargets();
    void sortedCreaturesForPickLists();
    void playerViewRows();
    void selection();
    void labels();
    void clearEmptiesEverything();
    void powersForAGroup();

private:
    // An order of creatures A, B, C ... (characters) unless named in monsters.
    void setOrder(const QString &names, const QString &monsters = QString());
    // Joins the shown names in turn order. setOrder() gives monsters an empty number, so that each
    // creature adds just its letter.
    QString orderText() const;

    std::unique_ptr<ModelGlobals> m_globals;
    // Owns the creatures made by setOrder(), in the order of its letters. This order stays as it
    // was when the encounter moves or removes creatures, so tests can still find a creature by its
    // first position.
    std::vector<std::unique_ptr<Creature>> m_creatures;
    Encounter *m_encounter = nullptr;
};

// Qt Test calls this before each test function and each data row, so no row sees the order, turn
// or selection left by another. The encounter pointer must be fetched again each time, because the
// old one belongs to globals that are gone.
void TestEncounter::init()
{
    m_globals = std::make_unique<ModelGlobals>();
    m_encounter = Globals::encounter;
}

void TestEncounter::cleanup()
{
    // The globals go first, while the creatures they refer to still exist.
    m_globals.reset();
    m_creatures.clear();
}

// Adds to m_creatures without clearing it. Call it once per test: after a second call, positions
// in m_creatures would no longer match the letters of the new order.
void TestEncounter::setOrder(const QString &names, const QString &monsters)
{
    CreatureList order;
    for (const QChar &name : names) {
        const bool isMonster = monsters.contains(name);
        m_creatures.push_back(isMonster ? makeMonster(QString(name), QString())
                                        : makeCharacter(QString(name)));
        order.insert(order.count(), m_creatures.back().get());
    }
    m_encounter->setCreatureList(order);
}

QString TestEncounter::orderText() const
{
    QString text;
    for (int i = 0; i < m_encounter->count(); ++i)
        text += m_encounter->creatureAt(i)->displayName();
    return text;
}

void TestEncounter::nextTurnWrapsIntoTheNextRound_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("nextCurrent");
    QTest::addColumn<int>("nextRound");

    // An index of -1 means that the encounter has not started, and its first turn is index 0 in
    // round 1. Passing the last creature also leads to index 0 and raises the round: with three
    // creatures, index 2 in round 4 gives 0 in round 5. An empty order follows the same rule, so
    // the index returned need not point to a creature.
    QTest::newRow("before the start") << 3 << -1 << 0 << 0 << 1;
    QTest::newRow("within the round") << 3 << 0 << 1 << 1 << 1;
    QTest::newRow("past the last") << 3 << 2 << 4 << 0 << 5;
    QTest::newRow("one creature") << 1 << 0 << 2 << 0 << 3;
    QTest::newRow("empty order") << 0 << -1 << 0 << 0 << 1;
}

void TestEncounter::nextTurnWrapsIntoTheNextRound()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, round);
    setOrder(QStringLiteral("ABC").left(count));
    m_encounter->setTurnState({round, current, {}});

    const TurnState next = m_encounter->nextTurnState();
    QTEST(next.currentIndex, "nextCurrent");
    QTEST(next.round, "nextRound");
    // nextTurnState() just works out the next state; the current index must not have moved.
    QCOMPARE(m_encounter->currentIndex(), current);
    QCOMPARE(m_encounter->isRunning(), current != -1);
}

// Delaying is handled by the turn flow (a jump-in); the turn arithmetic itself passes the turn
// to the next creature in the order whatever its flags.
void TestEncounter::delayingCreaturesKeepTheirPlace()
{
    setOrder(QStringLiteral("ABC"));
    m_encounter->setTurnState({1, 0, {}});
    m_encounter->creatureAt(1)->setDelayed(true);
    QCOMPARE(m_encounter->nextTurnState().currentIndex, 1);
    QCOMPARE(m_encounter->nextCreature(), m_encounter->creatureAt(1));
}

// The order is ABCD; the removed creature, the turn before and after, and the round after.
void TestEncounter::removeKeepsTheTurn_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("roundAfter");

    // Here the index goes back to the last creature of the round before. A leaves BCD, so the
    // index becomes 2 and the round 2, and the next turn wraps to B in round 3. Setting index 0 at
    // once would make the next turn skip B.
    QTest::newRow("current at 0") << "ABCD" << "A" << 0 << 3 << 2 << 2;
    QTest::newRow("current inside") << "ABCD" << "C" << 2 << 3 << 1 << 3;
    // The turn stays with C, whose index drops from 2 to 1 because a creature before it is gone.
    // Removing one that stands behind the current creature changes no index.
    QTest::newRow("before the current") << "ABCD" << "A" << 2 << 3 << 1 << 3;
    QTest::newRow("after the current") << "ABCD" << "D" << 1 << 3 << 1 << 3;
    // With nobody left, the index is -1, as before the start, but the round still steps back by
    // one.
    QTest::newRow("the only creature") << "A" << "A" << 0 << 3 << -1 << 2;
    QTest::newRow("not in the order") << "ABCD" << "" << 1 << 3 << 1 << 3;
    QTest::newRow("not running") << "ABCD" << "A" << -1 << 0 << -1 << 0;
}

void TestEncounter::removeKeepsTheTurn()
{
    QFETCH(QString, order);
    QFETCH(QString, removed);
    QFETCH(int, current);
    QFETCH(int, round);
    setOrder(order);
    m_encounter->setTurnState({round, current, {}});
    auto stranger = makeCharacter(QStringLiteral("Zed"));
    Creature *creature = removed.isEmpty() ? stranger.get() : m_creatures.at(size_t(order.indexOf(removed))).get();
    // The follower has to be looked up before the removal, while the indexes still match the
    // letters. The remainder by 4 makes A the follower of D; an order of one creature has no
    // follower.
    const Creature *next = m_encounter->count() > 1 ? m_encounter->creatureAt((order.indexOf(removed) + 1) % 4) : nullptr;

    m_encounter->removeCreature(creature);

    QTEST(m_encounter->currentIndex(), "currentAfter");
    QTEST(m_encounter->round(), "roundAfter");
    QCOMPARE(m_encounter->indexOf(creature), -1);
    // Removing the current creature passes the next turn to the one that followed it.
    if (!removed.isEmpty() && current == order.indexOf(removed) && next) {
        const TurnState state = m_encounter->nextTurnState();
        QCOMPARE(m_encounter->creatureAt(state.currentIndex), next);
        QCOMPARE(state.round, round);
    }
}

void TestEncounter::removedDeadAreKeptWhileRunning()
{
    setOrder(QStringLiteral("ABCD"), QStringLiteral("BD"));
    Creature *b = m_encounter->creatureAt(1);
    Creature *d = m_encounter->creatureAt(3);
    Creature *a = m_encounter->creatureAt(0);
    b->setHP(0);
    d->setHP(0);
    m_encounter->setSelection({b, a});
    // The selection was set before this spy, so just the change made by removing b is counted.
    QSignalSpy selectionChanged(m_encounter, &Encounter::doCreatureSelectionChanged);

    // The encounter has no current creature yet, so a dead one that is removed now is not kept.
    m_encounter->removeCreature(d);
    QVERIFY(m_encounter->removedDead().isEmpty());

    m_encounter->setTurnState({1, 0, {}});
    QSignalSpy countChanged(m_encounter, &Encounter::doCreatureCountChanged);
    m_encounter->removeDeadCreature(b);
    // Removing b while the encounter runs keeps it among the dead and also drops it from the
    // selection. Each of the two signals is sent once.
    QCOMPARE(m_encounter->removedDead(), QSet<Creature *>{b});
    QCOMPARE(m_encounter->selection(), QList<Creature *>{a});
    QCOMPARE(selectionChanged.count(), 1);
    QCOMPARE(countChanged.count(), 1);

    // A state kept for undo stays as it was while later deaths add to the list.
    const TurnState kept = m_encounter->turnState();
    Creature *c = m_encounter->creatureAt(1);
    c->setHP(-100);
    m_encounter->removeDeadCreature(c);
    QCOMPARE(m_encounter->removedDead(), (QSet<Creature *>{b, c}));
    // The state is a value of its own: adding c to the encounter's dead must not reach the copy
    // taken earlier. Setting it back restores the list of the dead along with round and index.
    QCOMPARE(kept.removedDead.toSet(), QSet<Creature *>{b});
    m_encounter->setTurnState(kept);
    QCOMPARE(m_encounter->removedDead(), QSet<Creature *>{b});

    // a is alive, so its removal during a running encounter leaves no trace among the dead.
    m_encounter->removeCreature(a);
    QVERIFY(!m_encounter->removedDead().contains(a));
}

void TestEncounter::moveCreatures_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("current");

    // The order is ABCD and C has the turn.
    QTest::newRow("up") << "B" << -1 << "BACD" << 2;
    // Wrapping swaps the two ends: A goes last and D first, while B and C keep their places.
    QTest::newRow("first wraps to last") << "A" << -1 << "DBCA" << 2;
    // Creatures moved together keep their order among themselves. B and C pass D as a pair, and
    // the turn follows C from index 2 to 3.
    QTest::newRow("two down") << "BC" << 1 << "ADBC" << 3;
    QTest::newRow("last wraps to first") << "D" << 1 << "DBCA" << 2;
    // From index 0, -5 ends at index 3 like -1, as the two differ by one full round of four
    // places.
    QTest::newRow("large negative") << "A" << -5 << "DBCA" << 2;
}

void TestEncounter::moveCreatures()
{
    QFETCH(QString, moved);
    QFETCH(int, offset);
    setOrder(QStringLiteral("ABCD"));
    m_encounter->setTurnState({1, 2, {}});
    QList<Creature *> creatures;
    for (const QChar &name : moved)
        creatures << m_creatures.at(size_t(name.unicode() - 'A')).get();
    QSignalSpy currentChanged(m_encounter, &Encounter::doCurrentCreatureChanged);

    m_encounter->moveCreatures(creatures, offset);

    QTEST(orderText(), "result");
    QTEST(m_encounter->currentIndex(), "current");
    // The turn belongs to the creature and not to the index. The signal is sent once in each row,
    // even where the index stays 2.
    QCOMPARE(m_encounter->currentCreature(), m_creatures.at(2).get());
    QCOMPARE(currentChanged.count(), 1);
}

void TestEncounter::insertionPositions()
{
    // The first argument is the index a creature leaves, the second the one it should stand next
    // to. Taking it out first shifts everything behind it down by one: from 1 to before 3 gives 2,
    // while from 3 to before 1 stays 1.
    QCOMPARE(Encounter::indexBefore(1, 3), 2);
    QCOMPARE(Encounter::indexBefore(3, 1), 1);
    QCOMPARE(Encounter::indexAfter(3, 1), 2);
    QCOMPARE(Encounter::indexAfter(1, 3), 3);

    setOrder(QStringLiteral("ABC"));
    m_encounter->moveCreature(2, Encounter::indexBefore(2, 0));
    auto zed = makeMonster(QStringLiteral("Zed"), QString());
    // An index past the end, here 9 in an order of three, appends the creature.
    m_encounter->insertCreature(9, zed.get());
    QCOMPARE(orderText(), QStringLiteral("CABZed"));
    // zed is freed when this test returns, before cleanup() drops the encounter, so it has to
    // leave the order first.
    m_encounter->removeCreatures({zed.get()});
}

void TestEncounter::potentialTargets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("targets");

    // Order: monsters M and N, characters A and B; B has the turn.
    QTest::newRow("any") << 1 << "M" << "MANB";
    QTest::newRow("unset") << 0 << "" << "MANB";
    QTest::newRow("enemy of a monster") << 2 << "M" << "AB";
    QTest::newRow("enemy without origin") << 2 << "" << "MANB";
    QTest::newRow("ally") << 3 << "A" << "AB";
    QTest::newRow("other ally of a monster") << 4 << "M" << "N";
    QTest::newRow("allies and user") << 5 << "N" << "MN";
    QTest::newRow("user") << 6 << "A" << "A";
    QTest::newRow("current") << 7 << "M" << "B";
    QTest::newRow("the attack's targets") << 8 << "M" << "";
    QTest::newRow("no one") << 9 << "M" << "";
}

void TestEncounter::potentialTargets()
{
    QFETCH(int, kind);
    QFETCH(QString, origin);
    setOrder(QStringLiteral("MANB"), QStringLiteral("MN"));
    m_encounter->setTurnState({1, 3, {}});
    const Creature *originCreature = origin.isEmpty()
        ? nullptr : m_encounter->creatureAt(QStringLiteral("MANB").indexOf(origin));

    QString targets;
    for (const Creature *creature : m_encounter->potentialTargets(originCreature, kind))
        targets += creature->displayName();
    QTEST(targets, "targets");
}

void TestEncounter::sortedCreaturesForPickLists()
{
    auto orc2 = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto orc1 = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    auto mira = makeCharacter(QStringLiteral("Mira"));
    auto ash = makeCharacter(QStringLiteral("Ash"));
    auto otherAsh = makeCharacter(QStringLiteral("Ash"));
    CreatureList order;
    for (Creature *creature : {orc2.get(), mira.get(), ash.get(), orc1.get(), otherAsh.get()})
        order.insert(order.count(), creature);
    m_encounter->setCreatureList(order);

    // Sorted by name, then by number, whatever the turn order. Two creatures with the same name
    // and no number would look alike in a pick list, so one is listed, namely the one later in the
    // order. Pointers are compared to show which Ash that is.
    QCOMPARE(m_encounter->sortedCreatures(),
             (QList<Creature *>{otherAsh.get(), mira.get(), orc1.get(), orc2.get()}));
}

void TestEncounter::playerViewRows()
{
    // Characters A, B (hidden); monsters M (alive), N (dead), T (trap).
    setOrder(QStringLiteral("AMBNT"), QStringLiteral("MNT"));
    Creature *b = m_encounter->creatureAt(2);
    Creature *n = m_encounter->creatureAt(3);
    Creature *trap = m_encounter->creatureAt(4);
    b->setHidden(true);
    CreatureData data = trap->dataCopy();
    data.isTrap = true;
    trap->setData(data);

    PlayerViewRows view = m_encounter->playerViewRows();
    // Before the start, the players see just the visible character: neither monsters nor the
    // hidden B have a row.
    QCOMPARE(view.rows, (QList<int>{0}));
    QVERIFY(view.defeated.isEmpty());

    m_encounter->setTurnState({1, 0, {}});
    auto attacker = makeCharacter(QStringLiteral("Mira"));
    // Kills n after the start and names an attacker. It stays in the order but moves from the rows
    // to the defeated, while the living monster at index 1 now has a row. The trap has none in
    // either state.
    n->takeDamage(100, attacker.get());
    view = m_encounter->playerViewRows();
    QCOMPARE(view.rows, (QList<int>{0, 1}));
    QCOMPARE(view.defeated.values(), QList<Creature *>{n});

    Creature *m = m_encounter->creatureAt(1);
    m->takeDamage(100, attacker.get());
    m_encounter->removeDeadCreature(m);
    view = m_encounter->playerViewRows();
    QCOMPARE(view.rows, (QList<int>{0}));
    // m has left the order, yet it is still shown as defeated, behind n, although it stood before
    // n in the order.
    QCOMPARE(view.defeated.values(), (QList<Creature *>{n, m}));
}

void TestEncounter::selection()
{
    setOrder(QStringLiteral("ABC"));
    Creature *a = m_encounter->creatureAt(0);
    Creature *c = m_encounter->creatureAt(2);
    QSignalSpy changed(m_encounter, &Encounter::doCreatureSelectionChanged);

    m_encounter->toggleSelection(2);
    m_encounter->addToSelection(0);
    m_encounter->addToSelection(0);
    m_encounter->toggleSelection(7);
    // The selection keeps the order in which creatures were picked, while the indexes are sorted.
    // Adding a twice does not list it twice, and index 7, outside the order, selects nothing.
    QCOMPARE(m_encounter->selection(), (QList<Creature *>{c, a}));
    QCOMPARE(m_encounter->selectedIndexes(), (QList<int>{0, 2}));
    QCOMPARE(m_encounter->selectedCreature(false), c);
    // With true, a creature is returned just when it is the only one selected; with false, it is
    // the first of the selection.
    QVERIFY(!m_encounter->selectedCreature(true));
    QCOMPARE(changed.count(), 3);

    m_encounter->toggleSelection(2);
    QCOMPARE(m_encounter->selectedCreature(true), a);
    QVERIFY(m_encounter->isSelected(a));

    auto stranger = makeCharacter(QStringLiteral("Zed"));
    m_encounter->removeFromSelection(stranger.get());
    // Removing a creature that was not selected sends no signal. The fourth came from toggling c
    // off.
    QCOMPARE(changed.count(), 4);

    m_encounter->setSelection({stranger.get(), a});
    // Pruning drops creatures that are not in the order, so the stranger goes and a stays. Setting
    // and pruning together send one signal.
    m_encounter->pruneSelection();
    QCOMPARE(m_encounter->selection(), QList<Creature *>{a});
    QCOMPARE(changed.count(), 5);
}

void TestEncounter::labels()
{
    FakeMainWindow window;
    Globals::mainWindow = &window;
    setOrder(QStringLiteral("AB"));
    EncounterEntry entry;
    entry.name = QStringLiteral("Bridge <Ambush>");
    entry.level = 3;
    m_encounter->setEntry(entry);
    // The texts are collected first and compared at the end. A failing QCOMPARE returns from the
    // test at once, which would leave Globals::mainWindow pointing to a window that no longer
    // exists.
    const QString titleText = window.encounterText;
    const QString roundBeforeStart = window.roundText;
    m_encounter->setTurnState({1, 0, {}});
    const QString roundText = window.roundText;
    m_encounter->setTurnState({2, 1, {}});
    const QString nextRoundText = window.roundText;
    // Held, the labels keep their texts however the round and the title change; released, they
    // show the last ones.
    m_encounter->setLabelsHeld(true);
    m_encounter->setTurnState({3, 0, {}});
    entry.name = QStringLiteral("Ford");
    m_encounter->setEntry(entry);
    const QStringList heldTexts{window.encounterText, window.roundText};
    m_encounter->setLabelsHeld(false);
    const QStringList releasedTexts{window.encounterText, window.roundText};
    // Called while the window is still attached, so that the emptied labels can be read from it
    // afterwards.
    m_encounter->clear();
    Globals::mainWindow = nullptr;

    // The name is escaped because the label is rich text; a raw <Ambush> would be taken for a tag.
    QCOMPARE(titleText, QStringLiteral("<b> Encounter</b> Bridge &lt;Ambush&gt;"));
    QCOMPARE(roundBeforeStart, QString());
    QCOMPARE(roundText, QStringLiteral("<b>Round</b> 1"));
    QCOMPARE(nextRoundText, QStringLiteral("<b>Round</b> 2"));
    QCOMPARE(heldTexts, (QStringList{titleText, nextRoundText}));
    QCOMPARE(releasedTexts,
             (QStringList{QStringLiteral("<b> Encounter</b> Ford"), QStringLiteral("<b>Round</b> 3")}));
    QCOMPARE(window.encounterText, QString());
    QCOMPARE(window.roundText, QString());
    QVERIFY(window.calls.contains(QStringLiteral("encounterActions")));
}

void TestEncounter::clearEmptiesEverything()
{
    setOrder(QStringLiteral("ABC"));
    Creature *b = m_encounter->creatureAt(1);
    b->setHP(-15);
    EncounterEntry entry;
    entry.name = QStringLiteral("Bridge");
    entry.xp = 500;
    m_encounter->setEntry(entry);
    // Round, index, selection and entry all get values first, so the empty ones checked later must
    // come from clear(). Removing a creature does not touch the experience points of the entry.
    m_encounter->setTurnState({2, 1, {}});
    m_encounter->setSelection({m_encounter->creatureAt(0)});
    m_encounter->removeCreature(b);
    QCOMPARE(m_encounter->entry().xp, 500);

    QSignalSpy selectionChanged(m_encounter, &Encounter::doCreatureSelectionChanged);
    QSignalSpy countChanged(m_encounter, &Encounter::doCreatureCountChanged);
    m_encounter->clear();

    QCOMPARE(m_encounter->count(), 0);
    QCOMPARE(m_encounter->currentIndex(), -1);
    QCOMPARE(m_encounter->round(), 0);
    QCOMPARE(m_encounter->name(), QString());
    QCOMPARE(m_encounter->entry().xp, 0);
    QVERIFY(m_encounter->selection().isEmpty());
    QVERIFY(m_encounter->removedDead().isEmpty());
    // Although clear() empties several things, each of the two signals is sent once, so listeners
    // update a single time.
    QCOMPARE(selectionChanged.count(), 1);
    QCOMPARE(countChanged.count(), 1);
}

void TestEncounter::powersForAGroup()
{
    setOrder(QStringLiteral("OP"), QStringLiteral("OP"));
    auto orc2 = makeMonster(QStringLiteral("O"), QStringLiteral("2"));
    m_encounter->insertCreature(2, orc2.get());
    CreaturePower bite;
    bite.name = QStringLiteral("Bite");

    // The group is found by name without the number, so both creatures called O get the power and
    // P does not.
    m_encounter->setPowerForGroup(QStringLiteral("O"), bite.name, bite);
    QCOMPARE(m_encounter->creatureAt(0)->powers().count(), 1);
    QCOMPARE(m_encounter->creatureAt(1)->powers().count(), 0);
    QCOMPARE(orc2->powers().count(), 1);

    m_encounter->removePowerFromGroup(QStringLiteral("O"), bite.name);
    QCOMPARE(orc2->powers().count(), 0);
    // An empty group name matches no creature, so nothing is added.
    m_encounter->setPowerForGroup(QString(), bite.name, bite);
    QCOMPARE(m_encounter->creatureAt(0)->powers().count(), 0);

    // The preview is set on one creature and cleared through the encounter, which reaches the
    // creatures in its order.
    orc2->setPreview(-3, 0, 0);
    m_encounter->clearPreviews();
    QCOMPARE(orc2->hitPointPreview(), 0);
}

QTEST_MAIN(TestEncounter)
#include "tst_encounter.moc"
