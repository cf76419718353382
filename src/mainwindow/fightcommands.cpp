// The fight's commands: the turn flow's and the rests are handed to the turn flow, the HP box's
// to its health commands.

#include "mainwindow/mainwindow.h"

#include "creaturepanel/creaturewidget.h"
#include "mainwindow/healthcommands.h"
#include "turnflow/turnflow.h"

void MainWindow::advanceTurn()
{
    m_turnFlow->advanceTurn();
}

bool MainWindow::endTurn(bool delaying, bool cancellable)
{
    return m_turnFlow->endTurn(delaying, cancellable);
}

void MainWindow::onNextTurn()
{
    m_turnFlow->nextTurn();
}

void MainWindow::onShortRest()
{
    m_turnFlow->shortRest();
}

void MainWindow::onExtendedRest()
{
    m_turnFlow->extendedRest();
}

void MainWindow::onHit()
{
    m_healthCommands->onHit();
}

void MainWindow::onHeal()
{
    m_healthCommands->onHeal();
}

void MainWindow::onSurge()
{
    m_healthCommands->onSurge();
}

void MainWindow::onSetTempHP()
{
    m_healthCommands->onSetTempHP();
}

void MainWindow::focusHPBox()
{
    m_healthCommands->focusHPBox();
}

void MainWindow::showCreatureAtWork(Creature *creature)
{
    if (creature)
        m_currentWidget->showCreature(creature);
    else
        m_currentWidget->currentCreatureChanged();
}
