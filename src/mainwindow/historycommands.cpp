// The commands on the history log as a whole: cutting it short and starting a new one.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "history/history.h"
#include "initiative/initiativelist.h"
#include "model/characters.h"
#include "model/encounter.h"
#include "model/monsters.h"
#include "players/playerswindow.h"
#include "widgets/messagedialog.h"

void MainWindow::onTruncateHistory()
{
    // Without a confirmation the log stays as it is.
    MessageDialog dialog;
    if (!dialog.confirmAlert(
            tr("Truncate History File"),
            tr("This action will remove all events after this point from the History. Normally "
               "you will not need to do this, continuing with a new action beyond this point will "
               "automatically truncate.<p>However, if you are experiencing a problem with the "
               "History (for example, the end is corrupt) then truncating and restarting should "
               "solve the problem."),
            tr("Truncate")))
        return;
    // No position is passed: the history itself decides where the cut falls.
    if (Globals::history)
        Globals::history->truncate();
}

// The log is archived first; when that fails nothing is reset, so no fight is lost without its
// backup.
void MainWindow::onNewHistory()
{
    MessageDialog dialog;
    // A running encounter gets the alert, everything else the milder question, including the case
    // that there is no encounter at all. Both answers lead to the same steps below.
    const bool confirmed = Globals::encounter && Globals::encounter->isRunning()
        ? dialog.confirmAlert(tr("Encounter Running"),
                              tr("An encounter is still running. When you clear the history log, "
                                 "the encounter state will be lost.<p>A backup of the history.log "
                                 "will be made in the 'Skelmarch Data/History' folder."),
                              tr("Clear History"))
        : dialog.confirmInfo(tr("Clear History"),
                             tr("Clearing the history log will reset all encounters and "
                                "characters.<p>A backup of the history.log will be made in the "
                                "'Skelmarch Data/History' folder."),
                             tr("Continue"));
    // Evaluated from left to right, so the archive is made only once the user has agreed and a
    // history exists.
    if (!confirmed || !Globals::history || !Globals::history->archive())
        return;
    // From here on there is no way back. Each global may be null and is tested by itself, so a
    // missing one does not keep the others from being reset.
    if (Globals::encounter)
        Globals::encounter->clear();
    if (Globals::monsters)
        Globals::monsters->clearInstances();
    if (Globals::characters)
        Globals::characters->resetAll();
    Globals::history->clear();
    // The views come last, so that they are refreshed from the emptied state and not from the old
    // one.
    m_initiativeList->refreshAll();
    if (Globals::playersWindow)
        Globals::playersWindow->refreshView();
}
