/*
 * Checks single powers and the lists that hold them. A power carries its current fields, a
 * baseline to tell changes from, and a state that counts its uses; the first tests cover these.
 * The others cover lists, which group powers by action and find them by name. Copies of a list
 * share their powers, and lists read apart can share equal ones through a pool, until one of them
 * changes a power and gets its own copy. Asking a changeable list for a power counts as a wish to
 * change it, so sharing is checked through const access.
 */
#include "powers/powerlist.h"
#include "powers/powerpool.h"

#include <QTest>

#include <optional>
#include <utility>

namespace {

// The baseline is taken last, from the finished fields, so the power starts out unchanged. Fields
// of current set by a test afterwards count as changes until it calls setBaseline() again.
CreaturePower power(const QString &name, int action, int usage = CreaturePower::AtWill)
{
    CreaturePower power;
    power.name = name;
    power.current.action = action;
    power.current.usage = usage;
    power.setBaseline();
    return power;
}

// Takes the list as const, so reading the names does not part it from the lists it shares powers
// with.
QStringList names(const PowerList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.at(i)->name;
    return names;
}

// Action numbers. Lists keep their powers in ascending order of these, so standard actions come
// first and minor ones last.
constexpr int Standard = 5;
constexpr int Move = 6;
constexpr int Minor = 7;

} // namespace

// The slots before the gap deal with single powers, those after it with lists.
class TestCreaturePower : public QObject
{
    Q_OBJECT

private slots:
    void usage_data();
    void usage();
    void usesSpentForState_data();
    void usesSpentForState();
    void targetCounts();
    void headerTexts();
    void changedAgainstBaseline();
    void mergeTakesOnlyTheOthersChanges();
    void toggleBasicAttack_data();
    void toggleBasicAttack();

    void findAndRemove();
    void insertKeepsActionGroups();
    void replaceMovesToTheNewAction();
    void sortedCopyIsByName();
    void pointersSurviveInsertAndCopiesAreDeep();
    void sharedCopiesChangeApart_data();
    void sharedCopiesChangeApart();
    void copyUsingOnePowerKeepsSharingTheRest_data();
    void copyUsingOnePowerKeepsSharingTheRest();
    void poolSharesOnlyEqualPowers_data();
    void poolSharesOnlyEqualPowers();
    void pooledPowerChangesAlone_data();
    void pooledPowerChangesAlone();
};

// Each step is u (use) or w (withdraw a use); the states after each step are listed.
void TestCreaturePower::usage_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("expended");

    // With several uses per encounter, a use moves the state to the next odd number and
    // withdrawing it to the next even one. Here that is 1, 2, 3, and 3 stands for the second use,
    // which spends the power.
    QTest::newRow("two per encounter") << int(CreaturePower::TwoPerEncounter) << "uwu"
                                       << QList<int>{1, 2, 3} << true;
    // State 2 has no standing use to take back, so withdrawing again leaves it at 2.
    QTest::newRow("two per encounter offered") << int(CreaturePower::TwoPerEncounter) << "uww"
                                               << QList<int>{1, 2, 2} << false;
    // The four uses give 1, 3, 5 and 7. Withdrawing the last one gives 8, and the power can be
    // used again.
    QTest::newRow("four uses stop at seven") << int(CreaturePower::FourPerEncounter) << "uuuuw"
                                             << QList<int>{1, 3, 5, 7, 8} << false;
    // Using a power of this kind, or one with no usage as in the next row, leaves the state at 0.
    QTest::newRow("at-will never spent") << int(CreaturePower::AtWill) << "uu" << QList<int>{0, 0} << false;
    QTest::newRow("no usage never spent") << int(CreaturePower::NoUsage) << "u" << QList<int>{0} << false;
    // A daily power knows only 0 and 1: withdrawing goes back to 0, not on to 2.
    QTest::newRow("daily") << int(CreaturePower::Daily) << "uwu" << QList<int>{1, 0, 1} << true;
    QTest::newRow("recharge") << 9 << "u" << QList<int>{1} << true;
}

