/*
 * Tests a combo box whose items each carry a whole-number code and can be marked disabled, shown
 * in grey, while staying selectable. Most tests fill a fresh box through fill(), change it by
 * position or by code, and compare the current index and the list of states from enabledStates().
 * The others cover selection by text, the order in which keys reach the keyboard interface and the
 * box, and the width limit with its tool tip. Each test builds its own box, so no state passes
 * from one to the next.
 */
#include "widgets/disablecombobox.h"

#include <QColor>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

class RecordingKeys final : public KeyboardInterface
{
public:
    // Claims only the Down key by returning true; for other keys the false return leaves the key
    // to the combo box. Both kinds are recorded.
    bool keyPressed(int key, Qt::KeyboardModifiers) override
    {
        keys.append(key);
        return key == Qt::Key_Down;
    }
    void focusChanged(bool) override {}

    QList<int> keys;
};

// Items "Zero" .. "Three" carrying the codes 10, 20, 30, 40.
void fill(DisableComboBox &combo, const QStringList &texts = {"Zero", "One", "Two", "Three"})
{
    for (int i = 0; i < texts.size(); ++i)
        combo.addItem(texts.at(i), (i + 1) * 10);
}

QList<bool> enabledStates(const DisableComboBox &combo)
{
    QList<bool> states;
    for (int i = 0; i < combo.count(); ++i)
        states.append(combo.isItemEnabled(i));
    return states;
}

// An item without a foreground colour yields an invalid QColor, which differs from grey, so it
// counts as not grey.
bool isGrey(const DisableComboBox &combo, int index)
{
    return combo.itemData(index, Qt::ForegroundRole).value<QColor>() == QColor(u"grey");
}

} // namespace

class TestDisableComboBox : public QObject
{
    Q_OBJECT

private slots:
    void disablingKeepsCurrentItem();
    void enablingCurrentItemSelectsFirst();
    void repeatedStateChangesNothing();
    void statesFollowItemsThroughChanges();
    void absentValueIsPositionMinusOne();
    void selectionByValue();
    // Qt Test doesn't run a slot ending in _data as a test; it calls it to build the rows for the
    // slot of the same name, which then runs once for each row.
    void selectionByText_data();
    void selectionByText();
    void keysGoToInterfaceFirst();
    void longItemIsCutShortWithTheWholeTextInTheToolTip_data();
    void longItemIsCutShortWithTheWholeTextInTheToolTip();
};

void TestDisableComboBox::disablingKeepsCurrentItem()
{
    DisableComboBox combo(nullptr);
    fill(combo);
    combo.setCurrentIndex(2);

    // Code 30 belongs to the item at position 2, which is the current one.
    combo.setValueEnabled(30, false);
    QCOMPARE(combo.currentIndex(), 2);
    QVERIFY(!combo.isValueEnabled(30));
    QVERIFY(isGrey(combo, 2));
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, false, true}));
    // Disabled items stay selectable: only the owner refuses the choice.
    QVERIFY(combo.model()->flags(combo.model()->index(2, 0)) & Qt::ItemIsEnabled);
}

// Enabling an item that isn't current, here position 1, leaves the selection at 3. Enabling the
// disabled current item moves the selection to position 0.
void TestDisableComboBox::enablingCurrentItemSelectsFirst()
{
    DisableComboBox combo(nullptr);
    fill(combo);
    combo.setItemEnabled(1, false);
    combo.setItemEnabled(3, false);
    combo.setCurrentIndex(3);

    combo.setItemEnabled(1, true);
    QCOMPARE(combo.currentIndex(), 3);
    QVERIFY(!isGrey(combo, 1));

    combo.setItemEnabled(3, true);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, true, true}));
}

void TestDisableComboBox::repeatedStateChangesNothing()
{
    DisableComboBox combo(nullptr);
    fill(combo);
    combo.setCurrentIndex(2);

    // The item is enabled already, so the call must neither jump to the first item nor write a
    // colour.
    combo.setItemEnabled(2, true);
    QCOMPARE(combo.currentIndex(), 2);
    QVERIFY(!combo.itemData(2, Qt::ForegroundRole).isValid());

    combo.setItemEnabled(1, false);
    // Red serves as a probe: if disabling the item a second time did its work again, it would
    // paint the item grey and the red would be lost.
    combo.setItemData(1, QColor(Qt::red), Qt::ForegroundRole);
    combo.setItemEnabled(1, false);
    QCOMPARE(combo.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// The disabled state belongs to the items: an owner refilling the combo box finds no stale
// disabled positions, and inserting or removing items keeps the state on the right ones.
void TestDisableComboBox::statesFollowItemsThroughChanges()
{
    DisableComboBox combo(nullptr);
    fill(combo);
    combo.setItemEnabled(1, false);
    combo.setItemEnabled(3, false);

    // Inserting at 0 moves the disabled items from positions 1 and 3 to 2 and 4; code 20 is now at
    // 2.
    combo.insertItem(0, QStringLiteral("New"), 5);
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, false, true, false}));
    QVERIFY(!combo.isValueEnabled(20));

    // Takes out "Zero", an enabled item, so the disabled ones move back to 1 and 3.
    combo.removeItem(1);
    QCOMPARE(enabledStates(combo), (QList<bool>{true, false, true, false}));
    QVERIFY(!combo.isValueEnabled(40));

    // Takes out "One", a disabled item, and its state goes with it. Only code 40 stays disabled,
    // now at position 2.
    combo.removeItem(1);
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, false}));
    QVERIFY(!combo.isValueEnabled(40));

    // The same four items come back at the same positions. States remembered by position would
    // show up again at 1 and 3.
    combo.clear();
    fill(combo);
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, true, true}));
    for (int i = 0; i < combo.count(); ++i)
        QVERIFY(!isGrey(combo, i));
}

