/*
 * Checks three dialogs of a creature's turn: sustaining effects, rolling saving throws, and
 * applying ongoing damage or regeneration. Effects makes and owns the creatures and entries that
 * the dialogs work on. A dialog that blocks gets its answer from a ModalAnswers step, queued
 * before the call, which inspects the open dialog and closes it by key or button. The saving throw
 * dialog needs no such step: it rolls as it is built, so the dice are seeded first where the roll
 * matters, and its widgets are read directly.
 */
#include "turnflowsupport.h"

#include "core/dice.h"
#include "model/creature.h"
#include "turnflow/applydialog.h"
#include "turnflow/savingthrowdialog.h"
#include "turnflow/sustaindialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Creatures and effects that live as long as the test.
class Effects
{
public:
    // The pointer stays good while more creatures are added: the vector may move the owning
    // pointers, but not the creatures.
    Creature *creature(const QString &name, const QString &savingThrows = QString(),
                       const QString &resist = QString())
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.maxHitPoints = 30;
        data.savingThrows = savingThrows;
        data.resist = resist;
        creature->setData(data);
        creature->reset();
        m_creatures.push_back(std::move(creature));
        return m_creatures.back().get();
    }

    // Wraps a fresh effect on the target in a single entry. A group id other than 0 ties entries
    // together, so that two entries with 7 share a row in the sustain dialog; 0 stands for no
    // group.
    EffectEntry entry(Creature *target, const QString &name, Creature *origin = nullptr,
                      const QString &source = QString(), bool sustainable = false, int groupId = 0,
                      int kind = EffectKind::Custom, int amount = 0)
    {
        EffectData data =
            effectData(origin, kind, EffectDuration::Special, amount, sustainable, groupId);
        data.text = name;
        data.source = source;
        m_effects.push_back(std::make_unique<Effect>(data, target));
        return {EffectEntry::Single, groupId, {m_effects.back().get()}};
    }

private:
    std::vector<std::unique_ptr<Creature>> m_creatures;
    // Declared after the creatures and so destroyed before them, while the targets of the effects
    // still exist.
    std::vector<std::unique_ptr<Effect>> m_effects;
};

// A seed after which the next d20 shows the face.
quint32 seedForRoll(int face)
{
    // Tries seeds 1, 2, 3 and so on until the first d20 after one shows the face, which must lie
    // between 1 and 20, or the loop never ends.
    for (quint32 seed = 1;; ++seed) {
        seedRandom(seed);
        if (rollDie(20) == face) {
            // The trial roll used up the number, so the same seed is set again; a roll made before
            // the dialog's own would take it away.
            seedRandom(seed);
            return seed;
        }
    }
}

QLabel *labelWithToolTip(QWidget *dialog, const QString &toolTip)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->toolTip() == toolTip)
            return label;
    }
    return nullptr;
}

QString heading(QWidget *dialog)
{
    // Unchecked casts: the dialog's layout has to be a grid with a label in its top left cell.
    auto *grid = static_cast<QGridLayout *>(dialog->layout());
    return static_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget())->text();
}

QLabel *boxLabel(QWidget *dialog)
{
    return dialog->findChild<QGroupBox *>()->findChild<QLabel *>();
}

} // namespace