void TestCreaturePower::usage()
{
    QFETCH(int, usage);
    QFETCH(QString, steps);
    QFETCH(QList<int>, states);
    CreaturePower p = power(QStringLiteral("Claw"), Standard, usage);
    for (int i = 0; i < steps.size(); ++i) {
        // The letter u marks a use; any other letter withdraws one.
        p.markUsed(steps.at(i) == QLatin1Char('u'));
        // Compared after every step, so states needs one entry for each letter of steps.
        QCOMPARE(p.usageState, states.at(i));
    }
    QTEST(p.isExpended(), "expended");
    p.resetUsage();
    // Has to hold for every row after the reset, whether or not the power was spent.
    QVERIFY(!p.isExpended());
}

void TestCreaturePower::usesSpentForState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("uses");
    // Half the state, rounded up: 7 and 8 both give 4. Withdrawing a use therefore does not lower
    // the number, it only makes the last use open again.
    const int uses[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int state = 0; state <= 9; ++state)
        QTest::addRow("state %d", state) << state << uses[state];
    // A negative state gives the same count as the highest one in the table, 9.
    QTest::newRow("negative") << -1 << 5;
}

void TestCreaturePower::usesSpentForState()
{
    QFETCH(int, state);
    QTEST(CreaturePower::usesSpentForState(state), "uses");
}

void TestCreaturePower::targetCounts()
{
    using List = PowerProgram::List;
    CreaturePower p;
    // Nothing is set in this power, so these are the defaults: a hit wants at least one target,
    // while a miss or an effect can do without.
    QCOMPARE(p.targetKind(List::Hit), 1);
    QCOMPARE(p.minTargets(List::Hit), 1);
    QCOMPARE(p.minTargets(List::Miss), 0);
    QCOMPARE(p.minTargets(List::Effect), 0);
    QCOMPARE(p.maxTargets(List::Effect), TargetRange::Many);

    // The values are kind, minimum and maximum, in this order. A minimum of Many is reported as it
    // is, yet it requires no targets.
    p.current.hit = {2, TargetRange::Many, 3};
    QCOMPARE(p.targetKind(List::Hit), 2);
    QCOMPARE(p.minTargets(List::Hit), TargetRange::Many);
    QCOMPARE(p.requiredTargets(List::Hit), 0);
    QCOMPARE(p.maxTargets(List::Hit), 3);
    // The usage has not been set so far, and that counts as one use.
    QCOMPARE(p.usesPerEncounter(), 1);
    p.current.usage = CreaturePower::ThreePerEncounter;
    QCOMPARE(p.usesPerEncounter(), 3);
}

void TestCreaturePower::headerTexts()
{
    CreaturePower p;
    // setHeader() also changes the text passed in: of several leading blanks one stays, in the
    // argument and in the header alike.
    QString text = QStringLiteral("  Reach 2");
    p.setHeader(text);
    QCOMPARE(text, QStringLiteral(" Reach 2"));
    QCOMPARE(p.header(), QStringLiteral(" Reach 2"));

    // The first text goes into brackets, the second into bold, with a bullet between them. When
    // both are empty no brackets or bullet remain.
    p.setHeaderLine(QStringLiteral("M"), QStringLiteral("Fire"));
    QCOMPARE(p.header(), QStringLiteral("(M) &bull; <b>Fire</b>"));
    p.setHeaderLine(QString(), QString());
    QCOMPARE(p.header(), QString());
}

void TestCreaturePower::changedAgainstBaseline()
{
    CreaturePower p = power(QStringLiteral("Bite"), Standard);
    QVERIFY(!p.isChanged());
    // The name and the usage state lie outside the fields that have a baseline, so neither makes
    // the power a changed one.
    p.usageState = 1;
    p.name = QStringLiteral("Other");
    QVERIFY(!p.isChanged());

    // Needs a variable and not a literal, since setHeader() writes to its argument.
    QString header = QStringLiteral("Melee 1");
    p.setHeader(header);
    QVERIFY(p.isChanged());
    p.setBaseline();
    QVERIFY(!p.isChanged());

    // A difference inside one of the target ranges counts as well.
    p.current.effect.max = 2;
    QVERIFY(p.isChanged());
    p.setBaseline();
    // Descriptions are compared as text joined by line breaks, so two lines "a" and "b" equal a
    // single entry holding both.
    p.current.description = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    p.baseline.description = QStringList{QStringLiteral("a\nb")};
    QVERIFY(!p.isChanged());

    p.setBaseline();
    // The baseline was just brought up to date, so the status alone makes this power count as
    // changed.
    p.status = CreaturePower::UserPower;
    QVERIFY(p.isChanged());
}

