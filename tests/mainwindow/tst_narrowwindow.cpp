#include "../pickdialogs/demowindow.h"
#include "fightwindow.h"
#include "../support/windowbuttons.h"

#include "core/switchboard.h"
#include "creaturepanel/creaturewidget.h"
#include "creaturepanel/panelstyles.h"
#include "creaturepanel/powerlabel.h"
#include "mainwindow/commandactions.h"
#include "players/playerslistmodel.h"
#include "players/playersview.h"
#include "players/playerswindow.h"
#include "powerdialogs/powerdialog.h"
#include "widgets/flatdialog.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>

// The flat dialogs in the central area of a small main window whose docks are all open.
class TestNarrowWindow : public QObject
{
    Q_OBJECT

private slots:
    // Window sizes stored by an earlier run would stand in for the sizes the test looks at.
    void init() { QSettings().clear(); }
    void buttonsStayInView_data();
    void buttonsStayInView();
    void longNameStaysOnTheScreen_data();
    void longNameStaysOnTheScreen();
};

namespace {

FlatDialog *openFlatDialog()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<FlatDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// The buttons of the dialog's content that are cut off by the edge of its scroll area or
// squeezed below the size they need.
QStringList buttonsOutOfView(QWidget *content)
{
    QStringList cut;
    const QWidget *viewport = content->parentWidget();
    for (const QAbstractButton *button : content->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(content))
            continue;
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        const QSize needed = button->minimumSizeHint().boundedTo(button->maximumSize());
        if (!viewport->rect().contains(shown) || button->width() < needed.width()
            || button->height() < needed.height())
            cut << button->text();
    }
    return cut;
}

} // namespace

void TestNarrowWindow::buttonsStayInView_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("fight");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("idLength");
    QTest::newRow("pick a monster") << Command::AddMonster << false << false << 1;
    QTest::newRow("pick the party") << Command::SelectParty << false << false << 1;
    QTest::newRow("load an encounter") << Command::LoadEncounter << false << false << 1;
    // Replace, Replace Hidden, Add, Add Hidden and Cancel.
    QTest::newRow("load an encounter beside monsters") << Command::LoadEncounter << true << false
                                                       << 1;
    QTest::newRow("power dialog") << Command::ConditionsAndEffects << true << false << 1;
    QTest::newRow("classic effect dialog") << Command::ConditionsAndEffects << true << true << 1;
    QTest::newRow("initiative") << Command::StartStopEncounter << true << false << 1;
    QTest::newRow("short rest") << Command::ShortRest << true << false << 1;
    // A monster ID of 150 characters.
    QTest::newRow("power dialog, long ID") << Command::ConditionsAndEffects << true << false << 150;
    QTest::newRow("classic effect dialog, long ID") << Command::ConditionsAndEffects << true << true
                                                    << 150;
    QTest::newRow("initiative, long ID") << Command::StartStopEncounter << true << false << 150;
}

