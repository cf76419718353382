/*
 * Feeds monster documents to loadMonsterXml and compares the record it fills, from the plain
 * statistics to the header and description lines of each power. A complete monster from the data
 * folder covers the usual case. Tables of small fragments cover the rules for usage codes and
 * description lines, each wrapped by readPowers into a document with a single monster. The
 * remaining tests look at what passes between things: from one power to the next, from a record
 * that already has content, and from a document that must be refused.
 */
#include "creaturexml/creaturexml.h"
#include "powers/powertexts.h"
#include "records/creaturedata.h"

#include <QFile>
#include <QTest>

namespace {

// The character itself, because powers read from a monster file carry it in their header. Powers
// from the character builder have the &bull; entity there.
const QString Bullet = QStringLiteral("\u2022 ");

// Also called while a test table is being filled, so a missing file ends the run at once instead
// of adding a row with an empty document.
QByteArray fixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The flag changes the order of the powers, as charactersSortPowersByName shows; the other tests
// read their documents as monsters.
CreatureData readMonster(const QByteArray &document, bool isMonster = true)
{
    CreatureData data;
    loadMonsterXml(isMonster, document, data, QString());
    return data;
}

// A monster that holds only the given powers.
CreatureData readPowers(const QByteArray &powers, bool isMonster = true)
{
    // The fragment goes in as it stands, so it has to be well-formed and may hold several powers
    // or traits one after another.
    return readMonster("<Monster><Name>Tester</Name><Powers>" + powers + "</Powers></Monster>",
                       isMonster);
}

// Keeps the order of the record, so comparing the names checks the sorting along with the content.
QStringList powerNames(const CreatureData &data)
{
    QStringList names;
    for (int i = 0; i < data.powers.count(); ++i)
        names << data.powers.at(i)->name;
    return names;
}

} // namespace

class TestMonsterXml : public QObject
{
    Q_OBJECT

private slots:
    void readsTheMonster();
    void readsThePowers();
    void usage_data();
    void usage();
    void descriptionLines_data();
    void descriptionLines();
    void nothingLeaksIntoTheNextPower();
    void charactersSortPowersByName();
    void powerOfAKnownNameKeepsItsTargetsAndSteps();
    void ownSectionOverridesTheFile();
    void recordStaysAsSeeded_data();
    void recordStaysAsSeeded();
};

void TestMonsterXml::readsTheMonster()
{
    const CreatureData data = readMonster(fixture(QStringLiteral("bramblecoil.monster")));
    // The name of a monster goes into the group field, the one templates are looked up by. The
    // name field is left for the individual creature.
    QCOMPARE(data.group, QStringLiteral("Bramblecoil Stalker"));
    QCOMPARE(data.level, 7);
    QCOMPARE(data.xp, 300);
    QCOMPARE(data.role, QStringLiteral("Elite Soldier (Leader)"));
    QCOMPARE(data.type, QStringLiteral("Large fey magical beast (plant, shapechanger)"));
    QCOMPARE(data.resist, QStringLiteral("10 necrotic, 5 poison"));
    QCOMPARE(data.vulnerable, QStringLiteral("5 fire"));
    QCOMPARE(data.immune, QStringLiteral("sleep, charm"));
    QCOMPARE(data.initiativeBonus, 8);
    QCOMPARE(data.perception, 12);
    QCOMPARE(data.insight, 6);
    // A positive bonus gets a plus sign and a zero does not, and the skills are joined with
    // semicolons.
    QCOMPARE(data.skills, QStringLiteral("Stealth +9; Athletics 0"));
    QCOMPARE(data.vision, QStringLiteral("low-light vision, tremorsense 5"));
    QCOMPARE(data.maxHitPoints, 162);
    QCOMPARE(data.actionPoints, 1);
    QCOMPARE(data.armourClass, 23);
    QCOMPARE(data.fortitude, 20);
    QCOMPARE(data.reflex, 18);
    QCOMPARE(data.will, 19);
    QCOMPARE(data.strength.score, 21);
    // As with characters, the score is read and the modifier is left unset.
    QCOMPARE(data.strength.modifier, Unset::Modifier);
    QCOMPARE(data.constitution.score, 18);
    QCOMPARE(data.charisma.score, 9);
    QCOMPARE(data.alignment, QStringLiteral("Unaligned"));
    QCOMPARE(data.languages, QStringLiteral("Elven, Sylvan"));
    QCOMPARE(data.equipment, QStringLiteral("thorn circlet, seed pods x12"));
    // The land speed comes first, and the other ways of moving follow with their own details.
    QCOMPARE(data.speed, QStringLiteral("6, climb 4 spider climb"));
    QCOMPARE(data.savingThrows, QStringLiteral("+2"));
}

