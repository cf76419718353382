#include "widgets/expandingtableview.h"
#include "widgets/resizablescrollarea.h"
#include "widgets/scalingtabwidget.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <QTest>

namespace {

class HintWidget : public QWidget
{
public:
    explicit HintWidget(QSize hint) : m_hint(hint) {}
    void setHint(QSize hint)
    {
        m_hint = hint;
        updateGeometry();
    }
    void setMinimumHint(QSize hint) { m_minimumHint = hint; }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimumHint; }

private:
    QSize m_hint;
    QSize m_minimumHint;
};

// The area's own border and scroll bar policy are fixed so that viewport sizes are exact.
ResizableScrollArea *makeArea(bool fitHeight, bool hintFollowsWidget, HintWidget *content)
{
    auto *area = new ResizableScrollArea(fitHeight, hintFollowsWidget);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

int heightHint(ScalingTabWidget &tabs)
{
    return tabs.sizeHint().height();
}

} // namespace

class TestSizeHints : public QObject
{
    Q_OBJECT

private slots:
    void fitHeightFollowsViewport_data();
    void fitHeightFollowsViewport();
    void widgetTallerThanViewportLeavesRoomForBar();
    void hintFollowsWidget();
    void hintAsScrollArea_data();
    void hintAsScrollArea();
    void contentsMeasuredAgainWhenReplaced();
    void tabHintOnlyGrows();
    void tabHintMovesInSteps();
    void tableViewTakesAllHeight();
};

void TestSizeHints::fitHeightFollowsViewport_data()
{
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("least");
    QTest::addColumn<bool>("fixedLeast");
    QTest::addColumn<int>("expected");

    QTest::newRow("room to spare") << 500 << 0 << false << 300;
    QTest::newRow("viewport smaller than hint") << 200 << 0 << false << 200;
    // A widget in its layout needs 250: the layout would squeeze it, or push out one that cannot
    // be squeezed. The widget keeps 250, and the vertical bar takes its room.
    QTest::newRow("viewport lower than the layout needs") << 200 << 250 << false << 250;
    QTest::newRow("viewport lower than a fixed height") << 200 << 250 << true << 250;
}

void TestSizeHints::fitHeightFollowsViewport()
{
    QFETCH(int, viewportHeight);
    QFETCH(int, least);
    QFETCH(bool, fixedLeast);
    QFETCH(int, expected);

    auto *content = new HintWidget(QSize(50, 300));
    if (least > 0) {
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *inner = new HintWidget(QSize(50, least));
        if (fixedLeast)
            inner->setMinimumHeight(least);
        else
            inner->setMinimumHint(QSize(50, least));
        layout->addWidget(inner);
    }
    std::unique_ptr<ResizableScrollArea> area(makeArea(true, false, content));
    area->resize(400, viewportHeight);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QCOMPARE(content->height(), expected);
    const bool scrolls = expected > viewportHeight;
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QCOMPARE(content->width(), 400 - (scrolls ? area->verticalScrollBar()->sizeHint().width() : 0));

    // Back in the other mode the widget keeps the height it has.
    area->setFitHeight(false);
    area->resize(300, viewportHeight + 10);
    QCOMPARE(content->height(), expected);
}

void TestSizeHints::widgetTallerThanViewportLeavesRoomForBar()
{
    auto *content = new HintWidget(QSize(50, 300));
    std::unique_ptr<ResizableScrollArea> area(makeArea(false, false, content));
    content->resize(50, 600);
    area->resize(400, 200);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QCOMPARE(content->height(), 600);
    QCOMPARE(content->width(), 400 - area->verticalScrollBar()->sizeHint().width());
}

// The area asks for the widget's whole hint plus its own border, whatever its present size and
// whether or not it shows a scroll bar now.
void TestSizeHints::hintFollowsWidget()
{
    auto *content = new HintWidget(QSize(700, 500));
    std::unique_ptr<ResizableScrollArea> area(makeArea(false, true, content));
    area->setFrameShape(QFrame::Box);
    area->setLineWidth(3);
    area->resize(200, 150);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QVERIFY(area->verticalScrollBar()->isVisible());

    const QSize border = QSize(2, 2) * area->frameWidth();
    QVERIFY(!border.isEmpty());
    QCOMPARE(area->sizeHint(), QSize(700, 500) + border);
    area->resize(900, 800);
    QCOMPARE(area->sizeHint(), QSize(700, 500) + border);

    std::unique_ptr<ResizableScrollArea> plain(makeArea(false, false, new HintWidget(QSize(700, 500))));
    QVERIFY(plain->sizeHint().width() < 700);
}

