/*
 * Drives the creature docks with simulated mouse presses and history steps, then checks what the
 * panels show and what the history has recorded. Each test builds its own PanelFixture, which
 * brings the window, three creatures and the global encounter and history, so the fixture has to
 * exist before any of these is touched. A panel rebuilds later than the change that caused it,
 * which is why tests tick the fixture before they read one. The effect list is read straight after
 * a change. Where a test must see requests rather than results, a RecordingHost takes the window's
 * place.
 */
#include "panelfixture.h"

#include "creaturepanel/creaturepanelhost.h"
#include "creaturepanel/effectlistmodel.h"
#include "creaturepanel/powerlabel.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "../powerdialogs/dialogscript.h"
#include "powerdialogs/powerdialog.h"
#include "widgets/dynamiclabel.h"

#include <QAbstractItemModelTester>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// Makes the button usable as a column type, since addColumn and QFETCH pass their values through
// the meta-type system.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Records what the panels ask of the window. Using a power stands in for the power dialog: it
// changes the creature and lets the panel rebuild while the press that started it may still be
// under way, as a dialog's own event loop would.
class RecordingHost : public CreaturePanelHost
{
public:
    bool hasFlatDialog() const override { return flatDialog; }
    // The effect is noted but stays on its creature, so a test can still compare the recorded
    // pointer with the creature's own effect after the click.
    void removeCondEffect(Creature *, Effect *effect) override { removed << effect; }
    void setAliasesShown(const QList<Creature *> &, bool) override {}
    void editAlias(const QList<Creature *> &) override {}
    void applyEffectsOrPower(Creature *actor, const QString &powerName, CreaturePower *power,
                             const QString &actionName) override
    {
        // An empty action name leaves a trailing slash, and powerPress expects exactly that form.
        uses << QStringLiteral("%1/%2/%3").arg(actor->displayName(), powerName, actionName);
        // Kept as a pointer because a creature and its template can hold powers of the same name,
        // and only the address tells them apart.
        usedPower = power;
        actor->notifyUpdated();
        PanelFixture::tick();
        // A deferred delete normally waits for control to return to the event loop. Sending it
        // here destroys whatever the rebuild has dropped while the caller is still on the stack,
        // so a panel that touches its old label after this call would be caught.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool flatDialog = false;
    QList<Effect *> removed;
    QStringList uses;
    CreaturePower *usedPower = nullptr;
};

// Looks for the name in bold markup, so a label that merely mentions the power in its text is
// passed over. The result is null when no label matches, and the pointer should not be kept across
// a rebuild.
PowerLabel *titleLabel(CreatureDisplay *display, const QString &powerName)
{
    for (PowerLabel *label : display->widget()->findChildren<PowerLabel *>()) {
        if (label->text().contains(QStringLiteral("<b>%1</b>").arg(powerName)))
            return label;
    }
    return nullptr;
}

// Gives null both when the window has no such dock and when the dock holds something other than a
// table view.
QTableView *effectView(const PanelFixture &fixture)
{
    auto *dock = fixture.window->findChild<QDockWidget *>(QStringLiteral("effectsWidget"));
    return dock ? qobject_cast<QTableView *>(dock->widget()) : nullptr;
}

// An item view receives its mouse events on the viewport, and visualRect answers in viewport
// coordinates, so both have to be used together. The view needs a size and a layout, or there is
// no cell to hit.
void clickCell(QTableView *view, int row, int column)
{
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// The rows of the effect list whose text is decorated as a group member.
int memberRow(const QAbstractItemModel *model)
{
    // Stops at the first decorated row. Callers rely on that: the row just above it is then the
    // heading of the group.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data(Qt::DecorationRole).isValid())
            return row;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself but fills the table for the slot it is named after.
class TestCreatureDocks : public QObject
{
    Q_OBJECT

private slots:
    void docksFollowTurnAndSelection();
    void effectListRemovesThroughHistory();
    void effectListIdleWhileADialogIsOpen();
    void powerPress_data();
    void powerPress();
    void powerPressRecordsNothingUnlessApplied();
    void aliasStateOfOneOfSeveral();
};

// The current dock follows the turn, while the selected dock and the effect list follow the
// selection. The turn is moved forward and back first, then the selection goes from one creature
// to three to none.
void TestCreatureDocks::docksFollowTurnAndSelection()
{
    PanelFixture fixture;
    CreatureDisplay *current = fixture.currentWidget()->display();
    CreatureDisplay *selected = fixture.selectedWidget()->display();
    History *history = Globals::history;
    Globals::encounter->setTurnState({1, 0, {}});
    fixture.tick();
    QCOMPARE(current->shownCreature(), fixture.hound);

    // Goes through the history rather than setting the turn directly, so that stepBack can undo it
    // and the dock has to return from the kettle to the hound.
    QVERIFY(history->add(new NextTurnEvent(history->logStream(true), false), true));
    fixture.tick();
    QCOMPARE(current->shownCreature(), fixture.kettle);
    history->stepBack();
    fixture.tick();
    QCOMPARE(current->shownCreature(), fixture.hound);

    auto *effects = qobject_cast<EffectListModel *>(effectView(fixture)->model());
    Globals::encounter->setSelection({fixture.snare});
    fixture.tick();
    QCOMPARE(selected->shownCreature(), fixture.snare);
    QCOMPARE(effects->creature(), fixture.snare);

    Globals::encounter->setSelection({fixture.hound, fixture.kettle, fixture.snare});
    fixture.tick();
    // Three creatures are selected and two of the texts carry this level. The effect list serves a
    // single creature, so it holds none while several are selected.
    QCOMPARE(panelTexts(selected).filter(QStringLiteral("Level 3")).size(), 2);
    QVERIFY(!effects->creature());

    // A step in the history shows the selected creatures again, selection changed or not.
    QVERIFY(!selected->isRebuildPending());
    // The panel was idle just before, so a rebuild that is pending now can only come from this
    // step. No tick may come between the step and the check, as it would clear the flag.
    history->stepForward(false);
    QVERIFY(selected->isRebuildPending());

    Globals::encounter->clearSelection();
    fixture.tick();
    QVERIFY(!selected->shownCreature());
    QVERIFY(panelRows(selected).isEmpty());
}

// Removing an effect from the list records an event for it, so stepping back brings the effect and
// its row back.
void TestCreatureDocks::effectListRemovesThroughHistory()
{
    PanelFixture fixture;
    // The three effects take consecutive kinds but share the empty text and the last argument, and
    // they show as one group. The prone effect added after them shows as a row of its own.
    for (int i = 0; i < 3; ++i)
        QVERIFY(fixture.addEffect(fixture.kettle, EffectKind::Dazed + i, QString(), 5));
    QVERIFY(fixture.addEffect(fixture.kettle, EffectKind::Prone));
    fixture.window->resize(1200, 800);
    fixture.window->show();
    QTableView *view = effectView(fixture);
    QAbstractItemModel *model = view->model();
    // Watches the model's signals and indexes through all the changes that follow and reports an
    // inconsistency as a test failure, so a wrong row count in an insert or removal shows up even
    // if the final rows look right.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Globals::encounter->setSelection({fixture.kettle});
    // A heading and its three members, and the single effect.
    QCOMPARE(model->rowCount(), 5);
    History *history = Globals::history;
    const int events = history->count();

    const int member = memberRow(model);
    // Row 0 would leave no room for a heading above the member, and the subtraction below would
    // give an invalid row.
    QVERIFY(member > 0);
    const int heading = member - 1;
    // Column 1 holds the text; a click there on the heading must record nothing.
    clickCell(view, heading, 1);
    QCOMPARE(history->count(), events);

    // Column 0 is the one that removes. One member goes with one event: four effects become three,
    // and five rows become four.
    clickCell(view, member, 0);
    QCOMPARE(history->count(), events + 1);
    QCOMPARE(fixture.kettle->effectCount(), 3);
    QCOMPARE(model->rowCount(), 4);

    // Another creature's effects leave the list alone.
    QVERIFY(fixture.addEffect(fixture.hound, EffectKind::Prone));
    QCOMPARE(model->rowCount(), 4);
    // Counted afresh, so that whatever adding the hound's effect does to the history cannot sway
    // the next comparison.
    const int eventsBefore = history->count();

    // Removing at the heading takes the whole group. Two members are left by now, so two events
    // are added, three effects become one, and the heading disappears with its members.
    clickCell(view, memberRow(model) - 1, 0);
    QCOMPARE(history->count(), eventsBefore + 2);
    QCOMPARE(fixture.kettle->effectCount(), 1);
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(model->index(0, 1).data().toString().contains(QStringLiteral("Prone")));

    // One step for each of the two events. Both members return together with their heading, which
    // makes four rows again.
    history->stepBack();
    history->stepBack();
    QCOMPARE(fixture.kettle->effectCount(), 3);
    QCOMPARE(model->rowCount(), 4);
}

// Works on a model of its own instead of the window's, since the host has to be one whose dialog
// flag the test can switch. Locals are destroyed in reverse order, so the view goes before its
// model and the model before its host.
void TestCreatureDocks::effectListIdleWhileADialogIsOpen()
{
    PanelFixture fixture;
    QVERIFY(fixture.addEffect(fixture.kettle, EffectKind::Prone));
    RecordingHost host;
    EffectListModel model(&host);
    QTableView view;
    view.setModel(&model);
    model.setView(&view);
    view.resize(300, 200);
    view.show();
    model.setCreature(fixture.kettle);
    QCOMPARE(model.rowCount(), 1);

    // The same click is made twice, with only the flag changed in between, so the flag alone
    // explains why the first one is ignored.
    host.flatDialog = true;
    clickCell(&view, 0, 0);
    QVERIFY(host.removed.isEmpty());
    host.flatDialog = false;
    clickCell(&view, 0, 0);
    QCOMPARE(host.removed, QList<Effect *>{fixture.kettle->effectAt(0)});

    model.setCreature(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

// The setup column holds a function instead of a creature because the table is filled before
// powerPress has built its fixture. The events column counts history events added by the press,
// and the used column tells whose power the host must receive.
void TestCreatureDocks::powerPress_data()
{
    using Setup = std::function<Creature *(PanelFixture &)>;
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("power");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("expendedAfter");
    // "template", "own" or "" for no use.
    QTest::addColumn<QString>("used");

    // Returns a setup that captures the three codes by value, as it runs long after this call has
    // ended. The hit kind decides the outcome in the rows below: with 10 the press settles the
    // matter itself, with 2 it goes to the host.
    const auto withPower = [](int usage, int usageState, int hitKind) {
        return Setup([usage, usageState, hitKind](PanelFixture &fixture) {
            CreaturePower power;
            power.name = QStringLiteral("Knack");
            power.current.action = 7;
            power.current.usage = usage;
            power.current.hit.who = hitKind;
            power.setBaseline();
            power.usageState = usageState;
            fixture.kettle->setPower(power.name, power);
            fixture.kettle->toggleSectionFlag(7);
            return fixture.kettle;
        });
    };
    const Setup hound = [](PanelFixture &fixture) { return fixture.hound; };
    // Marks the power directly on the creature; the press that takes this back is then the one
    // event the row expects.
    const Setup houndUsedUp = [](PanelFixture &fixture) {
        findPower(fixture.hound->powers(), QStringLiteral("Ash Bound"))->markUsed(true);
        return fixture.hound;
    };
    // The hound's group is the name its template is found by. With that monster gone the lookup
    // finds nothing, and the hound's own power has to serve.
    const Setup houndWithoutTemplate = [](PanelFixture &fixture) {
        Monsters *monsters = Globals::monsters;
        monsters->removeAt(monsters->indexOf(monsters->findByName(fixture.hound->data().group)));
        return fixture.hound;
    };

    QTest::newRow("used-up power taken back")
        << houndUsedUp << "Ash Bound" << Qt::LeftButton << 1 << false << "";
    QTest::newRow("non-trackable daily marked used")
        << withPower(CreaturePower::Daily, 0, 10) << "Knack" << Qt::LeftButton << 1 << true << "";
    // Contrast with the daily row above: an at-will power cannot be used up, so there is neither
    // an event to record nor a use to report.
    QTest::newRow("non-trackable at-will does nothing")
        << withPower(CreaturePower::AtWill, 0, 10) << "Knack" << Qt::LeftButton << 0 << false << "";
    // No event is expected although the power is used, because the recording host stands where the
    // dialog would record one.
    QTest::newRow("monster uses its template's power")
        << hound << "Searing Bite" << Qt::LeftButton << 0 << false << "template";
    QTest::newRow("right button as well")
        << hound << "Searing Bite" << Qt::RightButton << 0 << false << "template";
    QTest::newRow("monster without template uses its own")
        << houndWithoutTemplate << "Searing Bite" << Qt::LeftButton << 0 << false << "own";
    QTest::newRow("character uses its own")
        << withPower(CreaturePower::Daily, 0, 2) << "Knack" << Qt::LeftButton << 0 << false << "own";
}

void TestCreatureDocks::powerPress()
{
    QFETCH(std::function<Creature *(PanelFixture &)>, setup);
    QFETCH(QString, power);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, events);
    QFETCH(bool, expendedAfter);
    QFETCH(QString, used);

    PanelFixture fixture;
    Creature *creature = setup(fixture);
    RecordingHost host;
    CreatureWidget widget(&host, true);
    widget.resize(320, 700);
    widget.show();
    widget.showCreature(creature);
    fixture.tick();
    History *history = Globals::history;
    // Taken after the setup and the first rebuild, so the comparison covers the press alone.
    const int before = history->count();
    const bool expendedBefore = findPower(creature->powers(), power)->isExpended();

    PowerLabel *label = titleLabel(widget.display(), power);
    QVERIFY(label);
    // A press without a release, as the panel acts on the press. The label is not used again after
    // the events are processed, since the host's rebuild may have destroyed it.
    QTest::mousePress(label, button);
    // The press itself starts nothing.
    QCOMPARE(history->count(), before);
    QVERIFY(host.uses.isEmpty());
    // Runs what the press has queued. The action is put off to this point so that a rebuild cannot
    // delete the label inside its own mouse handler.
    QCoreApplication::processEvents();

    QCOMPARE(history->count(), before + events);
    QCOMPARE(findPower(creature->powers(), power)->isExpended(), expendedAfter);
    if (used.isEmpty()) {
        QVERIFY(host.uses.isEmpty());
    } else {
        QCOMPARE(host.uses, QStringList{creature->displayName() + '/' + power + '/'});
        Creature *monsterTemplate = Globals::monsters->findByName(creature->data().group);
        Creature *owner = used == QLatin1String("template") ? monsterTemplate : creature;
        // Guards the comparison below: a missing template would give a null owner, and a template
        // that is the creature itself would prove nothing.
        QVERIFY(owner && (used == QLatin1String("own") || owner != creature));
        QCOMPARE(host.usedPower, findPower(owner->powers(), power));
    }
    if (events > 0) {
        // A single step back must restore the state from before the press: the used-up power is
        // expended again, the daily one is free again.
        history->stepBack();
        QCOMPARE(findPower(creature->powers(), power)->isExpended(), expendedBefore);
    }
}

// Here the window itself is the host, so a press runs the real path up to the history or the power
// dialog.
void TestCreatureDocks::powerPressRecordsNothingUnlessApplied()
{
    PanelFixture fixture;
    findPower(fixture.hound->powers(), QStringLiteral("Ash Bound"))->markUsed(true);
    Globals::encounter->setTurnState({1, 0, {}});
    fixture.tick();
    CreatureDisplay *current = fixture.currentWidget()->display();

    // Without a history log a press changes nothing.
    setDataPath(QString());
    // Has to be announced before the press. It is a check as well, because Qt Test fails the test
    // if the expected message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "No data folder is chosen, so the history cannot be recorded.");
    QTest::mousePress(titleLabel(current, QStringLiteral("Ash Bound")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(findPower(fixture.hound->powers(), QStringLiteral("Ash Bound"))->isExpended());
    QCOMPARE(Globals::history->count(), 0);

    // A power to use opens the dialog for it; cancelled, it records nothing.
    setDataPath(fixture.folder.path());
    Creature *origin = nullptr;
    // The dialog may run an event loop of its own inside the press, so the timer is started first.
    // It repeats because the moment the dialog opens is not known, and ticks that find no dialog
    // do nothing.
    QTimer cancel;
    connect(&cancel, &QTimer::timeout, [&] {
        if (auto *opened = openDialog<PowerDialog>()) {
            origin = opened->effectCreatures()->origin();
            opened->reject();
        }
    });
    cancel.start(10);
    QTest::mousePress(titleLabel(current, QStringLiteral("Searing Bite")), Qt::LeftButton);
    // Keeps the event loop running until the timer has caught the dialog, whichever side of the
    // press that falls on.
    QTRY_COMPARE(origin, fixture.hound);
    QCOMPARE(Globals::history->count(), 0);
}

void TestCreatureDocks::aliasStateOfOneOfSeveral()
{
    PanelFixture fixture;
    // Only these two get an alias; the hound has none and therefore contributes no state label,
    // which gives the two labels counted below.
    fixture.kettle->setAlias(QStringLiteral("The Spark"));
    fixture.snare->setAlias(QStringLiteral("Reeds"));
    Globals::encounter->setSelection({fixture.hound, fixture.kettle, fixture.snare});
    fixture.window->show();
    fixture.tick();
    CreatureDisplay *selected = fixture.selectedWidget()->display();
    QList<DynamicLabel *> stateLabels;
    for (DynamicLabel *label : selected->widget()->findChildren<DynamicLabel *>()) {
        if (label->text().contains(QStringLiteral("tick.png")))
            stateLabels << label;
    }
    QCOMPARE(stateLabels.size(), 2);
    const int before = Globals::history->count();
    // The last label belongs to the last selected creature. Pressing it must switch the snare's
    // alias on with one event and leave the kettle's as it was.
    QTest::mousePress(stateLabels.last(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(Globals::history->count(), before + 1);
    QVERIFY(fixture.snare->useAlias());
    QVERIFY(!fixture.kettle->useAlias());
}

QTEST_MAIN(TestCreatureDocks)
#include "tst_creaturedocks.moc"