void TestMonsterXml::readsThePowers()
{
    const CreatureData data = readMonster(fixture(QStringLiteral("bramblecoil.monster")));
    // Not the order of the alphabet: the trait with action 4 comes first and the immediate action
    // with 9 last.
    QCOMPARE(powerNames(data), (QStringList{"Choking Pollen", "Thorn Lash", "Strangling Bloom",
                                            "Snapping Recoil"}));

    const CreaturePower *aura = data.powers.at(0);
    // A trait has action 4. Because this one has a range it also gets the aura code 11, and the
    // range appears in its header; a range of 0 gives neither, as nothingLeaksIntoTheNextPower
    // shows.
    QCOMPARE(aura->current.action, 4);
    QCOMPARE(aura->current.attackType, 11);
    QCOMPARE(aura->header(), "(Poison) " + Bullet + "<b>Aura 2</b>");
    QCOMPARE(aura->current.description,
             QStringList{"Enemies that start their turns in the aura are slowed."});

    const CreaturePower *lash = data.powers.at(1);
    QCOMPARE(lash->current.attackType, int(CreaturePower::MeleeBasic));
    QCOMPARE(lash->current.action, 5);
    QCOMPARE(lash->current.usage, int(CreaturePower::AtWill));
    QCOMPARE(lash->header(), Bullet + "<b>At-Will</b>");
    QCOMPARE(lash->current.description,
             (QStringList{"<i>Attack:</i> Reach 2 (one creature); +14 vs. AC",
                          "<i>Hit:</i> 2d8 + 5 damage."}));

    const CreaturePower *bloom = data.powers.at(2);
    QCOMPARE(bloom->current.attackType, int(CreaturePower::Close));
    // 10 is the code of a recharge on 5, worked out in usage_data. The header must show the dice
    // for that same code.
    QCOMPARE(bloom->current.usage, 10);
    QCOMPARE(bloom->header(), "(Poison, Zone) " + Bullet + "<b>Recharge</b>" + rechargeDiceHtml(10));
    // A failed saving throw gets a line of its own, numbered in words, right after the miss. The
    // break inside the last description is written as markup, so the text remains a single entry
    // of the list.
    QCOMPARE(bloom->current.description,
             (QStringList{"<i>Requirement:</i> The stalker must not be bloodied.",
                          "<i>Attack:</i> Close burst 2 (each enemy in the burst); +12 vs. Fortitude",
                          "<i>Hit:</i> 2d6 + 4 poison damage, and the target is restrained (save ends).",
                          "<i>Miss:</i> Half damage.",
                          "<i>First Failed Saving Throw:</i> The target is weakened.",
                          "<i>Second Failed Saving Throw:</i> The target is stunned<br>(save ends)."}));

    const CreaturePower *recoil = data.powers.at(3);
    QCOMPARE(recoil->current.action, 9);
    QCOMPARE(recoil->current.usage, int(CreaturePower::OncePerEncounter));
    QCOMPARE(recoil->current.attackType, int(CreaturePower::Melee));
    // The kind of immediate action is named once, on the attack line. The trigger stands before it
    // and stays free of it.
    QCOMPARE(recoil->current.description,
             (QStringList{"<i>Trigger:</i> An enemy hits the stalker with a melee attack.",
                          "<i>Attack (Immediate Reaction):</i> Melee 1 (the triggering enemy); +12 vs. AC",
                          "<i>Hit:</i> 1d10 + 5"}));

    // A power that comes straight from the file must count as unchanged, whatever steps the reader
    // took to put it together.
    for (int i = 0; i < data.powers.count(); ++i)
        QVERIFY2(!data.powers.at(i)->isChanged(), qPrintable(data.powers.at(i)->name));
}