void TestCreaturePower::mergeTakesOnlyTheOthersChanges()
{
    CreaturePower mine = power(QStringLiteral("Bite"), Standard);
    mine.current.text = QStringLiteral("my header");
    mine.current.flavor = QStringLiteral("my flavour");

    // The imported power's own baseline shows what was changed there. Its flavour went from "old"
    // to "new" and its hit maximum is set, so both are taken, the flavour even over my own. Its
    // header text equals its baseline, so my header stays.
    CreaturePower imported = power(QStringLiteral("Bite"), Standard);
    imported.baseline.flavor = QStringLiteral("old");
    imported.current.flavor = QStringLiteral("new");
    imported.current.hit.max = 2;

    mine.mergeChanges(imported);
    QCOMPARE(mine.current.text, QStringLiteral("my header"));
    QCOMPARE(mine.current.flavor, QStringLiteral("new"));
    QCOMPARE(mine.current.hit.max, 2);
    // The minimum was not changed in the imported power, so it stays unset: ranges are merged
    // field by field, not as a whole.
    QCOMPARE(mine.current.hit.min, TargetRange::Unset);
}

void TestCreaturePower::toggleBasicAttack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("toggled");
    // 3 and 4 turn into each other, so toggling twice gives back the first type.
    QTest::newRow("melee basic") << 3 << 4;
    QTest::newRow("melee") << 4 << 3;
    QTest::newRow("close") << 10 << 9;
    // Types without a counterpart, here 1 and 11, stay as they are.
    QTest::newRow("weapon") << 1 << 1;
    QTest::newRow("aura") << 11 << 11;
}

void TestCreaturePower::toggleBasicAttack()
{
    QFETCH(int, type);
    CreaturePower p;
    p.current.attackType = type;
    p.toggleBasicAttack();
    QTEST(p.current.attackType, "toggled");
}

void TestCreaturePower::findAndRemove()
{
    PowerList list;
    list.append(power(QString(), Standard));
    list.append(power(QStringLiteral("Bite"), Standard));
    list.append(power(QStringLiteral("Bite"), Minor));

    // A power without a name may be in the list, but searching for an empty name does not find it.
    QVERIFY(!findPower(list, QString()));
    QCOMPARE(findPower(list, QStringLiteral("Bite")), list.at(1));
    // Finding a power is strict about case.
    QVERIFY(!findPower(list, QStringLiteral("bite")));
    // The indexes run from 0 to 2; outside them the answer is null.
    QVERIFY(!powerAt(list, 3));

    // Only the first of the two powers called Bite goes, which leaves the minor one at index 1.
    QVERIFY(removePower(list, QStringLiteral("Bite")));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1)->current.action, Minor);
    QVERIFY(!removePower(list, QStringLiteral("Claw")));
}

// Each call returns the index at which the copy went in. Powers stay grouped by action; the flag
// tells whether the new one is placed by name within its group or at the group's end.
void TestCreaturePower::insertKeepsActionGroups()
{
    PowerList list;
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("Dash"), Minor), false), 0);
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("Bite"), Standard), false), 0);
    // A move action belongs between Bite and Dash, although neither has the same action.
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("Shift"), Move), false), 1);
    // Not sorted, so Aim goes behind Dash although it would come first by name.
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("Aim"), Minor), false), 3);
    // Sorted, so the name is compared with the standard powers only: behind Bite means index 1,
    // and the later groups move down.
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("claw"), Standard), true), 1);
    QCOMPARE(insertPowerCopy(list, power(QStringLiteral("Axe"), Standard), true), 0);
    QCOMPARE(names(list), QStringList({"Axe", "Bite", "claw", "Shift", "Dash", "Aim"}));
}

