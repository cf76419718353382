// The commands on the program as a whole: the data folder, the language, the About and help
// boxes, closing, and the other windows.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/version.h"
#include "datafolder/datafolder.h"
#include "players/playerswindow.h"
#include "manager/managerwindow.h"
#include "widgets/languagedialog.h"
#include "widgets/messagedialog.h"

#include <QCloseEvent>
#include <QCoreApplication>

void MainWindow::onSetRoot()
{
    changeDataFolder(QString(), QString());
}

void MainWindow::onSelectLanguage()
{
    // Without a translation object there is nothing to choose from, and the command does nothing.
    if (!Globals::translation)
        return;
    LanguageDialog dialog(Globals::translation);
    dialog.run();
}

void MainWindow::onAbout()
{
    // The text names its arguments by number, so %2, the age, can stand before %1, the version,
    // and a translation may order them as it needs. Both go to one arg call, which replaces them
    // in a single pass and leaves a percent sign inside the first value alone.
    const QString text
        = tr("<b>Skelmarch</b> is a program that helps Dungeon Master's manage combat encounters "
             "in "
             "a role-playing game.<p>It is compatible with the latest edition of the most popular "
             "fantasy RPG ever produced!<p>This version is %2 old. Visit "
             "<a href=\"https://orvenhall.example.org/skelmarch\">the Skelmarch web site</a> "
             "regularly for updates.<p>Skelmarch is free to use under the licence terms that come "
             "with it.<p>%1<p>Copyright Orvenhall. All rights reserved.<hr>The portrait images are "
             "drawn for Skelmarch by Orvenhall.<p>"
             "<a href=\"https://orvenhall.example.org\">orvenhall.example.org</a>")
              .arg(versionText(), buildAgeText());
    MessageDialog dialog;
    dialog.showAbout(tr("About Skelmarch"), text);
}

void MainWindow::showSelectionHelp()
{
    MessageDialog dialog;
    dialog.showInfo(
        tr("Help Selecting Creatures"),
        tr("<b>Left-click</b> to select a single creature.<p><b>Right-click</b> to add to a "
           "selection or toggle selection of a creature.<p>Clicking in the <b>Name column</b> will "
           "focus on the initiative list, you can then use up and down arrow to change the "
           "selection.<p>Clicking in the <b>Health column</b> will focus on the HP box in the tool "
           "bar, you can then enter a HP value or use up and down arrows to adjust.<p><b>Left-"
           "clicking</b> in the <b>Conditions and Effects column</b> triggers the Conditions and "
           "Effects dialog.<p><b>Right-clicking</b> in the <b>Conditions and Effects column</b> "
           "displays the context menu.<p><b>Shift Left-click</b> expands a selection.<p><b>Control "
           "Left-click</b> acts like a right-click."));
}

// Goes through close() so that closeEvent asks about unsaved work here too, as it does for the
// window's own close button.
void MainWindow::onQuit()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!checkUnsavedWork(tr("Do you want to save all changes and then quit the application?"),
                          tr("Save Changes and Quit"))) {
        // A close event counts as accepted unless it is ignored, so returning alone would still
        // close the window.
        event->ignore();
        return;
    }
    trackActiveWindow(this);
    event->accept();
    // Other windows, such as the players' or the manager's, may still be open and would keep the
    // program running, so it is ended outright.
    QCoreApplication::quit();
}

void MainWindow::onTogglePlayerWindow()
{
    PlayersWindow *players = PlayersWindow::instance();
    // This runs at each toggle; without the unique connection one doHidden would call the slot as
    // many times as the window had been toggled.
    connect(players, &PlayersWindow::doHidden, this, &MainWindow::updatePlayerWindowAction,
            Qt::UniqueConnection);
    players->setVisible(!players->isVisible());
    updatePlayerWindowAction();
}

// The hint shows at the first activation in a run, unless the user switched it off for good.
void MainWindow::activateManagerWindow()
{
    ManagerWindow *manager = ManagerWindow::instance();
    // A minimised window does not count as hidden, so it is only activated.
    if (manager->isHidden())
        manager->show();
    manager->activateWindow();
    // The flag stops the hint alone; the window has been brought forward by now in any case.
    if (m_managerHintShown)
        return;
    MessageDialog dialog;
    dialog.showInfoOnce(
        QStringLiteral("managerWindow/hint"), tr("Monster Manager Hint"),
        tr("<b>Hint:</b> To create a Monster, click 'New', then paste a complete, unmodified Stat "
           "Block from the Compendium or Adventure Tools into the space provided.<p>Click on the "
           "portrait frame to select a picture for the monster. The image will be copied to your "
           "'Portraits' folder.<p>Add Monsters to an encounter by clicking the Right Arrow button "
           "after selecting an encounter.<p>The filters can be used to reduce the number of items "
           "in the lists."));
    m_managerHintShown = true;
    // The hint box may have taken the activation from the manager window.
    manager->activateWindow();
}
