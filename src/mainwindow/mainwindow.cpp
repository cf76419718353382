#include "mainwindow/mainwindow.h"

#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/switchboard.h"
#include "datafolder/datafolder.h"
#include "displays/playerswindow.h"
#include "history/history.h"
#include "mainwindow/eventlistmodel.h"
#include "mainwindow/flatdialog.h"
#include "mainwindow/historyview.h"
#include "manager/managerwindow.h"
#include "model/characters.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "powers/actions.h"
#include "widgets/languagedialog.h"
#include "widgets/resizablescrollarea.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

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
{
    Globals::mainWindow = this;
    createGlobalObjects();

    createCentralArea();
    createStatusBar();
    createCreatureDocks();
    createDocks();
    m_logView = new QTextEdit;
    m_logView->setReadOnly(true);
    m_logView->setWindowTitle(tr("Log"));

    setWindowTitle(tr("Skelmarch DM's Display"));
    setUnifiedTitleAndToolBarOnMac(false);
    updateEncounterActions();
    updateHistoryActions();
    restoreSettings();
    Globals::activeWindow = this;

    SwitchBoard *board = SwitchBoard::instance();
    connect(this, &MainWindow::doCreatureEffectsChanged, board, &SwitchBoard::doCreatureEffectsChanged);
    connect(&m_refreshTimer, &QTimer::timeout, board, &SwitchBoard::doRefreshTimer);
    m_refreshTimer.start(RefreshInterval);
    connect(this, &MainWindow::doCancelFlatDialog, board, &SwitchBoard::doCancelFlatDialog);
}

MainWindow::~MainWindow()
{
    QSettings settings;
    settings.setValue(QStringLiteral("mainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindow/state"), saveState(0));
    delete m_logView;
    if (Globals::activeWindow == this)
        Globals::activeWindow = nullptr;
    if (Globals::mainWindow == this)
        Globals::mainWindow = nullptr;
}

void MainWindow::createGlobalObjects()
{
    Globals::encounter = new Encounter;
    Globals::history = new History;
    Globals::characters = new Characters;
    Globals::monsters = new Monsters;
    Globals::encounters = new Encounters;
    Globals::actions = new Actions;
    Globals::playersWindow = new PlayersWindow;
    Globals::managerWindow = new ManagerWindow;
    Globals::characterWindow = new CharacterWindow;
}

MainWindow *MainWindow::instance()
{
    return dynamic_cast<MainWindow *>(Globals::mainWindow);
}

void MainWindow::createCentralArea()
{
    m_initiativePage = new QWidget;

    m_flatTitleLabel = new QLabel;
    m_flatSwitchButton = new QToolButton;
    m_flatSwitchButton->hide();
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_flatTitleLabel, 1);
    titleRow->addWidget(m_flatSwitchButton);
    m_flatScrollArea = new ResizableScrollArea(false, false);
    m_flatDialogPage = new QWidget;
    auto *flatLayout = new QVBoxLayout(m_flatDialogPage);
    flatLayout->setContentsMargins(0, 0, 0, 0);
    flatLayout->addLayout(titleRow);
    flatLayout->addWidget(m_flatScrollArea, 1);

    m_centralStack = new QStackedWidget;
    m_centralStack->addWidget(m_initiativePage);
    m_centralStack->addWidget(m_flatDialogPage);
    setCentralWidget(m_centralStack);
}

void MainWindow::createStatusBar()
{
    m_encounterLabel = new QLabel;
    m_roundLabel = new QLabel;
    statusBar()->addWidget(m_encounterLabel, 1);
    statusBar()->addPermanentWidget(m_roundLabel);
}

void MainWindow::createDocks()
{
    auto *historyDock = new QDockWidget(tr("History"), this);
    historyDock->setObjectName(QStringLiteral("historyWidget"));
    auto *historyModel = new EventListModel(this);
    auto *historyView = new HistoryView(historyModel);
    QSizePolicy policy = historyView->sizePolicy();
    policy.setHorizontalStretch(100);
    historyView->setSizePolicy(policy);
    historyDock->setWidget(historyView);
    addDockWidget(Qt::LeftDockWidgetArea, historyDock);
    historyModel->connectHistory();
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
}

void MainWindow::shutdown()
{
    Globals::activeWindow = this;
    if (Globals::encounter)
        Globals::encounter->clear();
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

void MainWindow::appendLog(const QString &text)
{
    m_logView->append(text);
    m_logView->setVisible(true);
}

// The commands these updaters govern arrive with the turn flow; until then there is nothing to
// enable or disable.
void MainWindow::updateHistoryActions() {}
void MainWindow::updateEncounterActions() { updateSelectionActions(); }
void MainWindow::updateJumpInAction() {}
void MainWindow::updateSelectionActions() {}
void MainWindow::setInitiativeListFrozen(bool) {}

void MainWindow::setRoundText(const QString &text)
{
    m_roundLabel->setText(text);
}

void MainWindow::setEncounterText(const QString &text)
{
    m_encounterLabel->setText(text);
}

void MainWindow::suspendDisplays()
{
    if (Globals::encounter)
        Globals::encounter->clearSelection();
    m_playersWindowWasHidden = !Globals::playersWindow || Globals::playersWindow->isHidden();
    if (Globals::playersWindow)
        Globals::playersWindow->hide();
    hide();
    m_refreshTimer.stop();
}

void MainWindow::resumeDisplays()
{
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(RefreshInterval);
    show();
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
    if (Globals::encounter && !Globals::encounter->selection().isEmpty())
        emit doCreatureEffectsChanged(Globals::encounter->selection().first());
}

// The content belongs to the command that opened the dialog, which destroys it: the page only
// lends it a place, so it is detached here and never deleted.
void MainWindow::showFlatDialogWidget(QWidget *content, bool fitsHeight)
{
    if (QWidget *previous = m_flatScrollArea->takeWidget())
        previous->setParent(nullptr);
    if (!content) {
        setFocus(Qt::OtherFocusReason);
        m_centralStack->setCurrentWidget(m_initiativePage);
        return;
    }
    m_flatScrollArea->setWidget(content);
    m_flatScrollArea->setVerticalScrollBarPolicy(fitsHeight ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_flatScrollArea->setFitHeight(fitsHeight);
    m_centralStack->setCurrentWidget(m_flatDialogPage);
    m_flatScrollArea->fitWidget();
}

void MainWindow::onSetRoot()
{
    changeDataFolder(QString(), QString());
}

void MainWindow::onSelectLanguage()
{
    if (!Globals::translation)
        return;
    LanguageDialog dialog(Globals::translation);
    dialog.run();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_flatDialog && m_flatDialog->keyPressed(event->key(), event->modifiers()))
        return;
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!checkUnsavedWork(tr("Do you want to save all changes and then quit the application?"),
                          tr("Save Changes and Quit"))) {
        event->ignore();
        return;
    }
    Globals::activeWindow = this;
    event->accept();
    QCoreApplication::quit();
}
