#include "../pickdialogs/demowindow.h"
#include "../support/temporaryhome.h"
#include "fightwindow.h"

#include "creaturepanel/panelstyles.h"
#include "initiative/initiativelist.h"

#include <QAbstractScrollArea>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

namespace {

// The screens the window may first open on, side by side.
const QList<QSize> ScreenSizes = {QSize(1366, 768), QSize(1920, 1080)};

// The offscreen platform's screens, as its configuration file describes them.
QByteArray screensConfig()
{
    QStringList screens;
    int x = 0;
    for (const QSize &size : ScreenSizes) {
        screens << QStringLiteral("{\"name\": \"%1x%2\", \"x\": %3, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(x);
        x += size.width();
    }
    return QStringLiteral("{\"screens\": [%1]}").arg(screens.join(QLatin1Char(','))).toUtf8();
}

QScreen *screenOfSize(const QSize &size)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->size() == size)
            return screen;
    }
    return nullptr;
}

// The visible label of the window that shows the text.
QLabel *labelShowing(const QWidget *window, const QString &text)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->isVisible() && label->text().contains(text))
            return label;
    }
    return nullptr;
}

// Why the label is not shown whole: its text wider than the label, or the label reaching past
// the scroll area it lies in (behind its scroll bar).
QString clipping(const QLabel *label)
{
    if (label->width() < label->sizeHint().width())
        return QStringLiteral("%1 px of %2").arg(label->width()).arg(label->sizeHint().width());
    for (const QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(up)) {
            const QRect shown(label->mapTo(area->viewport(), QPoint(0, 0)), label->size());
            if (!area->viewport()->rect().contains(shown))
                return QStringLiteral("reaches past its scroll area");
        }
    }
    return QString();
}

// The fight as it stands after the first roll: the Cinder Hound's turn, a hero selected.
void startHoundFight()
{
    DemoWindow::loadLibraries(*Globals::characters, *Globals::monsters, *Globals::encounters);
    QList<Creature *> party;
    for (int i = 0; i < Globals::characters->count(); ++i)
        party << Globals::characters->at(i);
    FightWindow::join(party);
    Creature *hound = FightWindow::addMonster(QStringLiteral("Cinder Hound"), QStringLiteral("1"), 62);
    FightWindow::addMonsters({hound});
    QList<std::pair<Creature *, int>> rolls{{hound, 26}};
    for (int i = 0; i < party.size(); ++i)
        rolls.append({party.at(i), 20 - i});
    FightWindow::start(rolls);
    Globals::encounter->setSelection({party.first()});
}

} // namespace

// The main window as it opens the first time, before the user has arranged it.
class TestFirstWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void showsTheFight_data();
    void showsTheFight();
    void storedGeometryIsKept();
};

void TestFirstWindow::init()
{
    QSettings().clear();
}

void TestFirstWindow::showsTheFight_data()
{
    QTest::addColumn<QSize>("screenSize");
    for (const QSize &size : ScreenSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())))
            << size;
}

// The whole table and the header lines of both creature docks are in sight, on a screen of the
// size or larger. The window is saved as a picture into the build tree.
void TestFirstWindow::showsTheFight()
{
    QFETCH(QSize, screenSize);
    QScreen *screen = screenOfSize(screenSize);
    if (!screen)
        QSKIP("The platform does not offer a screen of this size");

    FightWindow fight;
    MainWindow &window = *fight.window;
    if (window.screen() != screen)
        window.move(screen->availableGeometry().topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startHoundFight();
    const QStringList headerLines = {"Level 5 Skirmisher", "Initiative </b>+8 (26)", "Darkvision",
                                     "Level 3 Defender", "Initiative </b>+2 (20)"};
    // The creature panels fill in at the window's refresh tick, and their scroll bars show up
    // at the next one.
    QTRY_VERIFY(labelShowing(&window, headerLines.first()) && labelShowing(&window, headerLines.last()));
    QTest::qWait(1500);

    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/first-window");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window.grab().save(QDir(folder).filePath(QTest::currentDataTag() + QStringLiteral(".png"))));

    QVERIFY(screen->availableGeometry().contains(window.frameGeometry()));
    const auto *table = window.findChild<MainInitiativeList *>();
    const QHeaderView *header = table->horizontalHeader();
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    for (int column = 1; column < header->count(); ++column) {
        const QString name = header->model()->headerData(column, Qt::Horizontal).toString();
        const int left = header->sectionViewportPosition(column);
        QVERIFY2(left >= 0 && left + header->sectionSize(column) <= table->viewport()->width(),
                 qPrintable(name));
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(name));
    }
    for (const QString &text : headerLines) {
        const QLabel *label = labelShowing(&window, text);
        QVERIFY2(label, qPrintable(text));
        QVERIFY2(clipping(label).isEmpty(), qPrintable(text + QStringLiteral(": ") + clipping(label)));
    }
}

// A window the user arranged opens as it was left, also when it is smaller than the first one.
void TestFirstWindow::storedGeometryIsKept()
{
    const QSize arranged(1000, 650);
    {
        FightWindow first;
        first.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.window.get()));
        first.window->resize(arranged);
    }
    FightWindow second;
    second.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.window.get()));
    QCOMPARE(second.window->size(), arranged);
}

// The offscreen platform is given the screens above; another platform keeps its own, and the
// sizes it lacks are skipped.
int main(int argc, char **argv)
{
    QTemporaryDir top;
    useTemporaryHome(top);
    const QString config = top.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screensConfig()) < 0)
        return 1;
    file.close();
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication application(argc, argv);
    initColourSchemes();
    TestFirstWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstwindow.moc"
