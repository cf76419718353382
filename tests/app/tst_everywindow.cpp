#include "windowtour.h"

#include "../support/temporaryhome.h"

#include "core/dice.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaMethod>
#include <QSet>
#include <QTest>

#include <cctype>

namespace {

// The signals a widget emits for its window to act on ("do…") that may go without a receiver,
// with the reason.
const QHash<QString, QString> &unwiredOnPurpose()
{
    static const QHash<QString, QString> reasons{
        {QStringLiteral("CreatureDisplay::doPortraitClicked"),
         QStringLiteral("only the portrait button of the manager's and the character editor's "
                        "stat block emits it; the main window's panels show a picture")},
    };
    return reasons;
}

// QObject::isSignalConnected is for an object's own code; the test asks it of every widget.
class SignalReach : public QObject
{
public:
    using QObject::isSignalConnected;
};

bool isSignalName(const QByteArray &name)
{
    return name.size() > 2 && name.startsWith("do") && std::isupper(uchar(name.at(2)));
}

// The object's do… signals that reach nothing, as "Class::signal".
QStringList unconnectedSignals(const QObject *object)
{
    static const auto isConnected = &SignalReach::isSignalConnected;
    QStringList found;
    const QMetaObject *meta = object->metaObject();
    const int first = QObject::staticMetaObject.methodCount();
    for (int index = first; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal || !isSignalName(method.name())
            || (method.attributes() & QMetaMethod::Cloned) || (object->*isConnected)(method))
            continue;
        const QMetaObject *declaring = meta;
        while (declaring->methodOffset() > index)
            declaring = declaring->superClass();
        // Qt's own classes wire themselves.
        const QLatin1String className(declaring->className());
        if (!className.startsWith(QLatin1Char('Q')))
            found << className + QStringLiteral("::") + QLatin1String(method.name());
    }
    return found;
}

// The windows a user is meant to see: the program's own four, its dialogs, and the popups,
// menus and tool tips of its widgets.
bool isIntendedWindow(const QWidget *window)
{
    static const QSet<QByteArray> programWindows{"MainWindow", "PlayersWindow", "ManagerWindow",
                                                 "CharacterWindow"};
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || qobject_cast<const QDialog *>(window)
           || programWindows.contains(window->metaObject()->className());
}

// The widget's class and the words it shows, such as a group box's title.
QString describe(const QWidget *widget)
{
    QString words = widget->windowTitle();
    for (const char *property : {"title", "text"}) {
        if (words.isEmpty())
            words = widget->property(property).toString();
    }
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), words);
}

// Notes every widget that is shown as a window of its own and is none of the intended ones.
class StrayWindowWatch : public QObject
{
public:
    StrayWindowWatch() { qApp->installEventFilter(this); }
    ~StrayWindowWatch() override { qApp->removeEventFilter(this); }
    StrayWindowWatch(const StrayWindowWatch &) = delete;
    StrayWindowWatch &operator=(const StrayWindowWatch &) = delete;

    QStringList strays;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && !isIntendedWindow(widget)) {
            const QString stray = describe(widget);
            if (!strays.contains(stray))
                strays << stray;
        }
        return false;
    }
};

} // namespace

// One tour through the program opens every window and dialog; the test functions then judge
// what the tour saw.
class TestEveryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySignalHasAReceiver();
    void noWidgetShowsAsAWindowOfItsOwn();

private:
    QStringList m_unconnected;
    QStringList m_strays;
};

void TestEveryWindow::initTestCase()
{
    seedRandom(7);
    StrayWindowWatch watch;
    QSet<QString> unconnected;
    WindowTour tour([&unconnected](QWidget *window) {
        QVERIFY(window);
        QList<QObject *> objects = window->findChildren<QObject *>();
        objects.prepend(window);
        // A creature panel's stat block is an object of its own beside the panel's widgets.
        for (CreatureWidget *panel : window->findChildren<CreatureWidget *>())
            objects << panel->display();
        for (const QObject *object : std::as_const(objects)) {
            for (const QString &name : unconnectedSignals(object))
                unconnected.insert(name);
        }
    });
    tour.run();
    m_strays = watch.strays;
    m_unconnected = unconnected.values();
    m_unconnected.sort();
}

// A signal that now reaches a receiver leaves the list of exceptions too.
void TestEveryWindow::everySignalHasAReceiver()
{
    QStringList unexplained;
    for (const QString &name : std::as_const(m_unconnected)) {
        if (!unwiredOnPurpose().contains(name))
            unexplained << name;
    }
    QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QStringLiteral(", "))));
    for (auto listed = unwiredOnPurpose().cbegin(); listed != unwiredOnPurpose().cend(); ++listed)
        QVERIFY2(m_unconnected.contains(listed.key()), qPrintable(listed.key()));
}

void TestEveryWindow::noWidgetShowsAsAWindowOfItsOwn()
{
    QVERIFY2(m_strays.isEmpty(), qPrintable(m_strays.join(QStringLiteral(", "))));
}

// As the acceptance test: the demonstration data lies beside the program.
int main(int argc, char **argv)
{
    return execInTemporaryHome<TestEveryWindow>(argc, argv);
}

#include "tst_everywindow.moc"
