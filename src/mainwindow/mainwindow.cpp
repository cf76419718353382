#include "mainwindow/mainwindow.h"

#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/switchboard.h"
#include "players/playerswindow.h"
#include "history/history.h"
#include "initiative/initiativelist.h"
#include "mainwindow/firstwindowsize.h"
#include "mainwindow/healthcommands.h"
#include "manager/managerwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "powers/actions.h"
#include "mainwindow/dialogturnquestions.h"
#include "turnflow/turnflow.h"
#include "widgets/actionshortcutfilter.h"
#include "widgets/resizablescrollarea.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int RefreshInterval = 600;

template<typename T>
void deleteGlobal(T *&object)
{
    delete object;
    object = nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_turnQuestions(std::make_unique<DialogTurnQuestions>())
    , m_turnFlow(std::make_unique<TurnFlow>(*m_turnQuestions))
{
    Globals::mainWindow = this;
    FlatDialog::setHost(this);
    createGlobalObjects();

    createCentralArea();
    createActions();
    createToolBars();
    createStatusBar();
    createDocks();
    createCreatureDocks();
    createMenus();
    // The HP box would keep Ctrl+Z, Ctrl+A and the like for its own editing.
    new ActionShortcutFilter(this);
    m_logView = new QTextEdit;
    m_logView->setReadOnly(true);
    m_logView->setWindowTitle(tr("Log"));

    setWindowTitle(tr("Skelmarch DM's Display"));
    setUnifiedTitleAndToolBarOnMac(false);
    updateEncounterActions();
    updateHistoryActions();
    updateJumpInAction();
    restoreSettings();
    for (QDockWidget *dock : qAsConst(m_docks))
        m_hiddenByUser[dock] = dock->isHidden();
    Globals::activeWindow = this;

    connect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
    SwitchBoard *board = SwitchBoard::instance();
    connect(this, &MainWindow::doCreatureEffectsChanged, board,
            &SwitchBoard::doCreatureEffectsChanged);
    connectInitiativeList();
    setTabOrder(m_hpBox, m_initiativeList);
    setTabOrder(m_initiativeList, m_hpBox);
    connect(&m_refreshTimer, &QTimer::timeout, board, &SwitchBoard::doRefreshTimer);
    m_refreshTimer.start(RefreshInterval);
    connect(this, &MainWindow::doCancelFlatDialog, board, &SwitchBoard::doCancelFlatDialog);
}

MainWindow::~MainWindow()
{
    // Closing the window moves the focus; the application must not tell a half-destroyed window.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
    QSettings settings;
    settings.setValue(QStringLiteral("mainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindow/state"), saveState(0));
    delete m_logView;
    if (Globals::activeWindow == this)
        Globals::activeWindow = nullptr;
    if (Globals::mainWindow == this)
        Globals::mainWindow = nullptr;
    FlatDialog::setHost(nullptr);
}

void MainWindow::createGlobalObjects()
{
    Globals::encounter = new Encounter;
    Globals::history = new History;
    Globals::characters = new Characters;
    Globals::monsters = new Monsters;
    Globals::encounters = new Encounters;
    Globals::actions = new Actions;
    // The player's display, the manager and the character editor are made when first opened
    // (PlayersWindow::instance() and the like): many runs never open one, and each costs
    // memory and start-up time.
}

// The table's commands whose slots exist; the others keep their menu entries disabled.
void MainWindow::connectInitiativeList()
{
    connect(m_initiativeList, &MainInitiativeList::doFocusHPBox, this, &MainWindow::focusHPBox);
    connect(m_initiativeList, &MainInitiativeList::doShowSelectionHelp, this,
            &MainWindow::showSelectionHelp);
    connect(m_initiativeList, &MainInitiativeList::doRemoveCreature, this,
            &MainWindow::removeCreature);
    connect(m_initiativeList, &MainInitiativeList::doRemoveSelectedCreatures, this,
            &MainWindow::removeSelectedCreatures);
    connect(m_initiativeList, &MainInitiativeList::doAdjustInitiative, this,
            &MainWindow::adjustInitiative);
    connect(m_initiativeList, &MainInitiativeList::doSetAliasesShown, this,
            &MainWindow::setAliasesShown);
    connect(m_initiativeList, &MainInitiativeList::doEditAlias, this, &MainWindow::editAlias);
    connect(m_initiativeList, &MainInitiativeList::doAddConditionOrEffect, this,
            &MainWindow::onAddConditionOrEffect);
}

MainWindow *MainWindow::instance()
{
    return dynamic_cast<MainWindow *>(Globals::mainWindow);
}

void MainWindow::restoreSettings()
{
    QSettings settings;
    const QVariant geometry = settings.value(QStringLiteral("mainWindow/geometry"));
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
    const QVariant state = settings.value(QStringLiteral("mainWindow/state"));
    if (state.isValid())
        restoreState(state.toByteArray(), 0);
    // Without a stored geometry, the first show fits the window to its screen.
    new FirstWindowSize(this, m_initiativeList,
                        {findChild<QDockWidget *>(QStringLiteral("currentWidget")),
                         findChild<QDockWidget *>(QStringLiteral("selectedWidget"))});
}

// Edits of creatures not yet recorded become events first, so that the log holds them. The log
// is asked for only then: a log that cannot be written says so when asked.
void MainWindow::shutdown()
{
    trackActiveWindow(this);
    if (Globals::encounter) {
        History *history = Globals::history;
        if (history && history->currentEvent() && Globals::encounter->hasPendingEdits()) {
            if (ObjectStream *log = history->logStream(false))
                Globals::encounter->commitPendingChanges(log);
        }
        Globals::encounter->clear();
    }
    deleteGlobal(Globals::history);
    deleteGlobal(Globals::encounter);
    deleteGlobal(Globals::characters);
    deleteGlobal(Globals::monsters);
    deleteGlobal(Globals::playersWindow);
    deleteGlobal(Globals::managerWindow);
    deleteGlobal(Globals::characterWindow);
    deleteGlobal(Globals::encounters);
    deleteGlobal(Globals::actions);
}

// A replay sets the texts on every turn of the fights it plays; the labels take the last ones
// when it ends.
void MainWindow::setRoundText(const QString &text)
{
    m_roundText = text;
    if (!m_displaysSuspended)
        m_roundLabel->setText(text);
}

void MainWindow::setEncounterText(const QString &text)
{
    m_encounterText = text;
    if (!m_displaysSuspended)
        m_encounterLabel->setText(text);
}

// The players see where a jump through the history ends, not each event on the way.
void MainWindow::setInitiativeListFrozen(bool on)
{
    m_initiativeList->setFrozen(on);
    if (Globals::playersWindow)
        Globals::playersWindow->setTracking(!on);
}

void MainWindow::suspendDisplays()
{
    if (Globals::encounter)
        Globals::encounter->clearSelection();
    m_playersWindowWasHidden = !Globals::playersWindow || Globals::playersWindow->isHidden();
    if (Globals::playersWindow)
        Globals::playersWindow->hide();
    m_initiativeList->setFrozen(true);
    hide();
    m_refreshTimer.stop();
    m_displaysSuspended = true;
    m_boardQuiet.emplace(SwitchBoard::instance());
    if (Globals::encounter) {
        m_encounterQuiet.emplace(Globals::encounter);
        Globals::encounter->setLabelsHeld(true);
    }
}

// Told once with the final state: the creatures a display may show (the characters, and the
// creatures of the encounter with their effects), then the encounter's selection, turn and order.
void MainWindow::announceReplayedState()
{
    m_boardQuiet.reset();
    m_encounterQuiet.reset();
    SwitchBoard *board = SwitchBoard::instance();
    if (Globals::characters) {
        for (int i = 0; i < Globals::characters->count(); ++i)
            emit board->doCreatureUpdated(Globals::characters->at(i));
    }
    Encounter *encounter = Globals::encounter;
    if (!encounter)
        return;
    for (int i = 0; i < encounter->count(); ++i) {
        Creature *creature = encounter->creatureAt(i);
        if (creature->data().isMonster)
            emit board->doCreatureUpdated(creature);
        emit board->doCreatureEffectsChanged(creature);
    }
    emit encounter->doCreatureSelectionChanged();
    emit encounter->doCurrentCreatureChanged();
    emit encounter->doCreatureCountChanged();
}

void MainWindow::resumeDisplays()
{
    m_displaysSuspended = false;
    announceReplayedState();
    if (Globals::encounter)
        Globals::encounter->setLabelsHeld(false);
    m_encounterLabel->setText(m_encounterText);
    m_roundLabel->setText(m_roundText);
    updateHistoryActions();
    updateEncounterActions();
    updateJumpInAction();
    if (m_characterEditorStale)
        refreshCharacterEditor();
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(RefreshInterval);
    show();
    m_initiativeList->setFrozen(false);
    if (Globals::playersWindow && !m_playersWindowWasHidden)
        Globals::playersWindow->show();
}

bool MainWindow::hasFlatDialog() const
{
    return m_flatDialog != nullptr;
}

void MainWindow::setFlatDialog(FlatDialog *dialog)
{
    if (dialog) {
        dialog->showTitle(m_flatTitleLabel);
        dialog->setupSwitchButton(m_flatSwitchButton);
    }
    m_flatDialog = dialog;
    updateHistoryActions();
    updateEncounterActions();
    updateSelectionActions();
    updateJumpInAction();
    updateDialogActions();
    if (Globals::encounter && !Globals::encounter->selection().isEmpty())
        emit doCreatureEffectsChanged(Globals::encounter->selection().first());
}

void MainWindow::openFlatDialog(FlatDialog *dialog)
{
    setFlatDialog(dialog);
    showFlatDialogWidget(dialog->content(), dialog->fitsHeight());
}

void MainWindow::closeFlatDialog()
{
    setFlatDialog(nullptr);
    showFlatDialogWidget(nullptr, false);
    Encounter *encounter = Globals::encounter;
    if (!encounter)
        return;
    const QList<Creature *> selection = encounter->selection();
    for (Creature *creature : selection)
        creature->clearPreview();
    if (Creature *current = encounter->currentCreature())
        current->clearPreview();
}

// The content belongs to the command that opened the dialog, which destroys it: the page only
// lends it a place, so it is detached here and never deleted.
void MainWindow::showFlatDialogWidget(QWidget *content, bool fitsHeight)
{
    if (QWidget *previous = m_flatScrollArea->takeWidget())
        previous->setParent(nullptr);
    if (!content) {
        setFocus(Qt::OtherFocusReason);
        m_hpBox->setFocusPolicy(Qt::WheelFocus);
        m_centralStack->setCurrentWidget(m_initiativeList);
        m_hpBox->setEnabled(true);
        return;
    }
    m_flatScrollArea->setWidget(content);
    // Content fitted to the height gets the bar only where the page is lower than it can go.
    m_flatScrollArea->setFitHeight(fitsHeight);
    m_centralStack->setCurrentWidget(m_flatDialogPage);
    m_hpBox->setFocusPolicy(Qt::NoFocus);
    m_hpBox->setEnabled(false);
    m_flatScrollArea->fitWidget();
}

void MainWindow::onFocusChanged(QWidget *, QWidget *now)
{
    if (now == this)
        m_initiativeList->setFocus(Qt::OtherFocusReason);
    trackActiveWindow(QApplication::activeWindow());
}

void MainWindow::trackActiveWindow(QWidget *window)
{
    if (!window)
        return;
    const bool mainSide = window == this || window == Globals::playersWindow;
    const bool editorSide = window == Globals::managerWindow || window == Globals::characterWindow;
    if (!mainSide && !editorSide)
        return;
    Globals::activeWindow = window;
    if (editorSide == m_editorWindowActive)
        return;
    for (QDockWidget *dock : qAsConst(m_docks)) {
        if (editorSide && dock->isVisible() && dock->isFloating())
            dock->hide();
        else if (mainSide && dock->isHidden() && !m_hiddenByUser.value(dock))
            dock->show();
    }
    m_editorWindowActive = editorSide;
    for (QDockWidget *dock : qAsConst(m_docks))
        dock->toggleViewAction()->setEnabled(mainSide);
}

void MainWindow::activateMainWindow()
{
    if (!isVisible())
        show();
    activateWindow();
}

void MainWindow::refreshCharacterEditor()
{
    m_characterEditorStale = m_displaysSuspended;
    if (m_displaysSuspended)
        return;
    if (Globals::characterWindow)
        Globals::characterWindow->refreshAll();
}

void MainWindow::activateCharacterWindow()
{
    CharacterWindow *editor = CharacterWindow::instance();
    if (!editor->isVisible())
        editor->show();
    editor->activateWindow();
}

// Keys go to the open flat dialog; otherwise the initiative table has the first say, then Return
// in the HP box applies damage.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_flatDialog) {
        if (m_flatDialog->keyPressed(event->key(), event->modifiers()))
            return;
    } else if (m_initiativeList->handleKey(event) || m_healthCommands->handleKey(event->key())) {
        return;
    }
    QMainWindow::keyPressEvent(event);
}
