/*
 * Drives CreatePowerDialog through simulated typing, choices and button clicks, then checks the
 * widgets and the CreaturePower it returns. Each test stores its starting powers in a creature or
 * in the global actions, opens the dialog on a name, and reads back power() or the result. The
 * dialog's last two constructor arguments say whether it works on an action and whether it is
 * creating. A creature and an action store are made anew around each run, so nothing stored by one
 * data row is seen by the next.
 */
#include "core/globals.h"
#include "dialogscript.h"
#include "model/creature.h"
#include "powerdialogs/createpowerdialog.h"
#include "powers/actions.h"
#include "widgets/disablecombobox.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include <memory>

namespace {

// A power with only its name and status set; the rest stays at the defaults of CreaturePower.
CreaturePower power(const QString &name, int status = CreaturePower::UserPower)
{
    CreaturePower power;
    power.name = name;
    power.status = status;
    return power;
}

// Finds the combo by object name and returns null when there is none, so a renamed widget in the
// dialog makes the calling test crash instead of failing a comparison.
DisableComboBox *combo(const CreatePowerDialog &dialog, const char *name)
{
    return dialog.findChild<DisableComboBox *>(QLatin1String(name));
}

QLineEdit *nameEdit(const CreatePowerDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"));
}

} // namespace

// Qt Test calls a slot ending in _data first to get the rows, then runs the slot of the same name
// once for each row, with init before and cleanup after it.
class TestCreatePowerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newPowerStartsAsTheUserExpects();
    void openedOnAnUnknownNameCreates();
    void rareValuesJoinTheirLists_data();
    void rareValuesJoinTheirLists();
    void targetFieldsFollowTheKind();
    void emptyChoiceKeepsAPowersValue_data();
    void emptyChoiceKeepsAPowersValue();
    void targetSectionOpensOnlyItsFields_data();
    void targetSectionOpensOnlyItsFields();
    void namesInUseAreRefused_data();
    void namesInUseAreRefused();
    void duplicateProposesAFreeName();

private:
    // Held by pointer so that init can replace them before each run; Globals::actions borrows
    // m_actions and must never outlive it.
    std::unique_ptr<Creature> m_creature;
    std::unique_ptr<Actions> m_actions;
};

void TestCreatePowerDialog::init()
{
    m_creature = std::make_unique<Creature>();
    m_actions = std::make_unique<Actions>();
    // A dialog opened for an action gets no creature, so this global is its way to the stored
    // actions.
    Globals::actions = m_actions.get();
}

void TestCreatePowerDialog::cleanup()
{
    // Cleared before the object goes, so the global never points at a deleted store.
    Globals::actions = nullptr;
    m_actions.reset();
    m_creature.reset();
}

