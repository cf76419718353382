/*
 * Checks the helpers that build layouts, buttons, spin boxes and labels, and those that read or
 * set combo boxes. The tests call them on a Builder, often a temporary one, so what a helper
 * returns has to outlive the object that made it. Layout tests look at item order, margins and
 * stretches; widget tests read back the properties, and the tool button test also shows a window
 * to measure real sizes. Most results are held in a unique_ptr, since they come back without a
 * parent.
 */
#include "widgets/clickablelabel.h"
#include "widgets/windowsanddialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

class Builder : public WindowsAndDialogs
{
};

// Keeps layout order. A stretch has no widget and gives a null entry, so an unexpected one makes a
// comparison fail instead of being passed over.
QList<QWidget *> widgetsOf(QLayout *layout)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < layout->count(); ++i)
        widgets.append(layout->itemAt(i)->widget());
    return widgets;
}

// A stretch made by the helpers is a spacer item with factor 2; a spacer with another factor does
// not count.
bool isStretch(QBoxLayout *layout, int index)
{
    return layout->itemAt(index)->spacerItem() && layout->stretch(index) == 2;
}

} // namespace

class TestWindowsAndDialogs : public QObject
{
    Q_OBJECT

private slots:
    void boxesSkipNullWidgets();
    void stretchedBoxes();
    void boxWidgets();
    void spinBoxTakesMaximumFirst_data();
    void spinBoxTakesMaximumFirst();
    void toolButtonSizeAndArrow_data();
    void toolButtonSizeAndArrow();
    void shortcutButtonShowsKey();
    void clickableLabelLoadsImage();
    void setComboText_data();
    void setComboText();
    void comboValues();
};

void TestWindowsAndDialogs::boxesSkipNullWidgets()
{
    Builder builder;
    // A layout not installed on a widget neither reparents nor deletes the widgets in it, so these
    // stack labels can be put in several layouts in turn.
    QLabel a, b;
    std::unique_ptr<QBoxLayout> empty(builder.hBox(nullptr));
    QCOMPARE(empty->count(), 0);
    // The margins are zero, not the default ones of the style.
    QCOMPARE(empty->contentsMargins(), QMargins());

    // Nulls at the start, in a run in the middle and at the end must all be dropped without
    // leaving empty items.
    std::unique_ptr<QBoxLayout> row(builder.hBox(nullptr, &a, nullptr, nullptr, &b, nullptr));
    QCOMPARE(widgetsOf(row.get()), (QList<QWidget *>{&a, &b}));
    QCOMPARE(row->direction(), QBoxLayout::LeftToRight);
    std::unique_ptr<QBoxLayout> column(builder.vBox(&b, nullptr, &a));
    QCOMPARE(widgetsOf(column.get()), (QList<QWidget *>{&b, &a}));
    QCOMPARE(column->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(column->contentsMargins(), QMargins());

    // The first argument is the margin, used on all four sides.
    std::unique_ptr<QBoxLayout> margined(builder.hBoxWithMargin(7, nullptr, &a));
    QCOMPARE(widgetsOf(margined.get()), QList<QWidget *>{&a});
    QCOMPARE(margined->contentsMargins(), QMargins(7, 7, 7, 7));
}

void TestWindowsAndDialogs::stretchedBoxes()
{
    Builder builder;
    QLabel a, b;
    // The flags ask for a stretch before and after the widgets: two labels and two stretches make
    // four items, with the stretches at 0 and 3.
    std::unique_ptr<QBoxLayout> both(builder.hBoxStretched(true, true, &a, &b));
    QCOMPARE(both->count(), 4);
    QVERIFY(isStretch(both.get(), 0));
    QCOMPARE(both->itemAt(1)->widget(), &a);
    QVERIFY(isStretch(both.get(), 3));

    std::unique_ptr<QBoxLayout> after(builder.vBoxStretched(false, true, &a));
    QCOMPARE(after->count(), 2);
    QCOMPARE(after->itemAt(0)->widget(), &a);
    QVERIFY(isStretch(after.get(), 1));
    QCOMPARE(after->direction(), QBoxLayout::TopToBottom);
}

void TestWindowsAndDialogs::boxWidgets()
{
    Builder builder;
    // Allocated on the heap because the widget built below becomes their parent and deletes them.
    auto *a = new QLabel;
    auto *b = new QLabel;
    std::unique_ptr<QWidget> widget(builder.hBoxStretchedWidget(true, false, a, nullptr, b));
    QCOMPARE(widget->parentWidget(), nullptr);
    QCOMPARE(widget->contentsMargins(), QMargins());
    auto *layout = qobject_cast<QBoxLayout *>(widget->layout());
    QVERIFY(layout);
    // One stretch and two labels; the null between them adds nothing.
    QCOMPARE(layout->count(), 3);
    QVERIFY(isStretch(layout, 0));
    QCOMPARE(a->parentWidget(), widget.get());
    QCOMPARE(b->parentWidget(), widget.get());
}

void TestWindowsAndDialogs::spinBoxTakesMaximumFirst_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("setValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("selected");

    // The 3 is ignored when the flag is false, so the box keeps the default 0 of QSpinBox, which
    // lies within -10 to 10.
    QTest::newRow("value not set") << 10 << -10 << 3 << false << 0 << "";
    QTest::newRow("value set and selected") << 10 << -10 << 3 << true << 3 << "3";
    // The default 0 lies below the minimum of 5, so setting the range alone raises the value to 5.
    QTest::newRow("default clamped to range") << 500 << 5 << 3 << false << 5 << "";
}

void TestWindowsAndDialogs::spinBoxTakesMaximumFirst()
{
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, value);
    QFETCH(bool, setValue);
    QFETCH(int, expected);
    QFETCH(QString, selected);

    std::unique_ptr<QSpinBox> box(Builder().spinBox(max, min, value, setValue));
    QCOMPARE(box->minimum(), min);
    QCOMPARE(box->maximum(), max);
    QCOMPARE(box->value(), expected);
    // The spin box's inner line edit shows whether the value is selected, ready to be typed over.
    QCOMPARE(box->findChild<QLineEdit *>()->selectedText(), selected);
}

