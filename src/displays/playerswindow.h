#pragma once

#include <QMainWindow>

// The player's display: the fight as the players see it.
class PlayersWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PlayersWindow(QWidget *parent = nullptr);
};
