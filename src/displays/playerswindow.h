#pragma once

#include <QMainWindow>

// The player's display: the fight as the players see it.
class PlayersWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PlayersWindow(QWidget *parent = nullptr);

    // While off, the player's list ignores the encounter's changes, so that a half-replaced
    // state is never shown; switching it on shows the encounter afresh.
    void setTracking(bool on);
    bool isTracking() const { return m_tracking; }

signals:
    // The window was hidden, by the main window's command or by the user closing it.
    void doHidden();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool m_tracking = true;
};