void TestCreaturePower::replaceMovesToTheNewAction()
{
    PowerList list;
    list.append(power(QStringLiteral("Bite"), Standard));
    list.append(power(QStringLiteral("Aim"), Minor));
    list.append(power(QStringLiteral("Hide"), Minor));

    CreaturePower bite = power(QStringLiteral("Bite"), Minor);
    // The action changes from standard to minor, so Bite leaves its place and goes by name between
    // Aim and Hide.
    replacePower(list, QStringLiteral("Bite"), bite, true);
    QCOMPARE(names(list), QStringList({"Aim", "Bite", "Hide"}));

    CreaturePower aim = power(QStringLiteral("Aim"), Minor);
    aim.current.text = QStringLiteral("new header");
    // With the action unchanged the new contents go into the existing power, so a pointer held to
    // it stays good and the count does not change.
    CreaturePower *before = list.at(0);
    replacePower(list, QStringLiteral("Aim"), aim, true);
    QCOMPARE(list.at(0), before);
    QCOMPARE(list.at(0)->current.text, QStringLiteral("new header"));
    QCOMPARE(list.count(), 3);
}

void TestCreaturePower::sortedCopyIsByName()
{
    PowerList list;
    list.append(power(QStringLiteral("bite"), Standard));
    list.append(power(QStringLiteral("Aim"), Minor));
    list.append(power(QStringLiteral("Claw"), Standard));
    // Holds pointers to the list's own powers and not copies, in order of name without regard to
    // case or action: the minor Aim leads, then bite, then Claw. The list itself keeps its order.
    const QList<CreaturePower *> sorted = copyPowerList(list, true);
    QCOMPARE(sorted, (QList<CreaturePower *>{list.at(1), list.at(0), list.at(2)}));
    QCOMPARE(copyPowerList(list, false), (QList<CreaturePower *>{list.at(0), list.at(1), list.at(2)}));
}

void TestCreaturePower::pointersSurviveInsertAndCopiesAreDeep()
{
    PowerList list;
    list.append(power(QStringLiteral("Bite"), Standard, CreaturePower::Daily));
    CreaturePower *bite = findPower(list, QStringLiteral("Bite"));
    // Every insertion at the front pushes Bite one place back, up to index 50. Powers stored by
    // value in one growing array would move in memory and leave the pointer dangling.
    for (int i = 0; i < 50; ++i)
        list.insert(0, power(QStringLiteral("Power %1").arg(i), Minor));
    QCOMPARE(bite, findPower(list, QStringLiteral("Bite")));
    QCOMPARE(bite->name, QStringLiteral("Bite"));

    PowerList copy = list;
    // The search on the changeable copy gives it a Bite of its own before the use is marked, so
    // the first list still reads 0 below.
    findPower(copy, QStringLiteral("Bite"))->markUsed(true);
    copy.removeAt(0);
    QCOMPARE(findPower(copy, QStringLiteral("Bite"))->usageState, 1);
    QCOMPARE(bite->usageState, 0);
    QCOMPARE(list.count(), 51);
    // Neither a use nor a removed power counts as a change; the status set next does.
    QVERIFY(!anyPowerChanged(copy));
    findPower(copy, QStringLiteral("Bite"))->status = CreaturePower::UserPower;
    QVERIFY(anyPowerChanged(copy));
    QVERIFY(!anyPowerChanged(list));
}

namespace {

// What a list holds: its names, then the usage of its "Bite".
QString contents(PowerList &list)
{
    // Asking the changeable list for its powers could give it copies of its own, so this reads
    // through a const reference and leaves the sharing as it found it.
    const PowerList &read = list;
    const CreaturePower *bite = nullptr;
    for (int i = 0; i < read.count(); ++i) {
        if (read.at(i)->name == QStringLiteral("Bite"))
            bite = read.at(i);
    }
    // Without a Bite the part after the bar is a dash, so an empty list reads "|-".
    return names(list).join(',') + '|' + (bite ? QString::number(bite->usageState) : "-");
}

} // namespace

// Three lists share the same powers: the one they came from (which handed out a power to change
// before it was copied) and two copies, one of them moved since. Whichever changes keeps the
// change to itself, the others keep sharing, and the first one's power stays its own.
void TestCreaturePower::sharedCopiesChangeApart_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("after");
    const QString used = QStringLiteral("Bite,Claw|1");
    // Tries every change on every list: 0 is the original, 1 the plain copy and 2 the copy that
    // was moved.
    for (int changed : {0, 1, 2}) {
        const QByteArray list = QByteArray::number(changed);
        QTest::newRow("use " + list) << changed << "use" << used;
        QTest::newRow("remove " + list) << changed << "remove" << "Bite|0";
        QTest::newRow("append " + list) << changed << "append" << "Bite,Claw,Aim|0";
        QTest::newRow("clear " + list) << changed << "clear" << "|-";
    }
}

