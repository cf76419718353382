/*
 * Feeds character documents to loadCharacterBuilderXml and compares the CreatureData it fills. One
 * complete character from the data folder is checked field by field, while short documents written
 * in the tests isolate a single rule each, such as a target code or which class name wins.
 * readCharacter starts from an empty record, and readPower wraps a few specifics into a minimal
 * document on top of it. The last test seeds a record by hand instead, to show that a broken
 * document leaves it alone.
 */
#include "creaturexml/creaturexml.h"
#include "records/creaturedata.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// TargetRange is a type of the program, so it has to be declared before it can serve as a column
// of the test table.
Q_DECLARE_METATYPE(TargetRange)

namespace {

// Stops the whole run when the file cannot be read. An empty document would otherwise look like
// one that failed to parse and give misleading results further on.
QByteArray fixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The folder matters to the portrait test alone, so the others leave it empty.
CreatureData readCharacter(const QByteArray &document, const QString &dataFolder = QString())
{
    CreatureData data;
    loadCharacterBuilderXml(false, document, data, dataFolder);
    return data;
}

// A character with one power made of the given specifics, each "name=text".
const CreaturePower *readPower(const QStringList &specifics, CreatureData &data)
{
    // The texts go into the document unescaped, so a specific must not contain an ampersand or an
    // angle bracket.
    QByteArray power = "<Power name=\"P\">";
    for (const QString &specific : specifics) {
        // Splits at the first equals sign and keeps later ones in the text. "Attack Type=Ranged
        // 10" becomes a specific named "Attack Type" that holds "Ranged 10".
        power += "<specific name=\"" + specific.section(QLatin1Char('='), 0, 0).toUtf8() + "\">"
            + specific.section(QLatin1Char('='), 1).toUtf8() + "</specific>";
    }
    // The record belongs to the caller because the returned pointer refers to a power inside it.
    // With a local record the pointer would dangle on return.
    data = readCharacter("<D20Character><CharacterSheet><PowerStats>" + power
                         + "</Power></PowerStats></CharacterSheet></D20Character>");
    return data.powers.at(0);
}

} // namespace

class TestCharacterBuilderXml : public QObject
{
    Q_OBJECT

private slots:
    void readsTheCharacter();
    void readsThePowers();
    void powerCodes_data();
    void powerCodes();
    void surgeValueWithoutItsStatistic();
    void epicDestinyNamesTheClass();
    void portraitFromAFileUrl();
    void ownSectionOverridesTheFile();
    void documentThatDoesNotParseLeavesTheRecord();
};

void TestCharacterBuilderXml::readsTheCharacter()
{
    const CreatureData data = readCharacter(fixture(QStringLiteral("tamsin.dnd4e")));
    QCOMPARE(data.name, QStringLiteral("Tamsin Vell"));
    QCOMPARE(data.level, 8);
    QCOMPARE(data.xp, 9000);
    QCOMPARE(data.className, QStringLiteral("Banner of the Marsh"));
    QCOMPARE(data.race, QStringLiteral("Half-Elf"));
    QCOMPARE(data.role, QStringLiteral("Leader"));
    QCOMPARE(data.alignment, QStringLiteral("Good"));
    QCOMPARE(data.languages, QStringLiteral("Common, Elven"));
    QCOMPARE(data.armourClass, 22);
    QCOMPARE(data.fortitude, 19);
    QCOMPARE(data.reflex, 18);
    QCOMPARE(data.will, 20);
    QCOMPARE(data.maxHitPoints, 62);
    QCOMPARE(data.healingSurges, 10);
    // A quarter of the hit points in integer division plus a bonus of 2: 62 / 4 is 15, which makes
    // 17.
    QCOMPARE(data.surgeValue, 2 + 62 / 4);
    QCOMPARE(data.initiativeBonus, 5);
    QCOMPARE(data.actionPoints, 1);
    QCOMPARE(data.speed, QStringLiteral("6"));
    QCOMPARE(data.vision, QStringLiteral("Low-light"));
    QCOMPARE(data.perception, 14);
    QCOMPARE(data.insight, 19);
    QCOMPARE(data.strength.score, 18);
    // The reader fills in the score and leaves the modifier unset, which is a state of its own and
    // not the same as a modifier of 0.
    QCOMPARE(data.strength.modifier, Unset::Modifier);
    QCOMPARE(data.constitution.score, 13);
    QCOMPARE(data.dexterity.score, 12);
    QCOMPARE(data.intelligence.score, 10);
    QCOMPARE(data.wisdom.score, 11);
    QCOMPARE(data.charisma.score, 17);
    QCOMPARE(data.skills, QString());
    QCOMPARE(data.portraitFile, QString());
}