class TestTurnDialogs : public QObject
{
    Q_OBJECT

private slots:
    void entryText_data()
    {
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QString ten(10, QLatin1Char('t'));
        QTest::newRow("no targets") << QString() << "Dazed" << QString() << QString()
                                    << " <b>Dazed</b>" << 280;
        QTest::newRow("10 characters") << ten << "Dazed" << QString() << QString()
                                       << ten + " <b>Dazed</b>" << 280;
        // With "Dazed" this makes 55 characters, which need a second line and a width of 350; the
        // 85 of the next row need 520.
        QTest::newRow("50 characters") << ten.repeated(5) << "Dazed" << QString() << QString()
                                       << ten.repeated(5) + "<br><b>Dazed</b>" << 350;
        QTest::newRow("80 characters") << ten.repeated(8) << "Dazed" << QString() << QString()
                                       << ten.repeated(8) + "<br><b>Dazed</b>" << 520;
        // Targets and names count together, without the space between them: 20 + 20 = 40 still
        // fits on one line, 20 + 21 = 41 in the next row breaks but keeps the width of 280.
        QTest::newRow("40 on one line") << ten.repeated(2) << QString(20, 'n') << QString()
                                        << QString() << ten.repeated(2) + " <b>" + QString(20, 'n')
                                                            + "</b>"
                                        << 280;
        QTest::newRow("41 on two lines") << ten.repeated(2) << QString(21, 'n') << QString()
                                         << QString()
                                         << ten.repeated(2) + "<br><b>" + QString(21, 'n') + "</b>"
                                         << 280;
        // The origin is left out when its name equals the targets text. The entry's own target is
        // Kara here, so it is the text passed in that decides.
        QTest::newRow("origin is the target") << "Orc" << "Dazed" << "Orc" << QString()
                                              << "Orc <b>Dazed</b>" << 280;
        QTest::newRow("origin only") << QString() << "Dazed" << "Orc" << QString()
                                     << " <b>Dazed</b><br> by Orc" << 280;
        QTest::newRow("source only") << QString() << "Dazed" << QString() << "Fire Breath"
                                     << " <b>Dazed</b><br> using Fire Breath" << 280;
        QTest::newRow("origin and source") << QString() << "Dazed" << "Orc" << "Fire Breath"
                                           << " <b>Dazed</b><br> by Orc using Fire Breath" << 280;
        // The text is shown as markup, so each name is escaped by itself, while the tags the
        // dialog adds remain.
        QTest::newRow("escaped") << "<i>Ann</i>" << "A&B" << "<Orc>" << "<Breath>"
                                 << "&lt;i&gt;Ann&lt;/i&gt; <b>A&amp;B</b><br> by &lt;Orc&gt; "
                                    "using &lt;Breath&gt;"
                                 << 280;
    }

    void entryText()
    {
        QFETCH(QString, targets);
        QFETCH(QString, names);
        QFETCH(QString, origin);
        QFETCH(QString, source);
        QFETCH(QString, text);
        QFETCH(int, width);
        Effects effects;
        Creature *cause = origin.isEmpty() ? nullptr : effects.creature(origin);
        const EffectEntry entry = effects.entry(effects.creature("Kara"), names, cause, source);
        SustainDialog dialog;
        // entryText() hands the width back through this; a width it failed to set would stay 0 and
        // not match a row.
        int shownWidth = 0;
        QCOMPARE(dialog.entryText(shownWidth, entry, targets), text);
        QCOMPARE(shownWidth, width);
    }

    void sustainShowsNothingWithoutSustainableEntries()
    {
        Effects effects;
        QList<EffectEntry> entries{effects.entry(effects.creature("Kara"), "Dazed")};
        ModalAnswers answers;
        SustainDialog dialog;
        // True with nothing asked: the list keeps the entries that end, and an effect that cannot
        // be sustained is one of them.
        QVERIFY(dialog.askSustain(entries, true));
        QCOMPARE(entries.size(), 1);
        QVERIFY(answers.seen.isEmpty());
    }

    void sustainTakesTheCheckedRowsOut_data()
    {
        QTest::addColumn<bool>("cancellable");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("left");
        // The boxes stand for Zone, Slowed and Wall. Checking the first and third takes both Zone
        // entries and Wall out, which leaves Slowed and Prone to end.
        QTest::newRow("OK") << true << QList<bool>{true, false, true} << int(Qt::Key_Return)
                            << true << "Kara: Slowed, Kara: Prone";
        // Cancel leaves all five entries in the list, though each box was checked.
        QTest::newRow("cancel") << true << QList<bool>{true, true, true} << int(Qt::Key_Escape)
                                << false
                                << "Kara: Zone, Borin: Zone, Kara: Slowed, Kara: Wall, Kara: Prone";
        // Without a Cancel button Escape counts as OK: the checked Slowed goes, the rest stay, and
        // the result is true.
        QTest::newRow("escape without cancel") << false << QList<bool>{false, true, false}
                                               << int(Qt::Key_Escape) << true
                                               << "Kara: Zone, Borin: Zone, Kara: Wall, Kara: Prone";
    }

