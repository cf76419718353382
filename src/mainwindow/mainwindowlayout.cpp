// The main window's widgets: the central area, the tool bars, the status bar and the docks. The
// stored window state finds the tool bars and docks by their object names, so those never
// change.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "initiative/initiativelist.h"
#include "mainwindow/eventlistmodel.h"
#include "mainwindow/healthcommands.h"
#include "mainwindow/historyview.h"
#include "model/encounter.h"
#include "widgets/resizablescrollarea.h"

#include <QAction>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Upper end of the HP box's range. QSpinBox pulls a value set from code back into the range, so
// setValue(620) would leave 500 in the box.
constexpr int MaximumAmount = 500;
// The Tab key's arrow: Tab moves the focus between the initiative table and the HP box.
const QChar TabArrow(0x21e5);

} // namespace

// Builds a stack of two pages, the initiative table and the flat-dialog page, between which
// showFlatDialogWidget switches. Globals::encounter must exist by now because the table is built
// on it, and createToolBars must come later because it passes the table on to the health commands.
void MainWindow::createCentralArea()
{
    m_initiativeList = new MainInitiativeList(Globals::encounter);

    m_flatTitleLabel = new QLabel;
    m_flatTitleLabel->setTextFormat(Qt::RichText);
    m_flatTitleLabel->setAlignment(Qt::AlignCenter);
    // setFlatDialog hands this button and the title label to each dialog that opens. Without a
    // focus policy, a click on the button leaves the keyboard focus where it was.
    m_flatSwitchButton = new QToolButton;
    m_flatSwitchButton->setFocusPolicy(Qt::NoFocus);
    m_flatSwitchButton->setArrowType(Qt::NoArrow);
    m_flatSwitchButton->hide();

    m_flatScrollArea = new ResizableScrollArea(false, false);
    m_flatScrollArea->setFocusPolicy(Qt::NoFocus);
    m_flatScrollArea->setContentsMargins(0, 0, 0, 0);
    m_flatScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_flatScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *frame = new QFrame;
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_flatScrollArea);

    // Equal stretches on both sides keep the title and its button together in the middle of the
    // row, whatever the title's length.
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch(2);
    titleRow->addWidget(m_flatTitleLabel);
    titleRow->addWidget(m_flatSwitchButton);
    titleRow->addStretch(2);
    m_flatDialogPage = new QWidget;
    m_flatDialogPage->setContentsMargins(0, 0, 0, 0);
    auto *pageLayout = new QVBoxLayout(m_flatDialogPage);
    pageLayout->setContentsMargins(8, 8, 8, 0);
    pageLayout->setSpacing(5);
    pageLayout->addLayout(titleRow);
    pageLayout->addWidget(frame);

    m_centralStack = new QStackedWidget;
    // QStackedWidget makes the first page added the current one, so the window starts with the
    // table; adding the dialog page first would open on an empty page.
    m_centralStack->addWidget(m_initiativeList);
    m_centralStack->addWidget(m_flatDialogPage);
    setCentralWidget(m_centralStack);
}

// Creates the HP box and fills three tool bars with the actions looked up through action(), so
// createActions has to run first. The constructor's tab order and showFlatDialogWidget rely on the
// box made here.
void MainWindow::createToolBars()
{
    m_hpBox = new QSpinBox;
    m_hpBox->setRange(0, MaximumAmount);
    m_hpBox->setToolTip(tr("Damage/Healing Amount %1").arg(TabArrow));
    m_hpBox->setStatusTip(tr("HP Box: contains the damage or healing amount %1").arg(TabArrow));
    m_healthCommands = new HealthCommands(m_hpBox, m_initiativeList, this);

    // The base class is named in the call because the plain name would mean this lambda, which
    // can't be used in its own initializer.
    const auto addToolBar = [this](const QString &title, const QString &objectName) {
        QToolBar *bar = QMainWindow::addToolBar(title);
        bar->setObjectName(objectName);
        bar->setMovable(true);
        return bar;
    };
    // Buttons appear in the order of the list. The bar shows the window's own QAction for a
    // command, so enabling or disabling that action changes its button too.
    const auto addCommands = [this](QToolBar *bar, std::initializer_list<Command> commands) {
        for (const Command command : commands)
            bar->addAction(action(command));
    };

    QToolBar *tracker = addToolBar(tr("Tracker"), QStringLiteral("trackerToolBar"));
    addCommands(tracker, {Command::StepBack, Command::StartStopEncounter, Command::StepForward});
    tracker->addSeparator();
    addCommands(tracker,
                {Command::NextTurn, Command::DelayTurn, Command::ReadyAction, Command::JumpIn});
    tracker->addSeparator();
    addCommands(tracker, {Command::UpInitiative, Command::DownInitiative});

    QToolBar *actions = addToolBar(tr("Actions"), QStringLiteral("actionToolBar"));
    addCommands(actions,
                {Command::ConditionsAndEffects, Command::HideShow, Command::SetAlias,
                 Command::RemoveCreatures});
    actions->addSeparator();
    // The box sits directly before the four commands for damage, healing, surges and temporary hit
    // points.
    actions->addWidget(m_hpBox);
    addCommands(actions,
                {Command::ApplyDamage, Command::ApplyHealing, Command::SpendHealingSurge,
                 Command::SetTemporaryHP});

    QToolBar *windows = addToolBar(tr("Windows"), QStringLiteral("windowToolBar"));
    addCommands(windows, {Command::SelectParty, Command::LoadEncounter, Command::AddMonster});
    windows->addSeparator();
    addCommands(windows, {Command::ShortRest, Command::ExtendedRest});
    windows->addSeparator();
    addCommands(windows,
                {Command::PlayersWindow, Command::ManagerWindow, Command::CharacterWindow});
}