void TestWindowsAndDialogs::toolButtonSizeAndArrow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::ArrowType>("arrowType");
    QTest::addColumn<bool>("widens");

    QTest::newRow("arrow only, the width kept") << "Previous" << 30 << Qt::LeftArrow << false;
    QTest::newRow("short text, the width kept") << "Go" << 60 << Qt::NoArrow << false;
    QTest::newRow("long text, as wide as the text")
        << "A text much longer than the width" << 30 << Qt::NoArrow << true;
    QTest::newRow("no width, as wide as the text") << "Go" << 0 << Qt::NoArrow << true;
}

// The height is fixed; the width given is a minimum that a longer text, as a translation
// brings, goes beyond.
void TestWindowsAndDialogs::toolButtonSizeAndArrow()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(Qt::ArrowType, arrowType);
    QFETCH(bool, widens);

    QWidget window;
    auto *row = new QHBoxLayout(&window);
    QToolButton *button = Builder().toolButton(text, width, 20, arrowType);
    row->addWidget(button);
    // The stretch takes the spare room of the 600 pixel window, so the button is not widened by
    // the layout.
    row->addStretch();
    window.resize(600, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->text(), text);
    QCOMPARE(button->arrowType(), arrowType);
    QCOMPARE(button->height(), 20);
    // A plain button with the same text gives the natural width in the current style and font, so
    // no pixel width of a text is written here.
    QToolButton natural;
    natural.setText(text);
    QCOMPARE(button->width(), widens ? std::max(width, natural.sizeHint().width()) : width);
}

void TestWindowsAndDialogs::shortcutButtonShowsKey()
{
    std::unique_ptr<QToolButton> button(
        Builder().shortcutButton(QStringLiteral("Next Turn"), QStringLiteral("Ends the turn"),
                                 QStringLiteral("Ctrl+N")));
    QCOMPARE(button->text(), QStringLiteral("Next Turn Ctrl+N"));
    QCOMPARE(button->toolTip(), QStringLiteral("Ends the turn Ctrl+N"));
    // QAbstractButton::setText replaces the shortcut with the mnemonic in the text, or clears it,
    // so the helper has to set the shortcut after the text.
    QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

void TestWindowsAndDialogs::clickableLabelLoadsImage()
{
    std::unique_ptr<ClickableLabel> label(
        Builder().clickableLabel(QStringLiteral(":/images/x16.png"), 14, 14, QStringLiteral("Remove")));
    // The pixmap is null if the image resource is not built into the test program.
    QVERIFY(!label->pixmap().isNull());
    // Equal minimum and maximum sizes fix the label at 14 by 14.
    QCOMPARE(label->minimumSize(), QSize(14, 14));
    QCOMPARE(label->maximumSize(), QSize(14, 14));
    QCOMPARE(label->toolTip(), QStringLiteral("Remove"));
}

void TestWindowsAndDialogs::setComboText_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("match ignores case") << false << "fire" << 1 << "Fire";
    QTest::newRow("no match selects first") << false << "Acid" << 0 << "Cold";
    QTest::newRow("editable, match") << true << "FIRE" << 1 << "Fire";
    // "fire and ice" begins like "Fire" but does not match it: the whole text has to agree. The
    // typed text is then shown while the index stays at 2.
    QTest::newRow("editable, no match keeps index") << true << "fire and ice" << 2 << "fire and ice";
}

void TestWindowsAndDialogs::setComboText()
{
    QFETCH(bool, editable);
    QFETCH(QString, text);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedText);

    QComboBox combo;
    combo.setEditable(editable);
    combo.addItems({"Cold", "Fire", "Thunder"});
    // Starting at 2 tells the outcomes apart: 1 is a match, 0 the fallback to the first item, 2 an
    // index left alone.
    combo.setCurrentIndex(2);
    Builder().setComboText(&combo, text);
    QCOMPARE(combo.currentIndex(), expectedIndex);
    QCOMPARE(combo.currentText(), expectedText);
}

void TestWindowsAndDialogs::comboValues()
{
    Builder builder;
    QComboBox combo;
    // An empty combo box has no current item; the helpers then give 0 and an empty string.
    QCOMPARE(builder.comboValue(&combo), 0);
    QCOMPARE(builder.comboText(&combo), QString());

    combo.addItem(QStringLiteral("Full Damage"), 1);
    combo.addItem(QStringLiteral("1/2 Damage"), 2);
    combo.addItem(QStringLiteral("1/4 Damage"), 4);
    // The value is looked up in the item data, not used as an index: 4 belongs to the third item,
    // index 2.
    builder.setComboValue(&combo, 4);
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(builder.comboValue(&combo), 4);
    QCOMPARE(builder.comboText(&combo), QStringLiteral("1/4 Damage"));
    // No item holds 3, so the selection stays; setComboText, by contrast, falls back to the first
    // item when the box is not editable.
    builder.setComboValue(&combo, 3);
    QCOMPARE(combo.currentIndex(), 2);
}

QTEST_MAIN(TestWindowsAndDialogs)
#include "tst_windowsanddialogs.moc"
