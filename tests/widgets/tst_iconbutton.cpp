/*
 * Tests a tool button that swaps its icon and tool tip with its checked state, a variant that
 * spins its icon, and the function that turns a pixmap. Icons are compared as rendered pixels,
 * style sheets as whole strings, and the spinning through signal spies while the event loop runs.
 * Before each test init() makes timeline and painter warnings count as failures, which the restart
 * test relies on to show that a second start is quiet.
 */
#include "widgets/rotatingiconbutton.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

namespace {

const QString Image = QStringLiteral(":/images/pencil-field20.png");
const QString CheckedImage = QStringLiteral(":/images/combo-pointer20.png");
// Compared word for word with the start of the button's own style sheet, so a change of spacing
// there has to be made here too.
const QString BaseSheet = QStringLiteral("QToolButton { border:none; padding:0px; }");

// QIcon has no comparison of its own, so icons are compared by their pixels. Both sides are asked
// for at 20 by 20, which also serves for the 24 pixel dice.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(20, 20)).toImage();
}

bool showsImage(const QToolButton &button, const QString &path)
{
    return iconImage(button.icon()) == iconImage(QIcon(path));
}

// A picture without any symmetry, so that every wrong turn or shift shows.
QPixmap asymmetricPixmap()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before part of it is painted.
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Paints the six left columns and the three top rows, an L shape. Red grows with x and
            // green with y, to at most 15 * 15 = 225, so each painted pixel has a colour of its
            // own: (5, 10) gets red 75 and green 150.
            if (x < 6 || y < 3)
                image.setPixel(x, y, qRgba(x * 15, y * 15, 128, 255));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

class TestIconButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void iconAndToolTipFollowCheckedState();
    void emptyToolTipKeepsFormerOne();
    void styleSheet_data();
    void styleSheet();
    void rotationRunsAndRestoresIcon();
    void stopAndRestart();
    void rotatedPixmapTurnsWithoutShift_data();
    void rotatedPixmapTurnsWithoutShift();
};

// Set before each test function, because Qt Test drops the pattern when a test function ends.
void TestIconButton::init()
{
    // A warning would open the program's log window.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QTimeLine|QPainter")));
}

void TestIconButton::iconAndToolTipFollowCheckedState()
{
    IconButton button(Image, 20, 20, QStringLiteral("Text input"));
    QVERIFY(showsImage(button, Image));
    QCOMPARE(button.toolTip(), QStringLiteral("Text input"));
    QCOMPARE(button.iconSize(), QSize(20, 20));

    // Checked without a checked image: no icon, the same tool tip.
    button.setCheckable(true);
    button.setChecked(true);
    QVERIFY(button.icon().isNull());
    QCOMPARE(button.toolTip(), QStringLiteral("Text input"));

    // The button is checked at this moment, so the new image and tip must show at once, without
    // another toggle.
    button.setCheckedImage(CheckedImage, QStringLiteral("List input"));
    QVERIFY(showsImage(button, CheckedImage));
    QCOMPARE(button.toolTip(), QStringLiteral("List input"));

    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!button.isChecked());
    QVERIFY(showsImage(button, Image));
    QCOMPARE(button.toolTip(), QStringLiteral("Text input"));

    // The first tip is for the unchecked state and the second for the checked one; only the first
    // shows until the click below checks the button.
    button.setToolTips(QStringLiteral("Plain"), QStringLiteral("Pressed"));
    QCOMPARE(button.toolTip(), QStringLiteral("Plain"));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.toolTip(), QStringLiteral("Pressed"));
}

// An empty tip given with an image means "keep the tip", not "clear it". This holds for the plain
// image and also for the checked one, where no checked tip was ever set.
void TestIconButton::emptyToolTipKeepsFormerOne()
{
    IconButton button(Image, 20, 20, QStringLiteral("Switch"));
    button.setImage(CheckedImage, QString());
    QVERIFY(showsImage(button, CheckedImage));
    QCOMPARE(button.toolTip(), QStringLiteral("Switch"));

    button.setCheckable(true);
    button.setChecked(true);
    button.setCheckedImage(Image, QString());
    QCOMPARE(button.toolTip(), QStringLiteral("Switch"));
}

