/*
 * Guards saving by looking at the target path before QSaveFile opens it. LinkFreeSaveFile::open()
 * asks linkOnPath() for a link first, then tests for something other than a file, and only when
 * neither is found lets the base class open.
 */
#include "core/linksafety.h"

#include "core/diagnostics.h"
#include "core/globals.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

bool isLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isShortcut();
}

// Where no link is, what stands at the path is looked at itself.
bool isNonFile(const QString &path)
{
    const QFileInfo info(path);
    // A path where nothing exists yet passes, so new files can be made.
    return info.exists() && !info.isFile();
}

QString nonFileRefusalText(const QString &path)
{
    return Global::tr("%1 is not a file but a folder, a named pipe, a device or a socket, so "
                      "Skelmarch did not write into it.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

QString linkOnPath(const QString &path, const QString &folder)
{
    const QString cleanPath = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString cleanFolder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // The slash keeps "/data2/x" from counting as inside "/data".
    const QString below = cleanFolder + QLatin1Char('/');
    // With an empty folder, "below" would be just "/" and match every absolute path, so that case
    // is ruled out first.
    if (!cleanFolder.isEmpty() && cleanPath.startsWith(below)) {
        QString step = cleanFolder;
        // For "/data" and "/data/a/b.ini" this looks at "/data/a", then "/data/a/b.ini", and
        // returns the first link.
        for (const QString &part : cleanPath.mid(below.size()).split(QLatin1Char('/'))) {
            step += QLatin1Char('/') + part;
            if (isLink(step))
                return QDir::toNativeSeparators(step);
        }
        return QString();
    }
    return isLink(cleanPath) ? QDir::toNativeSeparators(cleanPath) : QString();
}

QString linkRefusalText(const QString &path, const QString &link)
{
    return Global::tr("%1 is a link to another place, and Skelmarch does not write through "
                      "links, so %2 was not written. Put a folder or file of its own in the "
                      "link's place.")
        .arg(link, QDir::toNativeSeparators(path));
}

LinkFreeSaveFile::LinkFreeSaveFile(const QString &name, const QString &folder, Refusal refusal)
    : QSaveFile(name)
    , m_folder(folder)
    , m_refusal(refusal)
{
}

bool LinkFreeSaveFile::open(OpenMode mode)
{
    // The link test goes first because QFileInfo's exists() and isFile() follow links and would
    // describe the target instead.
    const QString link = linkOnPath(fileName(), m_folder);
    QString text;
    if (!link.isEmpty())
        text = linkRefusalText(fileName(), link);
    else if (isNonFile(fileName()))
        text = nonFileRefusalText(fileName());
    else
        return QSaveFile::open(mode);
    if (m_refusal == Refusal::Warn)
        qWarning().noquote() << text;
    else
        writeLogLine(text);
    // Set for both kinds of refusal, so the caller can show the reason after open() returns false.
    setErrorString(text);
    return false;
}
