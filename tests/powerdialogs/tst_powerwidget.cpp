/*
 * Drives a shown PowerWidget with keys and mouse clicks, then checks the PowerProgram behind it
 * and the rebuild requests it sends. Owner takes the place of the dialog: it records a request
 * and, unless the widget is to be kept, builds a new widget from the request's arguments. The
 * replaced widget is deleted, so editors and buttons must be fetched from Owner again after a
 * structural change. Shortcuts and focus need an active window, which Owner waits for when it is
 * made.
 */
#include "powerdialogs/powereditinterface.h"
#include "powerdialogs/powerwidget.h"
#include "powerdialogs/steplistwidget.h"
#include "powereditors/stepeditor.h"
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"
#include "powers/powerstep.h"
#include "widgets/iconbutton.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The arguments of one rebuildPowerWidget call, kept so that a test can check them after the
// rebuild.
struct Request
{
    PowerStep *focus = nullptr;
    int tab = 0;
    // In the order hit, miss, effect, so that a tab number indexes the position of its own list.
    QList<int> scrolls;
    bool keep = false;
};

// The editor's owner as the dialogs are: every structural change gets a new editor, the old one
// goes with deleteLater.
class Owner : public PowerEditInterface
{
public:
    // The first widget is built directly, so requests starts out empty.
    explicit Owner(CreaturePower *power, int tab = 0)
        : power(power)
    {
        new QVBoxLayout(&window);
        build(nullptr, tab, 0, 0, 0);
        window.resize(640, 520);
        window.show();
        QApplication::setActiveWindow(&window);
        active = QTest::qWaitForWindowActive(&window);
    }

    // The request usually comes from a button inside the widget being replaced, so that widget
    // must outlive this call. With keep set the widget stays in place and only the request is
    // recorded.
    void rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll, int missScroll,
                            int effectScroll, bool, bool keep) override
    {
        requests.append({focus, tab, {hitScroll, missScroll, effectScroll}, keep});
        if (!keep)
            build(focus, tab, hitScroll, missScroll, effectScroll);
    }

    void powerStepChanged(PowerStep *step) override { changed << step; }

    // The editors of the list shown, in list order.
    QList<StepEditor *> editors(PowerProgram::List list) const
    {
        // The list's value is the index, so these object names must stay in the order of
        // PowerProgram::List.
        static const char *const names[] = {"hitarea", "missarea", "effectarea"};
        auto *area = widget->findChild<QScrollArea *>(QLatin1String(names[size_t(list)]));
        return qobject_cast<StepListWidget *>(area->widget())->editors();
    }

    // Matches the start of the button's text up to a space, so the rest of the text doesn't
    // matter. Returns null if no button fits, which click reports as a failure.
    QToolButton *addButton(const QString &text) const
    {
        for (QToolButton *button : widget->findChildren<QToolButton *>()) {
            if (button->text().startsWith(text + QLatin1Char(' ')))
                return button;
        }
        return nullptr;
    }

    void click(QAbstractButton *button)
    {
        // A failed QVERIFY leaves only this function; the calling test goes on.
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Delivers the pending deleteLater now, because no event loop runs between the steps of a
        // test. The old widget is then gone before the new one is examined.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Not owned. The tests declare the power before the Owner, so it outlives the widget editing
    // it.
    CreaturePower *power;
    QWidget window;
    bool active = false;
    // Null before the first build, which is how build knows that there is nothing to delete.
    QPointer<PowerWidget> widget;
    QList<Request> requests;
    QList<PowerStep *> changed;

private:
    void build(PowerStep *focus, int tab, int hitScroll, int missScroll, int effectScroll)
    {
        if (widget)
            widget->deleteLater();
        widget = new PowerWidget(this, nullptr, power, false, tab, hitScroll, missScroll,
                                 effectScroll);
        window.layout()->addWidget(widget);
        // A layout shows an added widget only later, from the event loop. It is shown here because
        // focusStep can't give the focus to a widget that is still hidden.
        widget->show();
        widget->focusStep(focus);
    }
};

using Kind = PowerStep::Kind;
using List = PowerProgram::List;

// Lists the kinds in step order, so that one comparison checks number and order together.
QList<Kind> kinds(const PowerProgram &program, List list)
{
    QList<Kind> kinds;
    for (int i = 0; i < program.stepCount(list); ++i)
        kinds << program.step(i, list)->kind();
    return kinds;
}

// The frame around a step's editor.
QWidget *frameOf(StepEditor *editor)
{
    return editor->upButton()->parentWidget()->parentWidget();
}

