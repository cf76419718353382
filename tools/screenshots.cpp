// Renders the pictures the README shows: the main window mid-fight, the player's display, the
// power dialog, the manager and the character editor, over a temporary copy of the demonstration
// data. The fight is run through the main window's own commands and dialogs, as a user runs it,
// with fixed dice so that the pictures change only when the windows do.
//
//     skelmarch_screenshots <folder>      writes the pictures into the folder (docs/images)

#include "../tests/pickdialogs/demowindow.h"
#include "../tests/support/modaldriver.h"
#include "../tests/turnflow/turnflowsupport.h"

#include "core/dice.h"
#include "core/globals.h"
#include "core/switchboard.h"
#include "creaturepanel/panelstyles.h"
#include "datafiles/datapaths.h"
#include "datafolder/datafolder.h"
#include "history/damageevent.h"
#include "history/recordevent.h"
#include "mainwindow/commandactions.h"
#include "mainwindow/mainwindow.h"
#include "manager/managerwindow.h"
#include "charactereditor/characterwindow.h"
#include "model/creature.h"
#include "model/creaturenames.h"
#include "players/playerswindow.h"
#include "pickdialogs/pickcharactersdialog.h"
#include "pickdialogs/pickencounterdialog.h"
#include "powers/creaturepower.h"
#include "powers/effectvocabulary.h"
#include "powers/powerlist.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

QString outputFolder;

const QSize MainWindowSize(1280, 800);

Creature *creature(const QString &displayName)
{
    return findCreatureByName(displayName, false);
}

void trigger(MainWindow &window, Command command)
{
    QAction *action = window.action(command);
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    action->trigger();
}

// Answers each flat dialog the main window shows by running the step on it, once; a step that
// left its dialog open (a failed check) cancels it at the next look, so nothing waits forever.
class FlatDialogAnswers : public QObject
{
public:
    FlatDialogAnswers(MainWindow &window, std::function<void()> step)
        : m_window(window)
        , m_step(std::move(step))
    {
        connect(&m_timer, &QTimer::timeout, this, &FlatDialogAnswers::poll);
        m_timer.start(20);
    }

    int answered = 0;

private:
    // What the dialog shows: the content of the outermost scroll area of the central widget.
    QWidget *flatContent() const
    {
        QWidget *central = m_window.centralWidget();
        const auto areas = central->findChildren<QScrollArea *>();
        for (QScrollArea *area : areas) {
            bool outermost = true;
            for (QWidget *up = area->parentWidget(); up != central; up = up->parentWidget())
                outermost = outermost && !qobject_cast<QScrollArea *>(up);
            if (outermost && area->widget())
                return area->widget();
        }
        return nullptr;
    }

    void poll()
    {
        QWidget *content = flatContent();
        if (!m_window.hasFlatDialog() || !content)
            return;
        if (content == m_answered) {
            emit SwitchBoard::instance()->doCancelFlatDialog();
            return;
        }
        m_answered = content;
        ++answered;
        m_step();
    }

    MainWindow &m_window;
    std::function<void()> m_step;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

void clickOk(MainWindow &window)
{
    auto *buttons = window.centralWidget()->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Ok));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void save(QWidget *widget, const QString &name)
{
    // The creature panels rebuild at the main window's refresh tick.
    QTest::qWait(1500);
    const QPixmap picture = widget->grab();
    QVERIFY2(!picture.isNull(), qPrintable(name));
    QVERIFY2(picture.save(QDir(outputFolder).filePath(name)), qPrintable(name));
}

void pickParty(MainWindow &window, const QStringList &names)
{
    whenOpen<PickCharactersDialog>([=](PickCharactersDialog *open) {
        const auto boxes = open->findChildren<QCheckBox *>();
        for (QCheckBox *box : boxes) {
            const auto labels = box->parentWidget()->findChildren<QLabel *>();
            for (const QLabel *label : labels) {
                if (names.contains(label->text()))
                    QTest::mouseClick(box, Qt::LeftButton);
            }
        }
        click(open, QStringLiteral("Select"));
    });
    trigger(window, Command::SelectParty);
}

void loadEncounter(MainWindow &window, const QString &name)
{
    whenOpen<PickEncounterDialog>([=](PickEncounterDialog *open) {
        clickRow(open->findChild<QTableView *>(), name);
        click(open, QStringLiteral("Set"));
    });
    trigger(window, Command::LoadEncounter);
}

// Starts the fight and takes the initiative rolls the dialog proposes.
void rollInitiative(MainWindow &window)
{
    FlatDialogAnswers accept(window, [&window] { clickOk(window); });
    trigger(window, Command::StartStopEncounter);
    QCOMPARE(accept.answered, 1);
}

// Clicks the first row, in any list or table of the window, that shows the text.
void clickItem(QWidget *window, const QString &text)
{
    const auto views = window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (!view->isVisible())
            continue;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndexList inColumn = view->model()->match(
                view->model()->index(0, column), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            if (inColumn.isEmpty())
                continue;
            view->scrollTo(inColumn.first());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(inColumn.first()).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("No row shows %1").arg(text)));
}

// Opens the window through its command, with the row of the list picked, and saves it.
void saveEditorWindow(MainWindow &main, Command command, QWidget *window, const QString &row,
                      const QString &name)
{
    trigger(main, command);
    QVERIFY(window->isVisible());
    window->resize(1100, 720);
    clickItem(window, row);
    save(window, name);
    window->hide();
}