void TestCharacterBuilderXml::readsThePowers()
{
    const CreatureData data = readCharacter(fixture(QStringLiteral("tamsin.dnd4e")));
    QCOMPARE(data.powers.count(), 4);

    // Sorted by name within each action.
    const CreaturePower *hammer = data.powers.at(0);
    QCOMPARE(hammer->name, QStringLiteral("Hammer and Anvil"));
    // The secondary attack and its own hit stand between the hit and the miss of the main attack,
    // so the order of the lines is part of what is checked.
    QCOMPARE(hammer->current.description,
             (QStringList{"<i>Attack:</i> Melee weapon (One creature); Strength vs. Reflex",
                          "<i>Hit:</i> 1[W] damage.",
                          "<i>Secondary Attack:</i> (One enemy adjacent to you); Strength vs. Fortitude",
                          "<i>Hit:</i> The target falls prone.",
                          "<i>Miss:</i> The target is pushed 1 square."}));

    const CreaturePower *basic = data.powers.at(1);
    QCOMPARE(basic->name, QStringLiteral("Melee Basic Attack"));
    // The fields are plain integers and QCOMPARE wants the same type on both sides, hence the
    // casts of the enum values.
    QCOMPARE(basic->current.attackType, int(CreaturePower::MeleeBasic));
    QCOMPARE(basic->current.usage, int(CreaturePower::AtWill));

    const CreaturePower *strike = data.powers.at(2);
    QCOMPARE(strike->name, QStringLiteral("Rallying Strike"));
    QCOMPARE(strike->header(), QStringLiteral("(Martial, Weapon) &bull; <b>Encounter</b>"));
    QCOMPARE(strike->current.usage, int(CreaturePower::OncePerEncounter));
    QCOMPARE(strike->current.action, 5);
    QCOMPARE(strike->current.attackType, int(CreaturePower::Melee));
    // "One creature" in the target text becomes kind 1 with a least and a greatest count of 1.
    QCOMPARE(strike->current.hit, (TargetRange{1, 1, 1}));
    QCOMPARE(strike->current.description,
             (QStringList{"<i>Attack:</i> Melee weapon (One creature); Strength vs. AC",
                          "<i>Hit:</i> 1[W] + Strength modifier damage. Level 21: 2[W] + Strength "
                          "modifier damage."}));

    const CreaturePower *warning = data.powers.at(3);
    QCOMPARE(warning->name, QStringLiteral("Steady Warning"));
    // Immediate reactions share code 9 (see powerCodes_data), so the code cannot tell the two
    // apart. The wording survives in the label of the effect line below.
    QCOMPARE(warning->current.action, 9);
    QCOMPARE(warning->current.usage, int(CreaturePower::Daily));
    QCOMPARE(warning->current.flavor, QStringLiteral("You shout just in time."));
    QCOMPARE(warning->current.description,
             (QStringList{"<i>Trigger:</i> An ally within 5 squares is attacked.",
                          "<i>Effect (Immediate Interrupt):</i> The ally gains a +4 bonus to all "
                          "defenses against the attack."}));

    // Reading a file must not leave a power marked as changed. The message names the power that
    // fails, which the loop index would not.
    for (int i = 0; i < data.powers.count(); ++i)
        QVERIFY2(!data.powers.at(i)->isChanged(), qPrintable(data.powers.at(i)->name));
}

