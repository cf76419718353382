#pragma once

#include "core/mainwindowinterface.h"
#include "creaturepanel/creaturepanelhost.h"

#include <QMainWindow>
#include <QTimer>

class QLabel;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class Creature;
class CreatureWidget;
class FlatDialog;
class ResizableScrollArea;

// The game master's window. It creates the application-wide objects and tears them down.
class MainWindow : public QMainWindow, public MainWindowInterface, public CreaturePanelHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The main window, or null before it exists and after it is gone.
    static MainWindow *instance();

    void shutdown();

    // The host of flat dialogs: the open dialog (null closes it) and the widget it shows in the
    // central area (null shows the initiative list again).
    void setFlatDialog(FlatDialog *dialog);
    void showFlatDialogWidget(QWidget *content, bool fitsHeight);

    void appendLog(const QString &text) override;
    void updateHistoryActions() override;
    void updateEncounterActions() override;
    void updateJumpInAction() override;
    void updateSelectionActions() override;
    void setRoundText(const QString &text) override;
    void setEncounterText(const QString &text) override;
    void setInitiativeListFrozen(bool on) override;
    void suspendDisplays() override;
    void resumeDisplays() override;
    bool hasFlatDialog() const override;

    // The creature docks (creaturedocks.cpp).
    CreatureWidget *currentCreatureWidget() const { return m_currentWidget; }
    void removeCondEffect(Creature *creature, Effect *effect) override;
    void setAliasesShown(const QList<Creature *> &creatures, bool show) override;
    void editAlias(const QList<Creature *> &creatures) override;
    void applyEffectsOrPower(Creature *actor, const QString &powerName, CreaturePower *power,
                             const QString &actionName) override;

public slots:
    void onSetRoot();
    void onSelectLanguage();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The window closes, and the program ends, only when no library work is left unsaved.
    void closeEvent(QCloseEvent *event) override;

signals:
    void doCreatureEffectsChanged(Creature *creature);
    void doCancelFlatDialog();

private:
    void createGlobalObjects();
    void createCentralArea();
    void createStatusBar();
    void createCreatureDocks();
    void createDocks();
    void restoreSettings();

    QTimer m_refreshTimer;
    QStackedWidget *m_centralStack = nullptr;
    QWidget *m_initiativePage = nullptr;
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
    bool m_playersWindowWasHidden = false;
};