// The buttons have no names here, so the remove button is known by its place as the third of
// three. Any other number gives null, and click then fails.
IconButton *removeButtonOf(Owner &owner, List list, int index)
{
    StepEditor *editor = owner.editors(list).at(index);
    const QList<IconButton *> buttons = editor->upButton()->parentWidget()->findChildren<IconButton *>();
    return buttons.size() == 3 ? buttons.at(2) : nullptr;
}

} // namespace

class TestPowerWidget : public QObject
{
    Q_OBJECT

private slots:
    void keysAddToTheTabShown_data();
    void keysAddToTheTabShown();
    void programBuiltMovedAndDeletedRoundTrips();
    void tabChangeKeepsTheWidget();
    void titleBox();
};

// Tabs 0, 1 and 2 are hit, miss and effect. The kind travels as an int, which a test column can
// hold without registering the enum.
void TestPowerWidget::keysAddToTheTabShown_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("kind");
    QTest::newRow("healing on hit") << "Ctrl+H" << 0 << int(PowerStep::Kind::Healing);
    QTest::newRow("damage on miss") << "Ctrl+D" << 1 << int(PowerStep::Kind::Damage);
    QTest::newRow("condition on effect") << "Ctrl+N" << 2 << int(PowerStep::Kind::Condition);
    QTest::newRow("ongoing on hit") << "Ctrl+O" << 0 << int(PowerStep::Kind::OnGoing);
    QTest::newRow("bonus on miss") << "Ctrl+B" << 1 << int(PowerStep::Kind::Bonus);
    QTest::newRow("resistance on effect") << "Ctrl+R" << 2 << int(PowerStep::Kind::Resistance);
    QTest::newRow("resource on hit") << "Ctrl+U" << 0 << int(PowerStep::Kind::Resource);
    QTest::newRow("end condition on miss") << "Ctrl+E" << 1 << int(PowerStep::Kind::EndCondition);
}

