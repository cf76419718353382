/*
 * Plays a game master for acceptance tests: it works the program's windows and dialogs with clicks
 * and typed keys and checks what they show. start() has to come first, as it builds the window and
 * the globals that the other steps use, and quit() takes them down again. A step that opens
 * dialogs prepares the answers before it gives the command. Steps that change the fight end with
 * checkDisplays(), which also gathers the names of hidden creatures in m_secrets, so later steps
 * are checked against earlier secrets too.
 */
#include "gamemaster.h"

#include "../history/fightstate.h"
#include "../pickdialogs/demowindow.h"
#include "../powerdialogs/dialogscript.h"
#include "../support/flatdialogscript.h"
#include "../support/windowbuttons.h"
#include "../widgets/modalanswer.h"

#include "charactereditor/characterlistmodel.h"
#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/switchboard.h"
#include "core/translation.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"
#include "creaturepanel/panelstyles.h"
#include "creaturepanel/powerlabel.h"
#include "datafolder/datafolder.h"
#include "datafolder/datafolderquestions.h"
#include "initiative/initiativelist.h"
#include "initiative/initiativemodel.h"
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
#include "powerdialogs/picklistwidget.h"
#include "powerdialogs/powerdialog.h"
#include "powerdialogs/powerwidget.h"
#include "powerdialogs/targetpickerwidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

#include <climits>

namespace {

// How long a quit may take before the test stops waiting for it.
constexpr int QuitTimeout = 30000;

// Takes the markup off a label's text, so that names can be compared with what is displayed.
QString plainText(const QString &richText)
{
    return QTextDocumentFragment::fromHtml(richText).toPlainText();
}

// Types the number into the box, replacing what it held.
void typeNumber(QSpinBox *box, int value)
{
    // A failed check returns from this function only; the caller goes on, with the test marked as
    // failed.
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    // Keys that the box refuses, such as digits that would exceed its maximum, show up here as a
    // different value.
    QCOMPARE(box->value(), value);
}

// The initiative dialog's rolls typed for the characters and monster groups named, then OK.
std::function<void(InitiativeDialog *)> initiativeRolls(const QList<std::pair<QString, int>> &rolls)
{
    // The rolls are captured by value, since the function runs only when the dialog is up;
    // addMonster() passes a temporary list.
    return [rolls](InitiativeDialog *dialog) {
        QWidget *content = dialog->content();
        const auto labels = content->findChildren<QLabel *>();
        for (const auto &[name, roll] : rolls) {
            QSpinBox *box = nullptr;
            for (const QLabel *label : labels) {
                // A label and its spin box share a parent, which is how the box is found. The loop
                // goes on after a match, so of several labels that start with the name the last
                // one decides.
                if (plainText(label->text()).startsWith(name))
                    box = label->parentWidget()->findChild<QSpinBox *>();
            }
            QVERIFY2(box, qPrintable(name));
            typeNumber(box, roll);
        }
        clickButton(content, QDialogButtonBox::Ok);
    };
}

void clickTab(QTabWidget *tabs, const QString &text)
{
    QTabBar *bar = tabs->tabBar();
    for (int index = 0; index < bar->count(); ++index) {
        // Tab texts may hold the & that marks a mnemonic: "&Hit" is compared as "Hit".
        if (bar->tabText(index).remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            // Confirms that the click really brought up the page, as callers go on to search the
            // current page.
            QCOMPARE(tabs->currentIndex(), index);
            return;
        }
    }
    QFAIL(qPrintable(text + " is no tab"));
}

// The button whose text starts with the words (the rest may name its shortcut), else null.
QAbstractButton *buttonStarting(const QWidget *parent, const QString &words)
{
    // Null is allowed because callers poll with a page that may not exist at the moment.
    if (!parent)
        return nullptr;
    const auto buttons = parent->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text().startsWith(words))
            return button;
    }
    return nullptr;
}

