#include "../turnflow/turnflowsupport.h"

#include "core/dice.h"
#include "core/switchboard.h"
#include "history/creaturesetevents.h"
#include "history/rosterevents.h"
#include "history/turnevents.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"
#include "mainwindow/mainwindow.h"
#include "model/creaturenames.h"
#include "powers/creaturepower.h"
#include "mainwindow/shortrestdialog.h"

#include <QGroupBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

const QStringList Names{"Brannoc", "Ysolde", "Goblin Cutter (1)", "Orc Raider (1)"};

Creature *creature(const QString &displayName)
{
    return findCreatureByName(displayName, false);
}

// The characters and monster templates of the data folder, as each start of the program finds
// them.
void openLibraries()
{
    Combat::addCharacter(QStringLiteral("Brannoc"), 40, 8, 2);
    Combat::addCharacter(QStringLiteral("Ysolde"), 30, 6, 1);
    auto addTemplate = [](const QString &group, int maxHitPoints, const QString &resist,
                          const QList<CreaturePower> &powers) {
        auto monster = std::make_unique<Creature>();
        CreatureData data;
        data.group = group;
        data.maxHitPoints = maxHitPoints;
        data.initiativeBonus = 1;
        data.resist = resist;
        for (const CreaturePower &power : powers)
            data.powers.append(power);
        monster->setData(data);
        Globals::monsters->add(std::move(monster));
    };
    CreaturePower crushingBlow;
    crushingBlow.name = QStringLiteral("Crushing Blow");
    crushingBlow.current.usage = 10; // recharge 5
    crushingBlow.setBaseline();
    addTemplate(QStringLiteral("Goblin Cutter"), 20, QString(), {});
    addTemplate(QStringLiteral("Orc Raider"), 45, QStringLiteral("5 fire"), {crushingBlow});
}

Creature *monster(const QString &group)
{
    QString name = group;
    Creature *creature = Globals::monsters->findOrCreate(name, QStringLiteral("1"), true);
    creature->reset();
    return creature;
}

// A seed after which the death saving throw's d20 is followed by a recharge roll of 5 or 6.
quint32 seedForRecharge()
{
    for (quint32 seed = 1;; ++seed) {
        seedRandom(seed);
        rollDie(20);
        if (rollDie(6) >= 5) {
            seedRandom(seed);
            return seed;
        }
    }
}

ModalAnswers::Answer amount(int value)
{
    return [value](QDialog *dialog) {
        dialog->findChild<QSpinBox *>()->setValue(value);
        clickButton(dialog, QDialogButtonBox::Ok);
    };
}

// The game master at the main window: amounts typed into the HP box, commands from the tool
// bars' buttons.
class GameMaster
{
public:
    explicit GameMaster(MainWindow &window)
        : m_window(window)
        , m_hpBox(window.findChild<QToolBar *>(QStringLiteral("actionToolBar"))->findChild<QSpinBox *>())
    {
    }

    // Return in the HP box applies damage.
    void hit(const QList<Creature *> &targets, int amount)
    {
        type(targets, amount);
        QTest::keyClick(m_hpBox, Qt::Key_Return);
    }

    bool heal(const QList<Creature *> &targets, int amount)
    {
        type(targets, amount);
        return click(Command::ApplyHealing);
    }

