#include "displays/playerswindow.h"

PlayersWindow::PlayersWindow(QWidget *parent)
    : QMainWindow(parent)
{
}
