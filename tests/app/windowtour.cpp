#include "windowtour.h"

#include "../powerdialogs/dialogscript.h"
#include "../support/flatdialogscript.h"
#include "../support/windowbuttons.h"
#include "../widgets/modalanswer.h"

#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"
#include "creaturepanel/powerlabel.h"
#include "mainwindow/initiativedialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/shortrestdialog.h"
#include "manager/managerwindow.h"
#include "model/encounter.h"
#include "pickdialogs/pickcharactersdialog.h"
#include "pickdialogs/pickencounterdialog.h"
#include "pickdialogs/pickmonsterdialog.h"
#include "players/playerswindow.h"
#include "powerdialogs/effectdialog.h"
#include "powerdialogs/powerdialog.h"
#include "powerdialogs/powerwidget.h"

#include <QAction>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString Dorran = QStringLiteral("Dorran Ashvale");
const QString Kettle = QStringLiteral("Kettle Brightfuse");
const QString Wight = QStringLiteral("Bog Wight");
const QString FirstWight = QStringLiteral("Bog Wight (1)");
const QString SecondWight = QStringLiteral("Bog Wight (2)");

const QString HammerRhythm = QStringLiteral("\npower=Hammer Rhythm\nwhen=standard\nusage=at-will\n"
                                            "apply-to=enemy\napply-to-number=1-to-2\n");

// The combo box among the widget's children that offers the item, else null.
QComboBox *comboOffering(const QWidget *parent, const QString &item)
{
    const auto combos = parent->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->isVisible() && combo->findText(item) >= 0)
            return combo;
    }
    return nullptr;
}

QAbstractButton *buttonWithToolTip(const QWidget *parent, const QString &toolTip)
{
    const auto buttons = parent->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

QAbstractButton *buttonStartingWith(const QWidget *parent, const QString &words)
{
    const auto buttons = parent->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && button->text().startsWith(words))
            return button;
    }
    return nullptr;
}

PowerLabel *powerLabel(CreatureWidget *panel, const QString &power)
{
    const QString title = QStringLiteral("<b>%1</b>").arg(power);
    const auto labels = panel->display()->widget()->findChildren<PowerLabel *>();
    for (PowerLabel *label : labels) {
        if (label->text().contains(title))
            return label;
    }
    return nullptr;
}

} // namespace

// A failed step leaves the rest of the tour undone.
#define TOUR_STEP(action)                                                                         \
    do {                                                                                          \
        action;                                                                                   \
        if (QTest::currentTestFailed())                                                           \
            return;                                                                               \
    } while (false)

void WindowTour::run()
{
    TOUR_STEP(m_gm.start());
    TOUR_STEP(visitMainSide());
    TOUR_STEP(programCharacterEditor());
    TOUR_STEP(openManager());
    TOUR_STEP(pickDialogs());
    TOUR_STEP(powerDialog());
    TOUR_STEP(turnDialogs());
    TOUR_STEP(programDialogs());
    TOUR_STEP(visitMainSide());
    m_gm.quit();
}

void WindowTour::visitMainSide()
{
    m_visit(m_gm.window());
    m_visit(Globals::playersWindow);
}

// Each page of the window's tab widgets, chosen with a click on its tab.
void WindowTour::visitTabs(QWidget *window)
{
    m_visit(window);
    const auto tabWidgets = window->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        if (!tabs->isVisible())
            continue;
        QTabBar *bar = tabs->tabBar();
        for (int index = 0; index < bar->count(); ++index) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            m_visit(window);
        }
    }
}

// The editor programs a power, its page built anew with each step added; then every page of it.
void WindowTour::programCharacterEditor()
{
    TOUR_STEP(m_gm.programCharacterPower(Dorran, HammerRhythm, 9));
    TOUR_STEP(m_gm.click(Command::CharacterWindow));
    CharacterWindow *editor = Globals::characterWindow;
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    visitTabs(editor);
    QVERIFY(editor->close());
}

void WindowTour::openManager()
{
    visitModalDialog([this] { m_gm.click(Command::ManagerWindow); },
                     QStringLiteral("Monster Manager Hint"));
    ManagerWindow *manager = Globals::managerWindow;
    QVERIFY(QTest::qWaitForWindowExposed(manager));
    visitTabs(manager);
    QVERIFY(manager->close());
}

// Each pick dialog and the initiative dialog are seen once, cancelled; then the game master
// brings in the party and the encounter and starts the fight with the first wight.
void WindowTour::pickDialogs()
{
    TOUR_STEP(visitFlatDialog<PickCharactersDialog>(Command::SelectParty));
    TOUR_STEP(m_gm.pickParty({Dorran, Kettle}));
    TOUR_STEP(visitFlatDialog<PickEncounterDialog>(Command::LoadEncounter));
    TOUR_STEP(m_gm.loadEncounter(QStringLiteral("Drowned Lantern Road")));
    TOUR_STEP(visitFlatDialog<InitiativeDialog>(Command::StartStopEncounter));
    TOUR_STEP(m_gm.startFight({{Wight, 25}, {Dorran, 20}, {Kettle, 12},
                               {QStringLiteral("Lantern Goblin"), 8}}));
    QCOMPARE(m_gm.current(), FirstWight);
    TOUR_STEP(visitFlatDialog<PickMonsterDialog>(Command::AddMonster));
    TOUR_STEP(m_gm.addMonster(QStringLiteral("Cinder Hound"), QStringLiteral("1"), 5));
}

