/*
 * Checks the version texts, the reading of a build date and the wording of a build's age. A
 * function ending in _data fills a table, and the test of the same name then runs once per row and
 * fetches its columns. The expected times are given in UTC while the code under test works in
 * local time, so main sets the time zone before the tests run.
 */
#include "core/version.h"

#include <QTest>

#include <ctime>

namespace {

std::time_t utc(int year, int month, int day, int hour)
{
    return std::time_t(QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void versionTexts();
    void dateTextIsFourInTheMorning_data();
    void dateTextIsFourInTheMorning();
    void buildAge_data();
    void buildAge();
    void timestamp();
};

void TestVersion::versionTexts()
{
    QCOMPARE(versionText(), QStringLiteral("Version 2.0.12 (Build #7351), 2013-06-15 13:59:23"));
    QCOMPARE(versionNumber(), QStringLiteral("2.0.12"));
}

// The test runs in a zone with daylight saving time (see main), so summer dates show whether
// 04:00 is taken as clock time.
void TestVersion::dateTextIsFourInTheMorning_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<qint64>("time");

    // Berlin is two hours ahead of UTC in summer, so 04:00 there is 02:00 UTC; in winter it is one
    // hour ahead, hence the 3 in the next rows.
    QTest::newRow("summer") << QStringLiteral("2013-06-15") << qint64(utc(2013, 6, 15, 2));
    QTest::newRow("winter") << QStringLiteral("2013-01-15") << qint64(utc(2013, 1, 15, 3));
    QTest::newRow("leap day") << QStringLiteral("2012-02-29") << qint64(utc(2012, 2, 29, 3));
}

void TestVersion::dateTextIsFourInTheMorning()
{
    QFETCH(QString, date);
    QFETCH(qint64, time);

    QCOMPARE(qint64(dateTextToTime(date)), time);
}

void TestVersion::buildAge_data()
{
    QTest::addColumn<qint64>("sinceBuild");
    QTest::addColumn<QString>("age");

    constexpr qint64 Day = 86400;
    // A moment before the build gives a negative difference and still reads as one day, the
    // smallest age shown.
    QTest::newRow("in the future") << -Day << QStringLiteral("1 day");
    QTest::newRow("same moment") << qint64(0) << QStringLiteral("1 day");
    QTest::newRow("today") << Day - 1 << QStringLiteral("1 day");
    QTest::newRow("yesterday") << Day + 3600 << QStringLiteral("1 day");
    QTest::newRow("two days") << 2 * Day << QStringLiteral("2 days");
    // 45 days and 86399 seconds stay 45 days: part days are dropped, not rounded.
    QTest::newRow("45 days") << 45 * Day + Day - 1 << QStringLiteral("45 days");
}

void TestVersion::buildAge()
{
    QFETCH(qint64, sinceBuild);
    QFETCH(QString, age);

    const std::time_t built = dateTextToTime(QStringLiteral("2013-06-15"));
    QCOMPARE(buildAgeText(built + std::time_t(sinceBuild)), age);
}

void TestVersion::timestamp()
{
    QCOMPARE(timestampText(QDateTime(QDate(2014, 3, 3), QTime(7, 5, 9))),
             QStringLiteral("2014-03-03-07-05-09"));
    QCOMPARE(timestampText(QDateTime(QDate(2013, 12, 31), QTime(23, 59, 59))),
             QStringLiteral("2013-12-31-23-59-59"));
}

int main(int argc, char **argv)
{
    // tzset makes the C library take up the new TZ, so both calls come before any local time is
    // worked out.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QTEST_SET_MAIN_SOURCE_PATH
    TestVersion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_version.moc"
