#include "../creaturepanel/panelfixture.h"
#include "dialogscript.h"

#include "history/history.h"
#include "mainwindow/commandactions.h"
#include "model/monsters.h"
#include "powerdialogs/effectdialog.h"
#include "powerdialogs/picklistwidget.h"
#include "powerdialogs/powerdialog.h"
#include "powerdialogs/powerwidget.h"
#include "powerdialogs/targetpickerwidget.h"
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powerlist.h"

#include <QAction>
#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString Bite = QStringLiteral("Searing Bite");

// The hound's bite deals 6 on a hit and 3 on a miss, to one creature up to the most given.
CreaturePower *programmedBite(Creature *hound, int most)
{
    Creature *owner = Globals::monsters->findByName(hound->data().group);
    CreaturePower *bite = owner ? findPower(owner->powers(), Bite) : nullptr;
    if (!bite)
        return nullptr;
    KeyValueReader reader(QByteArray("\npower=Searing Bite\nresult=hit\neffect=damage\nhp=6\n"
                          "result=miss\neffect=damage\nhp=3\n"));
    reader.next();
    bite->read(reader);
    bite->current.hit = {1, 1, most};
    return bite;
}

void clickSwitchButton(MainWindow *window)
{
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->text().contains(QStringLiteral("Dialog")) && !button->isHidden()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("no switch button");
}

// Runs the dialogs for the hound's bite, with each step answered once its dialog is open.
void useBite(PanelFixture &fixture, const QList<std::function<void()>> &steps)
{
    int next = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!fixture.window->hasFlatDialog())
            return;
        if (next < steps.size())
            steps.at(next++)();
        else // a step failed and left its dialog open
            emit SwitchBoard::instance()->doCancelFlatDialog();
    });
    answer.start(20);
    fixture.window->show();
    // A power used is stored with its monster's file.
    QDir(fixture.folder.path()).mkpath(QStringLiteral("Monsters"));
    CreaturePower *bite = findPower(fixture.hound->powers(), Bite);
    fixture.window->applyEffectsOrPower(fixture.hound, Bite, bite, QString());
    QCOMPARE(next, steps.size());
    QVERIFY(!fixture.window->hasFlatDialog());
}

// The boxes, buttons and tabs of the content that are lower than they need to be at their width
// (or may be, for a button of a fixed size).
QStringList squeezedWidgets(const QWidget *content)
{
    QStringList squeezed;
    for (const QWidget *widget : content->findChildren<QWidget *>()) {
        const bool watched = qobject_cast<const QGroupBox *>(widget)
                             || qobject_cast<const QAbstractButton *>(widget)
                             || qobject_cast<const QTabWidget *>(widget);
        if (!watched || !widget->isVisibleTo(content))
            continue;
        const int least = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                      : widget->minimumSizeHint().height();
        if (widget->height() < qMin(least, widget->maximumHeight()))
            squeezed << QStringLiteral("%1 \"%2%3\" %4 < %5")
                            .arg(QLatin1String(widget->metaObject()->className()),
                                 widget->property("title").toString(),
                                 widget->property("text").toString())
                            .arg(widget->height())
                            .arg(least);
    }
    return squeezed;
}

} // namespace

class TestPowerDialog : public QObject
{
    Q_OBJECT

private slots:
    void hitAndMissUndoneAndRedone();
    void switchingKeepsTheTargets();
    void returnWithTooManyTargetsAppliesNothing();
    void actionPointFollowsTheChoice_data();
    void actionPointFollowsTheChoice();
    void boxesKeepTheirHeight_data();
    void boxesKeepTheirHeight();
};

void TestPowerDialog::hitAndMissUndoneAndRedone()
{
    PanelFixture fixture;
    QVERIFY(programmedBite(fixture.hound, 2));
    Globals::encounter->setSelection({fixture.kettle});
    const int kettleBefore = fixture.kettle->state().hitPoints;
    const int snareBefore = fixture.snare->state().hitPoints;
    TargetPickerWidget::setMissSource(MissSource::AllCreatures);
    useBite(fixture, {[&] {
        auto *dialog = openDialog<PowerDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->effectCreatures()->creatures()->hitTargets(),
                 QList<Creature *>{fixture.kettle});
        dialog->powerWidget()->tabWidget()->setCurrentIndex(1);
        chooseTarget(dialog->picker(), fixture.snare->displayName());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }});
    QCOMPARE(fixture.kettle->state().hitPoints, kettleBefore - 6);
    QCOMPARE(fixture.snare->state().hitPoints, snareBefore - 3);

    const int events = Globals::history->count();
    QCOMPARE(events, 3);
    for (int i = 0; i < events; ++i)
        fixture.window->action(Command::StepBack)->trigger();
    QCOMPARE(fixture.kettle->state().hitPoints, kettleBefore);
    QCOMPARE(fixture.snare->state().hitPoints, snareBefore);
    for (int i = 0; i < events; ++i)
        fixture.window->action(Command::StepForward)->trigger();
    QCOMPARE(fixture.kettle->state().hitPoints, kettleBefore - 6);
    QCOMPARE(fixture.snare->state().hitPoints, snareBefore - 3);
}

