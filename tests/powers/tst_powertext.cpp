/*
 * Checks how a power is read from key=value lines and written back as text. A KeyValueReader hands
 * lines to CreaturePower::read, which fills the current header and the program of steps; toText
 * then writes the name, header fields that differ from the baseline, and the steps. The tests lean
 * on three pieces of state: the reader's position in the text, the baseline set by setBaseline,
 * and the step list to which a result line switches. Data functions supply rows, and the test of
 * the same name runs once per row.
 */
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powerlist.h"
#include "powers/powerstep.h"
#include "powers/powertext.h"

#include <QTest>

namespace {

// Reads the record's name line, then lets the power read the rest.
void readRecord(KeyValueReader &reader, CreaturePower &power)
{
    // The reader stands before its first entry until next() is called. It passes over the blank
    // line that opens a record, so the first entry it gives is the name line.
    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("power"));
    // read() works without a name line, so the name is taken here. A value runs to the end of its
    // line and may itself hold an equals sign, as in the round-trip row "Fire = Bolt".
    power.name = reader.value();
    power.read(reader);
}

// Maps a field name from the data rows to a number in the power. "miss.max" is split at the dot,
// "miss" is found at index 1, and the header's range for that list gives max. Names without a dot
// pick a field directly.
int fieldValue(const CreaturePower &power, const QString &name)
{
    const PowerHeader &header = power.current;
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() == 2) {
        // The order of these words must match the order of PowerProgram::listAt(): 0 is hit, 1 is
        // miss and 2 is effect.
        const int list = int(QStringList({"hit", "miss", "effect"}).indexOf(parts.at(0)));
        const TargetRange &range = header.range(*PowerProgram::listAt(list));
        return parts.at(1) == QLatin1String("who") ? range.who
             : parts.at(1) == QLatin1String("min") ? range.min
                                                   : range.max;
    }
    if (name == QLatin1String("type"))
        return header.attackType;
    if (name == QLatin1String("when"))
        return header.action;
    if (name == QLatin1String("usage"))
        return header.usage;
    // Reached for "status", the one remaining name the rows use, which belongs to the power and
    // not to its header.
    return power.status;
}

// A result line sets the list for the steps after it, so the healing step lands in the hit list
// beside the damage step. The order of lines within a step matters, because roundTrip compares the
// written bytes with this text.
const QByteArray EveryStep =
    "result=hit\n"
    "effect=damage\ndice-type=6\ndice-number=2\ndice-adjustment=3\nhp=10\ndamage-types=\n"
    "multi-damage=no\n"
    "effect=healing\nhealing-surges=spend-1\nhp=5\ntemp-hp=0\nstabilize=yes\nmass-heal=no\n"
    "result=miss\n"
    "effect=damage\ndice-type=6\ndice-number=2\ndice-adjustment=3\nhp=5\ndamage-types=\n"
    "half-damage=yes\nmulti-damage=no\n"
    "result=effect\n"
    "effect=condition\ncondition=dazed\ncustom-text=\npositive-effect=no\n"
    "effect=ongoing\ndamage=-5\ncustom-text=acid mist\nprompt=no\n"
    "effect=bonus\namount=2\nattributes=armor-class,will\ndamage-types=\n"
    "effect=resistance\namount=5\ndamage-types=\n"
    "effect=use-resource\naction-points=reset\nsecond-wind=regain\n"
    "effect=end-condition\nend-condition=save-end\nsustainable=yes\n";

} // namespace

class TestPowerText : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readAcceptsEveryForm_data();
    void readAcceptsEveryForm();
    void writesOnlyWhatChanged();
    void readReplacesStepsAndKeepsTheBaseline();
    void readStopsAtTheNextRecord();
    void unknownStepWordEndsTheRecordOnItsLine();
};

// Each record, read onto a new power, is written again byte for byte.
void TestPowerText::roundTrip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("name only") << QByteArray("\npower=Bite\n");
    // The flavor holds a backslash followed by the letter n and a doubled backslash, but no real
    // line break: a value has to stay on its own line for the next key to be found.
    QTest::newRow("texts") << QByteArray(
        "\npower=Fire = Bolt\nstatus=user-power\nheader=Ranged 10 &bull; <b>Fire</b>\n"
        "flavor=Heat\\nwaves \\\\ sparks\ndescription=line one\\n\\nline three\n");
    for (const char *word : {"melee-basic", "melee", "ranged-basic", "ranged", "area-basic",
                             "area", "close-basic", "close", "aura"})
        QTest::addRow("type %s", word) << "\npower=P\ntype=" + QByteArray(word) + '\n';
    for (const char *word : {"trait", "standard", "move", "minor", "free", "triggered"})
        QTest::addRow("when %s", word) << "\npower=P\nwhen=" + QByteArray(word) + '\n';
    // Plain "recharge" is absent because the reader knows no such word; readAcceptsEveryForm has a
    // row for it.
    for (const char *word : {"at-will", "encounter", "2/encounter", "3/encounter", "4/encounter",
                             "recharge2", "recharge3", "recharge4", "recharge5", "recharge6",
                             "daily"})
        QTest::addRow("usage %s", word) << "\npower=P\nusage=" + QByteArray(word) + '\n';
    for (const char *word : {"creature", "enemy", "ally", "other-ally", "ally-and-self", "self",
                             "current", "target", "none", "non-trackable"})
        QTest::addRow("targets %s", word)
            << "\npower=P\napply-to=" + QByteArray(word) + "\neffect-apply-to=" + QByteArray(word)
                   + '\n';
    QTest::newRow("one to one") << QByteArray("\npower=P\napply-to=enemy\napply-to-number=1-to-1\n");
    QTest::newRow("two to many") << QByteArray("\npower=P\napply-to-number=2-to-many\n");
    QTest::newRow("effect none to two")
        << QByteArray("\npower=P\neffect-apply-to=ally\neffect-apply-to-number=0-to-2\n");
    QTest::newRow("steps of every kind") << "\npower=Storm\nwhen=standard\n" + EveryStep;
}

