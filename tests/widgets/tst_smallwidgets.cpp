/*
 * Feeds small label, frame and line edit widgets synthetic hover, mouse and clipboard input, then
 * checks what they show and which signals they emit. Hover tests send enter and leave events
 * straight to the widget, so they need no real cursor; one frame test moves the real cursor
 * instead and skips where the platform refuses. QSignalSpy records each emission with its
 * arguments, which the tests compare. A test with a twin ending in _data runs once per row that
 * the twin adds.
 */
#include "widgets/checkboxlabel.h"
#include "widgets/clickablelabel.h"
#include "widgets/dynamicframe.h"
#include "widgets/dynamiclabel.h"
#include "widgets/oneline.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// sendEvent delivers at once, so the widget has handled the event before this returns, and the
// event can live on the stack.
void sendEnter(QWidget *widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// Qt offers a mouse press that a child ignores to its parent, so this count rises only when the
// child on top lets the press through.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void dynamicLabelHover_data();
    void dynamicLabelHover();
    void dynamicLabelTexts();
    void clickableLabelReportsDoubleClick();
    void checkboxLabelToggles();
    void checkboxLabelOfDisabledBoxConsumesPress();
    void dynamicFrameShowsTargetUnderMouse();
    void dynamicFrameShowsTargetWhenPaintedUnderCursor();
    void oneLineEditTurnsLineBreaksIntoSpaces_data();
    void oneLineEditTurnsLineBreaksIntoSpaces();
};

void TestSmallWidgets::dynamicLabelHover_data()
{
    QTest::addColumn<QString>("hoverText");
    QTest::addColumn<QString>("shownWhileHovered");

    QTest::newRow("with hover text") << "Click to roll" << "Click to roll";
    // With an empty hover text the normal text stays while hovered, instead of the label going
    // blank.
    QTest::newRow("without hover text") << "" << "Initiative";
}

void TestSmallWidgets::dynamicLabelHover()
{
    QFETCH(QString, hoverText);
    QFETCH(QString, shownWhileHovered);

    DynamicLabel label(QStringLiteral("Initiative"), hoverText, 7);
    QSignalSpy clicked(&label, &DynamicLabel::clicked);
    sendEnter(&label);
    QCOMPARE(label.text(), shownWhileHovered);
    // The press alone, with no release, must emit clicked; its argument is the 7 given to the
    // constructor.
    QTest::mousePress(&label, Qt::LeftButton);
    sendLeave(&label);
    QCOMPARE(label.text(), QStringLiteral("Initiative"));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 7);
}

void TestSmallWidgets::dynamicLabelTexts()
{
    DynamicLabel label(QStringLiteral("a"), QStringLiteral("b"), 0);
    label.setTexts(QStringLiteral("Hidden"), QStringLiteral("Show"));
    QCOMPARE(label.text(), QStringLiteral("Hidden"));
    // The swap exchanges the two roles: "Show" becomes the normal text and "Hidden" the hover
    // text, so the enter event below brings "Hidden" back.
    label.swapTexts();
    QCOMPARE(label.text(), QStringLiteral("Show"));
    sendEnter(&label);
    QCOMPARE(label.text(), QStringLiteral("Hidden"));
    sendLeave(&label);
    QCOMPARE(label.text(), QStringLiteral("Show"));
}

void TestSmallWidgets::clickableLabelReportsDoubleClick()
{
    ClickableLabel label;
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    clicked.clear();
    // A simulated double click also sends ordinary presses, so several signals may arrive; only
    // the last must carry true.
    QTest::mouseDClick(&label, Qt::LeftButton);
    QVERIFY(!clicked.isEmpty());
    QCOMPARE(clicked.last().at(0).toBool(), true);
}