    // One effect group on two targets shares a row; entries outside groups get a row each; what
    // is not sustainable is not shown and always ends.
    void sustainTakesTheCheckedRowsOut()
    {
        QFETCH(bool, cancellable);
        QFETCH(QList<bool>, checked);
        QFETCH(int, key);
        QFETCH(bool, result);
        QFETCH(QString, left);
        Effects effects;
        Creature *kara = effects.creature("Kara");
        Creature *borin = effects.creature("Borin");
        // Five entries make three rows: the two Zones share group 7, and Prone is not sustainable.
        QList<EffectEntry> entries{effects.entry(kara, "Zone", borin, "Flame Zone", true, 7),
                                   effects.entry(borin, "Zone", borin, "Flame Zone", true, 7),
                                   effects.entry(kara, "Slowed", borin, QString(), true),
                                   effects.entry(kara, "Wall", kara, QString(), true),
                                   effects.entry(kara, "Prone")};
        QStringList rows;
        ModalAnswers answers;
        answers.then([&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Sustain Effects"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QCOMPARE(buttons->button(QDialogButtonBox::Cancel) != nullptr, cancellable);
            const QList<QCheckBox *> boxes = rowBoxes(dialog);
            QCOMPARE(boxes.size(), 3);
            for (int i = 0; i < boxes.size(); ++i)
                boxes.at(i)->setChecked(checked.at(i));
            for (QLabel *label : dialog->findChildren<QLabel *>())
                rows << label->text();
            dialog->grab().save(QStringLiteral("/tmp/skm-sustain-dialog.png"));
            QTest::keyClick(dialog, Qt::Key(key));
        });
        SustainDialog dialog;
        QCOMPARE(dialog.askSustain(entries, cancellable), result);
        // The checks inside a step count only if it ran; a step still waiting would mean that no
        // dialog took it.
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(entryNames(entries), left);
        // Borin is named again as the origin, since the targets text is "Kara, Borin" and not his
        // name alone; Wall, from Kara on Kara, has no "by".
        QVERIFY(rows.contains("Kara, Borin <b>Zone</b><br> by Borin using Flame Zone"));
        QVERIFY(rows.contains("Kara <b>Wall</b>"));
    }

    void savingThrowRow_data()
    {
        QTest::addColumn<QString>("savingThrows");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        // A throw saves when roll and modifier together reach 10: 10 alone does, 8 + 2 does, while
        // 9 and 12 - 3 = 9 fail.
        QTest::newRow("10 saves") << QString() << 10 << "<b>Saved</b><br><b>d20</b> 10 <b>&gt;=</b> 10"
                                  << true;
        QTest::newRow("9 fails") << QString() << 9 << " <b>Failed</b><br><b>d20</b> 9 <b>&lt;</b> 10"
                                 << false;
        QTest::newRow("+2 lifts 8") << "+2" << 8
                                    << "<b>Saved</b><br><b>d20</b> 8 <b>Mods</b> +2 <b>&gt;=</b> 10"
                                    << true;
        QTest::newRow("-3 drags 12") << "-3" << 12
                                     << " <b>Failed</b><br><b>d20</b> 12 <b>Mods</b> -3 <b>&lt;</b> 10"
                                     << false;
    }

    void savingThrowRow()
    {
        QFETCH(QString, savingThrows);
        QFETCH(int, roll);
        QFETCH(QString, text);
        QFETCH(bool, saved);
        Effects effects;
        Creature *kara = effects.creature("Kara", savingThrows);
        const EffectEntry dazed = effects.entry(kara, "Dazed");
        // Comes after the creature and the entry and right before the dialog, so that the dialog's
        // throw is the first roll after the seed.
        seedForRoll(roll);
        SavingThrowDialog dialog(kara, {dazed}, true);
        QCOMPARE(labelWithToolTip(&dialog, "This is the default saving throw roll")->text(), text);
        // The roll sets the box, and savedEntries() follows the box.
        QCOMPARE(rowBoxes(&dialog).constFirst()->isChecked(), saved);
        QCOMPARE(dialog.savedEntries().size(), saved ? 1 : 0);
    }

    void savingThrowModifications_data()
    {
        QTest::addColumn<QString>("savingThrows");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("note");
        QTest::newRow("none") << QString() << "No adjustment" << false;
        QTest::newRow("number") << "+2" << "<b>Saving Throws </b>+2" << false;
        // The leading +2 is still taken as the number; the words behind it bring up the note that
        // other modifiers may apply.
        QTest::newRow("more than a number") << "+2 against fear" << "<b>Saving Throws </b>" << true;
    }

    void savingThrowModifications()
    {
        QFETCH(QString, savingThrows);
        QFETCH(QString, start);
        QFETCH(bool, note);
        Effects effects;
        Creature *kara = effects.creature("Kara", savingThrows);
        SavingThrowDialog dialog(kara, {effects.entry(kara, "Dazed")}, true);
        const QString text = boxLabel(&dialog)->text();
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QCOMPARE(text.contains("Modifiers other than +2 may apply."), note);
    }

