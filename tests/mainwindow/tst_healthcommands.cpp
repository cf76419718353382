/*
 * Applies damage, healing, temporary hit points and surges through HealthCommands and checks the
 * recorded events, the creatures' states, and the value and focus left in the HP box. Host
 * supplies the two widgets and passes its keys to the commands; Table adds a running fight. A test
 * selects targets in the global encounter, fills the box, calls a command and reads the events
 * back from the history by index.
 */
#include "../history/historytestsupport.h"

#include "history/changestateevent.h"
#include "history/damageevent.h"
#include "history/healevent.h"
#include "mainwindow/healthcommands.h"

#include <QKeyEvent>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>


namespace {

// The HP box and the table as the main window holds them, with the window's key handling.
class Host : public QWidget
{
public:
    // Members are initialised in the order of their declaration, so the box and the table exist
    // before commands receives them. The layout makes them children of the host, which deletes
    // them after commands is gone.
    Host()
        : hpBox(new QSpinBox)
        , table(new QWidget)
        , commands(hpBox, table)
    {
        hpBox->setRange(0, 500);
        // A plain QWidget takes no focus by default; the check that a hit moves the focus to the
        // table needs this.
        table->setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(hpBox);
        layout->addWidget(table);
    }

    QSpinBox *hpBox;
    QWidget *table;
    HealthCommands commands;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!commands.handleKey(event->key()))
            QWidget::keyPressEvent(event);
    }
};

// Goblin 1 is current in a running fight; the host is shown and active.
class Table
{
public:
    Table()
    {
        Globals::encounter->setCreatureList(
            listOf({combat.fighter, combat.goblin1, combat.cleric, combat.goblin2}));
        Globals::encounter->setTurnState({1, 1, {}});
        host.show();
        host.activateWindow();
        // hasFocus() holds only in the active window, so the focus checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
    }

    static void select(const QList<Creature *> &creatures)
    {
        Globals::encounter->setSelection(creatures);
    }

    ChangeStateEvent *event(int index) const
    {
        // Gives null for an event of another type, so callers cast further and check the result.
        return dynamic_cast<ChangeStateEvent *>(combat.history()->eventAt(index));
    }

    // Declared before the host and therefore destroyed after it.
    Combat combat;
    Host host;
};

} // namespace

class TestHealthCommands : public QObject
{
    Q_OBJECT

private slots:
    void damageKeepsTheAmountForAnotherHit()
    {
        Table table;
        Table::select({table.combat.goblin1, table.combat.goblin2});
        table.host.hpBox->setValue(7);

        // Two hits without refilling the box: both take 7, so goblin2 falls from 20 to 6, and the
        // box still reads 7.
        table.host.commands.onHit();
        table.host.commands.onHit();

        QCOMPARE(table.combat.history()->count(), 2);
        auto *damage = dynamic_cast<DamageEvent *>(table.event(1));
        QVERIFY(damage);
        QCOMPARE(damage->amount(), 7);
        QCOMPARE(damage->actor(), table.combat.goblin1);
        QCOMPARE(damage->targets(), (QList<Creature *>{table.combat.goblin1, table.combat.goblin2}));
        QCOMPARE(table.combat.goblin2->state().hitPoints, 20 - 14);
        QCOMPARE(table.host.hpBox->value(), 7);
        QVERIFY(table.host.table->hasFocus());
    }

    void healingAndTemporaryHitPointsEmptyTheBox_data()
    {
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<bool>("boxFocused");
        QTest::newRow("healing") << false << false;
        QTest::newRow("temporary hit points") << true << true;
    }

    void healingAndTemporaryHitPointsEmptyTheBox()
    {
        QFETCH(bool, temporary);
        QFETCH(bool, boxFocused);
        Table table;
        Creature *ysolde = table.combat.cleric;
        // Brings the cleric from 30 to 20, so healing by 6 gives 26, while 6 temporary hit points
        // leave the 20 as it is.
        ysolde->takeDamage(10, nullptr);
        Table::select({ysolde});
        table.host.hpBox->setValue(6);

        temporary ? table.host.commands.onSetTempHP() : table.host.commands.onHeal();

        QCOMPARE(ysolde->state().hitPoints, temporary ? 20 : 26);
        QCOMPARE(ysolde->state().temporaryHitPoints, temporary ? 6 : 0);
        QCOMPARE(table.host.hpBox->value(), 0);
        QCOMPARE(table.host.hpBox->hasFocus(), boxFocused);
    }

