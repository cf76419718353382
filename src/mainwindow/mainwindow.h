#pragma once

#include "core/mainwindowinterface.h"
#include "creaturepanel/creaturepanelhost.h"
#include "mainwindow/commandactions.h"
#include "powers/powerprogram.h"
#include "widgets/flatdialog.h"

#include <QMainWindow>
#include <QMap>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>
#include <optional>

class QDockWidget;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class Creature;
class CreatureWidget;
class EventListModel;
class HealthCommands;
class MainInitiativeList;
class ResizableScrollArea;
class TurnFlow;
class TurnQuestions;

// The game master's window. It creates the application-wide objects and tears them down, hosts
// the flat dialogs in its central area, and offers every command as an action in its menus and
// tool bars, enabled exactly while the command makes sense.
//
// Its members are spread over files by concern: mainwindow.cpp (construction, tear-down, the
// flat-dialog host, windows and docks), mainwindowlayout.cpp (central area, tool bars, status
// bar, docks), creaturedocks.cpp (the creature panels in their docks and what they ask of the
// window), commandactions.cpp (the actions and menus), commandstates.cpp (which action is
// enabled when), historycommands.cpp, programcommands.cpp, fightcommands.cpp,
// encountercommands.cpp and pickcommands.cpp (the commands themselves; the fight's are handed to
// the turn flow and the HP box's health commands).
class MainWindow : public QMainWindow,
                   public MainWindowInterface,
                   public CreaturePanelHost,
                   public FlatDialogHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The main window, or null before it exists and after it is gone.
    static MainWindow *instance();

    void shutdown();

    // The host of flat dialogs: the open dialog (null closes it) and the widget it shows in the
    // central area (null shows the initiative table again).
    void setFlatDialog(FlatDialog *dialog);
    void showFlatDialogWidget(QWidget *content, bool fitsHeight) override;
    void openFlatDialog(FlatDialog *dialog) override;
    // The previews the dialog made end with it.
    void closeFlatDialog() override;

    QAction *action(Command command) const { return m_actions.at(command); }
    MainInitiativeList *initiativeList() const { return m_initiativeList; }
    // The HP box takes the keyboard focus with its text selected.
    void focusHPBox();
    // The active top-level window is now this one: the main window and the player's display are
    // one side, the manager and the character editor the other. Floating docks hide while the
    // other side is active and come back, unless the user hid them, when this side is again.
    void trackActiveWindow(QWidget *window);

    // Reporting to the user (mainwindowmessages.cpp).
    void appendLog(const QString &text) override;
    void showMessage(const QString &title, const QString &text) override;
    void showStatus(const QString &text) override;

    void updateHistoryActions() override;
    void updateEncounterActions() override;
    void updateJumpInAction() override;
    void updateSelectionActions() override;
    void updateDialogActions();
    void updatePlayerWindowAction();
    void setRoundText(const QString &text) override;
    void setEncounterText(const QString &text) override;
    void setTitle(const QString &title) override { setWindowTitle(title); }
    void setInitiativeListFrozen(bool on) override;
    void suspendDisplays() override;
    void resumeDisplays() override;
    bool hasFlatDialog() const override;
    void advanceTurn() override;
    void refreshCharacterEditor() override;
    // Ends the current creature's turn; true when the turn may pass.
    bool endTurn(bool delaying, bool cancellable);

    // The creature docks (creaturedocks.cpp).
    CreatureWidget *currentCreatureWidget() const { return m_currentWidget; }
    void removeCondEffect(Creature *creature, Effect *effect) override;
    void setAliasesShown(const QList<Creature *> &creatures, bool show) override;
    void editAlias(const QList<Creature *> &creatures) override;

    // The Apply Conditions and Effects dialogs (applycommands.cpp). A request while a dialog is
    // open cancels it; a request for one of these dialogs is then served anew.
    void applyEffectsOrPower(Creature *actor, const QString &powerName, CreaturePower *power,
                             const QString &actionName) override;
    // One run of the dialogs, their results recorded; the names come back holding the power or
    // saved action last used.
    void runEffectOrPowerDialogs(Creature *actor, QString &powerName, CreaturePower *power,
                                 QString &actionName);
    // The creatures a dialog starts with in the hit or the effect list.
    void initialTargets(Creature *actor, CreaturePower *power, QList<Creature *> &out,
                        PowerProgram::List list) const;