void TestNarrowWindow::buttonsStayInView()
{
    QFETCH(Command, command);
    QFETCH(bool, fight);
    QFETCH(bool, classic);
    QFETCH(int, idLength);
    DemoWindow demo;
    // A long name may put a group of a form on a row of its own: the window is taller then. The
    // initiative dialog shows each monster with its ID then.
    demo.window->resize(1000, idLength > 1 ? 900 : 700);
    QSettings().setValue(QStringLiteral("initiativeDialog/expandAll"), idLength > 1);
    for (QDockWidget *dock : demo.window->findChildren<QDockWidget *>())
        dock->show();
    if (fight) {
        QList<Creature *> party;
        for (int i = 0; i < Globals::characters->count(); ++i)
            party << Globals::characters->at(i);
        FightWindow::join(party);
        Creature *wight = FightWindow::addMonster(QStringLiteral("Bog Wight"),
                                                  QString(idLength, QLatin1Char('7')), 40);
        FightWindow::addMonsters({wight});
        // The first target is the dialogs' origin: the wight, when its name is long.
        Globals::encounter->setSelection(idLength > 1 ? QList<Creature *>{wight, party.first()}
                                                      : QList<Creature *>{party.first(), wight});
    }

    bool shown = false;
    QStringList cut;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        FlatDialog *dialog = openFlatDialog();
        if (!dialog)
            return;
        if (classic && qobject_cast<PowerDialog *>(dialog)) {
            clickButton(demo.window.get(), QStringLiteral("Classic C&&E Dialog"));
            return;
        }
        answer.stop();
        QTest::qWait(50);
        shown = true;
        cut = buttonsOutOfView(dialog->content());
        if (dialog->content()->width() > dialog->content()->parentWidget()->width())
            cut << QStringLiteral("(sideways scrolling)");
        dialog->reject();
    });
    answer.start(0);
    demo.window->action(command)->trigger();
    QVERIFY(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// The width the panel's stat block needs, and the tool tips of its widgets.
int neededWidth(const CreatureWidget *panel)
{
    return panel->findChild<QScrollArea *>()->widget()->minimumSizeHint().width();
}

QString shownTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

QString toolTips(const QWidget *window)
{
    QStringList tips;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        tips << widget->toolTip();
    return tips.join(QLatin1Char('\n'));
}

void TestNarrowWindow::longNameStaysOnTheScreen_data()
{
    QTest::addColumn<int>("aliasLength");
    QTest::addColumn<int>("idLength");
    // The wight whose turn it is takes the alias.
    QTest::newRow("alias of 330 characters") << 330 << 0;
    // The turn passes to a second wight, whose ID is long.
    QTest::newRow("ID of 150 characters") << 0 << 150;
}

// A long alias or monster ID: the players' window stays within the screen, and the stat-block
// panels need no more width than for a short name, so that their texts stay in view; the name
// shows as far as it goes, and whole in a tool tip.
void TestNarrowWindow::longNameStaysOnTheScreen()
{
    QFETCH(int, aliasLength);
    QFETCH(int, idLength);
    initColourSchemes();
    DemoWindow demo;
    demo.window->resize(1000, 700);
    Creature *hero = Globals::characters->at(0);
    FightWindow::join({hero});
    Creature *wight = FightWindow::addMonster(QStringLiteral("Bog Wight"), QStringLiteral("1"), 40);
    Creature *second = FightWindow::addMonster(QStringLiteral("Bog Wight"),
                                               QString(qMax(idLength, 1), QLatin1Char('7')), 40);
    FightWindow::addMonsters({wight, second});
    FightWindow::start({{wight, 30}, {second, 20}, {hero, 10}});
    Globals::encounter->setSelection({wight});
    demo.window->action(Command::PlayersWindow)->trigger();
    QWidget *players = Globals::playersWindow;
    QVERIFY(QTest::qWaitForWindowExposed(players));
    const QList<CreatureWidget *> panels{
        demo.window->currentCreatureWidget(),
        demo.window->findChild<QDockWidget *>(QStringLiteral("selectedWidget"))
            ->findChild<CreatureWidget *>()};
    QList<int> widths;
    for (CreatureWidget *panel : panels) {
        QTRY_VERIFY(!panel->findChildren<PowerLabel *>().isEmpty());
        widths << neededWidth(panel);
    }

    QString name;
    if (aliasLength > 0) {
        name = QString(aliasLength, QLatin1Char('w'));
        wight->setAlias(name);
        wight->setUseAlias(true);
    } else {
        name = second->name();
        demo.window->action(Command::NextTurn)->trigger();
        QCOMPARE(Globals::encounter->currentCreature(), second);
        Globals::encounter->setSelection({second});
    }
    emit SwitchBoard::instance()->doRefreshTimer();
    QCoreApplication::processEvents();

    // The banner shows the name, as far as it goes.
    const auto *banner = players->findChild<QLabel *>(QStringLiteral("name"));
    QTRY_VERIFY(banner->text().contains(name.left(10)));
    QCoreApplication::processEvents();
    const int screenWidth = players->screen()->availableGeometry().width();
    QVERIFY2(players->frameGeometry().width() <= screenWidth,
             qPrintable(QString::number(players->frameGeometry().width())));
    QVERIFY(toolTips(players).contains(name));
    // The players' table keeps the health and effects beside the name in view.
    const auto *table = players->findChild<PlayersView *>();
    for (const int column : {PlayersListModel::HealthColumn, PlayersListModel::EffectsColumn})
        QVERIFY(table->columnViewportPosition(column) < table->viewport()->width());
    for (int i = 0; i < panels.size(); ++i) {
        QTRY_VERIFY(shownTexts(panels.at(i)).contains(name.left(10)));
        QVERIFY2(neededWidth(panels.at(i)) <= widths.at(i),
                 qPrintable(QString::number(neededWidth(panels.at(i)))));
        QVERIFY(toolTips(panels.at(i)).contains(name));
    }
}

QTEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