// The code and the header are checked side by side because they can differ: the header keeps the
// wording of the file even where the code cannot express it.
void TestMonsterXml::usage_data()
{
    QTest::addColumn<QByteArray>("power");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("header");

    // A recharge code is the number on the die plus 5, so "Recharge 5" gives 10 and the 4 in the
    // next row gives 9.
    QTest::newRow("recharge with its number")
        << QByteArray("<Usage>Recharge 5</Usage>") << 10
        << Bullet + "<b>Recharge</b>" + rechargeDiceHtml(10);
    QTest::newRow("recharge number in the details")
        << QByteArray("<Usage>Recharge</Usage><UsageDetails>4</UsageDetails>") << 9
        << Bullet + "<b>Recharge</b>" + rechargeDiceHtml(9);
    // With no number the code is the bare recharge, 6, and the condition is carried into the
    // header. The two blanks before it are part of the expected text.
    QTest::newRow("recharge on a condition")
        << QByteArray("<Usage>Recharge when first bloodied</Usage>") << 6
        << Bullet + "<b>Recharge</b>  when first bloodied";
    // A die has no 8, and 8 + 5 would give 13. The reader falls back to 6, and the dice in the
    // header follow that code instead of the number in the file.
    QTest::newRow("recharge beyond the die stays a recharge")
        << QByteArray("<Usage>Recharge 8</Usage>") << 6
        << Bullet + "<b>Recharge</b>" + rechargeDiceHtml(6);
    QTest::newRow("encounter with keywords")
        << QByteArray("<Usage>Encounter</Usage><Keywords><ObjectReference><ReferencedObject><Name>Fire"
                      "</Name></ReferencedObject></ObjectReference><ObjectReference><ReferencedObject>"
                      "<Name>Poison</Name></ReferencedObject></ObjectReference></Keywords>")
        << 2 << "(Fire, Poison) " + Bullet + "<b>Encounter</b>";
    // The details raise the code from 2, once per encounter, to 3 and are also added to the header
    // as they stand.
    QTest::newRow("twice per encounter in the details")
        << QByteArray("<Usage>Encounter</Usage><UsageDetails>2/Encounter</UsageDetails>") << 3
        << Bullet + "<b>Encounter</b> 2/Encounter";
    // The code is found regardless of case, while the header repeats the spelling of the file.
    QTest::newRow("at-will in any case") << QByteArray("<Usage>AT-WILL</Usage>") << 1
                                         << Bullet + "<b>AT-WILL</b>";
    // Monster files get no code for a daily power, unlike the character reader. The header still
    // says it, so the information is not lost to the user.
    QTest::newRow("daily has no code of its own") << QByteArray("<Usage>Daily</Usage>") << 0
                                                  << Bullet + "<b>Daily</b>";
}

// The fragment is placed after the name inside one power. The count is checked first because at(0)
// needs a power to be there.
void TestMonsterXml::usage()
{
    QFETCH(QByteArray, power);
    const CreatureData data = readPowers("<MonsterPower><Name>P</Name>" + power + "</MonsterPower>");
    QCOMPARE(data.powers.count(), 1);
    QTEST(data.powers.at(0)->current.usage, "usage");
    QTEST(data.powers.at(0)->header(), "header");
}