void TestCreatePowerDialog::newPowerStartsAsTheUserExpects()
{
    CreatePowerDialog dialog(m_creature.get(), QString(), nullptr, CreatePowerDialog::Fields::All,
                             false, true);
    dialog.show();
    // A widget has keyboard focus only in an active window, so the focus check below depends on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Power"));
    QVERIFY(nameEdit(dialog)->isEnabled());
    QVERIFY(nameEdit(dialog)->hasFocus());
    // The defaults differ by section: a hit starts at one target or more, while an effect may have
    // none.
    QCOMPARE(combo(dialog, "hitWhoCombo")->currentText(), QStringLiteral("Any Creature"));
    QCOMPARE(combo(dialog, "hitMinCombo")->currentText(), QStringLiteral("1"));
    QCOMPARE(combo(dialog, "hitMaxCombo")->currentText(), QStringLiteral("Many"));
    QCOMPARE(combo(dialog, "effectWhoCombo")->currentText(), QStringLiteral("Any Creature"));
    QCOMPARE(combo(dialog, "effectMinCombo")->currentText(), QStringLiteral("Zero"));
    QCOMPARE(combo(dialog, "effectMaxCombo")->currentText(), QStringLiteral("Many"));

    // OK with an empty name does nothing.
    clickButton(&dialog, QDialogButtonBox::Ok);
    QVERIFY(dialog.isVisible());
    // The same dialog is still open after the refused OK, so typing a name now is enough for it to
    // be accepted.
    QTest::keyClicks(nameEdit(dialog), QStringLiteral("Flame Lash"));
    auto *description = dialog.findChild<QPlainTextEdit *>(QStringLiteral("descriptionEdit"));
    QTest::keyClicks(description, QStringLiteral("Hit: 2d6 fire."));
    // Two returns leave a blank line between the texts, which must come back as an empty entry:
    // three entries in all, not two.
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("Effect: ongoing 5"));
    chooseItem(combo(dialog, "actionCombo"), QStringLiteral("Minor"));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CreaturePower made = dialog.power();
    QCOMPARE(made.name, QStringLiteral("Flame Lash"));
    QCOMPARE(made.status, int(CreaturePower::UserPower));
    // Choosing Minor is stored as action 7.
    QCOMPARE(made.current.action, 7);
    QCOMPARE(made.current.description,
             (QStringList{"Hit: 2d6 fire.", QString(), "Effect: ongoing 5"}));
    // A range reads who, least, most. The untouched combos give who 1 with 1 to Many for the hit
    // and 0 to Many for the effect, while miss keeps its default value.
    QCOMPARE(made.current.hit, (TargetRange{1, 1, TargetRange::Many}));
    QCOMPARE(made.current.effect, (TargetRange{1, 0, TargetRange::Many}));
    QCOMPARE(made.current.miss, TargetRange());
}

// Asked to edit a power that is not there, the dialog makes it, and the name can be typed.
void TestCreatePowerDialog::openedOnAnUnknownNameCreates()
{
    // The last argument is false, so this asks for an edit; no power of that name is in the
    // creature, and the dialog has to fall back to creating.
    CreatePowerDialog dialog(m_creature.get(), QStringLiteral("Ghost Step"), nullptr,
                             CreatePowerDialog::Fields::All, false, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Power"));
    QVERIFY(nameEdit(dialog)->isEnabled());
    QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("Ghost Step"));
    dialog.show();
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.power().status, int(CreaturePower::UserPower));
}

// Each row names a combo, a value that is to be stored in the matching header field, and the text
// that the combo must then show for it.
void TestCreatePowerDialog::rareValuesJoinTheirLists_data()
{
    QTest::addColumn<QByteArray>("comboName");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("attack type detail") << QByteArray("attackTypeCombo") << 14 << "Detail";
    QTest::newRow("recharge 2") << QByteArray("frequencyCombo") << 7 << "Recharge 2";
    QTest::newRow("recharge unknown") << QByteArray("frequencyCombo") << 6 << "Recharge ?";
    QTest::newRow("countermeasure") << QByteArray("actionCombo") << 10 << "Countermeasure";
}