void TestCreaturePower::sharedCopiesChangeApart()
{
    QFETCH(int, changed);
    QFETCH(QString, change);
    QFETCH(QString, after);

    PowerList made;
    made.append(power(QStringLiteral("Bite"), Standard, CreaturePower::Daily));
    made.append(power(QStringLiteral("Claw"), Standard));
    // Handed out before the list is moved and copied. The original has to keep the power at this
    // address through all of that.
    CreaturePower *bite = findPower(made, QStringLiteral("Bite"));
    PowerList original = std::move(made);
    PowerList first = original;
    // Goes through a copy and then a move, because a moved list has to go on sharing like any
    // other.
    PowerList moved = first;
    PowerList second = std::move(moved);
    QVERIFY(first.isSharedWith(original));
    QVERIFY(second.isSharedWith(original));

    // Pointers, since lists copied into the array would be further sharers.
    PowerList *lists[] = {&original, &first, &second};
    PowerList &list = *lists[changed];
    if (change == "use")
        findPower(list, QStringLiteral("Bite"))->markUsed(true);
    else if (change == "remove")
        list.removeAt(1);
    else if (change == "append")
        list.append(power(QStringLiteral("Aim"), Minor));
    else
        list.clear();

    const QString before = QStringLiteral("Bite,Claw|0");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(contents(*lists[i]), i == changed ? after : before);
    // Counts round the circle to the two lists left alone: when 1 changed, these are 2 and 0.
    QVERIFY(lists[(changed + 1) % 3]->isSharedWith(*lists[(changed + 2) % 3]));
    QVERIFY(!list.isSharedWith(*lists[(changed + 1) % 3]));
    // A cleared original has no Bite to find, so the address is checked for the other changes
    // only.
    if (change != "clear")
        QCOMPARE(findPower(original, QStringLiteral("Bite")), bite);
}

// The methods defined further down belong to the same class; main() needs only its declaration, so
// they may follow.
QTEST_MAIN(TestCreaturePower)
#include "tst_creaturepower.moc"

// A copy that marks one power used takes a copy of that power alone. Whatever happens next to
// it, to the list it came from or to another copy, each list reads as it should, and the used
// power stays at the address the copy handed out.
void TestCreaturePower::copyUsingOnePowerKeepsSharingTheRest_data()
{
    // The first column lists steps, separated by blanks and run in order; the others give the
    // contents of the three lists afterwards. A single "-" means that the original is gone, "|-"
    // that the list is empty.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("other");
    QTest::newRow("nothing") << "" << "Bite,Claw|0" << "Bite,Claw|1" << "Bite,Claw|0";
    QTest::newRow("original renames") << "rename" << "Bite,Rake|0" << "Bite,Claw|1" << "Bite,Claw|0";
    QTest::newRow("original goes") << "delete" << "-" << "Bite,Claw|1" << "Bite,Claw|0";
    QTest::newRow("original goes, used appends")
        << "delete append" << "-" << "Bite,Claw,Aim|1" << "Bite,Claw|0";
    // With both other lists out of the way, the used copy is the last one holding Claw when it
    // appends.
    QTest::newRow("original and other go, used appends")
        << "delete leave append" << "-" << "Bite,Claw,Aim|1" << "|-";
    QTest::newRow("original renames, used appends")
        << "rename append" << "Bite,Rake|0" << "Bite,Claw,Aim|1" << "Bite,Claw|0";
    QTest::newRow("original renames, other goes, used appends")
        << "rename leave append" << "Bite,Rake|0" << "Bite,Claw,Aim|1" << "|-";
    // Bite moves to index 1 here, and its address still has to stay the same.
    QTest::newRow("used inserts") << "insert" << "Bite,Claw|0" << "Aim,Bite,Claw|1" << "Bite,Claw|0";
    QTest::newRow("used removes") << "remove" << "Bite,Claw|0" << "Bite|1" << "Bite,Claw|0";
    QTest::newRow("used renames another")
        << "usedrename" << "Bite,Claw|0" << "Bite,Rake|1" << "Bite,Claw|0";
    QTest::newRow("other takes used") << "assign" << "Bite,Claw|0" << "Bite,Claw|1" << "Bite,Claw|1";
}

