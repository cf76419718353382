/*
 * Asks the user for a portrait image or a creature file, checks the choice and returns its path,
 * or an empty string when there is nothing to use. The two choosing functions ask through the
 * FileChooser they are given and start in the folder remembered for their kind of file. Chosen
 * paths are handled with "/" separators, which the cutting and comparing of paths here relies on.
 */
#include "widgets/filechooser.h"

#include "core/readlimit.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "datafiles/portraits.h"
#include "widgets/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString Slash = QStringLiteral("/");

// The texts stand in the language files' "Creature" context; lupdate finds them through it.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Creature)
};

// The chosen file's folder, where the next choice of its kind starts.
QString folderOf(const QString &path)
{
    // The path is cut at its last "/" before the separators turn native, as on Windows no "/"
    // would be left to cut at afterwards. There "C:/Art/orc.png" gives "C:\Art\".
    return ensureEndsWith(QDir::toNativeSeparators(textBeforeLast(path, Slash)),
                          QDir::separator());
}

// Why the chosen file gives no portrait: it is no picture, or it cannot be copied into the data
// folder's "Portraits".
void reportRefusedPortrait(const QString &chosen)
{
    // The messages are rich text, so a name holding "<" or "&" must be escaped to appear as it is.
    const QString name = textAfterLast(chosen, Slash).toHtmlEscaped();
    MessageDialog dialog;
    // Called once the import has failed, this looks for the reason afterwards: first the picture
    // itself, then a missing folder, and what remains is put down to the copying.
    if (!isPortraitImage(chosen)) {
        dialog.showAlert(Texts::tr("Not a Picture"),
                         Texts::tr("The file <b>%1</b> is no picture that can be read, so it "
                                   "cannot be a portrait.")
                             .arg(name));
        return;
    }
    // An empty file name asks for the folder itself.
    const QString folder = portraitFilePath(QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        dialog.showAlert(Texts::tr("Portrait Not Copied"),
                         Texts::tr("The data folder has no <b>Portraits</b> folder, so the "
                                   "picture <b>%1</b> cannot be copied into it.")
                             .arg(name));
        return;
    }
    dialog.showAlert(Texts::tr("Portrait Not Copied"),
                     Texts::tr("The picture <b>%1</b> could not be copied into <b>%2</b>. "
                               "Check that the folder can be written.")
                         .arg(name,
                              QDir::toNativeSeparators(QDir::cleanPath(folder)).toHtmlEscaped()));
}

} // namespace

QString DialogFileChooser::openFileName(const QString &title, const QString &folder,
                                        const QString &filter)
{
    // A cancelled dialog gives an empty string, which the conversion leaves empty.
    return QDir::fromNativeSeparators(
        QFileDialog::getOpenFileName(nullptr, title, folder, filter));
}

QString DialogFileChooser::existingFolder(const QString &title, const QString &folder)
{
    return QDir::fromNativeSeparators(QFileDialog::getExistingDirectory(
        nullptr, title, folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

QString choosePortraitFile(FileChooser &chooser)
{
    // Without a remembered folder the choice starts in the portraits folder.
    if (lastPortraitFolder().isEmpty())
        setLastPortraitFolder(ensureEndsWith(portraitFilePath(QString()), QDir::separator()));
    const QString chosen = chooser.openFileName(
        Texts::tr("Select Portrait Image"), lastPortraitFolder(),
        Texts::tr("Images (*.gif *.jpeg *.jpg *.tiff *.png *.bmp *.mng *.svg *.xpm)"));
    if (chosen.isEmpty())
        return QString();
    // The size is checked before the import, so that a file over the limit is never handed to it.
    if (exceedsReadLimit(QFileInfo(chosen))) {
        showMessage(Texts::tr("Cannot Import"), tooLargeFileText(chosen));
        return QString();
    }
    const QString portrait = importPortraitFile(chosen, QString());
    if (portrait.isEmpty()) {
        reportRefusedPortrait(chosen);
        return QString();
    }
    // Only a portrait that was taken moves the folder; a cancelled or refused choice leaves it
    // where it was.
    setLastPortraitFolder(folderOf(chosen));
    return portrait;
}

// Even a refused file moves the folder the next choice starts in.
QString chooseImportFile(FileChooser &chooser)
{
    const QString data = dataPath(true);
    if (lastImportFolder().isEmpty())
        setLastImportFolder(data);
    const QString chosen =
        chooser.openFileName(Texts::tr("Select Character Builder or Monster File"),
                             lastImportFolder(), Texts::tr("Files (*.dnd4e *.monster)"));
    if (chosen.isEmpty())
        return QString();
    // Cleaned first, since a ".." or a doubled "/" in the path would defeat the prefix comparisons
    // below.
    QString path = QDir::cleanPath(chosen);
    setLastImportFolder(folderOf(path));

    // The path has "/" separators, so the data folder must have them too before the two are
    // compared.
    const QString dataFolder = QDir::fromNativeSeparators(data);
    if (!dataFolder.isEmpty() && path.startsWith(dataFolder))
        path = path.mid(dataFolder.size());
    // Reached with the data folder cut off: with the data folder "/d/", the file
    // "/d/Characters/a.dnd4e" has become "Characters/a.dnd4e" and is refused, while "/d/b.monster"
    // goes on as "b.monster".
    if (path.startsWith(QLatin1String("Characters/"))) {
        MessageDialog dialog;
        dialog.showAlert(Texts::tr("Already Imported"),
                         Texts::tr("The file '%1' has already been imported.")
                             .arg(htmlPath(textAfterLast(path, Slash))));
        return QString();
    }
    return path;
}
