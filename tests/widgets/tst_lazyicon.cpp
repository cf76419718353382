/*
 * Checks that an icon from lazyIcon() behaves like a QIcon made from the same path, yet reads its
 * picture only when it is needed. One test compares the two through sizes, pixmaps and painting
 * over a table of sizes, densities and modes. The other swaps the file between making the icon and
 * drawing it.
 */
#include "widgets/lazyicon.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Paints the icon as a widget would, which is a different route from asking it for a pixmap.
QImage drawn(const QIcon &icon, const QSize &size, qreal ratio, QIcon::Mode mode)
{
    // The image is measured in device pixels: 24 x 24 at a ratio of 1.25 gives 30 x 30. With the
    // ratio set on the image, the painter still works in logical units.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; unfilled, two equal drawings could compare as
    // different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestLazyIcon : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsFileIcon_data();
    void drawsAsFileIcon();
    void readsThePictureWhenFirstAsked();
};

void TestLazyIcon::drawsAsFileIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");

    const QString toolBar = QStringLiteral(":/images/play32.png");
    QTest::newRow("tool bar size") << toolBar << QSize(32, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("disabled") << toolBar << QSize(32, 32) << 1.0 << QIcon::Disabled;
    QTest::newRow("selected, smaller") << toolBar << QSize(16, 16) << 1.0 << QIcon::Selected;
    // Asks for more than a 32-pixel picture offers, and for a shape that isn't square.
    QTest::newRow("larger than the picture") << toolBar << QSize(48, 40) << 1.0 << QIcon::Active;
    QTest::newRow("double density") << toolBar << QSize(24, 24) << 2.0 << QIcon::Normal;
    QTest::newRow("fractional density") << toolBar << QSize(24, 24) << 1.25 << QIcon::Disabled;
    QTest::newRow("large picture, small row")
        << QStringLiteral(":/images/arrow-right128.png") << QSize(20, 20) << 1.0 << QIcon::Normal;
    QTest::newRow("not square") << QStringLiteral(":/images/multi-open24.png") << QSize(16, 16)
                                << 1.0 << QIcon::Normal;
}

// Whatever asks for the icon (a tool button's size, a menu, a high-density screen) gets what the
// icon read at once would give.
void TestLazyIcon::drawsAsFileIcon()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);

    const QIcon lazy = lazyIcon(path);
    const QIcon eager(path);
    QCOMPARE(lazy.isNull(), eager.isNull());
    QCOMPARE(lazy.actualSize(size, mode), eager.actualSize(size, mode));
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    const QPixmap lazyPixmap = lazy.pixmap(size, ratio, mode);
    const QPixmap eagerPixmap = eager.pixmap(size, ratio, mode);
    // Checked apart from the pixels, since comparing the images alone need not reveal a wrong
    // ratio.
    QCOMPARE(lazyPixmap.devicePixelRatio(), eagerPixmap.devicePixelRatio());
    QCOMPARE(lazyPixmap.toImage(), eagerPixmap.toImage());
    QCOMPARE(drawn(lazy, size, ratio, mode), drawn(eager, size, ratio, mode));
}

void TestLazyIcon::readsThePictureWhenFirstAsked()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("icon.png"));
    // A copy on disk is needed because a picture in the resources can't be replaced while the test
    // runs.
    QVERIFY(QFile::copy(QStringLiteral(":/images/play32.png"), path));

    const QIcon icon = lazyIcon(path);
    QVERIFY(!icon.isNull());
    // Changed after the icon was made and its presence asked, before it was drawn.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(QStringLiteral(":/images/stop32.png"), path));

    const QSize size(32, 32);
    // Had the picture been read when the icon was made, or by isNull(), the play picture would
    // appear here.
    QCOMPARE(icon.pixmap(size).toImage(),
             QIcon(QStringLiteral(":/images/stop32.png")).pixmap(size).toImage());
    QVERIFY(lazyIcon(folder.filePath(QStringLiteral("missing.png"))).isNull());
}

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