void TestSmallWidgets::checkboxLabelToggles()
{
    auto *box = new QCheckBox;
    CheckboxLabel label(box, QStringLiteral("AC"));
    QSignalSpy clicked(&label, &CheckboxLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QTest::mouseClick(&label, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(clicked.size(), 2);
    // The argument is the state after the click: the first click checks the box, the second clears
    // it.
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(clicked.at(1).at(0).toBool(), false);

    label.setToolTip(QStringLiteral("Armour class"));
    QCOMPARE(box->toolTip(), QStringLiteral("Armour class"));
    QCOMPARE(label.toolTip(), QStringLiteral("Armour class"));
    delete box;
}

void TestSmallWidgets::checkboxLabelOfDisabledBoxConsumesPress()
{
    PressCounter parent;
    auto *label = new CheckboxLabel(QStringLiteral("Fortitude"), &parent);
    // Declared after the parent, the box is destroyed first; the label goes later, with its
    // parent.
    std::unique_ptr<QCheckBox> box(label->checkBox());
    box->setEnabled(false);
    QSignalSpy clicked(label, &CheckboxLabel::clicked);

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(clicked.size(), 0);
    // No press reaches the parent: the label consumes it even though the disabled box does not
    // change.
    QCOMPARE(parent.presses, 0);
}

void TestSmallWidgets::dynamicFrameShowsTargetUnderMouse()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *target = new QLabel(QStringLiteral("Remove"));
    auto *frame = new DynamicFrame(target, 3);
    (new QVBoxLayout(frame))->addWidget(target);
    layout->addWidget(frame);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Hidden only after the window is exposed, so that isVisible() below depends on the frame
    // alone.
    target->hide();
    QSignalSpy clicked(frame, &DynamicFrame::clicked);

    sendEnter(frame);
    QVERIFY(target->isVisible());
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(2, 2));
    sendLeave(frame);
    QVERIFY(!target->isVisible());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
}

void TestSmallWidgets::dynamicFrameShowsTargetWhenPaintedUnderCursor()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *target = new QLabel(QStringLiteral("Remove"));
    auto *frame = new DynamicFrame(target, 0);
    // The target sits below the frame rather than inside it, so the empty frame needs a size of
    // its own to be painted and pointed at.
    frame->setMinimumSize(100, 60);
    layout->addWidget(frame);
    layout->addWidget(target);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    target->hide();

    // With the cursor 50 pixels below the window, a repaint must leave the target hidden;
    // processing events gives a delayed show its chance to appear.
    QCursor::setPos(window.mapToGlobal(QPoint(0, window.height() + 50)));
    frame->repaint();
    QCoreApplication::processEvents();
    QVERIFY(!target->isVisible());

    QCursor::setPos(frame->mapToGlobal(frame->rect().center()));
    // Some platforms ignore setPos, so the position is read back before the test relies on it.
    if (QCursor::pos() != frame->mapToGlobal(frame->rect().center()))
        QSKIP("The platform cannot place the cursor");
    frame->repaint();
    // Polls, because the target may appear some time after the paint event. No enter event is sent
    // by hand here.
    QTRY_VERIFY(target->isVisible());
}

void TestSmallWidgets::oneLineEditTurnsLineBreaksIntoSpaces_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("line feed") << "in\nawe" << "Glowing in awe!";
    QTest::newRow("carriage return and line feed") << "in\r\nawe" << "Glowing in awe!";
    QTest::newRow("carriage return") << "in\rawe" << "Glowing in awe!";
    QTest::newRow("paragraph separator") << QStringLiteral("in\u2029awe") << "Glowing in awe!";
    // Each break gives its own space, with no merging or trimming: two between the words, and one
    // before the "!" typed afterwards.
    QTest::newRow("two lines ending in a break") << "in\n\nawe\n" << "Glowing in  awe !";
    QTest::newRow("one line") << "in awe" << "Glowing in awe!";
}

// Pasted into the middle of a text, as from a stat block; typing goes on where the paste ended.
void TestSmallWidgets::oneLineEditTurnsLineBreaksIntoSpaces()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QLineEdit edit(QStringLiteral("Glowing "));
    keepOneLine(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Moves to the end without selecting; pasting would replace selected text.
    edit.end(false);
    QApplication::clipboard()->setText(pasted);
    edit.paste();
    QTest::keyClicks(&edit, QStringLiteral("!"));
    QCOMPARE(edit.text(), shown);

    // Text set from code must be converted too, not just pasted text.
    edit.setText(QStringLiteral("set\nby the program"));
    QCOMPARE(edit.text(), QStringLiteral("set by the program"));
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