void TestIconButton::styleSheet_data()
{
    // The four images stand for hover, pressed, checked hover and checked pressed, in that order.
    // An empty name adds no rule, and the rules follow the base sheet in the same order.
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no state images") << QStringList{"", "", "", ""} << BaseSheet;
    // Checked states are pseudo-states (":checked"), never sub-controls ("::checked").
    QTest::newRow("all state images")
        << QStringList{"h.png", "p.png", "ch.png", "cp.png"}
        << BaseSheet + " QToolButton:hover { image: url(h.png); }"
                       " QToolButton:pressed { image: url(p.png); }"
                       " QToolButton:checked:hover { image: url(ch.png); }"
                       " QToolButton:checked:pressed { image: url(cp.png); }";
    QTest::newRow("checked hover only")
        << QStringList{"", "", "ch.png", ""}
        << BaseSheet + " QToolButton:checked:hover { image: url(ch.png); }";
}

void TestIconButton::styleSheet()
{
    QFETCH(QStringList, images);
    QFETCH(QString, expected);

    IconButton button(Image, 20, 20, QString());
    button.setHoverImage(images.at(0));
    button.setPressedImage(images.at(1));
    button.setCheckedHoverImage(images.at(2));
    button.setCheckedPressedImage(images.at(3));
    QCOMPARE(button.styleSheet(), expected);
}

void TestIconButton::rotationRunsAndRestoresIcon()
{
    RotatingIconButton button(QStringLiteral(":/images/dice24.png"), 24, 24, QStringLiteral("Roll"));
    QSignalSpy turning(&button, &RotatingIconButton::rotationChanged);
    QSignalSpy complete(&button, &RotatingIconButton::rotationComplete);
    QList<QImage> frames;
    // Takes a picture of the icon at every step, since the button shows the still image again once
    // the turn is complete.
    connect(&button, &RotatingIconButton::rotationChanged, this,
            [&] { frames.append(iconImage(button.icon())); });

    button.startRotation();
    QVERIFY(complete.wait(3000));
    QCOMPARE(complete.size(), 1);
    QVERIFY(turning.size() >= 3);
    const QImage still = iconImage(QIcon(QStringLiteral(":/images/dice24.png")));
    // One differing frame is enough: a step at the very start or end of the turn can look just
    // like the still image.
    QVERIFY(std::any_of(frames.cbegin(), frames.cend(), [&](const QImage &f) { return f != still; }));
    QVERIFY(showsImage(button, QStringLiteral(":/images/dice24.png")));
    QCOMPARE(button.toolTip(), QStringLiteral("Roll"));
}

void TestIconButton::stopAndRestart()
{
    RotatingIconButton button(QStringLiteral(":/images/dice24.png"), 24, 24, QString());
    QSignalSpy turning(&button, &RotatingIconButton::rotationChanged);
    QSignalSpy complete(&button, &RotatingIconButton::rotationComplete);

    button.startRotation();
    // Waits for a first step, so that the stop comes in the middle of a turn and the icon has
    // something to restore.
    QVERIFY(turning.wait(1000));
    button.stopRotation();
    QVERIFY(showsImage(button, QStringLiteral(":/images/dice24.png")));
    // Gives a completion signal time to arrive late; a stopped turn must not report one.
    QTest::qWait(1200);
    QCOMPARE(complete.size(), 0);

    // A second roll while the first still turns starts the turn again, quietly.
    button.startRotation();
    QVERIFY(turning.wait(1000));
    // Starting a QTimeLine that is already running gives a warning, which init() turns into a
    // failure. The interrupted turn also reports no completion, so the count ends at 1.
    button.startRotation();
    QVERIFY(complete.wait(3000));
    QCOMPARE(complete.size(), 1);
}

void TestIconButton::rotatedPixmapTurnsWithoutShift_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("expectedTurn");

    QTest::newRow("quarter clockwise") << 90 << true << 90;
    // A quarter turn to the left equals three quarters to the right: 360 - 90 = 270.
    QTest::newRow("quarter counter-clockwise") << 90 << false << 270;
    QTest::newRow("half") << 180 << true << 180;
    QTest::newRow("full") << 360 << true << 0;
}

void TestIconButton::rotatedPixmapTurnsWithoutShift()
{
    QFETCH(int, degrees);
    QFETCH(bool, clockwise);
    QFETCH(int, expectedTurn);

    const QPixmap pixmap = asymmetricPixmap();
    // Images in different formats don't compare as equal, so both sides are brought to the same
    // one first.
    const QImage turned = rotatedPixmap(pixmap, degrees, clockwise).toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    // QTransform turns clockwise for positive angles, as y runs downwards. Quarter turns only move
    // pixels without blending them, so an exact comparison is possible: at 90 degrees (x, y) goes
    // to (15 - y, x), which takes (5, 10) to (5, 5).
    const QImage expected = pixmap.toImage().transformed(QTransform().rotate(expectedTurn))
                                .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(turned.size(), QSize(16, 16));
    QCOMPARE(turned, expected);
}

QTEST_MAIN(TestIconButton)
#include "tst_iconbutton.moc"
