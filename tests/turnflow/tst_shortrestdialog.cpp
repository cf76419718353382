/*
 * Checks the short rest dialog against a small fight with four creatures. Rest sets the fight up,
 * row() finds a character's group box by its title, and the other helpers read the spin boxes and
 * labels in it. Steps that need the dialog open go through execWith(), which runs them inside
 * exec(); afterwards the tests compare the creatures with a snapshot taken before, or read what
 * the dialog recorded.
 */
#include "turnflowsupport.h"

#include "mainwindow/shortrestdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Brannoc (surge value 10) is down at -4 with 2 surges left, Ysolde has no surge left, Mira is
// dead and a goblin stands between them.
class Rest
{
public:
    Rest()
    {
        mira = Combat::addCharacter(QStringLiteral("Mira"), 24, 7);
        setValues(combat.fighter, -4, 2);
        setValues(combat.cleric, 30, 0);
        // Half of her 24 below zero: she gets no row, though she has surges left.
        setValues(mira, -12, 7);
        Globals::encounter->setCreatureList(
            listOf({combat.fighter, combat.goblin1, combat.cleric, mira}));
    }

    static void setValues(Creature *creature, int hitPoints, int surgesLeft)
    {
        CreatureState state = creature->state();
        state.hitPoints = hitPoints;
        state.surgesLeft = surgesLeft;
        creature->setState(state);
    }

    Combat combat;
    Creature *mira = nullptr;
};

QGroupBox *row(QWidget *dialog, const QString &name)
{
    const QList<QGroupBox *> boxes = dialog->findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes) {
        if (box->title() == name)
            return box;
    }
    return nullptr;
}

QSpinBox *surgesBox(QGroupBox *row)
{
    // Goes by position: the surges box must come before the extra hit points box among the row's
    // children.
    return row->findChildren<QSpinBox *>().at(0);
}

QSpinBox *extraBox(QGroupBox *row)
{
    return row->findChildren<QSpinBox *>().at(1);
}

// The row's label whose text starts so.
QString rowText(QGroupBox *row, const QString &start)
{
    const QList<QLabel *> labels = row->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().startsWith(start))
            return label->text();
    }
    return QString();
}

int execWith(ShortRestDialog &dialog, const std::function<void()> &action)
{
    // Queued before exec() blocks, so the action runs in the dialog's own event loop; it has to
    // close the dialog, or exec() would not return.
    QTimer::singleShot(0, action);
    return dialog.exec();
}

} // namespace

class TestShortRestDialog : public QObject
{
    Q_OBJECT

private slots:
    void rowsForLivingCharacters()
    {
        Rest rest;
        ShortRestDialog dialog;
        QCOMPARE(dialog.findChildren<QGroupBox *>().size(), 2);
        QVERIFY(row(&dialog, "Brannoc") && row(&dialog, "Ysolde"));
        QCOMPARE(surgesBox(row(&dialog, "Brannoc"))->maximum(), 2);
        QCOMPARE(surgesBox(row(&dialog, "Ysolde"))->maximum(), 0);
        QCOMPARE(extraBox(row(&dialog, "Ysolde"))->maximum(), 500);
        QCOMPARE(rowText(row(&dialog, "Brannoc"), "<b>HP</b>"),
                 "<b>HP</b> <font color=red>-4</font>/40");
    }

    void previewShowsTheOutcome_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("cancel") << false;
    }

    // The previews show on the creatures while the dialog is open and are gone afterwards; the
    // result counts the surges and the extra hit points, and the milestone for everyone.
    void previewShowsTheOutcome()
    {
        QFETCH(bool, accept);
        Rest rest;
        Creature *brannoc = rest.combat.fighter;
        // Taken before the dialog exists, so that a preview left behind on a creature would show
        // as a difference.
        const QStringList before = fightState(rest.combat.creatures());
        ShortRestDialog dialog;
        QGroupBox *brannocRow = row(&dialog, "Brannoc");
        const int result = execWith(dialog, [&] {
            surgesBox(brannocRow)->setValue(1);
            // Healing counts from 0, not from -4: one surge of 10 gives 10, and the 3 extra below
            // make it 13.
            QCOMPARE(rowText(brannocRow, "="), "= 10");
            QCOMPARE(rowText(brannocRow, "<b>HP</b>"), "<b>HP</b> <font color=red>10</font>/40");
            QCOMPARE(rowText(brannocRow, "<b>HS</b> "), "<b>HS</b> 1/8");
            extraBox(brannocRow)->setValue(3);
            QCOMPARE(rowText(brannocRow, "="), "= 13");
            QCOMPARE(brannoc->state().hitPoints, 13);
            dialog.findChild<QCheckBox *>()->setChecked(true);
            QCOMPARE(rowText(brannocRow, "<b>AP</b>"), "<b>AP</b> 2");
            QCOMPARE(rowText(row(&dialog, "Ysolde"), "<b>AP</b>"), "<b>AP</b> 2");
            dialog.show();
            dialog.grab().save(QStringLiteral("/tmp/skm-short-rest-dialog.png"));
            accept ? dialog.accept() : dialog.reject();
        });
        QCOMPARE(result, accept ? 1 : 0);
        QCOMPARE(fightState(rest.combat.creatures()), before);
        // Filled in after a cancel as well, so only the result of exec() tells whether the rest is
        // to be applied.
        const QList<RestedCreature> rests = dialog.restedCreatures();
        QCOMPARE(rests.size(), 2);
        QCOMPARE(rests.at(0).creature, brannoc);
        QCOMPARE(rests.at(0).usedSurges, 1);
        // From 0 to 13; the 4 points below zero are not counted in.
        QCOMPARE(rests.at(0).addedHitPoints, 13);
        QCOMPARE(rests.at(0).addedActionPoints, 1);
        QCOMPARE(rests.at(1).addedHitPoints, 0);
        QCOMPARE(rests.at(1).addedActionPoints, 1);
    }

    void focusShowsTheRestingCharacter()
    {
        // The spy keeps each argument as a QVariant, which needs the pointer's type registered.
        qRegisterMetaType<Creature *>();
        Rest rest;
        ShortRestDialog dialog;
        QSignalSpy shown(&dialog, &ShortRestDialog::doShowCreature);
        execWith(dialog, [&] {
            dialog.show();
            dialog.activateWindow();
            // Focus events reach only the active window, so without the wait setFocus() might lead
            // to no signal.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            extraBox(row(&dialog, "Ysolde"))->setFocus();
            dialog.reject();
        });
        // Ysolde when her box takes the focus, then a null creature by the time the dialog has
        // closed; opening it adds no signal.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).value<Creature *>(), rest.combat.cleric);
        QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Resting"));
        QCOMPARE(shown.at(1).at(0).value<Creature *>(), nullptr);
    }
};

QTEST_MAIN(TestShortRestDialog)
#include "tst_shortrestdialog.moc"