// The encounter's text sits where a passing message covers it; the round stays in sight.
void MainWindow::createStatusBar()
{
    m_encounterLabel = new QLabel;
    m_encounterLabel->setTextFormat(Qt::RichText);
    m_roundLabel = new QLabel;
    m_roundLabel->setTextFormat(Qt::RichText);
    // The stretch of 1 gives the encounter's text the spare width, while the permanent label keeps
    // to the right-hand end.
    statusBar()->addWidget(m_encounterLabel, 1);
    statusBar()->addPermanentWidget(m_roundLabel);
    // The status bar hides the encounter's name behind a message only while the window is shown;
    // a message given during start-up, before the window shows, would be drawn over the name.
    connect(statusBar(), &QStatusBar::messageChanged, m_encounterLabel,
            [this](const QString &message) { m_encounterLabel->setVisible(message.isEmpty()); });
    // Comes after the connection, so that clearing a message left from earlier start-up steps
    // reaches the handler and brings the label back.
    statusBar()->showMessage(QString());
}

// Creates a dock, places it and enters it in m_docks. The constructor later walks that list, after
// the stored state is restored, to note which docks start hidden. A null content leaves the dock
// empty for a panel to be set later.
QDockWidget *MainWindow::addDock(const QString &title, const QString &objectName, QWidget *content,
                                 Qt::DockWidgetAreas areas, Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    if (content)
        dock->setWidget(content);
    dock->setAllowedAreas(areas);
    addDockWidget(area, dock);
    // QAction emits triggered when the user activates it, but not when the dock's visibility
    // changes its check mark. So when trackActiveWindow hides a floating dock, the entry stays
    // false and the dock returns later; unticking the dock in a menu passes shown = false, stores
    // true, and it stays hidden.
    connect(dock->toggleViewAction(), &QAction::triggered, this,
            [this, dock](bool shown) { m_hiddenByUser[dock] = !shown; });
    m_docks.append(dock);
    return dock;
}

// The two creature docks and the effects dock receive their panels in createCreatureDocks; the
// history dock shows the history list.
void MainWindow::createDocks()
{
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    // restoreSettings looks up this dock and the next by these object names to hand them to
    // FirstWindowSize, so a new name must be changed there too.
    addDock(tr("Current Creature"), QStringLiteral("currentWidget"), nullptr, sides,
            Qt::LeftDockWidgetArea);
    addDock(tr("Selected Creature/s"), QStringLiteral("selectedWidget"), nullptr, sides,
            Qt::RightDockWidgetArea);

    m_historyModel = new EventListModel(this);
    auto *historyView = new HistoryView(m_historyModel);
    // sizePolicy() returns a copy, so the changed stretch takes effect only once it is set back on
    // the view.
    QSizePolicy policy = historyView->sizePolicy();
    policy.setHorizontalStretch(100);
    historyView->setSizePolicy(policy);
    addDock(tr("History"), QStringLiteral("historyWidget"), historyView, Qt::AllDockWidgetAreas,
            Qt::LeftDockWidgetArea);
    m_historyModel->connectHistory();

    addDock(tr("Conditions and Effects"), QStringLiteral("effectsWidget"), nullptr,
            Qt::AllDockWidgetAreas, Qt::RightDockWidgetArea);

    if (Globals::encounter) {
        // A replay blocks the encounter's signals; announceReplayedState then emits this one once,
        // so the slot runs for the final selection only.
        connect(Globals::encounter, &Encounter::doCreatureSelectionChanged, this,
                &MainWindow::onCreatureSelectionChanged);
    }
}