void TestCreaturePower::copyUsingOnePowerKeepsSharingTheRest()
{
    QFETCH(QString, then);
    QFETCH(QString, original);
    QFETCH(QString, used);
    QFETCH(QString, other);

    // Optional so that the original can be destroyed halfway through the test while its copies
    // live on.
    std::optional<PowerList> made(std::in_place);
    made->append(power(QStringLiteral("Bite"), Standard, CreaturePower::Daily));
    made->append(power(QStringLiteral("Claw"), Standard));
    // The copy that uses a power is the last to share, the one that takes over the powers when
    // the list they came from goes.
    PowerList otherCopy = *made;
    PowerList usedCopy = *made;
    CreaturePower *bite = findPower(usedCopy, QStringLiteral("Bite"));
    bite->markUsed(true);
    // The pointer handed out has to be the list's own power, or it would not be found at its
    // index.
    QCOMPARE(usedCopy.indexOf(bite), 0);
    QVERIFY(!usedCopy.isSharedWith(*made));
    QVERIFY(otherCopy.isSharedWith(*made));

    const QStringList steps = then.split(' ', Qt::SkipEmptyParts);
    // Each step changes one list through its changeable access, so a rename must reach that list's
    // Claw alone and leave the one the others read.
    for (const QString &step : steps) {
        if (step == "rename")
            made->at(1)->name = QStringLiteral("Rake");
        else if (step == "usedrename")
            usedCopy.at(1)->name = QStringLiteral("Rake");
        else if (step == "delete")
            made.reset();
        else if (step == "leave")
            otherCopy.clear();
        else if (step == "append")
            usedCopy.append(power(QStringLiteral("Aim"), Minor));
        else if (step == "insert")
            usedCopy.insert(0, power(QStringLiteral("Aim"), Minor));
        else if (step == "remove")
            usedCopy.removeAt(1);
        else if (step == "assign")
            otherCopy = usedCopy;
    }

    // The original may have been destroyed by a step, and then there is nothing to read.
    QCOMPARE(made ? contents(*made) : QStringLiteral("-"), original);
    QCOMPARE(contents(usedCopy), used);
    QCOMPARE(contents(otherCopy), other);
    QCOMPARE(findPower(usedCopy, QStringLiteral("Bite")), bite);
    // A copy of the used list is a list of its own: changing it leaves the used one alone.
    PowerList copy = usedCopy;
    findPower(copy, QStringLiteral("Bite"))->resetUsage();
    QCOMPARE(findPower(copy, QStringLiteral("Bite"))->usageState, 0);
    QCOMPARE(contents(usedCopy), used);
}

namespace {

// A list of two powers as a stat block gives them, made apart as two files read apart make them,
// with their texts shared as a library's load shares them before it shares the powers.
PowerList monsterPowers()
{
    // Static, so these texts are made once and each call copies them. Copied Qt strings share
    // their data, while the powers built from them are separate objects.
    static const QString name = QString::fromUtf8("Bite");
    static const QString other = QString::fromUtf8("Claw");
    static const QString header = QString::fromUtf8("(standard; daily)");
    static const QStringList description{QString::fromUtf8("+7 vs. AC; 1d8 + 4 damage.")};
    PowerList list;
    CreaturePower bite = power(name, Standard, CreaturePower::Daily);
    bite.current.text = header;
    bite.current.description = description;
    // Needed again because power() took its baseline before the header and description were filled
    // in; without it Bite would count as changed.
    bite.setBaseline();
    list.append(bite);
    list.append(power(other, Standard));
    return list;
}

} // namespace

// Two lists read together hold one copy of each power they have alike; a power differing in any
// field stays each list's own, and so does one with steps.
void TestCreaturePower::poolSharesOnlyEqualPowers_data()
{
    // Names the one thing that is altered in the second list's Bite, and whether both lists hold
    // the same Bite afterwards.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("shared");
    QTest::newRow("alike") << "" << true;
    QTest::newRow("name") << "name" << false;
    QTest::newRow("header text") << "text" << false;
    QTest::newRow("description") << "description" << false;
    QTest::newRow("flavour") << "flavor" << false;
    QTest::newRow("baseline") << "baseline" << false;
    QTest::newRow("target range") << "range" << false;
    QTest::newRow("usage") << "usage" << false;
    QTest::newRow("used") << "used" << false;
    QTest::newRow("added by the user") << "status" << false;
    QTest::newRow("steps") << "steps" << false;
}

