#pragma once

#include <QDateTime>
#include <QString>

#include <ctime>

// "Version 2.0.12 (Build #7351), 2013-06-15 13:59:23", as the About box shows it.
QString versionText();
// "2.0.12", as the history log header stores it.
QString versionNumber();
// How long ago the program was built, in whole days and never less than "1 day".
QString buildAgeText(std::time_t now = std::time(nullptr));
// The time as "yyyy-MM-dd-hh-mm-ss"; history logs are stamped and archived under it.
QString timestampText(const QDateTime &time = QDateTime::currentDateTime());
// 04:00 local time on a date written as year-month-day.
std::time_t dateTextToTime(const QString &date);
