#include "../pickdialogs/demowindow.h"
#include "fightwindow.h"
#include "../support/windowbuttons.h"

#include "mainwindow/commandactions.h"
#include "powerdialogs/powerdialog.h"
#include "widgets/flatdialog.h"

#include <QAbstractButton>
#include <QDockWidget>

// The flat dialogs in the central area of a small main window whose docks are all open.
class TestNarrowWindow : public QObject
{
    Q_OBJECT

private slots:
    void buttonsStayInView_data();
    void buttonsStayInView();
};

namespace {

FlatDialog *openFlatDialog()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<FlatDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// The buttons of the dialog's content that are cut off by the edge of its scroll area or
// squeezed below the size they need.
QStringList buttonsOutOfView(QWidget *content)
{
    QStringList cut;
    const QWidget *viewport = content->parentWidget();
    for (const QAbstractButton *button : content->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(content))
            continue;
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        const QSize needed = button->minimumSizeHint().boundedTo(button->maximumSize());
        if (!viewport->rect().contains(shown) || button->width() < needed.width()
            || button->height() < needed.height())
            cut << button->text();
    }
    return cut;
}

} // namespace

void TestNarrowWindow::buttonsStayInView_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("fight");
    QTest::addColumn<bool>("classic");
    QTest::newRow("pick a monster") << Command::AddMonster << false << false;
    QTest::newRow("pick the party") << Command::SelectParty << false << false;
    QTest::newRow("load an encounter") << Command::LoadEncounter << false << false;
    // Replace, Replace Hidden, Add, Add Hidden and Cancel.
    QTest::newRow("load an encounter beside monsters") << Command::LoadEncounter << true << false;
    QTest::newRow("power dialog") << Command::ConditionsAndEffects << true << false;
    QTest::newRow("classic effect dialog") << Command::ConditionsAndEffects << true << true;
    QTest::newRow("initiative") << Command::StartStopEncounter << true << false;
    QTest::newRow("short rest") << Command::ShortRest << true << false;
}

void TestNarrowWindow::buttonsStayInView()
{
    QFETCH(Command, command);
    QFETCH(bool, fight);
    QFETCH(bool, classic);
    DemoWindow demo;
    demo.window->resize(1000, 700);
    for (QDockWidget *dock : demo.window->findChildren<QDockWidget *>())
        dock->show();
    if (fight) {
        QList<Creature *> party;
        for (int i = 0; i < Globals::characters->count(); ++i)
            party << Globals::characters->at(i);
        FightWindow::join(party);
        FightWindow::addMonsters({FightWindow::addMonster(QStringLiteral("Bog Wight"),
                                                          QStringLiteral("1"), 40)});
        Globals::encounter->setSelection({party.first()});
    }

    bool shown = false;
    QStringList cut;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        FlatDialog *dialog = openFlatDialog();
        if (!dialog)
            return;
        if (classic && qobject_cast<PowerDialog *>(dialog)) {
            clickButton(demo.window.get(), QStringLiteral("Classic C&&E Dialog"));
            return;
        }
        answer.stop();
        QTest::qWait(50);
        shown = true;
        cut = buttonsOutOfView(dialog->content());
        dialog->reject();
    });
    answer.start(0);
    demo.window->action(command)->trigger();
    QVERIFY(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