void TestCreaturePower::poolSharesOnlyEqualPowers()
{
    QFETCH(QString, change);
    QFETCH(bool, shared);

    PowerList first = monsterPowers();
    PowerList second = monsterPowers();
    // Altered before the list goes through the pool, so the pool meets it as a power that already
    // differs.
    CreaturePower &bite = *second.at(0);
    if (change == "name")
        bite.name = QStringLiteral("Bite ");
    else if (change == "text")
        bite.current.text += QLatin1Char(' ');
    else if (change == "description")
        bite.current.description << QString();
    else if (change == "flavor")
        bite.current.flavor = QStringLiteral("Teeth.");
    else if (change == "baseline")
        bite.baseline.text = QStringLiteral("(standard)");
    else if (change == "range")
        bite.current.effect.max = 2;
    else if (change == "usage")
        bite.current.usage = CreaturePower::OncePerEncounter;
    else if (change == "used")
        bite.markUsed(true);
    else if (change == "status")
        bite.status = CreaturePower::UserPower;
    else if (change == "steps")
        bite.program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit);

    PowerPool pool;
    // The first list fills the pool, and the second then finds its equal powers there.
    first.shareThrough(pool);
    second.shareThrough(pool);
    // Const, because asking a changeable list for a power could give it a copy of its own and make
    // the pointers differ.
    const PowerList &firstRead = first;
    const PowerList &secondRead = second;
    // Compares addresses, since the question is whether it is one object and not whether the
    // contents are equal.
    QCOMPARE(firstRead.at(0) == secondRead.at(0), shared);
    // Claw is alike in all rows, so it is shared whatever happens to Bite.
    QCOMPARE(firstRead.at(1), secondRead.at(1));
    // The second list reads as before: a Bite that differs is not replaced by the first list's,
    // down to the blank at the end of its name.
    QCOMPARE(names(second), (QStringList{change == "name" ? "Bite " : "Bite", "Claw"}));
}

// A power two lists hold through the pool is copied by the one that changes it, whichever that
// is, and whatever lives on: the pool, the other list, a copy made of either.
void TestCreaturePower::pooledPowerChangesAlone_data()
{
    QTest::addColumn<QString>("changer");
    QTest::newRow("first list") << "first";
    QTest::newRow("second list") << "second";
    QTest::newRow("copy of the first") << "copy";
}

void TestCreaturePower::pooledPowerChangesAlone()
{
    QFETCH(QString, changer);

    // Optional so that the pool can go before anything is changed; the lists have to keep their
    // shared powers alive without it.
    std::optional<PowerPool> pool(std::in_place);
    PowerList first = monsterPowers();
    PowerList second = monsterPowers();
    first.shareThrough(*pool);
    second.shareThrough(*pool);
    pool.reset();
    // Made after the pooling, so three lists hold the same Bite when one of them changes it.
    PowerList copy = first;
    PowerList *lists[] = {&first, &second, &copy};
    PowerList &list = changer == "second" ? second : changer == "copy" ? copy : first;

    CreaturePower *bite = findPower(list, QStringLiteral("Bite"));
    bite->markUsed(true);
    bite->current.flavor = QStringLiteral("Teeth.");
    // Once the power is the list's own, asking again gives the same address and not another copy.
    QCOMPARE(findPower(list, QStringLiteral("Bite")), bite);
    for (PowerList *each : lists) {
        const CreaturePower &read = *std::as_const(*each).at(0);
        // The address tells the changing list from the other two, which must still read an unused
        // Bite without flavour.
        QCOMPARE(read.usageState, each == &list ? 1 : 0);
        QCOMPARE(read.current.flavor.isEmpty(), each != &list);
        // The description was not touched, so it has to be the same in the changed copy and in the
        // shared power.
        QCOMPARE(read.current.description, monsterPowers().at(0)->current.description);
    }
    // Claw, changed by none, is still held once.
    QCOMPARE(std::as_const(first).at(1), std::as_const(second).at(1));
    // Claw is still there beside the changed Bite, so taking a copy of one power does not lose the
    // other.
    QCOMPARE(contents(list), QStringLiteral("Bite,Claw|1"));
}
