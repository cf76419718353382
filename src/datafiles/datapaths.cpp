/*
 * Holds the data folder and its display text for the whole program, and builds the paths of files
 * in its subfolders. It also finds free file names, checks and makes the subfolders, works out the
 * folder around the program and copies folder trees. setDataPath has to run before a path is asked
 * for without a folder of its own; until then such paths come back empty.
 */
#include "datafiles/datapaths.h"

#include "core/paths.h"
#include "core/textutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The checks and makeDataSubfolders share this list, but the path functions spell out their
// subfolder themselves, so a renamed folder has to change in both places.
const char *const DataSubfolders[] = {"Characters", "Monsters", "Portraits", "Encounters"};

// Deeper than any data folder goes; it ends a copy of a folder that contains itself.
constexpr int MaxCopyDepth = 32;

// A static inside a function is made at its first use, so it is ready even for code that runs
// while other globals are being set up.
QString &dataFolder()
{
    static QString folder;
    return folder;
}

QString &dataFolderDisplay()
{
    static QString text;
    return text;
}

// Without a data folder there is no path: a file built on an empty folder would land in the
// file system's root.
QString subfolderFilePath(const QString &folder, const char *subfolder, const QString &fileName)
{
    const QString base = folder.isEmpty() ? dataPath() : folder;
    if (base.isEmpty())
        return QString();
    // The folder "/data", "Monsters" and "orc.xml" give "/data/Monsters/orc.xml".
    return ensureEndsWith(base, QDir::separator()) + QLatin1String(subfolder) + QDir::separator()
        + fileName;
}

// Steps out of the program's own folders: a "bin" folder, then one named after the program.
bool leaveProgramFolders(QDir &folder)
{
    // Both steps can apply to one path, first out of "bin" and then out of the program's folder.
    // The second test looks for the program's name anywhere in the folder's, so a name with
    // something added counts too. A failed cdUp gives false.
    if (folder.dirName() == QLatin1String("bin") && !folder.cdUp())
        return false;
    return !folder.dirName().contains(QLatin1String("Skelmarch")) || folder.cdUp();
}

// "stem" and the suffix, or "stem_1" and the suffix and so on while that name is taken.
QString numberedFreeName(const QString &stem, const QString &suffix,
                         const std::function<bool(const QString &fileName)> &taken)
{
    // With "orc" and ".xml" the names tried are "orc.xml", "orc_1.xml", "orc_2.xml" and so on. The
    // loop ends only when taken answers false, and the name is not reserved: the caller has to
    // create the file.
    QString fileName = stem + suffix;
    for (int number = 1; taken(fileName); ++number)
        fileName = QStringLiteral("%1_%2").arg(stem, QString::number(number)) + suffix;
    return fileName;
}