void TestCreatePowerDialog::rareValuesJoinTheirLists()
{
    QFETCH(QByteArray, comboName);
    QFETCH(int, value);
    QFETCH(QString, text);
    CreaturePower stored = power(QStringLiteral("Snare"), CreaturePower::StatPower);
    // The choice yields a reference to one of three fields, so the assignment changes that field
    // of stored. It has to happen before stored is added to the creature.
    PowerHeader &header = stored.current;
    (comboName == "attackTypeCombo" ? header.attackType
     : comboName == "frequencyCombo" ? header.usage
                                     : header.action) = value;
    m_creature->powers().append(stored);

    CreatePowerDialog dialog(m_creature.get(), QStringLiteral("Snare"), nullptr,
                             CreatePowerDialog::Fields::All, false, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Power"));
    // A power from a stat block keeps its name.
    QVERIFY(!nameEdit(dialog)->isEnabled());
    const DisableComboBox *shown = combo(dialog, comboName.constData());
    // The rare value is expected as the last item and as the current one, which shows that it was
    // added for this power and selected.
    QCOMPARE(shown->itemText(shown->count() - 1), text);
    QCOMPARE(shown->currentIndex(), shown->count() - 1);
    // All three fields are compared, so the row also proves that opening the dialog does not alter
    // the two fields it did not set.
    const PowerHeader written = dialog.power().current;
    QCOMPARE(written.attackType, header.attackType);
    QCOMPARE(written.usage, header.usage);
    QCOMPARE(written.action, header.action);
}

// Follows one dialog through a chain of choices. Each step starts from the counts the previous one
// left, so the order of the blocks matters.
void TestCreatePowerDialog::targetFieldsFollowTheKind()
{
    CreatePowerDialog dialog(m_creature.get(), QString(), nullptr, CreatePowerDialog::Fields::All,
                             false, true);
    dialog.show();
    DisableComboBox *who = combo(dialog, "hitWhoCombo");
    DisableComboBox *min = combo(dialog, "hitMinCombo");
    DisableComboBox *max = combo(dialog, "hitMaxCombo");

    // The upper list starts at the chosen minimum: with 3 it offers 3, 4, 5 and Many.
    chooseItem(min, QStringLiteral("3"));
    QCOMPARE(itemTexts(max), (QStringList{"3", "4", "5", "Many"}));
    chooseItem(max, QStringLiteral("4"));
    // Lowering the minimum to 2 keeps the maximum of 4, which is still in range. Raising it to 5
    // passes 4, so the maximum is pulled up to 5.
    chooseItem(min, QStringLiteral("2"));
    QCOMPARE(max->currentText(), QStringLiteral("4"));
    chooseItem(min, QStringLiteral("5"));
    QCOMPARE(max->currentText(), QStringLiteral("5"));

    // Self allows one target at most: the minimum drops from 5 to 1, its values 2 to 5 are
    // disabled, and the maximum offers 1 alone and is closed.
    chooseItem(who, QStringLiteral("Self"));
    QCOMPARE(min->currentText(), QStringLiteral("1"));
    for (int count = 2; count <= 5; ++count)
        QVERIFY(!min->isValueEnabled(count));
    QCOMPARE(itemTexts(max), QStringList{"1"});
    QVERIFY(!max->isEnabled());
    QVERIFY(min->isEnabled());

    // Leaving Self opens the higher counts again. The maximum was left at 1, so choosing a minimum
    // of 2 raises it to 2, and None, stored as who 9, leaves both counts alone.
    chooseItem(who, QStringLiteral("Enemies"));
    QVERIFY(min->isValueEnabled(3));
    chooseItem(min, QStringLiteral("2"));
    chooseItem(who, QStringLiteral("None"));
    QVERIFY(!min->isEnabled());
    QVERIFY(!max->isEnabled());
    // Greyed out, the counts are still written.
    QCOMPARE(dialog.power().current.hit, (TargetRange{9, 2, 2}));

    DisableComboBox *effectWho = combo(dialog, "effectWhoCombo");
    QVERIFY(effectWho->findText(QStringLiteral("Non-trackable Power")) < 0);
    // The effect began as 0 to Many. Current Creature, stored as who 7, cuts the maximum to 1 and
    // keeps the minimum of 0.
    chooseItem(effectWho, QStringLiteral("Current Creature"));
    QCOMPARE(dialog.power().current.effect, (TargetRange{7, 0, 1}));
}

// The usage column is what remains after the empty item is chosen: a creature's power keeps its
// stored 12, while an action really becomes 0.
void TestCreatePowerDialog::emptyChoiceKeepsAPowersValue_data()
{
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<int>("usage");
    QTest::newRow("power") << false << 12;
    QTest::newRow("action") << true << 0;
}

void TestCreatePowerDialog::emptyChoiceKeepsAPowersValue()
{
    QFETCH(bool, isAction);
    QFETCH(int, usage);
    CreaturePower stored = power(QStringLiteral("Snare"));
    stored.current.usage = 12;
    // Both kinds start from the same power with usage 12; only the place where it is stored
    // differs, and with it the creature passed to the dialog.
    if (isAction)
        m_actions->store(QString(), stored);
    else
        m_creature->powers().append(stored);
    CreatePowerDialog dialog(isAction ? nullptr : m_creature.get(), QStringLiteral("Snare"),
                             nullptr, CreatePowerDialog::Fields::All, isAction, false);
    dialog.show();
    QCOMPARE(combo(dialog, "frequencyCombo")->currentText(), QStringLiteral("Daily"));
    chooseItem(combo(dialog, "frequencyCombo"), QString());
    QCOMPARE(dialog.power().current.usage, usage);
}

// The open column lists by object name the fields that must stay enabled. A user power adds the
// name field, which is closed for a power from a stat block.
void TestCreatePowerDialog::targetSectionOpensOnlyItsFields_data()
{
    QTest::addColumn<CreatePowerDialog::Fields>("targets");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("open");
    const QStringList hit{"hitWhoCombo", "hitMinCombo", "hitMaxCombo"};
    const QStringList effect{"effectWhoCombo", "effectMinCombo", "effectMaxCombo"};
    QTest::newRow("hit, stat power") << CreatePowerDialog::Fields::HitTargets << int(CreaturePower::StatPower) << hit;
    QTest::newRow("effect, stat power") << CreatePowerDialog::Fields::EffectTargets << int(CreaturePower::StatPower) << effect;
    QTest::newRow("hit, user power")
        << CreatePowerDialog::Fields::HitTargets << int(CreaturePower::UserPower) << hit + QStringList{"nameEdit"};
}

void TestCreatePowerDialog::targetSectionOpensOnlyItsFields()
{
    QFETCH(CreatePowerDialog::Fields, targets);
    QFETCH(int, status);
    QFETCH(QStringList, open);
    m_creature->powers().append(power(QStringLiteral("Snare"), status));
    CreatePowerDialog dialog(m_creature.get(), QStringLiteral("Snare"), nullptr, targets, false,
                             false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QStringList enabled;
    // Collects each named, enabled combo, line edit and text field instead of checking the
    // expected ones, so a field left open by mistake also fails the test.
    const auto fields = dialog.findChildren<QWidget *>();
    for (const QWidget *field : fields) {
        if (!field->objectName().isEmpty() && field->isEnabled()
            && (qobject_cast<const QComboBox *>(field) || qobject_cast<const QLineEdit *>(field)
                || qobject_cast<const QPlainTextEdit *>(field)))
            enabled << field->objectName();
    }
    // The children come in the order of the dialog's widget tree, so both lists are sorted before
    // they are compared.
    enabled.sort();
    open.sort();
    QCOMPARE(enabled, open);
    // Focus must start on the who combo of the opened section, even when the name field is open as
    // well.
    QCOMPARE(QApplication::focusWidget()->objectName(), open.contains("hitWhoCombo")
                                                            ? QStringLiteral("hitWhoCombo")
                                                            : QStringLiteral("effectWhoCombo"));
}

// Creating or duplicating refuses every name in use, the original's included, since the caller
// would store the new one in its place; only an edit keeps the name it was opened with.
void TestCreatePowerDialog::namesInUseAreRefused_data()
{
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // The name contains markup and an ampersand so that the refusal can be checked for escaping.
    // The test below spells the same name again, and the two must stay equal.
    const QString own = QStringLiteral("Bite <b>&</b> Claw");
    // Each kind gets the same five cases; the prefix keeps the row names distinct.
    for (bool isAction : {false, true}) {
        const QByteArray kind = isAction ? "action: " : "power: ";
        QTest::newRow(kind + "duplicate under its own name") << isAction << true << own << true;
        QTest::newRow(kind + "duplicate under another's")
            << isAction << true << QStringLiteral("Gore") << true;
        QTest::newRow(kind + "duplicate under a new name")
            << isAction << true << QStringLiteral("Maul") << false;
        QTest::newRow(kind + "edit keeping its name") << isAction << false << own << false;
        QTest::newRow(kind + "edit to another's")
            << isAction << false << QStringLiteral("Gore") << true;
    }
}

void TestCreatePowerDialog::namesInUseAreRefused()
{
    QFETCH(bool, isAction);
    QFETCH(bool, creating);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    const QString own = QStringLiteral("Bite <b>&</b> Claw");
    // Both names are stored before the dialog opens, so the original and one other name are in use
    // in each row.
    for (const QString &name : {own, QStringLiteral("Gore")}) {
        if (isAction)
            m_actions->store(QString(), power(name));
        else
            m_creature->powers().append(power(name));
    }
    CreatePowerDialog dialog(isAction ? nullptr : m_creature.get(), own, nullptr,
                             CreatePowerDialog::Fields::All, isAction, creating);
    dialog.show();
    typeInto(&dialog, "nameEdit", typed);
    // The answer to the alert is prepared before OK is clicked, because the click does not return
    // until the alert is closed. When the name is accepted no alert comes, the step stays unused
    // and isDone is false.
    DialogScript script;
    script.then([](QWidget *alert) { clickButton(alert, QDialogButtonBox::Ok); });
    clickButton(&dialog, QDialogButtonBox::Ok);
    // A refusal keeps the dialog open with the typed name; an accepted name closes it.
    QCOMPARE(dialog.isVisible(), refused);
    QCOMPARE(script.isDone(), refused);
    if (!refused)
        return;
    const QString kind = isAction ? QStringLiteral("Action") : QStringLiteral("Power");
    QCOMPARE(script.shown.size(), 1);
    // A recorded entry holds the window title, a bar and then the text, so comparing up to the bar
    // checks the whole title.
    QVERIFY2(script.shown.first().startsWith(QStringLiteral("Duplicate ") + kind + '|'),
             qPrintable(script.shown.first()));
    // The typed name must arrive escaped inside the bold tags, or its own markup would be rendered
    // as formatting.
    QVERIFY2(script.shown.first().contains(QStringLiteral("<b>%1</b> already exists.")
                                               .arg(typed.toHtmlEscaped())),
             qPrintable(script.shown.first()));
}

void TestCreatePowerDialog::duplicateProposesAFreeName()
{
    // With Fireball and Fireball 2 both taken, the first free number is 3.
    for (const char *name : {"Fireball", "Fireball 2"})
        m_creature->powers().append(power(QLatin1String(name), CreaturePower::StatPower));
    // Only the original gets a flavor text, so finding it in the result proves that the contents
    // were copied from Fireball.
    m_creature->powers().at(0)->current.flavor = QStringLiteral("Flames.");
    CreatePowerDialog dialog(m_creature.get(), QStringLiteral("Fireball"), nullptr,
                             CreatePowerDialog::Fields::All, false, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Duplicate Power"));
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Duplicate"));
    QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("Fireball 3"));
    QVERIFY(nameEdit(dialog)->isEnabled());
    // The proposed name is fully selected, so the first key typed replaces it.
    QCOMPARE(nameEdit(dialog)->selectedText(), QStringLiteral("Fireball 3"));
    const CreaturePower copy = dialog.power();
    // The original is a stat block power, but its duplicate counts as the user's own.
    QCOMPARE(copy.status, int(CreaturePower::UserPower));
    QCOMPARE(copy.current.flavor, QStringLiteral("Flames."));
}

// Supplies main for the test. The moc output is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestCreatePowerDialog)
#include "tst_createpowerdialog.moc"
