#pragma once

#include "core/mainwindowinterface.h"

#include <QMainWindow>
#include <QTimer>

class QLabel;
class QTextEdit;
class Creature;

// The game master's window. It creates the application-wide objects and tears them down.
class MainWindow : public QMainWindow, public MainWindowInterface
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void shutdown();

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

signals:
    void doCreatureEffectsChanged(Creature *creature);
    void doCancelFlatDialog();

private:
    void createGlobalObjects();
    void createStatusBar();
    void restoreSettings();

    QTimer m_refreshTimer;
    QTextEdit *m_logView = nullptr;
    QLabel *m_encounterLabel = nullptr;
    QLabel *m_roundLabel = nullptr;
    bool m_playersWindowWasHidden = false;
};