void TestDisableComboBox::absentValueIsPositionMinusOne()
{
    DisableComboBox combo(nullptr);
    fill(combo);
    combo.setCurrentIndex(1);

    // No item has code 99, so the state is kept for position -1. It can be read back there and
    // under the absent code, while the four real items stay enabled.
    combo.setValueEnabled(99, false);
    QVERIFY(!combo.isItemEnabled(-1));
    QVERIFY(!combo.isValueEnabled(99));
    QCOMPARE(enabledStates(combo), (QList<bool>{true, true, true, true}));

    // Enabling -1 must not be taken for enabling the current item: the selection stays at 1 and
    // doesn't go to 0.
    combo.setValueEnabled(99, true);
    QVERIFY(combo.isItemEnabled(-1));
    QCOMPARE(combo.currentIndex(), 1);
}

void TestDisableComboBox::selectionByValue()
{
    DisableComboBox combo(nullptr);
    // A box without items has no current code and reports 0.
    QCOMPARE(combo.currentValue(), 0);
    // Texts that look like other items' codes must not confuse a selection by value.
    fill(combo, {"30", "20", "10", "Three"});
    combo.setCurrentIndex(3);

    QVERIFY(!combo.setCurrentValue(99));
    QCOMPARE(combo.currentIndex(), 3);
    // Code 10 sits at position 0 under the text "30", while the text "10" is at position 2. A
    // search by text would land on the wrong item.
    QVERIFY(combo.setCurrentValue(10));
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentValue(), 10);
    QCOMPARE(combo.indexOfValue(30), 2);
    QCOMPARE(combo.indexOfValue(99), -1);

    combo.setValueText(30, QStringLiteral("Thirty"));
    // An absent code renames nothing and adds no item, so the count stays at 4.
    combo.setValueText(99, QStringLiteral("Nothing"));
    QCOMPARE(combo.itemText(2), QStringLiteral("Thirty"));
    QCOMPARE(combo.count(), 4);
}

void TestDisableComboBox::selectionByText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    const QStringList withEmpties{"", "Fire", "", "fire"};
    QTest::newRow("exact text") << withEmpties << "fire" << 3;
    QTest::newRow("case matters, first match") << withEmpties << "Fire" << 1;
    // Empty items stand at 0 and 2, and the later one is taken. With no empty item either, as in
    // the next row, the selection is cleared to -1.
    QTest::newRow("no match takes last empty item") << withEmpties << "Cold" << 2;
    QTest::newRow("no match, no empty item") << QStringList{"Fire", "Cold"} << "Acid" << -1;
}

void TestDisableComboBox::selectionByText()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, text);
    QFETCH(int, expected);

    DisableComboBox combo(nullptr);
    fill(combo, texts);
    // Starting from 0, which no row expects, makes every expected result a real move of the
    // selection.
    combo.setCurrentIndex(0);
    combo.setCurrentText(text);
    QCOMPARE(combo.currentIndex(), expected);
}

void TestDisableComboBox::keysGoToInterfaceFirst()
{
    RecordingKeys keys;
    DisableComboBox combo(&keys);
    fill(combo);
    combo.setCurrentIndex(0);

    // The interface claims Down, so the box stays at 0 instead of stepping to 1. It declines End,
    // so the box handles that key itself and goes to its last item, 3.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_End);
    QCOMPARE(combo.currentIndex(), 3);
    QCOMPARE(keys.keys, (QList<int>{Qt::Key_Down, Qt::Key_End}));
}

void TestDisableComboBox::longItemIsCutShortWithTheWholeTextInTheToolTip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a name") << QString(12, QLatin1Char('W')) << false;
    // Wide letters in this number make the text far wider than a quarter of the screen, so the tip
    // has to give the whole name.
    QTest::newRow("a name of 300 characters") << QString(300, QLatin1Char('W')) << true;
    // A name read from a file: the tip shows its tags as text, and no image.
    QTest::newRow("a long name with tags")
        << QStringLiteral("<b>Ash</b><img src='/tmp/p.png'>") + QString(300, QLatin1Char('W'))
        << true;
}

// The box asks for no more than a quarter of the screen, however long its items; hovering it
// shows the current text whole where the box cut it short, and the box's own tip otherwise.
void TestDisableComboBox::longItemIsCutShortWithTheWholeTextInTheToolTip()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    DisableComboBox combo(nullptr);
    combo.setToolTip(QStringLiteral("Select the origin"));
    fill(combo, {QStringLiteral("Ash"), name});
    combo.setCurrentIndex(1);
    combo.show();
    // The tip is shown at a place on the screen, so the window has to be up before the hover is
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    const int quarter = combo.screen()->availableGeometry().width() / 4;
    QVERIFY(combo.sizeHint().width() <= quarter);
    QVERIFY(combo.minimumSizeHint().width() <= quarter);

    const QPoint middle = combo.rect().center();
    // The help event is sent straight to the box, so the test depends neither on the mouse pointer
    // nor on the delay before a tip appears.
    QHelpEvent hover(QEvent::ToolTip, middle, combo.mapToGlobal(middle));
    QApplication::sendEvent(&combo, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // The tip is read as rich text and turned back into plain text. Escaped tags come back as the
    // letters of the name; unescaped ones would vanish as markup and the comparison would fail.
    QCOMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(),
             cut ? name : QStringLiteral("Select the origin"));
    // The tip belongs to the whole application, not to this box, so it is dismissed before the
    // next row looks for its own.
    QToolTip::hideText();
}

QTEST_MAIN(TestDisableComboBox)
#include "tst_disablecombobox.moc"