// The rows settle which label a piece of text gets: the attack's own name or "Attack", the name of
// a result, and the place where the action is mentioned.
void TestMonsterXml::descriptionLines_data()
{
    QTest::addColumn<QByteArray>("power");
    QTest::addColumn<QStringList>("lines");

    // A result without a name gets no line of its own, so its text is added to the line of its
    // attack.
    QTest::newRow("result without a name")
        << QByteArray("<Attacks><MonsterAttack><Hit><Description>Pushed.</Description></Hit>"
                      "</MonsterAttack></Attacks>")
        << QStringList{"<i>Attack:</i> Pushed."};
    // For an attack without a name the action stands in the attack line. Here that label is taken
    // by "Bite", so the action moves on to the hit.
    QTest::newRow("named attack lends the action to its first result")
        << QByteArray("<Action>Immediate Interrupt</Action><Attacks><MonsterAttack><Name>Bite</Name>"
                      "<Range>Melee 1</Range><Hit><Name>Hit</Name><Description>Dazed.</Description></Hit>"
                      "</MonsterAttack></Attacks>")
        << QStringList{"<i>Bite:</i> Melee 1", "<i>Hit (Immediate Interrupt):</i> Dazed."};
    // The lines of both attacks are appended in the order of the document. Nothing of the second
    // may slip in between the trigger and the first.
    QTest::newRow("second attack follows the lines of the first")
        << QByteArray("<Trigger>Bloodied.</Trigger><Attacks>"
                      "<MonsterAttack><Range>Melee 1</Range><Hit><Name>Hit</Name><Description>One."
                      "</Description></Hit></MonsterAttack>"
                      "<MonsterAttack><Range>Close blast 3</Range><Hit><Name>Hit</Name><Description>Two."
                      "</Description></Hit></MonsterAttack></Attacks>")
        << QStringList{"<i>Trigger:</i> Bloodied.", "<i>Attack:</i> Melee 1", "<i>Hit:</i> One.",
                       "<i>Attack:</i> Close blast 3", "<i>Hit:</i> Two."};
    // The hit has a name but no text and so yields no line. The miss has a text but no name, and
    // it must not borrow the "Hit" read just before it.
    QTest::newRow("a result's name is its own")
        << QByteArray("<Attacks><MonsterAttack><Hit><Name>Hit</Name></Hit>"
                      "<Miss><Description>Half damage.</Description></Miss></MonsterAttack></Attacks>")
        << QStringList{"<i>Attack:</i> Half damage."};
}

void TestMonsterXml::descriptionLines()
{
    QFETCH(QByteArray, power);
    const CreatureData data = readPowers("<MonsterPower><Name>P</Name>" + power + "</MonsterPower>");
    QCOMPARE(data.powers.count(), 1);
    QTEST(data.powers.at(0)->current.description, "lines");
}

void TestMonsterXml::nothingLeaksIntoTheNextPower()
{
    // The first power has no name and is dropped, but it sets a usage, the basic flag and a
    // keyword. If the reader kept any of these, the claw would show them in its header or turn
    // into a basic attack.
    const CreatureData data = readPowers(
        "<MonsterPower><Usage>Encounter</Usage><IsBasic>true</IsBasic>"
        "<Keywords><ObjectReference><ReferencedObject><Name>Fire</Name></ReferencedObject>"
        "</ObjectReference></Keywords></MonsterPower>"
        "<MonsterPower><Name>Watchful</Name><Trigger>An enemy moves.</Trigger></MonsterPower>"
        "<MonsterPower><Name>Claw</Name><Type>Melee</Type><Attacks><MonsterAttack>"
        "<Range>Melee 1</Range></MonsterAttack></Attacks></MonsterPower>"
        "<MonsterTrait><Name>Stench</Name><Range FinalValue=\"0\" /></MonsterTrait>");
    // Watchful comes first in the document and last here, so the list has been sorted after
    // reading.
    QCOMPARE(powerNames(data), (QStringList{"Claw", "Stench", "Watchful"}));
    const CreaturePower *claw = data.powers.at(0);
    QCOMPARE(claw->header(), QString());
    QCOMPARE(claw->current.attackType, int(CreaturePower::Melee));
    QCOMPARE(claw->current.description, QStringList{"<i>Attack:</i> Melee 1"});
    // The range of 0 means there is no aura: the trait keeps its action code, but it has no attack
    // type and its header stays empty.
    const CreaturePower *stench = data.powers.at(1);
    QCOMPARE(stench->current.action, 4);
    QCOMPARE(stench->current.attackType, 0);
    QCOMPARE(stench->header(), QString());
}

// Both kinds of creature put the standard actions before the move, though by name alone Dodge
// would stand between Bite and Zap. Within the standard actions a monster keeps the order of the
// file, and a character is sorted by name.
void TestMonsterXml::charactersSortPowersByName()
{
    const QByteArray powers = "<MonsterPower><Name>Zap</Name><Action>Standard</Action></MonsterPower>"
                              "<MonsterPower><Name>Dodge</Name><Action>Move</Action></MonsterPower>"
                              "<MonsterPower><Name>Bite</Name><Action>Standard</Action></MonsterPower>";
    QCOMPARE(powerNames(readPowers(powers, true)), (QStringList{"Zap", "Bite", "Dodge"}));
    QCOMPARE(powerNames(readPowers(powers, false)), (QStringList{"Bite", "Zap", "Dodge"}));
}

