/*
 * Checks how keys and focus changes travel between line edits, spin boxes, the KeyboardInterface
 * they report to, a tab handler and two event filters. Most tests build widgets without a parent,
 * hand them to a shown Window that then owns them, wait until it is active, send key clicks and
 * compare focus, content and what was recorded. Waiting comes before the checks because Qt gives a
 * widget real focus only inside the active window. Two tests destroy the interface and the widgets
 * in opposite orders, since either side may go first.
 */
#include "widgets/actionshortcutfilter.h"
#include "widgets/eventsignaler.h"
#include "widgets/keyboardinterface.h"
#include "widgets/keylineedit.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// Logs what the widgets report and claims just the keys listed in handledKeys. With that list left
// empty it refuses each key, so the widget acts on the key itself.
class RecordingKeys final : public KeyboardInterface
{
public:
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override
    {
        keys.append(key);
        // Unlike keys, this holds the latest press only, so it must be compared before another key
        // is sent.
        lastModifiers = modifiers;
        // True means the key is used up: with Key_R listed, a line edit stays empty; unlisted, it
        // receives "r".
        return handledKeys.contains(key);
    }
    void focusChanged(bool focusIn) override { focusChanges.append(focusIn); }

    QList<int> handledKeys;
    QList<int> keys;
    Qt::KeyboardModifiers lastModifiers;
    QList<bool> focusChanges;
};

// A shown, active window holding the widgets, so that focus and visibility are real.
class Window : public QWidget
{
public:
    explicit Window(std::initializer_list<QWidget *> widgets)
    {
        // Adding a widget to this layout makes the window its parent, so the window deletes it.
        // Callers pass widgets made with new and must not delete them as well.
        auto *layout = new QVBoxLayout(this);
        for (QWidget *widget : widgets)
            layout->addWidget(widget);
        show();
        QApplication::setActiveWindow(this);
    }
};

// Text of a line edit or value of a spin box, whichever the widget is.
QString content(QWidget *widget)
{
    // The cast gives null for a spin box, which leads to the branch below. That branch casts
    // without a check, so nothing but these two kinds may be passed in.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return QString::number(static_cast<QSpinBox *>(widget)->value());
}

// Returns a widget without a parent, which the caller must put into a Window. Any kind other than
// "line edit" gives a spin box, and keys may be null for a widget that reports to no interface.
QWidget *makeKeyWidget(const QByteArray &kind, KeyboardInterface *keys)
{
    if (kind == "line edit")
        return new KeyLineEdit(keys);
    auto *box = new KeySpinBox(keys);
    // The value sits in the middle of the range, so one step up changes 5 to 6 and isn't stopped
    // by a limit.
    box->setRange(0, 10);
    box->setValue(5);
    return box;
}

} // namespace

class TestKeyboardRouting : public QObject
{
    Q_OBJECT

private slots:
    void keyGoesToInterfaceFirst_data();
    void keyGoesToInterfaceFirst();
    void focusChangesReachInterface();
    void interfaceGoingFirstLeavesPlainWidgets();
    void widgetGoingFirstLeavesInterface();
    void tabOrder_data();
    void tabOrder();
    void tabWithOneUsableWidgetIsConsumed();
    void tabOutsideHandlerFollowsQtChain();
    void eventSignalerReportsAndPassesEvents();
    void actionShortcutsPassFocusedBoxes_data();
    void actionShortcutsPassFocusedBoxes();
};

void TestKeyboardRouting::keyGoesToInterfaceFirst_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("expected");

    // A handled key must leave the content as it was made: empty, or 5. Passed on, R types "r" and
    // Up steps the box to 6.
    QTest::newRow("line edit, handled") << QByteArray("line edit") << int(Qt::Key_R) << true << "";
    QTest::newRow("line edit, passed on") << QByteArray("line edit") << int(Qt::Key_R) << false << "r";
    QTest::newRow("spin box, handled") << QByteArray("spin box") << int(Qt::Key_Up) << true << "5";
    QTest::newRow("spin box, passed on") << QByteArray("spin box") << int(Qt::Key_Up) << false << "6";
}

void TestKeyboardRouting::keyGoesToInterfaceFirst()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, key);
    QFETCH(bool, handled);
    QFETCH(QString, expected);

    // Declared before the window and so destroyed after it: the widgets still have a live
    // interface while the window deletes them.
    RecordingKeys keys;
    if (handled)
        keys.handledKeys.append(key);
    QWidget *widget = makeKeyWidget(kind, &keys);
    Window window({widget});
    widget->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Comparing the whole list also catches a key reported twice, both when it is claimed and when
    // it is passed on.
    QCOMPARE(keys.keys, QList<int>{key});
    QCOMPARE(content(widget), expected);

    // Alt+F is in no row's handledKeys; this press checks that a key with a modifier is offered
    // too, and that the modifier arrives with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(keys.keys.last(), int(Qt::Key_F));
    QCOMPARE(keys.lastModifiers, Qt::KeyboardModifiers(Qt::AltModifier));
}