// The wight's claw from its panel; the dialog is seen after each rebuild of its content, then
// the game master switches to the classic dialog.
void WindowTour::powerDialog()
{
    TOUR_STEP(m_gm.select({Kettle}));
    PowerLabel *claw = nullptr;
    // The panel catches up with the current creature on its refresh tick.
    QTRY_VERIFY((claw = powerLabel(m_gm.window()->currentCreatureWidget(),
                                   QStringLiteral("Sodden Claw"))));
    FlatDialogScript script;
    script.then<PowerDialog>([this](PowerDialog *dialog) {
        m_visit(dialog);
        m_visit(m_gm.window());
        rebuildPowerContent(dialog);
        clickButton(m_gm.window(), QStringLiteral("Classic C&&E Dialog"));
    });
    script.then<EffectDialog>([this](EffectDialog *dialog) {
        m_visit(dialog);
        m_visit(m_gm.window());
    });
    script.run(m_gm.window(), [claw] { QTest::mousePress(claw, Qt::LeftButton); });
}

// Each rebuild makes the content anew.
void WindowTour::rebuildPowerContent(PowerDialog *dialog)
{
    const auto seeRebuilt = [this, dialog] {
        m_visit(dialog->content());
        m_visit(m_gm.window());
    };
    // A window that flashed up on the way took the activation with it, and a combo box's list
    // does not open in an inactive window: the game master clicks into the main window again,
    // so that the tour goes on and the flash is reported.
    const auto choose = [this, dialog](const QString &item) {
        QComboBox *combo = comboOffering(dialog->content(), item);
        QVERIFY2(combo, qPrintable(item));
        m_gm.window()->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_gm.window()->windowHandle());
        chooseItem(combo, item);
    };
    TOUR_STEP(choose(QStringLiteral("Drag Below")));
    seeRebuilt();
    TOUR_STEP(choose(Dorran));
    seeRebuilt();
    TOUR_STEP(choose(QStringLiteral("Hammer Rhythm")));
    seeRebuilt();
    QAbstractButton *add = buttonStartingWith(dialog->content(), QStringLiteral("Add Damage"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    seeRebuilt();
    QAbstractButton *remove = nullptr;
    QTRY_VERIFY((remove = buttonWithToolTip(dialog->content(), QStringLiteral("Remove effect"))));
    QTest::mouseClick(remove, Qt::LeftButton);
    seeRebuilt();
    // Another tab builds the content anew too.
    for (int tab = 0; tab < dialog->powerWidget()->tabWidget()->count(); ++tab) {
        QTabBar *bar = dialog->powerWidget()->tabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        seeRebuilt();
    }
    QAbstractButton *edit = buttonStartingWith(dialog->content(), QStringLiteral("Edit"));
    QVERIFY(edit);
    visitModalDialog([edit] { QTest::mouseClick(edit, Qt::LeftButton); },
                     QStringLiteral("Edit Power"));
}

// The alias dialog; a saving throw at the end of the second wight's turn; the jump-in dialog
// for two creatures that delayed; then the fight ends and the party rests.
void WindowTour::turnDialogs()
{
    TOUR_STEP(m_gm.select({Kettle}));
    visitModalDialog([this] { m_gm.click(Command::SetAlias); }, QStringLiteral("Set Alias"));
    TOUR_STEP(m_gm.applyEffect({SecondWight}, {"Conditions:Dazed", "End Condition:Save ends (4)"}));
    while (m_gm.current() != SecondWight)
        TOUR_STEP(m_gm.nextTurn());
    visitModalDialog([this] { m_gm.click(Command::NextTurn); }, QStringLiteral("Saving Throws"));
    TOUR_STEP(m_gm.delay());
    TOUR_STEP(m_gm.delay());
    visitModalDialog([this] { m_gm.click(Command::JumpIn); }, QStringLiteral("Jump In"));
    TOUR_STEP(m_gm.endFight());
    TOUR_STEP(visitFlatDialog<ShortRestDialog>(Command::ShortRest));
}

void WindowTour::programDialogs()
{
    visitModalDialog([this] { m_gm.click(Command::ImportLanguage); },
                     QStringLiteral("Translations"));
    visitModalDialog([this] { m_gm.click(Command::About); }, QStringLiteral("About Skelmarch"));
}

template<class Dialog>
void WindowTour::visitFlatDialog(Command command)
{
    FlatDialogScript script;
    script.then<Dialog>([this](Dialog *dialog) {
        m_visit(dialog);
        m_visit(m_gm.window());
    });
    script.run(m_gm.window(), [this, command] { m_gm.click(command); });
}

void WindowTour::visitModalDialog(const std::function<void()> &command, const QString &title)
{
    ModalAnswer answer([this](QDialog *dialog) { m_visit(dialog); });
    command();
    QTRY_VERIFY2(answer.titles == QStringList{title},
                 qPrintable(title + QStringLiteral(" expected, came: ") + answer.titles.join('|')));
}