// Each row sets as little as possible, and the remaining columns expect 0 or an unset range. A
// specific that spills over into another field therefore fails its row too.
void TestCharacterBuilderXml::powerCodes_data()
{
    QTest::addColumn<QStringList>("specifics");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("attackType");
    QTest::addColumn<TargetRange>("hit");

    // A default range is what a power keeps when no target is given.
    const TargetRange unset;
    const int many = TargetRange::Many;
    QTest::newRow("melee or ranged") << QStringList{"Attack Type=Melee or Ranged weapon"} << 0 << 0 << 12 << unset;
    QTest::newRow("ranged") << QStringList{"Attack Type=Ranged 10"} << 0 << 0 << 6 << unset;
    QTest::newRow("close") << QStringList{"Attack Type=Close burst 1"} << 0 << 0 << 10 << unset;
    QTest::newRow("area") << QStringList{"Attack Type=Area burst 1 within 10"} << 0 << 0 << 8 << unset;
    QTest::newRow("personal") << QStringList{"Attack Type=Personal"} << 0 << 0 << 0 << unset;
    // The display text makes the attack a basic one: a close attack has code 10 in the row above,
    // and here it becomes 9.
    QTest::newRow("basic close")
        << QStringList{"Display=Paladin basic attack", "Attack Type=Close blast 3"} << 0 << 0 << 9 << unset;
    // After the kind come the least and the greatest number of targets. "Each" has no upper limit,
    // so it takes Many, while "One or two" in the next row gives 1 and 2.
    QTest::newRow("each enemy")
        << QStringList{"Target=Each enemy in the burst"} << 0 << 0 << 0 << TargetRange{2, 1, many};
    QTest::newRow("one or two")
        << QStringList{"Target=One or two creatures"} << 0 << 0 << 0 << TargetRange{1, 1, 2};
    // The ally is what gets counted: kind 5 with exactly one target, not two for the pair.
    QTest::newRow("you and one ally")
        << QStringList{"Target=You and one ally"} << 0 << 0 << 0 << TargetRange{5, 1, 1};
    // A second target does not replace the first. Taking the last one would give {2, 1, many}
    // here.
    QTest::newRow("first target wins")
        << QStringList{"Target=One creature", "Target=Each enemy"} << 0 << 0 << 0 << TargetRange{1, 1, 1};
    QTest::newRow("at-will") << QStringList{"Power Usage=At-Will"} << 1 << 0 << 0 << unset;
    // The usage is compared with its exact case, so this spelling is not recognised and the code
    // stays 0. The monster reader differs and accepts any case.
    QTest::newRow("at-will in lower case") << QStringList{"Power Usage=at-will"} << 0 << 0 << 0 << unset;
    QTest::newRow("immediate") << QStringList{"Action Type=Immediate Reaction"} << 0 << 9 << 0 << unset;
    QTest::newRow("no action") << QStringList{"Action Type=No Action"} << 0 << 8 << 0 << unset;
    // An action that is given but not known becomes 4. A power without any action type stays at 0,
    // as the other rows show.
    QTest::newRow("unknown action is a trait") << QStringList{"Action Type=Varies"} << 0 << 4 << 0 << unset;
}

void TestCharacterBuilderXml::powerCodes()
{
    QFETCH(QStringList, specifics);
    // Lives as long as the test because the power returned by readPower is part of it.
    CreatureData data;
    const CreaturePower *power = readPower(specifics, data);
    QVERIFY(power);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(power->current.usage, "usage");
    QTEST(power->current.action, "action");
    QTEST(power->current.attackType, "attackType");
    QTEST(power->current.hit, "hit");
}