void TestKeyboardRouting::focusChangesReachInterface()
{
    for (const QByteArray &kind : {QByteArray("line edit"), QByteArray("spin box")}) {
        // Each kind gets its own recorder, so the changes of the first widget can't show up in the
        // list of the second.
        RecordingKeys keys;
        QWidget *widget = makeKeyWidget(kind, &keys);
        auto *other = new QLineEdit;
        Window window({widget, other});
        QVERIFY(QTest::qWaitForWindowActive(&window));

        widget->setFocus();
        other->setFocus();
        // Gain first, then loss, and nothing more: a change reported twice would lengthen the list
        // and fail here.
        QCOMPARE(keys.focusChanges, (QList<bool>{true, false}));
    }
}

void TestKeyboardRouting::interfaceGoingFirstLeavesPlainWidgets()
{
    // Held by pointer so that it can be destroyed while the window and both widgets live on.
    auto keys = std::make_unique<RecordingKeys>();
    // Both keys sent later are claimed here. If a widget still got this answer, its content would
    // not change.
    keys->handledKeys = {Qt::Key_A, Qt::Key_Up};
    auto *edit = new KeyLineEdit(keys.get());
    auto *box = new KeySpinBox(keys.get());
    Window window({edit, box});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    keys.reset();

    // The widgets must neither call into the destroyed interface nor swallow keys now.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("a"));
    // No range or value was set on this box, so one step up goes from Qt's default of 0 to 1.
    QCOMPARE(box->value(), 1);
}

void TestKeyboardRouting::widgetGoingFirstLeavesInterface()
{
    RecordingKeys keys;
    // No window here: the unique_ptrs are the sole owners, so each widget dies at a chosen line
    // while the interface, declared first, outlives both.
    auto edit = std::make_unique<KeyLineEdit>(&keys);
    auto box = std::make_unique<KeySpinBox>(&keys);
    // A user standing in the list twice is removed with all its entries.
    keys.addUser(edit.get());
    edit.reset();
    box.reset();
    // Going out of scope, the interface must not call clearInterface() on the freed widgets;
    // the sanitizer build catches it if it does.
}

void TestKeyboardRouting::tabOrder_data()
{
    // The numbers in start, hidden, disabled and expected are positions in the handler's order,
    // not in the layout.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("expected");

    QTest::newRow("tab to next") << 0 << int(Qt::Key_Tab) << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("tab wraps to first") << 3 << int(Qt::Key_Tab) << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("backtab to previous") << 2 << int(Qt::Key_Backtab) << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("backtab wraps to last") << 0 << int(Qt::Key_Backtab) << QList<int>{} << QList<int>{} << 3;
    // From 0 the search passes 1 (hidden) and 2 (disabled) and stops at 3.
    QTest::newRow("tab skips hidden and disabled")
        << 0 << int(Qt::Key_Tab) << QList<int>{1} << QList<int>{2} << 3;
    // Going back from 1 it passes 0 (disabled), wraps to 3 (hidden) and stops at 2.
    QTest::newRow("backtab skips hidden and disabled, wrapping")
        << 1 << int(Qt::Key_Backtab) << QList<int>{3} << QList<int>{0} << 2;
}

// The handler's order differs from the layout's, so that Qt's own focus chain cannot pass.
void TestKeyboardRouting::tabOrder()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, disabled);
    QFETCH(int, expected);

    QList<QLineEdit *> edits;
    for (int i = 0; i < 4; ++i)
        edits.append(new QLineEdit);
    // Laid out as 3, 1, 0, 2. In the row "tab to next", Qt's chain would lead from 0 to 2, whereas
    // the handler must lead to 1.
    Window window({edits[3], edits[1], edits[0], edits[2]});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TabHandler tabs;
    for (QLineEdit *edit : edits)
        tabs.add(edit);
    // Hidden and disabled only after registration, so the handler has to look at a widget's state
    // when the key comes, not when the widget is added.
    for (int i : hidden)
        edits[i]->hide();
    for (int i : disabled)
        edits[i]->setEnabled(false);

    edits[start]->setFocus();
    QTest::keyClick(edits[start], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), edits[expected]);
}