// Power dialog, classic dialog, power dialog again: the creature chosen stays the target.
void TestPowerDialog::switchingKeepsTheTargets()
{
    PanelFixture fixture;
    Globals::encounter->setSelection({fixture.kettle});
    const QList<Creature *> kettle{fixture.kettle};
    QList<Creature *> seen[3];
    useBite(fixture, {[&] {
                          seen[0] = openDialog<PowerDialog>()->effectCreatures()->creatures()
                                        ->hitTargets();
                          clickSwitchButton(fixture.window.get());
                      },
                      [&] {
                          seen[1] = openDialog<EffectDialog>()->creatures()->hitTargets();
                          clickSwitchButton(fixture.window.get());
                      },
                      [&] {
                          auto *dialog = openDialog<PowerDialog>();
                          seen[2] = dialog->effectCreatures()->creatures()->hitTargets();
                          dialog->reject();
                      }});
    for (const QList<Creature *> &targets : seen)
        QCOMPARE(targets, kettle);
    QCOMPARE(Globals::encounter->selection(), kettle);
    QCOMPARE(Globals::history->count(), 0);
}

// The bite reaches one creature: with two chosen, OK is off and Return keeps the dialog open.
void TestPowerDialog::returnWithTooManyTargetsAppliesNothing()
{
    PanelFixture fixture;
    QVERIFY(programmedBite(fixture.hound, 1));
    Globals::encounter->setSelection({fixture.kettle, fixture.snare});
    const int kettleBefore = fixture.kettle->state().hitPoints;
    useBite(fixture, {[&] {
        auto *dialog = openDialog<PowerDialog>();
        QVERIFY(!dialog->okButton()->isEnabled());
        QTest::keyClick(fixture.window.get(), Qt::Key_Return);
        QVERIFY(fixture.window->hasFlatDialog());
        QVERIFY(!dialog->promptLabel()->text().isEmpty());
        QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    }});
    QCOMPARE(fixture.kettle->state().hitPoints, kettleBefore);
    QCOMPARE(Globals::history->count(), 0);
}

void TestPowerDialog::actionPointFollowsTheChoice_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("houndSpends");
    QTest::newRow("kept") << QString() << 0 << true << 1;
    QTest::newRow("another power") << "Powers" << int(Qt::Key_E) << true << 0;
    QTest::newRow("no power") << "Powers" << int(Qt::Key_Home) << false << 0;
    QTest::newRow("another origin") << "Attacker/Origin" << int(Qt::Key_K) << false << 0;
}

// "Use Action Point" is ticked for the bite; a new choice of power (Ember Spit, or none) or of
// origin (Kettle, who has no bite) builds the dialog anew with the box unticked, and a box
// without a power or action to go with is off: OK then spends no one's action point.
void TestPowerDialog::actionPointFollowsTheChoice()
{
    QFETCH(QString, combo);
    QFETCH(int, key);
    QFETCH(bool, chosen);
    QFETCH(int, houndSpends);
    PanelFixture fixture;
    QVERIFY(programmedBite(fixture.hound, 1));
    for (Creature *creature : {fixture.hound, fixture.kettle})
        creature->setActionPointsLeft(1);
    Globals::encounter->setSelection({fixture.kettle});
    useBite(fixture, {[&] {
        auto *dialog = openDialog<PowerDialog>();
        QTest::mouseClick(dialog->actionPointBox(), Qt::LeftButton);
        QVERIFY(dialog->actionPointBox()->isChecked());
        if (!combo.isEmpty())
            QTest::keyClick(group(dialog->content(), combo)->findChild<QComboBox *>(), Qt::Key(key));
        QCheckBox *actionPoint = dialog->actionPointBox();
        QCOMPARE(actionPoint->isChecked(), combo.isEmpty());
        QCOMPARE(actionPoint->isEnabled(), chosen);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }});
    QCOMPARE(fixture.hound->state().actionPointsLeft, 1 - houndSpends);
    QCOMPARE(fixture.kettle->state().actionPointsLeft, 1);
}

void TestPowerDialog::boxesKeepTheirHeight_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("smallest window") << QSize() << true;
    QTest::newRow("narrow and low") << QSize(908, 533) << true;
    QTest::newRow("desktop") << QSize(1500, 1000) << false;
}

// With every dock open the page left to the dialog is lower than its content needs, down to the
// smallest size the main window allows: no box, button or tab of it is squeezed (the Power box
// above the tabs once was, to nothing); the page scrolls to the rest, and OK, scrolled into view,
// applies the bite. A window with room to spare shows it all without scrolling.
void TestPowerDialog::boxesKeepTheirHeight()
{
    QFETCH(QSize, windowSize);
    QFETCH(bool, scrolls);
    PanelFixture fixture;
    QVERIFY(programmedBite(fixture.hound, 1));
    Globals::encounter->setSelection({fixture.kettle});
    const int kettleBefore = fixture.kettle->state().hitPoints;
    for (QDockWidget *dock : fixture.window->findChildren<QDockWidget *>())
        dock->show();
    fixture.window->resize(windowSize.isValid() ? windowSize
                                                : fixture.window->minimumSizeHint());
    useBite(fixture, {[&] {
        auto *dialog = openDialog<PowerDialog>();
        QVERIFY(dialog);
        QVERIFY(group(dialog->content(), QStringLiteral("Power"))->isVisible());
        QTRY_VERIFY2(squeezedWidgets(dialog->content()).isEmpty(),
                     qPrintable(squeezedWidgets(dialog->content()).join(QStringLiteral(", "))));
        auto *page = qobject_cast<QScrollArea *>(dialog->content()->parentWidget()->parentWidget());
        QVERIFY(page);
        QCOMPARE(page->verticalScrollBar()->isVisible(), scrolls);
        page->ensureWidgetVisible(dialog->okButton());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }});
    QCOMPARE(fixture.kettle->state().hitPoints, kettleBefore - 6);
}

QTEST_MAIN(TestPowerDialog)
#include "tst_powerdialog.moc"