void TestPowerWidget::keysAddToTheTabShown()
{
    QFETCH(QString, keys);
    QFETCH(int, tab);
    QFETCH(int, kind);
    const List list = *PowerProgram::listAt(tab);
    CreaturePower power;
    power.name = QStringLiteral("Storm");
    // A step is already there, so the new one must be appended at index 1 and not put first.
    power.program.addStep(Kind::Condition, list);
    Owner owner(&power, tab);
    QVERIFY(owner.active);

    const QKeySequence sequence(keys);
    // Sent to the window and not to a button, so the keys have to work as a shortcut.
    QTest::keySequence(&owner.window, sequence);
    // A shortcut clicks its button with a short animation.
    QTRY_COMPARE(owner.requests.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(kinds(power.program, list), QList<Kind>({Kind::Condition, Kind(kind)}));
    for (List other : PowerProgram::Lists)
        QCOMPARE(power.program.stepCount(other), other == list ? 2 : 0);
    QCOMPARE(owner.requests.size(), 1);
    const Request request = owner.requests.first();
    QCOMPARE(request.focus, power.program.step(1, list));
    QCOMPARE(request.tab, tab);
    // The list that got the step passes -1 in place of a scroll position.
    QCOMPARE(request.scrolls.at(tab), -1);
    QVERIFY(!request.keep);
    QCOMPARE(owner.widget->tabWidget()->currentIndex(), tab);
    QCOMPARE(owner.editors(list).size(), 2);
}

void TestPowerWidget::programBuiltMovedAndDeletedRoundTrips()
{
    CreaturePower power;
    power.name = QStringLiteral("Storm");
    const List list = List::Effect;
    // The add buttons fill the list of the tab shown, so the Effect tab has to be open.
    Owner owner(&power, int(list));
    QVERIFY(owner.active);
    // The order matches the kinds expected below. The button is looked up again for each click, as
    // the click before replaced it.
    const QStringList buttons = {"Add Damage", "Add Condition", "Damage/Regeneration",
                                 "Bonus/Penalty", "Add Healing", "Resist/Vulnerable",
                                 "Use Resource", "End Condition"};
    for (const QString &text : buttons)
        owner.click(owner.addButton(text));
    QCOMPARE(kinds(power.program, list),
             QList<Kind>({Kind::Damage, Kind::Condition, Kind::OnGoing, Kind::Bonus, Kind::Healing,
                          Kind::Resistance, Kind::Resource, Kind::EndCondition}));

    // The new step's editor gets the focus; typing there is a value change.
    owner.click(owner.addButton("Bonus/Penalty"));
    QCOMPARE(power.program.stepCount(list), 9);
    PowerStep *bonus = power.program.step(8, list);
    QWidget *frame = frameOf(owner.editors(list).last());
    QVERIFY(frame->isAncestorOf(QApplication::focusWidget()));
    auto *amountBox = frame->findChild<QSpinBox *>();
    QVERIFY(amountBox);
    amountBox->setFocus();
    // Selecting first makes the typed -3 replace the old value.
    amountBox->selectAll();
    QTest::keyClicks(amountBox, "-3");
    QVERIFY(owner.changed.contains(bonus));

    QList<StepEditor *> editors = owner.editors(list);
    QVERIFY(!editors.first()->upButton()->isEnabled());
    QVERIFY(!editors.last()->downButton()->isEnabled());
    // From Damage, Condition, OnGoing, Bonus, Healing, Resistance, Resource, EndCondition, Bonus:
    // the first two swap, then the last two. Removing index 2 takes OnGoing, and removing index 0
    // takes Condition, which the first move had put there.
    owner.click(editors.first()->downButton());
    owner.click(owner.editors(list).last()->upButton());
    owner.click(removeButtonOf(owner, list, 2));
    owner.click(removeButtonOf(owner, list, 0));
    QCOMPARE(kinds(power.program, list),
             QList<Kind>({Kind::Damage, Kind::Bonus, Kind::Healing, Kind::Resistance,
                          Kind::Resource, Kind::Bonus, Kind::EndCondition}));
    // After a removal no step is named for the focus.
    QCOMPARE(owner.requests.last().focus, nullptr);
    editors = owner.editors(list);
    QCOMPARE(editors.size(), 7);
    QVERIFY(!editors.first()->upButton()->isEnabled());
    QVERIFY(editors.first()->downButton()->isEnabled());
    QVERIFY(!editors.last()->downButton()->isEnabled());

    const QByteArray text = power.toText("\n", false);
    QVERIFY(text.contains("amount=-3"));
    KeyValueReader reader(text);
    // The first entry holds the name and is taken here, before read gets the reader.
    reader.next();
    CreaturePower copy;
    copy.name = reader.value();
    copy.read(reader);
    QCOMPARE(kinds(copy.program, list), kinds(power.program, list));
    // Comparing the text written again also covers values that the kinds don't show, such as the
    // amount.
    QCOMPARE(copy.toText("\n", false), text);
    QCOMPARE(copy.program.stepCount(PowerProgram::List::Hit), 0);
    QCOMPARE(copy.program.stepCount(PowerProgram::List::Miss), 0);
}

void TestPowerWidget::tabChangeKeepsTheWidget()
{
    CreaturePower power;
    power.program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit);
    Owner owner(&power, int(List::Effect));
    PowerWidget *widget = owner.widget;

    QVERIFY(!widget->keyPressed(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(!widget->keyPressed(Qt::Key_J, Qt::ControlModifier));
    QVERIFY(owner.requests.isEmpty());
    QVERIFY(widget->keyPressed(Qt::Key_I, Qt::ControlModifier));
    QCOMPARE(widget->tabWidget()->currentIndex(), int(PowerProgram::List::Hit));
    QCOMPARE(owner.requests.size(), 1);
    QCOMPARE(owner.requests.first().focus, power.program.step(0, PowerProgram::List::Hit));
    QVERIFY(owner.requests.first().keep);
    // On the tab already shown the key is still taken, but the request names no step to focus.
    QVERIFY(widget->keyPressed(Qt::Key_I, Qt::ControlModifier));
    QCOMPARE(owner.requests.last().focus, nullptr);
    QCOMPARE(owner.widget, widget);
}

void TestPowerWidget::titleBox()
{
    CreaturePower power;
    Owner nameless(&power);
    QVERIFY(!nameless.widget->findChild<QGroupBox *>()->isVisible());
    nameless.click(nameless.addButton("Add Damage"));
    QCOMPARE(power.program.stepCount(PowerProgram::List::Hit), 1);

    power.name = QStringLiteral("Storm <b>of</b> Blades");
    power.current.flavor = QStringLiteral("<img src='x'>Steel rises");
    power.current.description = {QStringLiteral("Reach 2"), QStringLiteral("<a href='x'>Hit</a>")};
    // A new Owner builds its widget from the power as it now stands.
    Owner named(&power);
    auto *box = named.widget->findChild<QGroupBox *>();
    QVERIFY(box->isVisible());
    QCOMPARE(box->title(), QStringLiteral("Power"));
    const QString title = box->findChild<QLabel *>()->text();
    // Tags in the power's own texts must not act as markup in the label, while the <br> before a
    // description line comes from the widget and must stay one.
    QVERIFY(title.contains(QStringLiteral("Storm &lt;b&gt;of&lt;/b&gt; Blades")));
    QVERIFY(title.contains(QStringLiteral("Steel rises")));
    QVERIFY(title.contains(QStringLiteral("<br>Reach 2")));
    QVERIFY(!title.contains(QStringLiteral("<img src='x'>")));
    QVERIFY(!title.contains(QStringLiteral("<a href")));
}

QTEST_MAIN(TestPowerWidget)
#include "tst_powerwidget.moc"