void TestKeyboardRouting::tabWithOneUsableWidgetIsConsumed()
{
    RecordingKeys keys;
    // The one usable widget records its keys, which makes it visible whether a Tab got past the
    // handler.
    auto *usable = new KeyLineEdit(&keys);
    auto *hidden = new QLineEdit;
    auto *disabled = new QLineEdit;
    Window window({usable, hidden, disabled});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    hidden->hide();
    disabled->setEnabled(false);
    TabHandler tabs;
    tabs.add(usable);
    tabs.add(hidden);
    tabs.add(disabled);

    usable->setFocus();
    QTest::keyClick(usable, Qt::Key_Tab);
    QTest::keyClick(usable, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), usable);
    // Focus alone can't tell a consumed Tab from one that had nowhere to go; the empty list shows
    // that neither press reached the interface.
    QVERIFY(keys.keys.isEmpty());

    // A key sent to a hidden registered widget must not search forever for a usable one.
    QTest::keyClick(hidden, Qt::Key_Tab);
    // From hidden the order runs over disabled and wraps to usable, which has the focus already
    // and keeps it.
    QCOMPARE(QApplication::focusWidget(), usable);
}

void TestKeyboardRouting::tabOutsideHandlerFollowsQtChain()
{
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *third = new QLineEdit;
    Window window({first, second, third});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TabHandler tabs;
    // The second edit is left out, and the other two are added in the reverse of their layout
    // order, so the handler and Qt's chain disagree about what follows first.
    tabs.add(third);
    tabs.add(first);

    // Tab from an unregistered widget is Qt's business, even when the widget it leads to is
    // registered.
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), third);

    // Registered, Tab from first would wrap to third.
    tabs.clear();
    QVERIFY(!tabs.contains(first));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    // With the handler emptied, the layout order first, second, third decides again.
    QCOMPARE(QApplication::focusWidget(), second);
}

void TestKeyboardRouting::eventSignalerReportsAndPassesEvents()
{
    auto *edit = new QLineEdit;
    auto *other = new QLineEdit;
    Window window({edit, other});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    EventSignaler signaler;
    edit->installEventFilter(&signaler);
    QSignalSpy spy(&signaler, &EventSignaler::doEventReceived);

    // repaint() paints at once, without a turn of the event loop, so the report must be there on
    // the next line.
    edit->repaint();
    QVERIFY(!spy.isEmpty());
    // Drops what the painting reported, so that the count below covers only the input and the
    // focus change.
    spy.clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("x"));
    other->setFocus();
    // A lower bound, because the exact number of events Qt sends for a click, a key and a lost
    // focus is not fixed.
    QVERIFY(spy.size() >= 4);
    for (const QList<QVariant> &arguments : std::as_const(spy))
        QCOMPARE(arguments.at(0).value<QObject *>(), edit);
}

void TestKeyboardRouting::actionShortcutsPassFocusedBoxes_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("filtered");
    // Counts both actions together: 2 when each shortcut fires its action once, 0 when the box
    // keeps both.
    QTest::addColumn<int>("triggered");

    // A box keeps Ctrl+Z (undo) and Ctrl+A (select all) for itself unless the filter hands them on.
    QTest::newRow("line edit") << QByteArray("line edit") << true << true << 2;
    QTest::newRow("spin box") << QByteArray("spin box") << true << true << 2;
    // The control row: the same keys without the filter must trigger nothing, which shows that the
    // filter makes the difference.
    QTest::newRow("without the filter") << QByteArray("line edit") << true << false << 0;
    QTest::newRow("disabled action") << QByteArray("line edit") << false << true << 0;
}

void TestKeyboardRouting::actionShortcutsPassFocusedBoxes()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, filtered);
    QFETCH(int, triggered);

    // Without an interface the box handles its keys alone, so only the filter can affect the
    // outcome.
    QWidget *box = makeKeyWidget(kind, nullptr);
    Window window({box});
    auto *undo = new QAction(&window);
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    auto *selectAll = new QAction(&window);
    selectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    window.addActions({undo, selectAll});
    for (QAction *action : {undo, selectAll})
        action->setEnabled(enabled);
    // Stays null in the row without the filter. Declared after the window it is given, it is
    // destroyed before it.
    std::unique_ptr<ActionShortcutFilter> filter;
    if (filtered)
        filter = std::make_unique<ActionShortcutFilter>(&window);
    QSignalSpy undone(undo, &QAction::triggered);
    QSignalSpy selected(selectAll, &QAction::triggered);
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(undone.count() + selected.count(), triggered);
    // Plain keys stay with the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // Makes room for the digit: the spin box goes from "5" to empty to "1". Typed behind the 5,
    // the digit would make 51, which is beyond the maximum of 10.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QVERIFY(content(box).endsWith(QLatin1Char('1')));
}

QTEST_MAIN(TestKeyboardRouting)
#include "tst_keyboardrouting.moc"