public slots:
    void onAbout();
    void onSetRoot();
    void onNewHistory();
    void onTruncateHistory();
    void activateMainWindow();
    void activateManagerWindow();
    void activateCharacterWindow();
    void onTogglePlayerWindow();
    void onFocusChanged(QWidget *old, QWidget *now);
    void onSelectLanguage();
    void onCreatureSelectionChanged();
    void showSelectionHelp();
    void onQuit();
    void onNextTurn();
    void onShortRest();
    void onExtendedRest();
    void onHit();
    void onHeal();
    void onSurge();
    void onSetTempHP();
    void showCreatureAtWork(Creature *creature) override;

    // The encounter's commands (encountercommands.cpp).
    void onStartStopEncounter();
    void onDelay();
    void onReady();
    void onJumpIn();
    void onUpInitiative();
    void onDownInitiative();
    void adjustInitiative(int offset);
    void onRemoveCreatures();
    void removeSelectedCreatures();
    void removeCreature(Creature *creature);
    // The current creature, when listed, leaves after the turn has passed on.
    void removeCreatures(QList<Creature *> creatures);
    void onShowAndHide();
    void onSetAlias();
    void onStepBack();
    void onStepForward();
    void onAddConditionOrEffect();

    // The commands that bring creatures in (pickcommands.cpp).
    void onAddMonster();
    void onPickParty();
    void onLoadEncounter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The window closes, and the program ends, only when no library work is left unsaved.
    void closeEvent(QCloseEvent *event) override;

signals:
    void doCreatureEffectsChanged(Creature *creature);
    void doCancelFlatDialog();

private:
    // After a replay, what its listeners were not told of while it lasted.
    void announceReplayedState();
    void createGlobalObjects();
    void createCentralArea();
    void createActions();
    QAction *makeAction(const QString &iconPath, QString text, const QString &shortcut,
                        const QString &statusTip);
    void createToolBars();
    void createStatusBar();
    void createCreatureDocks();
    void createDocks();
    QDockWidget *addDock(const QString &title, const QString &objectName, QWidget *content,
                         Qt::DockWidgetAreas areas, Qt::DockWidgetArea area);
    void createMenus();
    void restoreSettings();
    void connectInitiativeList();
    // Enables the command's action when asked and its command is built; an action whose command
    // is still to come stays disabled.
    void setCommandEnabled(Command command, bool enabled);
    void setHideShowForm(bool hidden);
    void startEncounter();
    void stopEncounter();

    // The next run of the Apply Conditions and Effects dialogs asked for.
    struct EffectOrPowerRequest
    {
        bool pending = false;
        Creature *actor = nullptr;
        QString powerName;
        CreaturePower *power = nullptr;
        QString actionName;
    };

    CommandActions m_actions;
    EffectOrPowerRequest m_effectOrPowerRequest;
    // Which dialog opens first; it follows the user's last switch.
    bool m_useClassicDialog = false;
    QTimer m_refreshTimer;
    EventListModel *m_historyModel = nullptr;
    QStackedWidget *m_centralStack = nullptr;
    MainInitiativeList *m_initiativeList = nullptr;
    QWidget *m_flatDialogPage = nullptr;
    QLabel *m_flatTitleLabel = nullptr;
    QToolButton *m_flatSwitchButton = nullptr;
    ResizableScrollArea *m_flatScrollArea = nullptr;
    FlatDialog *m_flatDialog = nullptr;
    QTextEdit *m_logView = nullptr;
    CreatureWidget *m_currentWidget = nullptr;
    CreatureWidget *m_selectedWidget = nullptr;
    QLabel *m_encounterLabel = nullptr;
    QLabel *m_roundLabel = nullptr;
    QSpinBox *m_hpBox = nullptr;
    QList<QDockWidget *> m_docks;
    // The docks the user has hidden with their toggle actions; the others come back when the
    // main side is active again.
    QMap<QDockWidget *, bool> m_hiddenByUser;
    bool m_editorWindowActive = false;
    bool m_playersWindowWasHidden = false;
    // While the history is replayed the actions, the status bar's texts and the character editor
    // are brought up to date once at the end, not after each of the events.
    bool m_displaysSuspended = false;
    // The listeners of the encounter and of the creatures (the initiative table, the creature
    // panels, the effects, the players' list and banner, the character editor) hear nothing of
    // the turns, changes of order and changes of creatures a replay makes: delivering each
    // cost more than the event that made it. They catch up with the final state once.
    std::optional<QSignalBlocker> m_boardQuiet;
    std::optional<QSignalBlocker> m_encounterQuiet;
    QString m_encounterText;
    QString m_roundText;
    bool m_characterEditorStale = false;
    bool m_managerHintShown = false;
    HealthCommands *m_healthCommands = nullptr;
    std::unique_ptr<TurnQuestions> m_turnQuestions;
    std::unique_ptr<TurnFlow> m_turnFlow;
};