    // The boxes hold the game master's decision, whatever the dice proposed.
    void savedEntriesFollowTheBoxes()
    {
        Effects effects;
        Creature *kara = effects.creature("<Kara>");
        const QList<EffectEntry> entries{effects.entry(kara, "Dazed"), effects.entry(kara, "Slowed"),
                                         effects.entry(kara, "Death Saving Throw")};
        // The last argument says whether the dialog offers Cancel.
        SavingThrowDialog dialog(kara, entries, false);
        QVERIFY(!dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel));
        QCOMPARE(heading(&dialog), "Saving Throws for <b>&lt;Kara&gt;</b>:");
        const QList<QCheckBox *> boxes = rowBoxes(&dialog);
        // All three boxes are set, as the dice are not seeded here and may have checked any of
        // them.
        boxes.at(0)->setChecked(true);
        boxes.at(1)->setChecked(false);
        boxes.at(2)->setChecked(true);
        QCOMPARE(entryNames(dialog.savedEntries()), "<Kara>: Dazed, <Kara>: Death Saving Throw");
        dialog.show();
        dialog.grab().save(QStringLiteral("/tmp/skm-saving-throw-dialog.png"));
    }

    void applyDialogAnswers_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        // A typed value of -1 types nothing and accepts the proposed amount.
        QTest::newRow("yes") << 5 << -1 << int(QDialogButtonBox::Ok) << 5;
        QTest::newRow("yes to 0") << 5 << 0 << int(QDialogButtonBox::Ok) << 0;
        // The same 0 as for a Yes with 0 typed in, so a caller cannot tell the two apart.
        QTest::newRow("no") << 5 << -1 << int(QDialogButtonBox::Cancel) << 0;
        // A QSpinBox stops at 99 by default and would cut 150 down to 99, so the dialog has to
        // raise the maximum.
        QTest::newRow("above 99") << 150 << -1 << int(QDialogButtonBox::Ok) << 150;
        QTest::newRow("typed above 99") << 5 << 250 << int(QDialogButtonBox::Ok) << 250;
    }

    void applyDialogAnswers()
    {
        QFETCH(int, amount);
        QFETCH(int, typed);
        QFETCH(int, button);
        QFETCH(int, result);
        Effects effects;
        Creature *kara = effects.creature("Kara");
        const EffectEntry ongoing =
            effects.entry(kara, QString(), nullptr, QString(), false, 0, EffectKind::OngoingDamage,
                          amount);
        ModalAnswers answers;
        answers.then([&](QDialog *dialog) {
            auto *box = dialog->findChild<QSpinBox *>();
            QCOMPARE(box->value(), amount);
            QVERIFY(box->maximum() >= 999);
            if (typed >= 0) {
                // The digits replace the 5 only if the box opens with its value selected;
                // otherwise the two numbers would run together, as in 5250.
                QTest::keyClicks(box, QString::number(typed));
                QCOMPARE(box->value(), typed);
            }
            clickButton(dialog, QDialogButtonBox::StandardButton(button));
        });
        ApplyDialog dialog;
        QCOMPARE(dialog.askAmount(kara, ongoing.firstEffect()), result);
        QCOMPARE(answers.pending(), 0);
    }

    void applyDialogNamesKindAndResistances_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("note");
        // Resistances bear on damage only, so the note shows for this kind and not for
        // regeneration.
        QTest::newRow("ongoing damage") << int(EffectKind::OngoingDamage) << "Ongoing Damage"
                                        << "Apply ongoing damage to <b>&lt;Orc&gt;</b>:" << true;
        QTest::newRow("regeneration") << int(EffectKind::Regeneration) << "Regeneration"
                                      << "Apply regeneration to <b>&lt;Orc&gt;</b>:" << false;
    }

    void applyDialogNamesKindAndResistances()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(bool, note);
        Effects effects;
        Creature *orc = effects.creature("<Orc>", QString(), "5 fire");
        const EffectEntry entry =
            effects.entry(orc, QString(), nullptr, QString(), false, 0, kind, 5);
        ModalAnswers answers;
        answers.then([&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), title);
            // The fetched column hides the helper function of that name; the leading :: reaches
            // it.
            QCOMPARE(::heading(dialog), heading);
            QCOMPARE(boxLabel(dialog)->text().contains("<b>Resist </b>5 fire"), note);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // Only the texts differ from the usual ones; the buttons are still found as Ok and
            // Cancel.
            QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Yes"));
            QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("No"));
            dialog->grab().save(QStringLiteral("/tmp/skm-apply-dialog-%1.png").arg(kind));
            // Escape answers No, which gives 0 although 5 was proposed.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ApplyDialog dialog;
        QCOMPARE(dialog.askAmount(orc, entry.firstEffect()), 0);
        QCOMPARE(answers.pending(), 0);
    }
};

QTEST_MAIN(TestTurnDialogs)
#include "tst_turndialogs.moc"