void TestCharacterBuilderXml::surgeValueWithoutItsStatistic()
{
    const CreatureData data = readCharacter(
        "<D20Character><CharacterSheet><StatBlock><Stat value=\"45\"><alias name=\"Hit Points\"/>"
        "</Stat></StatBlock></CharacterSheet></D20Character>");
    // Without a surge statistic the value is just a quarter of the hit points, rounded down: 45 /
    // 4 gives 11.
    QCOMPARE(data.surgeValue, 11);
}

// The destiny stands between the class and the paragon path, so a reader that simply took the
// first or the last element would fail. The type of the element has to decide.
void TestCharacterBuilderXml::epicDestinyNamesTheClass()
{
    const CreatureData data = readCharacter(
        "<D20Character><CharacterSheet><RulesElementTally>"
        "<RulesElement name=\"Fighter\" type=\"Class\"/>"
        "<RulesElement name=\"Demigod\" type=\"Epic Destiny\"/>"
        "<RulesElement name=\"Kensei\" type=\"Paragon Path\"/>"
        "</RulesElementTally></CharacterSheet></D20Character>");
    QCOMPARE(data.className, QStringLiteral("Demigod"));
}

// The builder writes the portrait as a URL, blanks and all.
void TestCharacterBuilderXml::portraitFromAFileUrl()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The picture lies outside the data folder on purpose, so the reader has to follow the URL to
    // reach it.
    const QString dataFolder = folder.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(dataFolder + QStringLiteral("/Portraits")));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("elsewhere"))));
    // The blank in the file name is the point of the test, since it becomes %20 in the URL and has
    // to be turned back.
    const QString image = folder.filePath(QStringLiteral("elsewhere/tamsin vell.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(image));

    const QByteArray document = "<D20Character><CharacterSheet><Details><Portrait>"
        + QUrl::fromLocalFile(image).toEncoded() + "</Portrait></Details></CharacterSheet></D20Character>";
    // Checks the premise: if the URL were not encoded, the test would pass without having tried
    // the decoding.
    QVERIFY(document.contains("%20"));
    const CreatureData data = readCharacter(document, dataFolder);
    // The record holds the bare, decoded file name without the folder it came from.
    QCOMPARE(data.portraitFile, QStringLiteral("tamsin vell.png"));
    QVERIFY(!data.portrait.isNull());
}

// The section holds key=value lines. The level is in both places and 11 replaces 8, the race is
// found in the section alone, and the name, which the section lacks, stays as the sheet gave it.
void TestCharacterBuilderXml::ownSectionOverridesTheFile()
{
    const CreatureData data = readCharacter(
        "<D20Character><CharacterSheet><Details><name>Kara</name><Level>8</Level></Details>"
        "<Brannock><![CDATA[level=11\nrace=Dwarf]]></Brannock></CharacterSheet></D20Character>");
    QCOMPARE(data.name, QStringLiteral("Kara"));
    QCOMPARE(data.level, 11);
    QCOMPARE(data.race, QStringLiteral("Dwarf"));
}

void TestCharacterBuilderXml::documentThatDoesNotParseLeavesTheRecord()
{
    QByteArray document = fixture(QStringLiteral("tamsin.dnd4e"));
    // The end tag no longer matches its start tag, so the document stops being well-formed partway
    // through, after the reader may already have met usable values.
    document.replace("</PowerStats>", "</PowerStat>");
    CreatureData data;
    data.name = QStringLiteral("Seeded");
    data.level = 2;
    // A value that is derived elsewhere is seeded as well: working it out from hit points that
    // were not read would overwrite the 7.
    data.surgeValue = 7;
    loadCharacterBuilderXml(false, document, data, QString());
    QCOMPARE(data.name, QStringLiteral("Seeded"));
    QCOMPARE(data.level, 2);
    QCOMPARE(data.surgeValue, 7);
    // The intact file gives 62 here, so 0 shows that nothing read before the error has reached the
    // record.
    QCOMPARE(data.maxHitPoints, 0);
    QVERIFY(data.powers.isEmpty());
}

QTEST_MAIN(TestCharacterBuilderXml)
#include "tst_characterbuilderxml.moc"
