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

private:
    bool m_tracking = true;
};
