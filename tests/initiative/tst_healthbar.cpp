/*
 * Checks how a health bar is drawn by painting it into an off-screen image and sampling pixels.
 * For each table row paint() makes a fresh image, and look() turns one pixel of it into a colour
 * word to compare. Text has no fixed pixel to sample, so that test searches an area with
 * hasDarkPixel() instead. Sample points and search area follow from Cell and the margins used in
 * paint(), so they have to change together.
 */
#include "initiative/progressbarpainter.h"
#include "widgets/preparedtexts.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The drawing covers the cell (10, 0, 100, 24) of a wider image; the frame inside the margins is
// (15, 4) to (104, 19).
const QRect Cell(10, 0, 100, 24);

QImage paint(int percent, bool faded, const QString &text, const QString &background)
{
    QImage image(130, 24, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the transparent fill lets look() report untouched ones as
    // clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ProgressBarPainter::paintBar(&painter, percent, Cell, 5, 4, faded,
                                 PreparedTexts::oneLine(text, Qt::PlainText, painter.font()),
                                 background);
    return image;
}

// A pixel's colour as a word, so that the cases read as what the eye sees.
QString look(const QImage &image, const QPoint &point)
{
    const QColor c = image.pixelColor(point);
    if (c.alpha() < 128)
        return QStringLiteral("clear");
    // White has to be tested before the neutral shades, since its channels are nearly equal too
    // and it would come out as pale.
    if (c.red() > 245 && c.green() > 245 && c.blue() > 245)
        return QStringLiteral("white");
    if (qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12) {
        if (c.red() < 110)
            return QStringLiteral("dark");
        return c.red() > 215 ? QStringLiteral("pale") : QStringLiteral("grey");
    }
    if (c.red() > c.green() + 50 && c.red() > c.blue() + 50)
        return QStringLiteral("red");
    if (c.blue() > c.red() + 40)
        return QStringLiteral("blue");
    return QStringLiteral("other");
}

bool hasDarkPixel(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Untouched pixels are transparent black with a grey value of 0, so without the alpha
            // test they would count as dark.
            if (qGray(image.pixel(x, y)) < 90 && qAlpha(image.pixel(x, y)) > 200)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHealthBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first, then bar() once per row; column names and types must match the
    // QFETCH lines there.
    void bar_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("faded");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");

        // The frame is 90 pixels wide from x = 15, so a bar at 80 ends near x = 87, between left
        // and right, and one at -30 covers roughly x = 78 to 104.
        const QPoint left(30, 12), right(95, 12), outline(15, 12), margin(11, 1), outside(115, 12);
        QTest::newRow("above half is grey") << 80 << false << "" << left << "grey";
        QTest::newRow("ends at its share") << 80 << false << "" << right << "white";
        QTest::newRow("half is red") << 50 << false << "" << left << "red";
        QTest::newRow("just above half is grey") << 51 << false << "" << left << "grey";
        QTest::newRow("empty bar") << 0 << false << "" << left << "white";
        QTest::newRow("outline") << 0 << false << "" << outline << "dark";
        QTest::newRow("below zero fills from the right") << -30 << false << "" << right << "red";
        QTest::newRow("below zero leaves the left") << -30 << false << "" << left << "white";
        QTest::newRow("faded is paler") << 80 << true << "" << left << "pale";
        QTest::newRow("faded outline") << 80 << true << "" << outline << "grey";
        QTest::newRow("background in the margin") << 80 << false << "#99ccff" << margin << "blue";
        QTest::newRow("no background") << 80 << false << "" << margin << "clear";
        // x = 108 is past the frame's edge at 104 but within the cell, which ends at 109.
        QTest::newRow("past full stays in its cell") << 130 << false << "" << QPoint(108, 12) << "grey";
        QTest::newRow("nothing outside the cell") << 130 << false << "#99ccff" << outside << "clear";
    }

    void bar()
    {
        QFETCH(int, percent);
        QFETCH(bool, faded);
        QFETCH(QString, background);
        QFETCH(QPoint, point);
        QFETCH(QString, expected);

        QCOMPARE(look(paint(percent, faded, QString(), background), point), expected);
    }

    void textOverTheBar()
    {
        // Lies wholly inside the frame, so the dark outline cannot pass for text.
        const QRect middle(40, 6, 40, 12);
        QVERIFY(!hasDarkPixel(paint(80, false, QString(), QString()), middle));
        QVERIFY(hasDarkPixel(paint(80, false, QStringLiteral("15/20"), QString()), middle));
        // Faded text stays grey.
        QVERIFY(!hasDarkPixel(paint(80, true, QStringLiteral("15/20"), QString()), middle));
    }
};

QTEST_MAIN(TestHealthBar)
#include "tst_healthbar.moc"
