#include "datafiles/portraits.h"

#include "core/linksafety.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "datafiles/readahead.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace {

const QString Slash = QStringLiteral("/");
// Deeper than any portrait collection goes; with links left out, it only bounds the search.
constexpr int MaxSearchDepth = 16;

QString &portraitFolderMemory()
{
    static QString folder;
    return folder;
}

QString &importFolderMemory()
{
    static QString folder;
    return folder;
}

// Portrait names come from creature files written anywhere, Windows included.
QString withSlashes(const QString &path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A portrait name from a creature file must not lead out of "Portraits".
bool staysInPortraits(const QString &name)
{
    return !QDir::isAbsolutePath(name) && !name.split(Slash).contains(QStringLiteral(".."));
}

QString portraitsFolder(const QString &dataFolder)
{
    return portraitFilePath(QString(), dataFolder);
}

// "elf.png", then "elf_1.png", "elf_2.png", ...
QString numberedName(const QString &name, int number)
{
    if (number == 0)
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString stem = QStringLiteral("%1_%2").arg(info.completeBaseName()).arg(number);
    return suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
}

bool haveSameContents(const QString &path, const QString &otherPath)
{
    PlainFile file(path);
    PlainFile other(otherPath);
    return file.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly)
        && file.size() == other.size() && file.size() <= MaxReadFileSize
        && file.readAll() == other.readAll();
}

// As QPixmap::load() would, but read as every outside file is: a picture that several creatures
// show is read and decoded once, known to the cache by its path, time and size.
bool loadImage(QPixmap &pixmap, const QString &path)
{
    const QFileInfo info(path);
    const QString key = QStringLiteral("portrait:%1:%2:%3")
                            .arg(path)
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    if (QPixmapCache::find(key, &pixmap))
        return true;
    QByteArray bytes;
    if (!readPlainFile(path, bytes)
        || !pixmap.loadFromData(bytes, info.suffix().toLatin1().constData()))
        return false;
    QPixmapCache::insert(key, pixmap);
    return true;
}

QString copyIntoPortraits(const QString &source, const QString &name, const QString &dataFolder)
{
    const QString target = portraitFilePath(name, dataFolder);
    const QString base = dataFolder.isEmpty() ? dataPath() : dataFolder;
    if (!isPortraitImage(source) || !linkOnPath(target, base).isEmpty()
        || !QFile::copy(source, target))
        return QString();
    return name;
}

// Depth first in one name order for folders and files, so a folder that sorts before the file
// is searched first. Linked folders are not entered: two links to "." would keep the search
// going for ever.
QString findPortraitFileAt(const QString &folder, const QString &fileName, const QString &root,
                           int depth)
{
    const QString start = ensureEndsWith(folder, QDir::separator());
    const QFileInfoList entries = QDir(start).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString entryName = entry.fileName();
        if (entryName.startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            if (entry.isSymLink() || depth >= MaxSearchDepth)
                continue;
            const QString found = findPortraitFileAt(start + entryName, fileName, root, depth + 1);
            if (!found.isEmpty())
                return found;
        } else if (entryName == fileName) {
            return textAfterFirst(QDir::fromNativeSeparators(start + fileName),
                                  QDir::fromNativeSeparators(root));
        }
    }
    return QString();
}

} // namespace

// Only images of the kinds a portrait may be are copied into the data folder.
bool isPortraitImage(const QString &path)
{
    static const QStringList suffixes = {
        QStringLiteral("gif"), QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("tiff"),
        QStringLiteral("png"), QStringLiteral("bmp"),  QStringLiteral("mng"), QStringLiteral("svg"),
        QStringLiteral("xpm")};
    const QFileInfo info(path);
    if (!info.isFile() || exceedsReadLimit(info) || info.fileName().startsWith(QLatin1Char('.'))
        || !suffixes.contains(info.suffix().toLower()))
        return false;
    PlainFile file(path);
    return file.open(QIODevice::ReadOnly)
        && QImageReader(&file, info.suffix().toLatin1()).canRead();
}

QPixmap loadPortrait(const QString &portraitFile, const QString &dataFolder)
{
    const QString name = withSlashes(portraitFile);
    QPixmap portrait;
    if (name.isEmpty() || ReadAheadScope::mustDefer())
        return portrait;
    const bool inPortraits = staysInPortraits(name);
    if (inPortraits && loadImage(portrait, portraitFilePath(name, dataFolder)))
        return portrait;
    // The file the name gave, found again, would be refused again.
    const QString found = findPortraitFile(QString(), textAfterLast(name, Slash), dataFolder);
    if (!found.isEmpty() && !(inPortraits && found == name))
        loadImage(portrait, portraitFilePath(found, dataFolder));
    return portrait;
}

QString findPortraitFile(const QString &folder, const QString &fileName, const QString &dataFolder)
{
    const QString root = portraitsFolder(dataFolder);
    if (root.isEmpty() || fileName.isEmpty())
        return QString();
    return findPortraitFileAt(folder.isEmpty() ? root : folder, fileName, root, 0);
}

QString importPortraitFile(const QString &path, const QString &dataFolder)
{
    const QString folder = portraitsFolder(dataFolder);
    if (folder.isEmpty() || path.isEmpty() || ReadAheadScope::mustDefer())
        return QString();
    // Cleaned, so that ".." cannot make a path outside look like one inside.
    const QString source = QDir::cleanPath(withSlashes(path));
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + Slash;
    if (source.startsWith(root))
        return source.mid(root.size());

    // A picture of that name under "Portraits" is taken when it is the same picture; beside a
    // different one the image is copied in under a numbered name.
    const QString name = textAfterLast(source, Slash);
    for (int number = 0;; ++number) {
        const QString candidate = numberedName(name, number);
        const QString found = findPortraitFile(QString(), candidate, dataFolder);
        if (found.isEmpty())
            return copyIntoPortraits(source, candidate, dataFolder);
        if (!QFileInfo::exists(source) || haveSameContents(source, portraitFilePath(found, dataFolder)))
            return found;
    }
}

QString lastPortraitFolder()
{
    return portraitFolderMemory();
}

void setLastPortraitFolder(const QString &folder)
{
    portraitFolderMemory() = folder;
}

QString lastImportFolder()
{
    return importFolderMemory();
}

void setLastImportFolder(const QString &folder)
{
    importFolderMemory() = folder;
}

void clearLastPortraitFolder()
{
    portraitFolderMemory() = QString();
}