void TestMonsterXml::powerOfAKnownNameKeepsItsTargetsAndSteps()
{
    // The record already has a power when the file is read, unlike in readMonster, which starts
    // from an empty one.
    CreatureData data;
    CreaturePower known;
    known.name = QStringLiteral("Claw");
    known.current.hit = {2, 1, 3};
    // Sets one part of the range alone; the other two must still be unset after loading, not
    // filled with a default count.
    known.current.effect.who = 3;
    QVERIFY(known.program.addStep(PowerStep::Kind::Damage, PowerProgram::List::Hit));
    data.powers.append(known);

    // The file gives the claw a usage but says nothing about targets or steps, so whatever remains
    // of those afterwards comes from the power that was there before.
    loadMonsterXml(true,
                   "<Monster><Name>Tester</Name><Powers><MonsterPower><Name>Claw</Name>"
                   "<Usage>Encounter</Usage></MonsterPower></Powers></Monster>",
                   data, QString());
    // The power is matched by its name. A second claw would show that it was added instead of
    // merged.
    QCOMPARE(data.powers.count(), 1);
    const CreaturePower *claw = data.powers.at(0);
    QCOMPARE(claw->current.usage, int(CreaturePower::OncePerEncounter));
    QCOMPARE(claw->current.hit, (TargetRange{2, 1, 3}));
    QCOMPARE(claw->current.effect, (TargetRange{3, TargetRange::Unset, TargetRange::Unset}));
    QCOMPARE(claw->program.stepCount(PowerProgram::List::Hit), 1);
}

// The section is read after the file: its values win, even when the writer split it into
// several CDATA blocks.
void TestMonsterXml::ownSectionOverridesTheFile()
{
    // CDATA cannot contain its own end mark, so a writer has to cut it in two. The first block
    // ends in "]]" and the second begins with ">", and only joined do they give "]]>" back. A
    // reader that took a single block would lose the rest of the alignment.
    const CreatureData data = readMonster(
        "<Monster><Name>Tester</Name><Level>7</Level>"
        "<Brannock><![CDATA[level=9\nalignment=Chaotic ]]]]><![CDATA[> evil\n]]></Brannock></Monster>");
    QCOMPARE(data.level, 9);
    QCOMPARE(data.alignment, QStringLiteral("Chaotic ]]> evil"));
}

void TestMonsterXml::recordStaysAsSeeded_data()
{
    QTest::addColumn<QByteArray>("document");

    // Cutting off the last 200 bytes leaves the beginning intact, so the reader can meet a name
    // and a level before it finds the error. That is the case where a half-filled record could
    // appear.
    QByteArray truncated = fixture(QStringLiteral("bramblecoil.monster"));
    truncated.chop(200);
    QTest::newRow("not well-formed") << truncated;
    // This one is well-formed, but its root element is not a monster. The section in it must be
    // ignored as well, or the level would become 9.
    QTest::newRow("document of another kind")
        << QByteArray("<Spellbook><Details><Name>Kara</Name><Level>3</Level></Details>"
                      "<Brannock><![CDATA[level=9]]></Brannock></Spellbook>");
}

void TestMonsterXml::recordStaysAsSeeded()
{
    QFETCH(QByteArray, document);
    // Some fields are seeded and others left empty on purpose: the seeded ones show that nothing
    // is overwritten, the empty ones that nothing is filled in.
    CreatureData data;
    data.group = QStringLiteral("Seeded");
    data.level = 2;
    data.type = QStringLiteral("Small natural humanoid");
    loadMonsterXml(true, document, data, QString());
    QCOMPARE(data.group, QStringLiteral("Seeded"));
    QCOMPARE(data.name, QString());
    QCOMPARE(data.level, 2);
    QCOMPARE(data.type, QStringLiteral("Small natural humanoid"));
    QCOMPARE(data.role, QString());
    QVERIFY(data.powers.isEmpty());
}

// The test class uses Q_OBJECT inside a source file, so the moc file has to be included after it
// for its slots to be found.
QTEST_MAIN(TestMonsterXml)
#include "tst_monsterxml.moc"