// Fills one input of the classic dialog: "Group:Item" chooses the item of the group's combo box.
void fill(QWidget *dialog, const QString &input)
{
    // Only the first colon separates: "A:B:C" means the group "A" and the item "B:C".
    const QString title = input.section(QLatin1Char(':'), 0, 0);
    QGroupBox *box = group(dialog, title);
    QVERIFY2(box, qPrintable(input));
    chooseItem(box->findChild<QComboBox *>(), input.section(QLatin1Char(':'), 1));
}

void clickPush(QWidget *dialog, const QString &text)
{
    QPushButton *button = buttonReading(dialog, text);
    // A click on a disabled button would do nothing, without any error, so the state is checked
    // first.
    QVERIFY2(button && button->isEnabled(), qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

GameMaster::GameMaster() = default;

GameMaster::~GameMaster()
{
    // Cleans up after a test that ended before its own quit(). A completed quit() leaves m_window
    // null, so it does not run twice.
    if (m_window)
        quit();
}

// As main() does after the application object exists: the start-up resources, the main window,
// the data folder found and loaded, the window shown.
void GameMaster::start()
{
    initColourSchemes();
    Globals::translation = new Translation;
    Globals::translation->load();
    m_window = std::make_unique<MainWindow>();
    DataFolderDialogs questions;
    findDataFolder(questions);
    m_window->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // playersTexts() reads Globals::playersWindow directly, so that window has to exist before the
    // first checkDisplays().
    openWindow([] { return Globals::playersWindow; }, Command::PlayersWindow);
    // The players' window may have become the active one when it opened.
    activateMainWindow();
    checkDisplays();
}

void GameMaster::checkDisplays()
{
    // This check comes first because it processes the pending events; the status bar is then read
    // in its updated state.
    checkPlayersSeeNoSecrets();
    checkStatusBarIsReadable();
}

// The status bar's message and the encounter's name share its left side: never both at once,
// or the one is drawn over the other.
void GameMaster::checkStatusBarIsReadable() const
{
    const QStatusBar *bar = m_window->statusBar();
    if (bar->currentMessage().isEmpty())
        return;
    for (const QLabel *label : bar->findChildren<QLabel *>()) {
        // The left edge decides: in a bar 800 pixels wide, a label starting at 399 counts as left
        // and one starting at 400 does not.
        const bool leftPart = label->geometry().left() < bar->width() / 2;
        QVERIFY2(!leftPart || !label->isVisible() || label->text().isEmpty(), qPrintable(label->text()));
    }
}

// The game master quits from the menu while the program's event loop runs, as in main(); then
// main()'s tear-down.
void GameMaster::quit()
{
    // A timer of 0 fires once exec() below is running, so the quit command finds an event loop
    // that it can end.
    QTimer::singleShot(0, m_window.get(), [this] { m_window->action(Command::Quit)->trigger(); });
    // If the program does not quit in time, the loop ends with 1 and the comparison with 0 fails,
    // instead of the test hanging.
    QTimer::singleShot(QuitTimeout, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
    m_window->shutdown();
    // The reverse of the order in start(): the window goes first, while the translation still
    // exists. The null pointer also tells the destructor that nothing is left to quit.
    m_window.reset();
    delete Globals::translation;
    Globals::translation = nullptr;
}

// The window and the translation are made anew, while this object and the secrets it has gathered
// stay. Names hidden before the restart are therefore still looked for after it.
void GameMaster::restart()
{
    quit();
    start();
}

// A command as the user gives it: the tool bar's button when it has one, else the menu entry.
void GameMaster::click(Command command)
{
    QAction *action = m_window->action(command);
    // trigger() on a disabled action has no effect, so without this check the step would pass over
    // it in silence.
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    const auto bars = m_window->findChildren<QToolBar *>();
    for (QToolBar *bar : bars) {
        // This is null when the bar does not hold the action. A button that exists but is not
        // visible is passed over too, and the action is then triggered directly.
        QWidget *button = bar->widgetForAction(action);
        if (button && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    action->trigger();
}

void GameMaster::openWindow(const std::function<QWidget *()> &window, Command command)
{
    // The window is asked for through a function and not passed as a pointer, because the command
    // may be what creates it. A window that is already visible is left alone, and the command is
    // not given.
    if (!window() || !window()->isVisible())
        click(command);
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void GameMaster::closeWindow(QWidget *window)
{
    // close() returns false when the window refuses to close.
    QVERIFY(window->close());
    activateMainWindow();
}

// The game master's keys go to the main window again, as after a click on it.
void GameMaster::activateMainWindow()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Pastes the power into the character's text, then gives it damage on a hit and half of that on
// a miss on the powers page, and saves.
void GameMaster::programCharacterPower(const QString &character, const QString &powerText,
                                       int hitDamage)
{
    openWindow([] { return Globals::characterWindow; }, Command::CharacterWindow);
    CharacterWindow *editor = Globals::characterWindow;
    auto *list = editor->findChild<CharacterView *>();
    const QModelIndexList rows = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                      character, 1, Qt::MatchExactly);
    QVERIFY2(!rows.isEmpty(), qPrintable(character));
    // Item views receive the mouse in their viewport, and visualRect() is in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows.first()).center());

    clickButton(editor, QStringLiteral("Stat block writeable"));
    auto *text = editor->findChild<QPlainTextEdit *>(QStringLiteral("statBlockEdit"));
    // The power goes after the existing text, whatever the cursor's position was.
    text->moveCursor(QTextCursor::End);
    text->insertPlainText(powerText);

    auto *tabs = editor->findChild<QTabWidget *>();
    clickTab(tabs, QStringLiteral("Program Powers"));
    // Takes what follows "power=" up to the end of that line: "power=Cleave" and a line break give
    // "Cleave".
    const QString powerName = powerText.section(QLatin1String("power="), 1).section(QLatin1Char('\n'), 0, 0);
    QComboBox *powers = nullptr;
    // The combo box has no name to search by, so it is recognised by the power it lists.
    for (QComboBox *combo : tabs->currentWidget()->findChildren<QComboBox *>()) {
        if (combo->findText(powerName) >= 0)
            powers = combo;
    }
    QVERIFY2(powers, qPrintable(powerName));
    chooseItem(powers, powerName);
    // Each step added builds the power's page anew.
    const auto page = [editor]() -> QWidget * {
        auto *power = editor->findChild<PowerWidget *>();
        return power ? power->tabWidget()->currentWidget() : nullptr;
    };
    const auto results = [editor] { return editor->findChild<PowerWidget *>()->tabWidget(); };
    const auto addDamage = [editor] {
        QAbstractButton *add = buttonStarting(editor->findChild<PowerWidget *>(), QStringLiteral("Add Damage"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
    };
    // Choosing the power need not build its page at once, so the page is waited for before a tab
    // is clicked.
    QTRY_VERIFY(page());
    clickTab(results(), QStringLiteral("Hit"));
    addDamage();
    // The new damage step brings a spin box with it, so its appearance shows that the rebuilt page
    // is ready. The page is then fetched again for typing.
    QTRY_VERIFY(page() && page()->findChild<QSpinBox *>());
    typeNumber(page()->findChild<QSpinBox *>(), hitDamage);
    clickTab(results(), QStringLiteral("Miss"));
    addDamage();
    QTRY_VERIFY(buttonStarting(page(), QStringLiteral("Half damage")));
    QTest::mouseClick(buttonStarting(page(), QStringLiteral("Half damage")), Qt::LeftButton);

    const Creature *owner = Globals::characters->findByName(character);
    // Waits until both steps, one under Hit and one under Miss, have reached the creature's text,
    // and only then saves.
    QTRY_COMPARE(owner->text().count(QLatin1String("effect=damage")), 2);
    clickButton(editor, QStringLiteral("Save All"));
    closeWindow(editor);
}

// A new template in the manager from stat-block text on the clipboard, saved.
void GameMaster::createMonster(const QString &statBlock)
{
    {
        // Answers a dialog that comes up while the manager opens. The object ends with this block,
        // before the buttons below are clicked.
        ModalAnswer hint([](QDialog *dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
        openWindow([] { return Globals::managerWindow; }, Command::ManagerWindow);
    }
    ManagerWindow *manager = Globals::managerWindow;
    // The clipboard has to be filled before the button that pastes from it is clicked.
    QApplication::clipboard()->setText(statBlock);
    clickButton(manager, QStringLiteral("New && Paste"));
    clickButton(manager, QStringLiteral("Save All"));
    closeWindow(manager);
    checkDisplays();
}

void GameMaster::pickParty(const QStringList &characters)
{
    FlatDialogScript script;
    // The script is filled with what to do in the dialog first; run() then gives the command that
    // opens it.
    script.then<PickCharactersDialog>([characters](PickCharactersDialog *dialog) {
        for (QCheckBox *check : dialog->findChildren<QCheckBox *>()) {
            // The check box is matched to a character by the labels that share its parent. The
            // click toggles, so it expects the box to be unticked before.
            for (const QLabel *label : check->parentWidget()->findChildren<QLabel *>()) {
                if (characters.contains(label->text()))
                    QTest::mouseClick(check, Qt::LeftButton);
            }
        }
        clickPush(dialog, QStringLiteral("Select"));
    });
    script.run(window(), [this] { click(Command::SelectParty); });
    checkDisplays();
}

void GameMaster::loadEncounter(const QString &name)
{
    FlatDialogScript script;
    script.then<PickEncounterDialog>([name](PickEncounterDialog *dialog) {
        clickRow(dialog->findChild<QTableView *>(), name);
        clickPush(dialog, QStringLiteral("Set"));
    });
    script.run(window(), [this] { click(Command::LoadEncounter); });
    checkDisplays();
}

// The command both starts and stops a fight, so this expects none to be running; endFight() gives
// the same command.
void GameMaster::startFight(const QList<std::pair<QString, int>> &rolls)
{
    FlatDialogScript script;
    script.then<InitiativeDialog>(initiativeRolls(rolls));
    script.run(window(), [this] { click(Command::StartStopEncounter); });
    checkDisplays();
}

// The monster joins the running fight with the initiative typed for it.
void GameMaster::addMonster(const QString &group, const QString &id, int roll)
{
    FlatDialogScript script;
    script.then<PickMonsterDialog>([group, id](PickMonsterDialog *dialog) {
        clickRow(dialog->findChild<QTableView *>(), group);
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            // The field for the ID is recognised by its placeholder text, which has to match
            // exactly.
            if (edit->placeholderText() == QLatin1String("Enter monster ID"))
                QTest::keyClicks(edit, id);
        }
        clickPush(dialog, QStringLiteral("Add"));
    });
    // The dialogs are handled in the order in which they are added: first the monster is picked,
    // then its initiative is typed under the group's name.
    script.then<InitiativeDialog>(initiativeRolls({{group, roll}}));
    script.run(window(), [this] { click(Command::AddMonster); });
    checkDisplays();
}

// A click on the first creature's name in the initiative table, Ctrl+click on the others.
void GameMaster::select(const QStringList &names)
{
    MainInitiativeList *table = m_window->initiativeList();
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const QString &name : names) {
        const Creature *creature = findCreatureByName(name, false);
        QVERIFY2(creature, qPrintable(name));
        // The creature's position in the encounter serves as its row in the table.
        const int row = Globals::encounter->indexOf(creature);
        const QModelIndex cell = table->model()->index(row, InitiativeModel::NameColumn);
        // A row out of view has its rectangle outside the viewport, and the click would miss it.
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(cell).center());
        // From the second name on, Ctrl adds to the selection. The first click goes without it and
        // so replaces an earlier selection.
        modifiers = Qt::ControlModifier;
    }
    QStringList selected;
    for (const Creature *creature : Globals::encounter->selection())
        selected << creature->displayName();
    // Lists are compared in order, so the names have to be given in the order in which selection()
    // returns them.
    QCOMPARE(selected, names);
}

// The game master clicks into the main window: a dialog that closed may have taken the keyboard
// focus with it.
void GameMaster::typeIntoHPBox(const QStringList &targets, int amount)
{
    activateMainWindow();
    select(targets);
    auto *box = m_window->findChild<QToolBar *>(QStringLiteral("actionToolBar"))->findChild<QSpinBox *>();
    m_window->focusHPBox();
    // The amount is only typed here, not applied: damage() then presses Return, while heal() gives
    // the healing command.
    QTest::keyClicks(box, QString::number(amount));
}

// Return in the HP box deals the damage.
void GameMaster::damage(const QStringList &targets, int amount)
{
    typeIntoHPBox(targets, amount);
    QTest::keyClick(m_window->findChild<QToolBar *>(QStringLiteral("actionToolBar"))->findChild<QSpinBox *>(),
                    Qt::Key_Return);
    checkDisplays();
}

void GameMaster::heal(const QStringList &targets, int amount)
{
    typeIntoHPBox(targets, amount);
    click(Command::ApplyHealing);
    checkDisplays();
}

void GameMaster::applyEffect(const QStringList &targets, const QStringList &inputs)
{
    select(targets);
    FlatDialogScript script;
    script.then<EffectDialog>([inputs](EffectDialog *dialog) {
        // Each input has the form "Group:Item" and is filled in the order given, before OK is
        // clicked.
        for (const QString &input : inputs)
            fill(dialog, input);
        clickPush(dialog, QStringLiteral("OK"));
    });
    script.run(window(), [this] { click(Command::ConditionsAndEffects); });
    checkDisplays();
}

void GameMaster::usePower(const QString &power, const QStringList &targets, const QStringList &missed)
{
    select(targets);
    CreatureDisplay *panel = m_window->currentCreatureWidget()->display();
    const QString title = QStringLiteral("<b>%1</b>").arg(power);
    PowerLabel *label = nullptr;
    // The panel may still show another creature after the selection. Its labels are searched only
    // once it shows the one whose turn it is.
    QTRY_VERIFY(panel->shownCreature() == Globals::encounter->currentCreature());
    for (PowerLabel *candidate : panel->widget()->findChildren<PowerLabel *>()) {
        // The tags make the whole name count: "<b>Strike</b>" is not found in "<b>Twin
        // Strike</b>".
        if (candidate->text().contains(title))
            label = candidate;
    }
    QVERIFY2(label, qPrintable(power));
    FlatDialogScript script;
    script.then<PowerDialog>([missed](PowerDialog *dialog) {
        // Only the missed targets are chosen here, by name; with an empty list the dialog is
        // confirmed without choosing any.
        clickTab(dialog->powerWidget()->tabWidget(), QStringLiteral("Miss"));
        for (const QString &name : missed)
            chooseTarget(dialog->picker(), name);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // Only a press is sent, with no release, and the script expects the dialog to open from it.
    script.run(window(), [label] { QTest::mousePress(label, Qt::LeftButton); });
    checkDisplays();
}

// Next Turn, with the questions it asks answered in order; exactly these must come up.
void GameMaster::nextTurn(const QList<Reply> &replies)
{
    QList<Reply> pending = replies;
    QStringList expected;
    for (const Reply &reply : replies)
        expected << reply.title;
    {
        // The replies are used up from a copy held by reference, which outlives this object
        // because of the inner block. The test for an empty list guards takeFirst() against one
        // question too many.
        ModalAnswer answers([&pending](QDialog *dialog) {
            if (!pending.isEmpty())
                pending.takeFirst().answer(dialog);
        });
        click(Command::NextTurn);
        // Compares the titles in order, so a question that is missing, extra or out of turn fails
        // the test.
        QCOMPARE(answers.titles, expected);
    }
    checkDisplays();
}

void GameMaster::delay()
{
    click(Command::DelayTurn);
    checkDisplays();
}

void GameMaster::jumpIn()
{
    click(Command::JumpIn);
    checkDisplays();
}

void GameMaster::endFight()
{
    click(Command::StartStopEncounter);
    QVERIFY(!Globals::encounter->isRunning());
    checkDisplays();
}

// The short rest: the character spends that many surges, the others none.
void GameMaster::shortRest(const QString &character, int surges)
{
    FlatDialogScript script;
    script.then<ShortRestDialog>([character, surges](ShortRestDialog *dialog) {
        QWidget *content = dialog->content();
        for (QGroupBox *row : content->findChildren<QGroupBox *>()) {
            // Each character's row is a group box with the name as its title; rows with other
            // titles keep the value they came with.
            if (row->title() == character)
                typeNumber(row->findChild<QSpinBox *>(), surges);
        }
        clickButton(content, QDialogButtonBox::Ok);
    });
    script.run(window(), [this] { click(Command::ShortRest); });
    checkDisplays();
}

Reply GameMaster::savingThrows(const QList<bool> &made)
{
    return {QStringLiteral("Saving Throws"), [made](QDialog *dialog) {
                const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
                // The answers go to the boxes by position. When the counts differ, this returns
                // before at() could run past the end of the list.
                QCOMPARE(boxes.size(), made.size());
                for (int i = 0; i < boxes.size(); ++i)
                    boxes.at(i)->setChecked(made.at(i));
                clickButton(dialog, QDialogButtonBox::Ok);
            }};
}

Reply GameMaster::ongoingDamage()
{
    return {QStringLiteral("Ongoing Damage"),
            [](QDialog *dialog) { clickButton(dialog, QDialogButtonBox::Ok); }};
}

// Takes the names from the encounter's own list, so the snapshot covers whichever creatures are in
// it at that moment.
QStringList GameMaster::fightSnapshot() const
{
    QStringList names;
    for (const Creature *creature : Globals::encounter->creatureList().toList())
        names << creature->displayName();
    return fightState(names);
}

QString GameMaster::current() const
{
    const Creature *creature = Globals::encounter->currentCreature();
    return creature ? creature->displayName() : QString();
}

int GameMaster::hitPoints(const QString &name) const
{
    const Creature *creature = findCreatureByName(name, false);
    // INT_MIN marks a creature that was not found, so that it is not taken for one with 0 or
    // negative hit points.
    return creature ? creature->state().hitPoints : INT_MIN;
}

QString GameMaster::effects(const QString &name) const
{
    const Creature *creature = findCreatureByName(name, false);
    // The text in brackets tells a creature that was not found from one without effects.
    return creature ? creature->effectsText() : QStringLiteral("(no %1)").arg(name);
}

QStringList GameMaster::playersTexts() const
{
    const PlayersWindow *players = Globals::playersWindow;
    QStringList texts{players->windowTitle()};
    // Tool tips count as well, since a name in one can be read by hovering over the label.
    for (const QLabel *label : players->findChildren<QLabel *>())
        texts << label->text() << label->toolTip();
    for (const QAbstractItemView *view : players->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        // Goes through the top-level rows and columns of each view's model, so cells scrolled out
        // of view are included.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                texts << index.data().toString() << index.data(Qt::ToolTipRole).toString();
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The creatures hidden from the players now, and those hidden before (a hidden monster that was
// shown later has been seen), must not be named anywhere on the player's display, once it has
// caught up with the step.
void GameMaster::checkPlayersSeeNoSecrets()
{
    QCoreApplication::processEvents();
    for (const Creature *creature : Globals::encounter->creatureList().toList()) {
        if (!creature->isHiddenFromPlayers())
            continue;
        // The name used by the game master and the one meant for players may differ, so both are
        // kept, each once.
        for (const QString &name : {creature->displayName(), creature->playerName()}) {
            if (!m_secrets.contains(name))
                m_secrets << name;
        }
    }
    const QStringList texts = playersTexts();
    for (const QString &secret : std::as_const(m_secrets)) {
        // A name also counts as shown inside a longer text: the secret "Goblin" fails on "Goblin
        // Archer".
        for (const QString &text : texts)
            QVERIFY2(!text.contains(secret), qPrintable(secret + QStringLiteral(" shows in: ") + text));
    }
}

void GameMaster::grab(const QString &prefix) const
{
    // The suffix selects the PNG format. save() returns false when the file cannot be written,
    // such as when the prefix names a folder that does not exist.
    QVERIFY(m_window->grab().save(prefix + QStringLiteral("-main-window.png")));
    QVERIFY(Globals::playersWindow->grab().save(prefix + QStringLiteral("-players-window.png")));
}