    // The surge's value goes into the box and out again; a value typed over it keeps the surge.
    void healingSurgeTogglesInTheBox()
    {
        Table table;
        Creature *brannoc = table.combat.fighter;
        brannoc->takeDamage(30, nullptr);
        Table::select({brannoc});
        HealthCommands &commands = table.host.commands;

        commands.onSurge();
        QCOMPARE(table.host.hpBox->value(), 10);
        QVERIFY(commands.surgeInBox());
        commands.onSurge();
        QCOMPARE(table.host.hpBox->value(), 0);
        QVERIFY(!commands.surgeInBox());

        commands.onSurge();
        // Typing 12 over the surge's 10 changes the amount but not the surge: the event records 12
        // hit points and one surge, and 40 - 30 + 12 gives 22.
        table.host.hpBox->setValue(12);
        QVERIFY(commands.surgeInBox());
        commands.onHeal();

        auto *heal = dynamic_cast<HealEvent *>(table.event(0));
        QVERIFY(heal);
        QCOMPARE(heal->surges(), 1);
        QCOMPARE(heal->hitPoints(), 12);
        QCOMPARE(brannoc->state().hitPoints, 22);
        QCOMPARE(brannoc->state().surgesLeft, 7);
        QVERIFY(!commands.surgeInBox());
    }

    void surgeInTheBoxEndsWithTheSelection()
    {
        Table table;
        Table::select({table.combat.fighter});
        table.host.commands.onSurge();
        Table::select({});
        // Called by hand, because Host connects no signal to this slot.
        table.host.commands.onHPValueChanged();
        QVERIFY(!table.host.commands.surgeInBox());
    }

    void returnInTheBoxAppliesDamage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("events");
        // The second column is the number of events and also the factor for the damage: Return
        // gives 40 - 10 = 30, the keypad's Enter leaves 40.
        QTest::newRow("return") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 0;
    }

    // Even while a surge's value is in the box, which turns the damage command off.
    void returnInTheBoxAppliesDamage()
    {
        QFETCH(int, key);
        QFETCH(int, events);
        Table table;
        Table::select({table.combat.fighter});
        table.host.commands.onSurge();
        QVERIFY(table.host.hpBox->hasFocus());

        QTest::keyClick(table.host.hpBox, Qt::Key(key));

        QCOMPARE(table.combat.history()->count(), events);
        QCOMPARE(table.combat.fighter->state().hitPoints, 40 - 10 * events);
    }

    void emptySelectionRecordsNothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("damage") << 0;
        QTest::newRow("healing") << 1;
        QTest::newRow("temporary hit points") << 2;
    }

    void emptySelectionRecordsNothing()
    {
        QFETCH(int, command);
        Table table;
        // With 5 in the box, the empty selection is the one reason left for recording nothing.
        table.host.hpBox->setValue(5);
        const QList<void (HealthCommands::*)()> commands{
            &HealthCommands::onHit, &HealthCommands::onHeal, &HealthCommands::onSetTempHP};
        (table.host.commands.*commands.at(command))();
        QCOMPARE(table.combat.history()->count(), 0);
    }

    void beforeTheStartNobodyActs()
    {
        Table table;
        // With nobody's turn the event has no actor, even though goblin1 is selected; it still
        // loses 4 of its 20 hit points.
        Globals::encounter->setTurnState({0, -1, {}});
        Table::select({table.combat.goblin1});
        table.host.hpBox->setValue(4);
        table.host.commands.onHit();
        QCOMPARE(table.event(0)->actor(), nullptr);
        QCOMPARE(table.combat.goblin1->state().hitPoints, 16);
    }
};

QTEST_MAIN(TestHealthCommands)
#include "tst_healthcommands.moc"