void TestSizeHints::hintAsScrollArea_data()
{
    QTest::addColumn<bool>("withWidget");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("contentSize");

    QTest::newRow("empty") << false << false << int(Qt::ScrollBarAsNeeded) << int(QFrame::NoFrame)
                           << QSize();
    QTest::newRow("empty, framed, bars on")
        << false << false << int(Qt::ScrollBarAlwaysOn) << int(QFrame::StyledPanel) << QSize();
    QTest::newRow("small") << true << false << int(Qt::ScrollBarAsNeeded)
                           << int(QFrame::StyledPanel) << QSize(120, 80);
    QTest::newRow("large, bars on") << true << false << int(Qt::ScrollBarAlwaysOn)
                                    << int(QFrame::Box) << QSize(2000, 1500);
    QTest::newRow("resizable, bars off") << true << true << int(Qt::ScrollBarAlwaysOff)
                                         << int(QFrame::NoFrame) << QSize(300, 200);
}

// Without a widget following its hint, the area asks for what a plain scroll area asks for.
void TestSizeHints::hintAsScrollArea()
{
    QFETCH(bool, withWidget);
    QFETCH(bool, resizable);
    QFETCH(int, bars);
    QFETCH(int, frame);
    QFETCH(QSize, contentSize);

    ResizableScrollArea area(false, false);
    QScrollArea plain;
    for (QScrollArea *each : {static_cast<QScrollArea *>(&area), &plain}) {
        each->setFrameStyle(frame);
        each->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(bars));
        each->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(bars));
        each->setWidgetResizable(resizable);
        if (withWidget) {
            auto *content = new HintWidget(contentSize / 2);
            content->resize(contentSize);
            each->setWidget(content);
        }
    }
    QCOMPARE(area.sizeHint(), plain.sizeHint());
}

// A scroll area measures its widget once, at the first look after it was set: one whose widget
// now shows other contents is measured again, as one given a new widget.
void TestSizeHints::contentsMeasuredAgainWhenReplaced()
{
    ResizableScrollArea area(false, false);
    area.setFrameShape(QFrame::NoFrame);
    auto *content = new HintWidget(QSize(100, 100));
    content->resize(100, 100);
    area.setWidget(content);
    QCOMPARE(area.sizeHint(), QSize(100, 100));

    content->resize(250, 180);
    QCOMPARE(area.sizeHint(), QSize(100, 100));
    area.contentsReplaced();
    QCOMPARE(area.sizeHint(), QSize(250, 180));

    content->resize(160, 90);
    QScrollArea plain;
    plain.setFrameShape(QFrame::NoFrame);
    plain.setWidget(area.takeWidget());
    QCOMPARE(plain.sizeHint(), QSize(160, 90));
    area.setWidget(plain.takeWidget());
    QCOMPARE(area.sizeHint(), QSize(160, 90));
}

void TestSizeHints::tabHintOnlyGrows()
{
    ScalingTabWidget tabs;
    auto *page = new HintWidget(QSize(300, 100));
    tabs.addTab(page, QStringLiteral("Hit"));
    tabs.resize(350, 250);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    QCOMPARE(heightHint(tabs), 200);
    page->setHint(QSize(500, 600));
    const QSize grown = tabs.sizeHint();
    QVERIFY(grown.width() >= 500);
    QVERIFY(grown.height() >= 600);

    page->setHint(QSize(100, 50));
    tabs.addTab(new HintWidget(QSize(80, 40)), QStringLiteral("Miss"));
    QCOMPARE(tabs.sizeHint(), grown);
}

// Heights go in steps of 25 with 50 to spare: a page asking for h pixels, with the room c
// around it, gives (h + c) rounded down to 25, plus 50, and never less than 200.
void TestSizeHints::tabHintMovesInSteps()
{
    ScalingTabWidget tabs;
    auto *page = new HintWidget(QSize(100, 100));
    tabs.addTab(page, QStringLiteral("Effect"));
    tabs.resize(300, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The room around a page, as laid out or as the tab widget itself asks for it.
    const int chrome = qMax(tabs.height() - page->height(),
                            tabs.QTabWidget::sizeHint().height() - page->sizeHint().height());

    for (const int wanted : {174, 199, 200, 224, 225, 400}) {
        page->setHint(QSize(100, wanted - chrome));
        QCOMPARE(heightHint(tabs), qMax(200, wanted / 25 * 25 + 50));
    }
}

void TestSizeHints::tableViewTakesAllHeight()
{
    ExpandingTableView view;
    QCOMPARE(view.sizeHint().height(), 20000);
    QCOMPARE(view.sizeHint().width(), view.QTableView::sizeHint().width());
}

QTEST_MAIN(TestSizeHints)
#include "tst_sizehints.moc"
