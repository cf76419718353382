/*
 * Puts the start-up questions about the data folder to the user as dialogs. Nothing is looked up,
 * loaded or stored here: each method only hands back the answer, and acting on it is the caller's
 * part.
 */
#include "datafolder/datafolderquestions.h"

#include "core/globals.h"
#include "core/textutil.h"
#include "datafolder/datafolder.h"
#include "widgets/messagedialog.h"

#include <QDir>

MissingFolderAnswer DataFolderDialogs::askMissingFolder(const QString &folder)
{
    MessageDialog dialog;
    const int choice = dialog.askChoice(
        Global::tr("Data Folder Not Found"),
        Global::tr("The data folder <b>%1</b> cannot be found, or holds none of its folders "
                   "(Characters, Monsters, Portraits, Encounters).<p>If it lies on a drive that "
                   "is not connected, connect the drive and click <b>Look Again</b>. You can also "
                   "choose another data folder, or use the default one.<p><b>Cancel</b> starts "
                   "Skelmarch without a data folder; the next start looks for this one again.")
            .arg(htmlPath(folder)),
        {Global::tr("Look Again"), Global::tr("Choose Another..."), Global::tr("Use Default")});
    // The numbers follow the order of the button texts passed above, so 1 is "Choose Another...";
    // moving a button there means moving its case here.
    switch (choice) {
    case 0:
        return MissingFolderAnswer::LookAgain;
    case 1:
        return MissingFolderAnswer::ChooseAnother;
    case 2:
        return MissingFolderAnswer::UseDefault;
    // Cancel lands here, as does anything else outside 0 to 2.
    default:
        return MissingFolderAnswer::GoOnWithout;
    }
}

QString DataFolderDialogs::chooseFolder()
{
    return askDataFolder();
}