// Relies on a new power starting with an untouched baseline: what the record sets counts as
// changed and is written. A field that read() dropped, or that toText() put in another place,
// shows up as a byte difference.
void TestPowerText::roundTrip()
{
    QFETCH(QByteArray, record);
    KeyValueReader reader(record);
    CreaturePower power;
    readRecord(reader, power);
    QVERIFY(!reader.next());
    QCOMPARE(power.toText("\n", false), record);

    // With true as the second argument the record opens with "action=" in place of "power=".
    const QByteArray crlf = power.toText("\r\n", true);
    // mid(7) cuts a line feed and the six characters of "power=". The replacement touches real
    // line feeds, so a backslash followed by n inside a value stays as it is.
    QCOMPARE(crlf, "\r\naction=" + record.mid(7).replace("\n", "\r\n"));
}

// The rows for unknown usage, target, type and action words expect the number the test puts in
// before reading: 2, 3, 1 and 11. A new row of that sort needs the same start value.
void TestPowerText::readAcceptsEveryForm_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    // Plain Recharge is usage 6 and the numbered ones follow it, so recharge2 is 7.
    QTest::newRow("recharge 2") << QByteArray("usage=recharge2") << "usage" << 7;
    QTest::newRow("unknown usage word") << QByteArray("usage=recharge") << "usage" << 2;
    QTest::newRow("target") << QByteArray("apply-to=target") << "hit.who" << 8;
    QTest::newRow("nobody") << QByteArray("effect-apply-to=nobody") << "effect.who" << 10;
    QTest::newRow("miss range") << QByteArray("miss-apply-to=enemy") << "miss.who" << 2;
    QTest::newRow("unknown target word") << QByteArray("apply-to=friend") << "hit.who" << 3;
    // A bare count is an upper bound with an implied lower bound of 1, so "3" becomes 1 to 3.
    QTest::newRow("bare count min") << QByteArray("apply-to-number=3") << "hit.min" << 1;
    QTest::newRow("bare count max") << QByteArray("apply-to-number=3") << "hit.max" << 3;
    QTest::newRow("bare many") << QByteArray("miss-apply-to-number=many") << "miss.max"
                               << TargetRange::Many;
    QTest::newRow("to many") << QByteArray("effect-apply-to-number=2-to-many") << "effect.min" << 2;
    // Text after a second separator is ignored: of the pieces 1, 4 and 9, the 4 becomes the
    // maximum.
    QTest::newRow("second separator") << QByteArray("apply-to-number=1-to-4-to-9") << "hit.max" << 4;
    // A lower bound that is no number reads as 0.
    QTest::newRow("no numbers") << QByteArray("apply-to-number=x-to-y") << "hit.min" << 0;
    QTest::newRow("stat power") << QByteArray("status=stat-power") << "status" << 1;
    QTest::newRow("unknown status") << QByteArray("status=monster") << "status" << 2;
    QTest::newRow("type") << QByteArray("type=area") << "type" << 8;
    QTest::newRow("type without word") << QByteArray("type=weapon") << "type" << 1;
    QTest::newRow("when without word") << QByteArray("when=countermeasure") << "when" << 11;
}

void TestPowerText::readAcceptsEveryForm()
{
    QFETCH(QByteArray, entries);
    CreaturePower power;
    power.status = CreaturePower::UserPower;
    // The rows with known words expect other numbers here, such as 7 for usage and 8 for type, so
    // a line that was skipped cannot pass for one that was read.
    power.current.usage = 2;
    power.current.attackType = 1;
    power.current.action = 11;
    power.current.hit.who = 3;
    // The blank lines and the comment line around the entry must neither end the read early nor be
    // left over for the next() call below.
    KeyValueReader reader("\n# comment\n" + entries + "\n\n");
    power.read(reader);
    QVERIFY(!reader.next());
    QFETCH(QString, field);
    QTEST(fieldValue(power, field), "value");
}