    // False when the command's button is disabled.
    bool click(Command command)
    {
        QAction *action = m_window.action(command);
        const QList<QToolBar *> bars = m_window.findChildren<QToolBar *>();
        for (QToolBar *bar : bars) {
            if (QWidget *button = bar->widgetForAction(action)) {
                if (!button->isEnabled())
                    return false;
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

private:
    void type(const QList<Creature *> &targets, int amount)
    {
        Globals::encounter->setSelection(targets);
        m_window.focusHPBox();
        QTest::keyClicks(m_hpBox, QString::number(amount));
    }

    MainWindow &m_window;
    QSpinBox *m_hpBox;
};

} // namespace

class TestScriptedFight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A round and a turn of a fight from the main window, with every turn question answered
    // through its dialog, then a short rest; the log alone gives the same fight back.
    void fightAndReplay()
    {
        QTemporaryDir folder;
        setDataPath(folder.path());
        auto window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        openLibraries();
        GameMaster master(*window);
        ModalAnswers answers;
        Creature *brannoc = creature("Brannoc");
        Creature *ysolde = creature("Ysolde");
        Creature *goblin = monster("Goblin Cutter");
        Creature *orc = monster("Orc Raider");
        recordEvent([&](ObjectStream *log) {
            return new SetPartyEvent(listOf({brannoc, ysolde}), false, {}, log);
        });
        recordEvent([&](ObjectStream *log) {
            return new AddMonsterEvent(listOf({goblin, orc}), false, {}, log);
        });
        recordEvent([](ObjectStream *log) {
            return new StartEncounterEvent({{"Brannoc", 18, 1}, {"Ysolde", 12, 2}},
                                           {{"Goblin Cutter", 15, 3}, {"Orc Raider", 9, 4}}, log);
        });
        QCOMPARE(Globals::encounter->creatures().namesText(),
                 "Brannoc, Goblin Cutter (1), Ysolde, Orc Raider (1)");
        addEffect(orc, {orc}, EffectKind::Regeneration, EffectDuration::Special, 3, false, 0,
                  EffectMode::AskAmount);
        recordEvent([&](ObjectStream *log) {
            return new PowerUsageChangedEvent(orc, QStringLiteral("Crushing Blow"),
                                              PowerUsageChangedEvent::Used, log);
        });

        // Brannoc hits both monsters, marks the goblin, slows the orc and sets it on fire.
        master.hit({goblin, orc}, 8);
        addEffect(brannoc, {goblin}, EffectKind::Marked, EffectDuration::EndOfOriginsNextTurn, 0,
                  true);
        addEffect(brannoc, {orc}, EffectKind::Slowed, EffectDuration::EndOfOriginsNextTurn, 0, true);
        addEffect(brannoc, {orc}, EffectKind::OngoingDamage, EffectDuration::SaveEnds, 5);
        QVERIFY(master.click(Command::NextTurn));

        // The goblin drops Ysolde and hurts Brannoc, who is dazed and immobilized.
        master.hit({brannoc, ysolde}, 32);
        addEffect(goblin, {brannoc}, EffectKind::Dazed, EffectDuration::SaveEnds);
        addEffect(goblin, {brannoc}, EffectKind::Immobilized, EffectDuration::SaveEnds);
        QVERIFY(master.click(Command::NextTurn));
        QVERIFY(ysolde->isDying());

        // Ysolde fails her death saving throw; the orc burns for 2 through its resistance,
        // regenerates 3 and recharges its blow.
        seedForRecharge();
        answers.then(checkRows({false})).then(amount(2)).then(amount(3));
        QVERIFY(master.click(Command::NextTurn));
        QCOMPARE(ysolde->state().failedDeathSaves, 1);
        QCOMPARE(orc->state().hitPoints, 45 - 8 - 2 + 3);
        QVERIFY(!orc->powers().at(0)->isExpended());

        // The orc fails to save against the fire.
        answers.then(checkRows({false}));
        QVERIFY(master.click(Command::NextTurn));
        QCOMPARE(Globals::encounter->round(), 2);

        // Round 2: Brannoc heals both characters, keeps the mark, drops the slow, shakes off the
        // daze and stays immobilized.
        QVERIFY(master.heal({brannoc, ysolde}, 6));
        answers.then(checkRows({true, false})).then(checkRows({true, false}));
        QVERIFY(master.click(Command::NextTurn));
        QCOMPARE(answers.seen, (QStringList{"Saving Throws", "Ongoing Damage", "Regeneration",
                                            "Saving Throws", "Sustain Effects", "Saving Throws"}));
        QCOMPARE(goblin->effectsText(), QStringLiteral("Marked by Brannoc"));
        QCOMPARE(orc->effectsText(), QStringLiteral("Regeneration 3; Ongoing 5 Damage"));
        QCOMPARE(brannoc->effectsText(), QStringLiteral("Immobilized"));
        QCOMPARE(brannoc->state().hitPoints, 40 - 32 + 6);
        QCOMPARE(ysolde->state().hitPoints, 6);

        // The fight ends and the party takes a short rest with a milestone; the character whose
        // row is being filled in shows in the current creature panel meanwhile.
        recordEvent([](ObjectStream *log) { return new StopEncounterEvent(log, false); });
        QVERIFY(!master.click(Command::NextTurn));
        const CreatureDisplay *panel = window->currentCreatureWidget()->display();
        Creature *shownResting = nullptr;
        QTimer::singleShot(0, [&] {
            auto *rest = window->findChild<ShortRestDialog *>();
            QVERIFY(rest);
            const QList<QGroupBox *> rows = rest->findChildren<QGroupBox *>();
            rows.at(0)->findChildren<QSpinBox *>().at(0)->setValue(1);
            QSpinBox *ysoldeSurges = rows.at(1)->findChildren<QSpinBox *>().at(0);
            // The turn dialogs took the activation away.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            ysoldeSurges->setFocus();
            emit SwitchBoard::instance()->doRefreshTimer();
            shownResting = panel->shownCreature();
            ysoldeSurges->setValue(2);
            rows.at(1)->findChildren<QSpinBox *>().at(1)->setValue(3);
            rest->findChild<QCheckBox *>()->setChecked(true);
            window->grab().save(QStringLiteral("/tmp/skm-main-window-short-rest.png"));
            rest->accept();
        });
        QVERIFY(master.click(Command::ShortRest));
        QCOMPARE(shownResting, ysolde);
        emit SwitchBoard::instance()->doRefreshTimer();
        QCOMPARE(panel->shownCreature(), Globals::encounter->currentCreature());
        QCOMPARE(brannoc->state().hitPoints, 14 + 10);
        QCOMPARE(brannoc->state().surgesLeft, 7);
        QCOMPARE(ysolde->state().hitPoints, 6 + 2 * 7 + 3);
        QCOMPARE(ysolde->state().surgesLeft, 4);
        QCOMPARE(ysolde->state().actionPointsLeft, 2);
        QCOMPARE(answers.pending(), 0);

        // The next morning an extended rest restores the party.
        QVERIFY(master.click(Command::ExtendedRest));
        QCOMPARE(brannoc->state().hitPoints, 40);
        QCOMPARE(ysolde->state().surgesLeft, ysolde->data().healingSurges);

        const QStringList texts = eventTexts(Globals::history);
        const QStringList end = fightState(Names);
        window->shutdown();
        window.reset();

        RecordingMainWindow restarted;
        Globals::mainWindow = &restarted;
        {
            HistoryGlobals globals;
            openLibraries();
            QVERIFY(Globals::history->load());
            QCOMPARE(eventTexts(Globals::history), texts);
            QCOMPARE(fightState(Names), end);
        }
        Globals::mainWindow = nullptr;
        setDataPath(QString());
    }
};

QTEST_MAIN(TestScriptedFight)
#include "tst_scriptedfight.moc"
