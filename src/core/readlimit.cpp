#include "core/readlimit.h"

#include "core/globals.h"
#include "core/textutil.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>

bool exceedsReadLimit(const QFileInfo &file)
{
    return file.size() > MaxReadFileSize;
}

QString tooLargeFileText(const QString &path)
{
    // The number stays with its unit where the message is wrapped.
    const QString limit =
        QLocale()
            .formattedDataSize(MaxReadFileSize, 0, QLocale::DataSizeTraditionalFormat)
            .replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return Global::tr("The file <b>%1</b> is larger than %2, the largest file that Skelmarch "
                      "reads, so it was not read.")
        .arg(htmlPath(path), limit);
}

bool isWithinReadLimit(const QString &path, qint64 size)
{
    if (size <= MaxReadFileSize)
        return true;
    qWarning().noquote() << tooLargeFileText(path);
    return false;
}
