#include "displays/playerswindow.h"

PlayersWindow::PlayersWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

// The list that follows the encounter arrives with the player's table; until then there are no
// rows to rebuild.
void PlayersWindow::setTracking(bool on)
{
    m_tracking = on;
}

void PlayersWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    emit doHidden();
}
