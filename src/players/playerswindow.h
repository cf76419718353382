#pragma once

#include <QList>
#include <QMainWindow>

class Creature;
class PlayersListModel;
class PlayersView;
class QAction;
class YourTurnWidget;

// The player's display, "Skelmarch Player's Display": the fight as the players may see it,
// usually on a screen of their own. The table of the initiative order with health bars and
// conditions fills it; the "Your Turn!" banner and the "Last Kills" stand above, the "Ticker" of
// recent events below. It changes nothing in the encounter; it remembers where it stood, on
// which screen, and how it was laid out.
class PlayersWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PlayersWindow(QWidget *parent = nullptr);
    ~PlayersWindow() override;

    // The program's player's display, Globals::playersWindow, made on the first call: it
    // follows the encounter and the history from then on, and shows them as they are.
    static PlayersWindow *instance();

    // Presents a creature in the banner with a note, as the initiative and short rest dialogs
    // do ("Initiative?", "Resting"); null and an empty note show the current creature again.
    void showCreature(Creature *creature, const QString &note);

    // While off, the player's list ignores the encounter's changes, so that a half-replaced
    // state is never shown; switching it on shows the encounter afresh.
    void setTracking(bool on);
    bool isTracking() const;

    // Lays the table out afresh, after the history was cleared.
    void refreshView();
    PlayersListModel *model() const { return m_model; }
    PlayersView *view() const { return m_view; }

signals:
    // The window was hidden, by the main window's command or by the user closing it.
    void doHidden();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void addDock(const QString &title, const QString &objectName, QWidget *content,
                 Qt::DockWidgetArea area);
    void storeGeometry() const;

    PlayersListModel *m_model = nullptr;
    PlayersView *m_view = nullptr;
    YourTurnWidget *m_yourTurn = nullptr;
    QList<QAction *> m_dockActions;
};