// A field is written when it differs from the baseline and has a text form. Both conditions count:
// a power can report a change and still write nothing but its name.
void TestPowerText::writesOnlyWhatChanged()
{
    CreaturePower unchanged;
    unchanged.name = QStringLiteral("Claw");
    unchanged.current.usage = 2;
    unchanged.current.hit = {2, 1, 1};
    unchanged.setBaseline();
    // Set after the baseline and still without a line in the text, since the use count is not part
    // of the record.
    unchanged.usageState = 1;
    QCOMPARE(unchanged.toText("\n", false), QByteArray("\npower=Claw\n"));

    CreaturePower changed = unchanged;
    changed.name = QStringLiteral("Rake");
    // These values differ from the baseline but give no line. Usage 6, for one, is plain Recharge,
    // which has no word; a hit range without a lower bound and an effect range from 4 down to 2
    // are left out as well.
    changed.current.attackType = 12;
    changed.current.action = 10;
    changed.current.usage = 6;
    changed.current.hit = {2, TargetRange::Unset, 5};
    changed.current.effect = {0, 4, 2};
    QVERIFY(changed.isChanged());
    QCOMPARE(changed.toText("\n", false), QByteArray("\npower=Rake\n"));

    // The condition's own fields follow its effect line, hence a check of the beginning and not of
    // the whole text.
    changed.program.addStep(PowerStep::Kind::Condition, PowerProgram::List::Miss);
    QVERIFY(changed.toText("\n", false).startsWith("\npower=Rake\nresult=miss\neffect=condition\n"));

    PowerList list;
    list.append(unchanged);
    list.append(changed);
    // The flag restricts the output to changed powers, so the first one drops out. With false the
    // records follow each other in list order.
    QCOMPARE(powerListText(list, "\n", true), changed.toText("\n", false));
    QCOMPARE(powerListText(list, "\n", false),
             unchanged.toText("\n", false) + changed.toText("\n", false));
    QCOMPARE(changedPowersText(list, "\r\n"), QString::fromUtf8(changed.toText("\r\n", false)));
}

// Reads onto a power that already has content. Steps are replaced as a whole, header fields are
// overwritten where the record names them, and the baseline stays, so the new values still count
// as changes.
void TestPowerText::readReplacesStepsAndKeepsTheBaseline()
{
    CreaturePower power;
    power.name = QStringLiteral("Slam");
    power.current.flavor = QStringLiteral("Thud");
    power.setBaseline();
    power.program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit);
    power.program.addStep(PowerStep::Kind::Healing, PowerProgram::List::Effect);

    KeyValueReader reader(QByteArray("header=Reach 2\n"));
    power.read(reader);
    // The record holds no step at all, and the two old ones must be gone even so.
    QVERIFY(!power.program.hasSteps());
    QCOMPARE(power.current.text, QStringLiteral("Reach 2"));
    QCOMPARE(power.current.flavor, QStringLiteral("Thud"));
    QCOMPARE(power.baseline.text, QString());

    // A step ahead of any result line goes to the hit list.
    KeyValueReader steps(QByteArray("effect=bonus\nresult=effect\neffect=damage\neffect=healing\n"));
    power.read(steps);
    QCOMPARE(power.program.stepCount(PowerProgram::List::Hit), 1);
    QCOMPARE(power.program.stepCount(PowerProgram::List::Effect), 2);
    // Positions count from 0 within one list, so 1 is the second effect step.
    QVERIFY(power.program.step(1, PowerProgram::List::Effect)->kind() == PowerStep::Kind::Healing);
}

// read() has to leave the line "power=B" unread. If it took that line, the second readRecord would
// find "flavor" where it expects the name.
void TestPowerText::readStopsAtTheNextRecord()
{
    KeyValueReader reader(QByteArray("\npower=A\nheader=a\nresult=effect\neffect=bonus\namount=1\n"
                                     "\n\npower=B\nflavor=b\n"));
    CreaturePower a;
    readRecord(reader, a);
    QCOMPARE(a.current.text, QStringLiteral("a"));
    QCOMPARE(a.program.stepCount(PowerProgram::List::Effect), 1);
    CreaturePower b;
    readRecord(reader, b);
    QCOMPARE(b.name, QStringLiteral("B"));
    QCOMPARE(b.current.flavor, QStringLiteral("b"));
    QCOMPARE(a.current.flavor, QString());
}

// The unknown word stays with the reader, so a caller that keeps what it cannot read keeps it.
void TestPowerText::unknownStepWordEndsTheRecordOnItsLine()
{
    KeyValueReader reader(QByteArray("header=x\nresult=miss\neffect=teleport\ndistance=5\nflavor=y\n"));
    CreaturePower power;
    power.read(reader);
    QCOMPARE(power.current.text, QStringLiteral("x"));
    // The result line was read, but switching to a list adds no step to it.
    QVERIFY(!power.program.hasSteps());
    // The flavor line stands after the unknown step. read() has given up by then and does not skip
    // ahead to keys it knows.
    QCOMPARE(power.current.flavor, QString());
    // read() has already looked at this line, so the reader must hand it out a second time with
    // key and value intact.
    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("effect"));
    QCOMPARE(reader.value(), QStringLiteral("teleport"));
}

// Text and numbers need no window system, so the main without a GUI is enough. The moc include has
// to follow the class, because Q_OBJECT stands in a source file here.
QTEST_GUILESS_MAIN(TestPowerText)
#include "tst_powertext.moc"