void damage(const QList<Creature *> &targets, Creature *attacker, int amount)
{
    QVERIFY(recordEvent([&](ObjectStream *log) {
        return std::make_unique<DamageEvent>(QString(), attacker, targets, amount, QString(), log);
    }));
}

} // namespace

class Screenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindow();
    void playersWindow();
    void powerDialog();
    void manager();
    void characterEditor();

private:
    QTemporaryDir m_home;
    std::unique_ptr<MainWindow> m_window;
    // Questions, saving throws and first-time notes are answered with OK.
    std::unique_ptr<ModalDriver> m_answers;
};

// A data folder copied from the demonstration data and loaded as the program loads it, then a
// fight: the party picked, a stored encounter with hidden monsters, initiative rolled, blows
// struck and effects laid on.
void Screenshots::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(QDir().mkpath(outputFolder));
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    initColourSchemes();
    seedRandom(7);
    m_answers = std::make_unique<ModalDriver>();

    const QString folderName = QStringLiteral("Skelmarch Data");
    QVERIFY(copyFolder(DemoWindow::demoFolder(), m_home.path(), folderName));
    m_window = std::make_unique<MainWindow>();
    m_window->resize(MainWindowSize);
    m_window->show();
    QVERIFY(changeDataFolder(m_home.filePath(folderName), folderName));

    pickParty(*m_window, {QStringLiteral("Dorran Ashvale"), QStringLiteral("Kettle Brightfuse"),
                          QStringLiteral("Pell Thistlewick"), QStringLiteral("Ysolde Marrow")});
    loadEncounter(*m_window, QStringLiteral("Drowned Lantern Road"));
    rollInitiative(*m_window);

    Creature *dorran = creature(QStringLiteral("Dorran Ashvale"));
    Creature *kettle = creature(QStringLiteral("Kettle Brightfuse"));
    Creature *wight = creature(QStringLiteral("Bog Wight (1)"));
    QVERIFY(dorran && kettle && wight);
    damage({creature(QStringLiteral("Lantern Goblin (2)"))}, dorran, 9);
    damage({wight}, kettle, 38);
    damage({dorran}, wight, 12);
    damage({kettle}, creature(QStringLiteral("Lantern Goblin (1)")), 4);
    addEffect(wight, {dorran}, EffectKind::Slowed, EffectDuration::EndOfOriginsNextTurn);
    addEffect(wight, {kettle}, EffectKind::OngoingDamage, EffectDuration::SaveEnds, 5);
    addEffect(kettle, {wight}, EffectKind::Dazed, EffectDuration::SaveEnds);
    // The saving throws asked on the way are taken as their dialogs propose them.
    for (int turn = 0; turn < 12 && Globals::encounter->currentCreature() != wight; ++turn)
        trigger(*m_window, Command::NextTurn);
    QCOMPARE(Globals::encounter->currentCreature(), wight);
    // The status bar names the temporary folder the data was copied into.
    m_window->statusBar()->clearMessage();
}

void Screenshots::cleanupTestCase()
{
    m_window->shutdown();
    m_window.reset();
    setDataPath(QString());
}

void Screenshots::mainWindow()
{
    Globals::encounter->setSelection({creature(QStringLiteral("Dorran Ashvale"))});
    save(m_window.get(), QStringLiteral("main-window.png"));
}

// The players see the fight without the hidden wights.
void Screenshots::playersWindow()
{
    trigger(*m_window, Command::PlayersWindow);
    QWidget *players = Globals::playersWindow;
    QVERIFY(players->isVisible());
    players->resize(900, 560);
    QCoreApplication::processEvents();
    save(players, QStringLiteral("players-window.png"));
    trigger(*m_window, Command::PlayersWindow);
}

// The wight's claw, as its stat block in the creature panel opens it: the dialog shows in the
// main window.
void Screenshots::powerDialog()
{
    Creature *wight = creature(QStringLiteral("Bog Wight (1)"));
    const QString claw = QStringLiteral("Sodden Claw");
    CreaturePower *power = findPower(wight->powers(), claw);
    QVERIFY(power);
    // The target chosen first in the table comes in as the one hit.
    Globals::encounter->setSelection({creature(QStringLiteral("Dorran Ashvale"))});
    FlatDialogAnswers grab(*m_window, [this] {
        save(m_window.get(), QStringLiteral("power-dialog.png"));
        emit SwitchBoard::instance()->doCancelFlatDialog();
    });
    m_window->applyEffectsOrPower(wight, claw, power, QString());
    QCOMPARE(grab.answered, 1);
}

void Screenshots::manager()
{
    saveEditorWindow(*m_window, Command::ManagerWindow, ManagerWindow::instance(),
                     QStringLiteral("Cinder Hound"), QStringLiteral("manager.png"));
}

void Screenshots::characterEditor()
{
    saveEditorWindow(*m_window, Command::CharacterWindow, CharacterWindow::instance(),
                     QStringLiteral("Kettle Brightfuse"), QStringLiteral("character-editor.png"));
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch Screenshots"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        std::fputs("usage: skelmarch_screenshots <folder> [test options]\n", stderr);
        return 2;
    }
    outputFolder = arguments.takeAt(1);
    Screenshots screenshots;
    return QTest::qExec(&screenshots, arguments);
}

#include "screenshots.moc"