bool copyFolderAt(const QString &source, const QString &destinationParent, const QString &name,
                  int depth)
{
    // The first folder has depth 0, so depth 32 is still copied and anything deeper fails the
    // whole copy. The entries are listed before the destination is made, so a new folder placed
    // directly inside the source is not in its own list.
    const QDir from(source);
    if (!from.exists() || depth > MaxCopyDepth)
        return false;
    // Links are left out: they could lead outside the tree or back into it.
    const QFileInfoList entries = from.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);

    QDir to(destinationParent);
    if (!to.exists(name) && !to.mkpath(name))
        return false;
    if (!to.cd(name))
        return false;

    for (const QFileInfo &entry : entries) {
        const QString entryName = entry.fileName();
        if (entryName.startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            // A failure ends the copy at once and leaves in place what was copied before it.
            if (!copyFolderAt(entry.filePath(), to.path(), entryName, depth + 1))
                return false;
            continue;
        }
        const QString target = to.filePath(entryName);
        // A file that already exists is kept as it is, so repeating a copy only adds what is
        // absent.
        if (!QFileInfo::exists(target) && !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

QString dataPath(bool withSeparator)
{
    const QString &folder = dataFolder();
    // An empty folder stays empty even when a separator is asked for; a lone separator would mean
    // the root.
    if (!withSeparator || folder.isEmpty() || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

void setDataPath(const QString &folder)
{
    dataFolder() = folder;
}

QString dataFolderDisplayName()
{
    return dataFolderDisplay();
}

void setDataFolderDisplayName(const QString &text)
{
    dataFolderDisplay() = text;
}

QString resolveDataPath(const QString &path, const QString &baseFolder)
{
    const QString nativePath = QDir::toNativeSeparators(path);
    // An absolute path is returned without looking at the base, so it works even before a data
    // folder is set.
    if (!QDir::isRelativePath(nativePath))
        return nativePath;
    const QString base = baseFolder.isEmpty() ? dataPath() : baseFolder;
    if (base.isEmpty())
        return QString();
    return ensureEndsWith(base, QDir::separator()) + nativePath;
}

QString encounterFilePath(const QString &fileName, const QString &folder)
{
    return subfolderFilePath(folder, "Encounters", fileName);
}

QString creatureFilePath(const QString &fileName, bool monster, const QString &folder)
{
    return subfolderFilePath(folder, monster ? "Monsters" : "Characters", fileName);
}

QString portraitFilePath(const QString &fileName, const QString &folder)
{
    return subfolderFilePath(folder, "Portraits", QDir::toNativeSeparators(fileName));
}

QString fileStemOf(const QString &name)
{
    constexpr int MaxFileStemLength = 64;
    QString stem;
    // Works on whole code points, so a letter that takes two UTF-16 units is kept or left out as
    // one. "Orc Chief #2" becomes "orc-chief-2": spaces turn into dashes, while marks such as "#",
    // dots and slashes are dropped. A name made only of such marks gives an empty stem.
    const QList<uint> codePoints = name.toLower().toUcs4();
    for (uint codePoint : codePoints) {
        const char32_t c = codePoint;
        QString kept;
        if ((c >= 1 && c <= 31) || QChar::isSpace(c))
            kept = QStringLiteral("-");
        else if (QChar::isLetter(c) || QChar::isDigit(c))
            kept = QString::fromUcs4(&c, 1);
        // The length is tested before adding, so the stem stops at 64 units without splitting a
        // letter.
        if (stem.size() + kept.size() > MaxFileStemLength)
            break;
        stem += kept;
    }
    return stem;
}

// A dangling link counts as taken: writing there would go through it.
QString freeFileName(const QString &stem, const QString &extension,
                     QString (*pathOf)(const QString &fileName))
{
    // The extension comes without its dot. If pathOf gives an empty path, the name counts as free.
    return numberedFreeName(stem, QLatin1Char('.') + extension, [pathOf](const QString &fileName) {
        const QFileInfo file(pathOf(fileName));
        return file.exists() || file.isSymLink();
    });
}

bool isCreatureLibraryFileName(const QString &fileName)
{
    return !fileName.startsWith(QLatin1Char('.'))
        && !fileName.startsWith(QLatin1String("template"), Qt::CaseInsensitive);
}

QString creatureCopyFileName(const QString &fileName, bool isMonster,
                             const std::function<bool(const QString &fileName)> &taken)
{
    const QString kind = isMonster ? QStringLiteral("monster-") : QStringLiteral("character-");
    // A name the library would pass over gets a prefix that makes it visible: for a monster,
    // "template-orc.xml" becomes "monster-template-orc.xml", and "monster-template-orc_1.xml" if
    // that is taken.
    const QFileInfo name(isCreatureLibraryFileName(fileName) ? fileName : kind + fileName);
    const QString suffix = name.suffix();
    // completeBaseName cuts at the last dot, so "orc.v2.xml" is numbered as "orc.v2_1.xml".
    return numberedFreeName(name.completeBaseName(),
                            suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix, taken);
}

// Not the opposite of hasAllDataSubfolders: a folder that has some of them gets false from both.
bool hasNoDataSubfolders(const QDir &folder)
{
    for (const char *name : DataSubfolders) {
        if (folder.exists(QLatin1String(name)))
            return false;
    }
    return true;
}

bool hasAllDataSubfolders(const QDir &folder)
{
    for (const char *name : DataSubfolders) {
        if (!folder.exists(QLatin1String(name)))
            return false;
    }
    return true;
}

QStringList missingDataSubfolders(const QDir &folder)
{
    QStringList missing;
    for (const char *name : DataSubfolders) {
        if (!folder.exists(QLatin1String(name)))
            missing << QLatin1String(name);
    }
    return missing;
}

bool makeDataSubfolders(const QDir &folder)
{
    const QStringList missing = missingDataSubfolders(folder);
    // Stops at the first folder that cannot be made and keeps those made before it; with nothing
    // missing the answer is true.
    return std::all_of(missing.cbegin(), missing.cend(),
                       [&folder](const QString &name) { return folder.mkdir(name); });
}

QString dataFolderBaseOf(const QString &programFolder)
{
    QDir folder(programFolder);
    if (!leaveProgramFolders(folder))
        return QString();
    return QDir::toNativeSeparators(folder.path());
}

QString dataFolderBase()
{
    return dataFolderBaseOf(applicationFolder());
}

QString locationDisplayText(QStandardPaths::StandardLocation location, const QString &folderName)
{
    const QString place = QStandardPaths::displayName(location);
    // Without a place name the text would begin with a separator and look like a path from the
    // root.
    if (place.isEmpty())
        return QString();
    return place + QDir::separator() + folderName;
}

// The platform's name for the applications place is taken as a folder, the way the program's
// own folder is: it is a text to show, not a path that is used.
QString baseDisplayText(const QString &folderName)
{
    const QString place = QStandardPaths::displayName(QStandardPaths::ApplicationsLocation);
    if (place.isEmpty())
        return QString();
    QDir folder(place);
    if (!leaveProgramFolders(folder))
        return QString();
    const QString path = QDir::toNativeSeparators(folder.path());
    // The separator is added only with a folder name, so the base alone does not gain a trailing
    // one.
    return folderName.isEmpty() ? path : path + QDir::separator() + folderName;
}

bool copyFolder(const QString &source, const QString &destinationParent, const QString &name)
{
    return copyFolderAt(source, destinationParent, name, 0);
}
