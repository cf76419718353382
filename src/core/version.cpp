/*
 * Formats the build constants and timestamps as text, and works out the build's age from the date
 * part of one constant.
 */
#include "core/version.h"

#include "core/globals.h"
#include "core/textutil.h"

#include <QStringList>

namespace {

const char VersionNumber[] = "2.0.12";
const char BuildNumber[] = "7351";
// buildAgeText() needs the date first, hyphenated and followed by a space.
const char BuildDateTime[] = "2013-06-15 13:59:23";

constexpr std::time_t SecondsPerDay = 86400;

} // namespace

QString versionText()
{
    return QStringLiteral("Version %1 (Build #%2), %3")
        .arg(QLatin1String(VersionNumber), QLatin1String(BuildNumber), QLatin1String(BuildDateTime));
}

QString versionNumber()
{
    return QLatin1String(VersionNumber);
}

QString buildAgeText(std::time_t now)
{
    const QString buildDate = textBeforeFirst(QLatin1String(BuildDateTime), QStringLiteral(" "));
    const std::time_t built = dateTextToTime(buildDate);
    // Counts from 04:00 on the build date, so 71 hours give 2. A clock set before the build gives
    // 0, shown as "1 day".
    const std::time_t days = built < now ? (now - built) / SecondsPerDay : 0;
    if (days > 1)
        return Global::tr("%1 days").arg(qint64(days));
    return Global::tr("1 day");
}

QString timestampText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

// mktime decides whether daylight saving time is in force, so that the result is 04:00 on the
// clock in summer too.
std::time_t dateTextToTime(const QString &date)
{
    const QStringList parts = date.split(u'-');
    std::tm broken{};
    broken.tm_hour = 4;
    // A missing or non-numeric part reads as 0, and mktime carries it over: day 0 becomes the last
    // day of the month before.
    broken.tm_mday = parts.value(2).toInt();
    broken.tm_mon = parts.value(1).toInt() - 1;
    broken.tm_year = parts.value(0).toInt() - 1900;
    broken.tm_isdst = -1;
    return std::mktime(&broken);
}
