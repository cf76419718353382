/*
 * Reads whole stat blocks and checks the creature record that comes out, from its stats and footer
 * to the formatted text of its powers. Most tests go through parsed(), which fills a fresh
 * CreatureData; the trap test calls StatBlockParser itself, and the pasted files go through
 * loadCreatureText as a paste does. Powers are mostly compared as short codes, a name followed by
 * three numbers, so that one comparison covers name, order and kind. The tests share only the
 * constant texts and helpers at the top, so they can run in any order.
 */
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "model/creature.h"
#include "powers/powerlist.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"
#include "statblock/statblockparserstate.h"

#include "gamemasterview.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Older layout: actions in parentheses, icons, a trait among the header lines, die faces for
// the recharge, and a secondary attack written as a power of its own.
const char AshmawHound[] =
    "Ashmaw Hound (Pack Leader) Level 6 Skirmisher\n"
    "Medium elemental beast (fire) XP 250\n"
    "Initiative +9 Senses Perception +10; darkvision\n"
    "Smouldering Coat (Fire) aura 1; any creature that starts its turn in the aura takes 3 fire "
    "damage.\n"
    "HP 70; Bloodied 35\n"
    "AC 20; Fortitude 18, Reflex 19, Will 16\n"
    "Resist 10 fire; Vulnerable 5 cold\n"
    "Saving Throws +2\n"
    "Speed 8, jump 4\n"
    "Action Points 1\n"
    "m Scorching Bite (standard; at-will) \xe2\x80\xa2 Fire\n"
    "+11 vs. AC; 1d8 + 4 fire damage.\n"
    "R Spit Embers (standard; recharge \xe2\x9a\x84 \xe2\x9a\x85) \xe2\x80\xa2 Fire\n"
    "Ranged 10; +9 vs. Reflex; 2d6 + 3 fire damage.\n"
    "Scalding Spray\n"
    "Secondary Attack: +9 vs. Fortitude; the target is slowed (save ends).\n"
    "Ash Cloud (minor; encounter) \xe2\x80\xa2 Zone\n"
    "Close burst 2; the zone blocks line of sight until the end of the hound's next turn.\n"
    "Alignment Unaligned Languages Primordial\n"
    "Skills Stealth +12, Athletics +11\n"
    "Str 18 (+7) Dex 20 (+8) Wis 15 (+5)\n"
    "Con 16 (+6) Int 3 (-1) Cha 8\n"
    "Equipment spiked collar\n"
    "Published in the Skelmarch demo, page 3.\n";

// Newer layout: section headings, labelled text lines and a flavour line before the first
// label.
const char LamplitKobold[] =
    "Lamplit Kobold\n"
    "Small natural humanoid, reptile\n"
    "Level 2 Artillery\n"
    "XP 125\n"
    "HP 30; Bloodied 15\n"
    "AC 16, Fortitude 13, Reflex 15, Will 14\n"
    "Speed 6\n"
    "Initiative +4\n"
    "Perception +3\n"
    "Low-light vision\n"
    "Traits\n"
    "Guttering Light aura 2\n"
    "Enemies in the aura take a -2 penalty to Perception checks.\n"
    "Standard Actions\n"
    "m Hooked Pole (weapon) \xe2\x80\xa2 At-Will\n"
    "Attack: Melee 2 (one creature); +7 vs. AC\n"
    "Hit: 1d6 + 3 damage, and the kobold slides the target 1 square.\n"
    "r Lantern Flare (fire) \xe2\x80\xa2 Recharge 5\n"
    "The kobold swings its lantern high.\n"
    "Attack: Ranged 10 (one creature); +7 vs. Reflex\n"
    "Hit: 2d6 + 2 fire damage.\n"
    "Move Actions\n"
    "Scurry \xe2\x80\xa2 Encounter\n"
    "Effect: The kobold shifts 3 squares.\n"
    "Triggered Actions\n"
    "Snuff Out \xe2\x80\xa2 At-Will\n"
    "Trigger: An enemy adjacent to the kobold misses it with a melee attack.\n"
    "Effect (Immediate Reaction): The lantern dims; the enemy is blinded until the end of its "
    "next turn.\n"
    "Skills Stealth +9, Thievery +9\n"
    "Str 10 (+1) Dex 17 (+4) Wis 14 (+3)\n"
    "Con 12 (+2) Int 9 (+0) Cha 8 (+0)\n"
    "Alignment Evil Languages Common, Draconic\n"
    "Equipment pole, shuttered lantern\n"
    "Equipment flint\n";

// The trap layout. "Perception" stands alone with its DC on the next line, the "DC 25" line leaves
// out its skill, and the last line has no period. The trap test checks what becomes of the last
// two.
const char GlyphOfCinders[] =
    "Glyph of Cinders\n"
    "Level 5 Trap\n"
    "XP 200\n"
    "Initiative +4\n"
    "A sigil of smouldering red lines is etched into the flagstones.\n"
    "Trap: The glyph erupts in flame when a creature steps on it.\n"
    "Perception\n"
    "DC 20: The character notices the glyph.\n"
    "Arcana DC 15: The character recognises the glyph's magic.\n"
    "DC 25: The character also sees how to unmake it.\n"
    "Trigger\n"
    "When a creature enters the glyph's square, the glyph attacks.\n"
    "Attack\n"
    "Immediate Reaction Close burst 1\n"
    "Target: Each creature in the burst\n"
    "Attack: +8 vs. Reflex\n"
    "Hit: 2d8 + 4 fire damage.\n"
    "Countermeasures\n"
    "Thievery DC 20: The character scratches out the glyph.\n"
    "Smother the lines with sand\n";

// The older layout again, pasted with colons after the keywords, a diamond between a power's
// parenthesis and its keywords and the thousands of its XP set apart by a blank.
const char PastedOlderLayout[] =
    "Cinder Drake Level 12 Elite Soldier\n"
    "Large elemental beast (fire) XP 1 400\n"
    "Initiative: +10 Senses Perception: +9; darkvision\n"
    "HP: 244; Bloodied: 122\n"
    "AC: 28; Fortitude: 26, Reflex: 24, Will: 23\n"
    "Saving Throws: +2\n"
    "Speed: 6, fly 8\n"
    "Action Points: 1\n"
    "m Molten Bite (standard; at-will) \xe2\x99\xa6 Fire\n"
    "Reach 2; +19 vs. AC; 2d8 + 7 fire damage.\n"
    "Alignment: Unaligned Languages: Draconic\n"
    "Str: 24 (+13) Dex 16 (+9) Wis 17 (+9)\n";

// The sectioned layout, pasted with a note among the stats and two stats run into one row.
const char PastedSectionedLayout[] =
    "Reed Stalker\n"
    "Medium natural beast\n"
    "Level 4 Lurker\n"
    "XP 175\n"
    "HP 44; Bloodied 22\n"
    "Healing Surges 1\n"
    "AC 18, Fortitude 16, Reflex 17, Will 15\n"
    "Speed 7, swim 7 Perception +8\n"
    "Initiative +9\n"
    "Standard Actions\n"
    "m Reed Lash \xe2\x9c\xa6 At-Will\n"
    "Attack: Melee 1 (one creature); +9 vs. AC\n"
    "Hit: 1d8 + 5 damage.\n"
    "Str 12 (+3) Dex 18 (+6) Wis 13 (+3)\n";

// The separator between the parts of a power's header, with a blank on both sides. A header that
// begins with the bullet has no blank before it, so those expected texts spell the entity out
// instead.
const QString Bullet = QStringLiteral(" &bull; ");

// Gives the reader both the raw bytes and the text decoded from them up to the first NUL. The
// record is new for each call, so a field the text does not mention still has its default and can
// be compared with it.
CreatureData parsed(const QByteArray &text, bool isMonster = true)
{
    CreatureData data;
    parseStatBlockText(isMonster, data, text, textUntilNul(text), QString());
    return data;
}

// The picture that replaces a die face in a recharge, with the blank that precedes it: 5 gives the
// image 5a.gif. Two calls in a row therefore need no separator.
QString dieImage(int face)
{
    return QStringLiteral(" <img src=':/images/stats/%1a.gif'>").arg(face);
}

// What the loader's validation looks for besides the name.
bool hasStats(const CreatureData &data)
{
    // Level, experience, hit points and action points count as missing at 0. The other stats have
    // a separate unset value, because 0 is a real result for them: an armour class of 0 is a stat
    // that was read.
    const int unset = Unset::Number;
    return data.level != 0 || data.xp != 0 || data.maxHitPoints != 0 || data.actionPoints != 0
        || data.initiativeBonus != unset || data.perception != unset || data.insight != unset
        || data.armourClass != unset || data.fortitude != unset || data.reflex != unset
        || data.will != unset || data.strength.score != unset || data.dexterity.score != unset
        || data.wisdom.score != unset || data.constitution.score != unset
        || data.intelligence.score != unset || data.charisma.score != unset;
}

// The fields the table of pasted habits looks at, as text.
QString fieldText(const CreatureData &d, const QString &field)
{
    // The field names are looked up here first, then among the texts, then among the special cases
    // below. A number that was not read appears as its plain default value, which is what the rows
    // without a number expect.
    const QHash<QString, int> numbers = {
        {"hp", d.maxHitPoints}, {"initiative", d.initiativeBonus}, {"perception", d.perception},
        {"ac", d.armourClass},  {"will", d.will},                  {"xp", d.xp},
    };
    if (numbers.contains(field))
        return QString::number(numbers.value(field));
    const QHash<QString, QString> texts = {
        {"speed", d.speed},       {"saving throws", d.savingThrows}, {"alignment", d.alignment},
        {"languages", d.languages}, {"role", d.role},                {"vision", d.vision},
        {"regeneration", d.regeneration}, {"detect", d.detect},     {"equipment", d.equipment},
        {"footer", d.footer},
    };
    if (texts.contains(field))
        return texts.value(field);
    // Score and modifier in one string, so "Str 18 +4" is expected as "18 4".
    if (field == QLatin1String("strength"))
        return QStringLiteral("%1 %2").arg(d.strength.score).arg(d.strength.modifier);
    if (field == QLatin1String("codes"))
        return powerCodes(d).join(QLatin1String(" ; "));
    // Collected before the check for an empty list, so asking for the powers of a creature without
    // any gives an empty string and not "no power". The row that expects nothing to be made of a
    // note relies on this.
    QStringList names;
    for (int i = 0; i < d.powers.count(); ++i)
        names << d.powers.at(i)->name;
    if (field == QLatin1String("powers"))
        return names.join(QLatin1Char('|'));
    // Guards the access to the first power below. A row whose text gives no power then fails with
    // a readable value instead of reading past the list.
    if (d.powers.isEmpty())
        return QStringLiteral("no power");
    const PowerHeader &first = d.powers.at(0)->current;
    // Whatever name has not been handled by now ends here, not just "first text". A misspelt field
    // in a row would therefore be compared with the first power's description.
    return field == QLatin1String("first header") ? first.text : first.description.join('|');
}

// Groups the four defences so that a row can write them as {16, 13, 15, 14}, in the order in which
// stat blocks list them.
struct Defences
{
    int ac, fortitude, reflex, will;
};

// Fills a record with the expected stats and sends it through statsView and withPowers. A row thus
// lists values instead of spelling out the text of the view. Stats without a parameter here keep
// the record's defaults.
QStringList expectedView(const char *name, int level, const char *role, int xp, int hitPoints,
                         Defences defences, int initiative, int perception, const char *speed,
                         const char *savingThrows, int actionPoints, const QStringList &powers)
{
    CreatureData d;
    d.group = QString::fromUtf8(name);
    d.level = level;
    d.role = QString::fromUtf8(role);
    d.xp = xp;
    d.maxHitPoints = hitPoints;
    d.armourClass = defences.ac;
    d.fortitude = defences.fortitude;
    d.reflex = defences.reflex;
    d.will = defences.will;
    d.initiativeBonus = initiative;
    d.perception = perception;
    d.speed = QString::fromUtf8(speed);
    d.savingThrows = QString::fromUtf8(savingThrows);
    d.actionPoints = actionPoints;
    return withPowers(statsView(d), powers);
}

} // namespace

// A test's table is tied to it by the _data ending alone, so a new row needs no change here, while
// a new test needs its slot declared.
class TestStatBlockParser : public QObject
{
    Q_OBJECT

private slots:
    void olderLayoutHeaderAndFooter();
    void olderLayoutPowers();
    void sectionedLayout();
    void trap();
    void titles_data();
    void titles();
    void pastedHabits_data();
    void pastedHabits();
    void pastedOlderLayout();
    void pastedSectionedLayout();
    void pastedFromThePage_data();
    void pastedFromThePage();
    void portraitLine();
    void garbageGivesNoUsableCreature();
    void emptyTextKeepsTheRecord();
    void markerEndsTheStatBlock();
    void defaultStatBlock();
    void defaultStatBlockKeepsParentheses();
    void usableNames_data();
    void usableNames();
    void demoMonsters();
};

void TestStatBlockParser::olderLayoutHeaderAndFooter()
{
    const CreatureData d = parsed(AshmawHound);
    QCOMPARE(d.group, QStringLiteral("Ashmaw Hound"));
    // The parenthesis at the end of the title leaves the name and becomes the subtitle. The one in
    // the type line, three checks on, stays part of the type.
    QCOMPARE(d.subtitle, QStringLiteral("Pack Leader"));
    QCOMPARE(d.level, 6);
    QCOMPARE(d.role, QStringLiteral("Skirmisher"));
    QCOMPARE(d.type, QStringLiteral("Medium elemental beast (fire)"));
    QCOMPARE(d.xp, 250);
    QCOMPARE(d.initiativeBonus, 9);
    QCOMPARE(d.perception, 10);
    // What follows the number of the Perception bonus in the senses is the vision, without the
    // semicolon.
    QCOMPARE(d.vision, QStringLiteral("darkvision"));
    QCOMPARE(d.maxHitPoints, 70);
    QCOMPARE(d.armourClass, 20);
    QCOMPARE(d.fortitude, 18);
    QCOMPARE(d.reflex, 19);
    QCOMPARE(d.will, 16);
    QCOMPARE(d.resist, QStringLiteral("10 fire"));
    QCOMPARE(d.vulnerable, QStringLiteral("5 cold"));
    QCOMPARE(d.savingThrows, QStringLiteral("+2"));
    QCOMPARE(d.speed, QStringLiteral("8, jump 4"));
    QCOMPARE(d.actionPoints, 1);
    QCOMPARE(d.alignment, QStringLiteral("Unaligned"));
    QCOMPARE(d.languages, QStringLiteral("Primordial"));
    QCOMPARE(d.skills, QStringLiteral("Stealth +12, Athletics +11"));
    QCOMPARE(d.strength.score, 18);
    QCOMPARE(d.strength.modifier, 7);
    QCOMPARE(d.dexterity.modifier, 8);
    QCOMPARE(d.intelligence.score, 3);
    QCOMPARE(d.intelligence.modifier, -1);
    QCOMPARE(d.charisma.score, 8);
    // "Cha 8" comes without a modifier. It stays unset and is not worked out from the score.
    QCOMPARE(d.charisma.modifier, Unset::Modifier);
    QCOMPARE(d.equipment, QStringLiteral("spiked collar"));
    QCOMPARE(d.footer, QStringLiteral("Published in the Skelmarch demo, page 3."));
    QVERIFY(!d.isTrap);
}

void TestStatBlockParser::olderLayoutPowers()
{
    const CreatureData d = parsed(AshmawHound);
    // Five names stand in the text but four powers come out, since "Scalding Spray" is taken into
    // the power before it. In this block the at-will powers end in 1 and the encounter power in 2;
    // the standard actions have 5 as their first number and the minor one 7.
    QCOMPARE(powerCodes(d), (QStringList{"Smouldering Coat|4|11|0", "Scorching Bite|5|3|1",
                                         "Spit Embers|5|6|10", "Ash Cloud|7|10|2"}));
    // A power that has just been read must not count as edited.
    QVERIFY(!anyPowerChanged(d.powers));

    const PowerHeader &coat = d.powers.at(0)->current;
    // The size of the aura is moved into the header behind a bullet, and the keyword in
    // parentheses stays in front of it.
    QCOMPARE(coat.text, QStringLiteral("(Fire) &bull; <b>Aura</b> 1"));
    // The sentence starts in lower case in the stat block, after the semicolon, and gets a capital
    // here because it now stands alone.
    QCOMPARE(coat.description,
             QStringList{"Any creature that starts its turn in the aura takes 3 fire damage."});

    const PowerHeader &bite = d.powers.at(1)->current;
    QCOMPARE(bite.text, "(standard; at-will)" + Bullet + "<b>Fire</b>");
    QCOMPARE(bite.description, QStringList{"+11 vs. AC; 1d8 + 4 fire damage."});
    QVERIFY(bite.flavor.isEmpty());

    const PowerHeader &embers = d.powers.at(2)->current;
    // The two die faces in the recharge become two images inside the parenthesis.
    QCOMPARE(embers.text, "(standard; recharge" + dieImage(5) + dieImage(6) + ")" + Bullet
                              + "<b>Fire</b>");
    // The name of the secondary attack stays as a plain line and its label is set in italics, so
    // both remain readable although they no longer form a power.
    QCOMPARE(embers.description,
             (QStringList{"Ranged 10; +9 vs. Reflex; 2d6 + 3 fire damage.", "Scalding Spray",
                          "<i>Secondary Attack:</i> +9 vs. Fortitude; the target is slowed "
                          "(save ends)."}));

    const PowerHeader &cloud = d.powers.at(3)->current;
    QCOMPARE(cloud.text, "(minor; encounter)" + Bullet + "<b>Zone</b>");
    QCOMPARE(cloud.description.size(), 1);
}

// In this layout a power's action comes from the heading above it, and each stat may stand on its
// own line without a keyword in front, as with the vision.
void TestStatBlockParser::sectionedLayout()
{
    const CreatureData d = parsed(LamplitKobold);
    QCOMPARE(d.group, QStringLiteral("Lamplit Kobold"));
    QVERIFY(d.subtitle.isEmpty());
    QCOMPARE(d.type, QStringLiteral("Small natural humanoid, reptile"));
    QCOMPARE(d.level, 2);
    QCOMPARE(d.role, QStringLiteral("Artillery"));
    QCOMPARE(d.xp, 125);
    QCOMPARE(d.maxHitPoints, 30);
    QCOMPARE(d.armourClass, 16);
    QCOMPARE(d.will, 14);
    QCOMPARE(d.speed, QStringLiteral("6"));
    QCOMPARE(d.initiativeBonus, 4);
    QCOMPARE(d.perception, 3);
    QCOMPARE(d.vision, QStringLiteral("Low-light vision"));
    QCOMPARE(d.languages, QStringLiteral("Common, Draconic"));
    QCOMPARE(d.wisdom.modifier, 3);
    // Two equipment lines are joined with a blank; the second keyword is dropped and no comma is
    // added.
    QCOMPARE(d.equipment, QStringLiteral("pole, shuttered lantern flint"));

    // The first number follows the headings: 4 under Traits, 5 under Standard Actions, 6 under
    // Move Actions and 9 under Triggered Actions. Scurry and Snuff Out have no attack, so their
    // middle number is 0.
    QCOMPARE(powerCodes(d),
             (QStringList{"Guttering Light|4|11|0", "Hooked Pole|5|3|1", "Lantern Flare|5|5|10",
                          "Scurry|6|0|2", "Snuff Out|9|0|1"}));

    const PowerHeader &light = d.powers.at(0)->current;
    QCOMPARE(light.text, QStringLiteral("&bull; <b>Aura</b> 2"));
    QCOMPARE(light.description,
             QStringList{"Enemies in the aura take a -2 penalty to Perception checks."});

    const PowerHeader &pole = d.powers.at(1)->current;
    // The blank after the closing tag is part of the text that is built, and the comparison is
    // exact.
    QCOMPARE(pole.text, "(weapon)" + Bullet + "<b>At-Will</b> ");
    QCOMPARE(
        pole.description,
        (QStringList{"<i>Attack:</i> Melee 2 (one creature); +7 vs. AC",
                     "<i>Hit:</i> 1d6 + 3 damage, and the kobold slides the target 1 square."}));

    const PowerHeader &flare = d.powers.at(2)->current;
    // "Recharge 5" means 5 or higher, so it is drawn as the faces 5 and 6. The empty bold pair
    // after them belongs to the expected text too.
    QCOMPARE(flare.text,
             "(fire)" + Bullet + "<b>Recharge</b>" + dieImage(5) + dieImage(6) + "<b></b>");
    // An unlabelled line between the header and the first label is flavour. It gets its own field
    // and must not show up in the description checked next.
    QCOMPARE(flare.flavor, QStringLiteral("<i>The kobold swings its lantern high.</i>"));
    QCOMPARE(flare.description,
             (QStringList{"<i>Attack:</i> Ranged 10 (one creature); +7 vs. Reflex",
                          "<i>Hit:</i> 2d6 + 2 fire damage."}));

    const PowerHeader &snuff = d.powers.at(4)->current;
    // The label with its parenthesis and colon is set in italics as one piece.
    QCOMPARE(snuff.description.last(),
             QStringLiteral("<i>Effect (Immediate Reaction):</i> The lantern dims; the enemy is "
                            "blinded until the end of its next turn."));
}

void TestStatBlockParser::trap()
{
    // The parser is built as for a monster; that the block is a trap has to be found from the
    // words "Level 5 Trap".
    StatBlockParser parser(true);
    CreatureData d;
    parser.parse(d, QString::fromUtf8(GlyphOfCinders), QString());
    QVERIFY(d.isTrap);
    QCOMPARE(d.type, QStringLiteral("Trap"));
    QCOMPARE(d.role, QStringLiteral("Trap"));
    QCOMPARE(d.level, 5);
    QCOMPARE(d.xp, 200);
    QCOMPARE(d.initiativeBonus, 4);
    // The sentence between the initiative and the first label becomes the flavour of the whole
    // trap, not the text of a power.
    QCOMPARE(d.flavour,
             QStringLiteral("<i>A sigil of smouldering red lines is etched into the "
                            "flagstones.</i>"));

    // Entries with an empty name are pieces of text without a heading: one for the trap line, four
    // for the skill lines, two for the countermeasures. Only Trigger and Attack have names, and
    // the "Target", "Attack:" and "Hit" lines go into the Attack entry instead of starting new
    // ones.
    QCOMPARE(powerCodes(d),
             (QStringList{"|2|0|0", "|3|14|0", "|3|14|0", "|3|14|0", "|3|14|0",
                          "Trigger|9|0|0", "Attack|9|10|0", "|10|14|0", "|10|14|0"}));
    QCOMPARE(d.powers.at(0)->current.description,
             QStringList{"<b>Trap:</b> The glyph erupts in flame when a creature steps on it."});
    // The line in the text starts with "DC 25" alone. It takes over the skill of the line before
    // it, so each entry can be understood without its neighbour.
    QCOMPARE(d.powers.at(4)->current.description,
             QStringList{"Arcana DC 25: The character also sees how to unmake it."});
    const PowerHeader &attack = d.powers.at(6)->current;
    // The leading capitalised words are set in bold together, so "Close" is bold and "burst 1" is
    // not.
    QCOMPARE(attack.text, QStringLiteral("&bull; <b>Immediate Reaction Close</b> burst 1"));
    QCOMPARE(attack.description,
             (QStringList{"<i>Target:</i> Each creature in the burst",
                          "<i>Attack:</i> +8 vs. Reflex", "<i>Hit:</i> 2d8 + 4 fire damage."}));
    // The last line of the text ends without a period; it is added on reading.
    QCOMPARE(d.powers.at(8)->current.description,
             QStringList{"Smother the lines with sand."});
}

void TestStatBlockParser::titles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("level");

    // The titles cover where the name ends: at a parenthesis, at the level or at the end of a
    // line. The subtitle column stays empty when there is no parenthesis at the end of the name.
    QTest::newRow("plain") << QByteArray("Bog Wight\nLevel 3 Brute") << "Bog Wight" << ""
                           << 3;
    // The blanks just inside the parenthesis do not become part of the subtitle.
    QTest::newRow("identifier") << QByteArray("Bog Wight ( Elder )\nLevel 3 Brute")
                                << "Bog Wight" << "Elder" << 3;
    // A parenthesis with more of the name after it is part of the name and gives no subtitle.
    QTest::newRow("parentheses inside") << QByteArray("Bog (Grey) Wight\nLevel 3 Brute")
                                        << "Bog (Grey) Wight" << "" << 3;
    QTest::newRow("level on the title line") << QByteArray("Bog Wight (W) Level 7 Soldier")
                                             << "Bog Wight" << "W" << 7;
    // The second line is neither a type nor a level, so it still belongs to the name and is joined
    // to it with a blank.
    QTest::newRow("wrapped name") << QByteArray("Bog Wight of the\nsunken mere\nLevel 3 Brute")
                                  << "Bog Wight of the sunken mere" << "" << 3;
    // The parenthesis comes after the level and is never closed. It must not reach back and become
    // the subtitle of the name.
    QTest::newRow("role left open") << QByteArray("Bog Wight Level 7 Brute (Leader")
                                    << "Bog Wight" << "" << 7;
    // Numbers and letters are separate tokens, so a plain join would give "Mk 2" and "3 rd". Name
    // and subtitle both have to keep the text as typed.
    QTest::newRow("name as typed") << QByteArray("Golem Mk2 of the 3rd Forge (X-2)\nLevel 3 Brute")
                                   << "Golem Mk2 of the 3rd Forge" << "X-2" << 3;
}

void TestStatBlockParser::titles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, group);
    QFETCH(QString, subtitle);
    QFETCH(int, level);
    const CreatureData d = parsed(text);
    QCOMPARE(d.group, group);
    QCOMPARE(d.subtitle, subtitle);
    QCOMPARE(d.level, level);
}

// Each line in the compendium's form and as people paste it; the pasted forms give the same
// values.
void TestStatBlockParser::pastedHabits_data()
{
    // The lines are appended to a fixed name and level by the test below. fieldText picks the one
    // field a row looks at, so a row says nothing about the other fields.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("warns");

    // Ends in a blank so that a row can go on with a separator mark or with a line break.
    const QByteArray claw = "HP 30; Bloodied 15\nClaw (standard; at-will) ";
    // Two powers, each with its text on the header line after a dash. The first uses a hyphen and
    // the second an en dash, so both have to be recognised.
    const QByteArray doubleAttack =
        "HP 30; Bloodied 15\nDouble Attack (standard; at-will) - The wight claws twice.\n"
        "Claw (standard; at-will) \xe2\x80\x93 It claws.";
    // Starts with a line break so that it can follow a stray line, and shows whether the stats
    // behind that line are still read.
    const QByteArray defences = "\nAC 16; Fortitude 14, Reflex 13, Will 12\nSpeed 6\n";
    // Most rows must read without remark, so warns is false unless a row says otherwise.
    const auto row = [](const char *name, const QByteArray &lines, const char *field,
                        const QString &value, bool warns = false) {
        QTest::newRow(name) << lines << QString::fromLatin1(field) << value << warns;
    };
    row("hp", "HP 30; Bloodied 15", "hp", "30");
    row("hp, colons", "HP: 30; Bloodied: 15", "hp", "30");
    row("initiative, colon", "Initiative: +3", "initiative", "3");
    row("will, colon", "AC 16; Fortitude 14, Reflex 13, Will: 11", "will", "11");
    row("speed", "Speed 6", "speed", "6");
    row("speed, colon", "Speed: 6", "speed", "6");
    row("alignment, colon", "Alignment: Any Languages: Common", "alignment", "Any");
    row("languages, colon", "Alignment: Any Languages: Common", "languages", "Common");
    // The commas and the second word "flight" stay in the speed; only the keyword "Perception"
    // ends it. The next row checks that the bonus behind it is not lost.
    row("speed then perception", "Speed 8, fly 6, overland flight 12 Perception +10", "speed",
        "8, fly 6, overland flight 12");
    row("perception after speed", "Speed 8, fly 6, overland flight 12 Perception +10",
        "perception", "10");
    row("saving throws then speed", "Saving Throws +2 Speed 8", "saving throws", "+2");
    row("speed after saving throws", "Saving Throws +2 Speed 8", "speed", "8");
    // "Will" inside a parenthesis is text of the saving throw, not the start of the defence.
    row("a defence named in a saving throw", "Saving Throws +2 (+4 against Will effects)",
        "saving throws", "+2 (+4 against Will effects)");
    row("bullet", claw + "\xe2\x80\xa2 Fire\n+7 vs. AC", "first header",
        "(standard; at-will) &bull; <b>Fire</b>");
    // This mark and the diamond in the next row give exactly the header that the bullet gives, so
    // the mark used in the source does not survive.
    row("four-pointed star", claw + "\xe2\x9c\xa6 Fire\n+7 vs. AC", "first header",
        "(standard; at-will) &bull; <b>Fire</b>");
    row("diamond", claw + "\xe2\x99\xa6 Fire\n+7 vs. AC", "first header",
        "(standard; at-will) &bull; <b>Fire</b>");
    // A line that names no stat gives a warning and is passed over. Reading has to go on with the
    // header, or the armour class behind it would be missing.
    row("unknown line among the stats", "HP 30; Bloodied 15\nHealing Surges 2" + defences, "ac",
        "16", true);
    // The note ends in a period like a power's text, yet the defences and the speed still follow,
    // so it must not end the stats.
    row("note among the stats", "HP 30; Bloodied 15\nIt never flees." + defences, "speed", "6",
        true);
    row("nothing made of a note", "HP 30; Bloodied 15\nHealing Surges 2" + defences, "powers",
        "", true);
    row("power text on its own line", claw + "\n+7 vs. AC; 1d6 damage.", "first text",
        "+7 vs. AC; 1d6 damage.");
    row("power text after a dash", doubleAttack, "first text", "The wight claws twice.");
    row("power after power text on one line", doubleAttack, "powers", "Double Attack|Claw");
    row("xp", "XP 1000", "xp", "1000");
    // Comma, point and blank are all accepted between the thousands; the point is not a decimal
    // point, so "1.000" is one thousand.
    row("xp, comma", "XP 1,000", "xp", "1000");
    row("xp, point", "XP 1.000", "xp", "1000");
    row("xp, blank", "XP 1 000", "xp", "1000");
    // A row for each way the header's and the powers' readers take what they read.
    row("xp after a bullet", "Level 3 Brute \xe2\x80\xa2 XP 150", "xp", "150");
    // A header with its experience after a bullet can belong to a trap that marks its lines, so
    // this checks that a monster's icon letter at the start of a line is still understood.
    row("icons after a bulleted xp", "Level 3 Brute \xe2\x80\xa2 XP 150\nHP 30; Bloodied 15\n"
        "m Claw (standard)\n1 damage.", "codes", "Claw|5|4|0");
    // A dash in place of the number leaves the default. For experience that is 0; for the
    // initiative in the next row it is 1000, since 0 would be a real bonus.
    row("xp without a number", "XP \xe2\x80\x94", "xp", "0");
    row("initiative without a number", "Initiative \xe2\x80\x94 Speed 6", "initiative", "1000");
    // "Action" alone is not "Action Points". The unknown words must not swallow the speed behind
    // them.
    row("action without points", "Action Surge 2 Speed 6", "speed", "6");
    row("speed then immune", "Speed 6 Immune fear", "speed", "6");
    row("speed then senses", "Speed 6 Senses Perception +4", "perception", "4");
    row("speed then saving throws", "Speed 6 Saving Throws +2", "speed", "6");
    row("regeneration", "Regeneration 5 (if it takes fire damage, none)", "regeneration",
        "5 (if it takes fire damage, none)");
    row("detect", "Detect magic", "detect", "magic");
    row("a second sense", "Senses Perception +3; darkvision, tremorsense 5", "vision",
        "darkvision, tremorsense 5");
    // The comma pulls in the second line, and the third joins as it follows equipment, so three
    // lines make one list without the colon.
    row("equipment with a colon, going on", "Str 10\nEquipment: club,\nsack\nand rope", "equipment",
        "club, sack and rope");
    // Both notes are kept, one below the other through a line break tag.
    row("two source notes", "Str 10\nPublished in Bog.\nPublished in Mire.", "footer",
        "Published in Bog.<br>Published in Mire.");
    row("modifier without parentheses", "Str 18 +4 Dex 10", "strength", "18 4");
    // The icons and words that name a power's attack, its action and its usage.
    row("icons a, c, o, x", "HP 30; Bloodied 15\na Fire Orb (standard)\n1 damage.\nc Cone (standard)\n"
        "1 damage.\no Stench (free)\n1 damage.\nx Bite (minor)\n1 damage.", "codes",
        "Fire Orb|5|7|0 ; Cone|5|9|0 ; Bite|7|12|0 ; Stench|8|11|0");
    // "Close" and "Basic Area" do the work of an icon and leave the name. The powers come out
    // ordered by the first number of their code, so Fire Orb with 5 precedes Frost Cone with 6
    // although it is written second. "recharge 1" ends in 6, where the blocks above give 10 for a
    // recharge from 5.
    row("close and area words", "HP 30; Bloodied 15\nClose Frost Cone (move; 2/encounter)\n1 damage.\n"
        "Basic Area Fire Orb (standard; recharge 1)\n1 damage.", "codes",
        "Fire Orb|5|7|6 ; Frost Cone|6|10|3");
    row("sections", "HP 30; Bloodied 15\nMinor Actions\nGlare\nIt glares.\nFree Actions\nGrin\n"
        "It grins.\nOther Powers\nGloat\nIt gloats.\nStd Actions\nPoke\nIt pokes.", "codes",
        "Glare|7|0|0 ; Grin|8|0|0 ; Gloat|11|0|0 ; Poke|11|0|0");
    // A leading ">" is no icon: it is dropped from the name and the middle number stays 0.
    row("no icon", "HP 30; Bloodied 15\n> Trample (standard)\nIt tramples.", "codes",
        "Trample|5|0|0");
    // Without a number there are no dice to draw. Only the word is bold and the condition follows
    // as typed.
    row("recharge with words", "HP 30; Bloodied 15\nClaw \xe2\x80\xa2 Recharge when first bloodied\n"
        "1 damage.", "first header", "&bull; <b>Recharge</b> when first bloodied");
    // Both outcomes stay in one entry, each label in italics with its parenthesis. The blank at
    // the start belongs to the expected text.
    row("outcomes", "Success: it flees. Failure (by 5 or more): it bites.", "first text",
        " <i>Success:</i> it flees. <i>Failure (by 5 or more):</i> it bites.");
    // These powers have no icon letter, so the kind comes from other words: Claw has "Weapon", Bow
    // Shot a longbow, Spit a range and Frost Aura its aura. The two without an action have 4 as
    // their first number and come first.
    row("weapons and ranges", "HP 30; Bloodied 15\nClaw (fire) \xe2\x80\xa2 At-Will, Weapon\n"
        "+8 vs. AC.\nBow Shot (standard) \xe2\x80\xa2 Longbow\n+8 vs. AC.\nSpit (standard)\n"
        "Ranged 5; +8 vs. AC.\nFrost Aura aura 2; cold", "codes",
        "Claw|4|3|1 ; Frost Aura|4|11|0 ; Bow Shot|5|5|0 ; Spit|5|6|0");
    row("usage before keywords", "HP 30; Bloodied 15\nClaw \xe2\x80\xa2 At-Will, Fire\n+8 vs. AC.",
        "first header", "&bull; <b>At-Will</b>, <b>Fire</b>");
    // Stats that lost their line breaks: an aura and the footer start where their words stand.
    row("aura among the stats",
        "Perception +1 Grave Reek aura 1; it stinks. HP 30; Bloodied 15 Speed 6", "codes",
        "Grave Reek|4|11|0");
    // The keywords between the name and "aura" must not hide where the trait starts inside the
    // line.
    row("aura with keywords among the stats",
        "Perception +1 Smoky Coat (Fire) aura 1; it stinks. HP 30; Bloodied 15", "codes",
        "Smoky Coat|4|11|0");
    // The aura's text ends at its period, and the hit points behind it must still be read as a
    // stat.
    row("stats after an aura", "Perception +1 Grave Reek aura 1; it stinks. HP 30; Bloodied 15",
        "hp", "30");
    row("skills among the stats", "Speed 6 Skills Stealth +7", "speed", "6");
}

void TestStatBlockParser::pastedHabits()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, warns);
    // Announced before the text is parsed, so that the warning is caught. A row that expects one
    // fails if it does not come.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no stat"));
    // The name and level are put in front here so that the row's lines are read as stats or powers
    // and not as a title.
    QCOMPARE(fieldText(parsed("Bog Wight\nLevel 3 Brute\n" + lines), field), value);
}

void TestStatBlockParser::pastedOlderLayout()
{
    const CreatureData d = parsed(PastedOlderLayout);
    // The text says "XP 1 400". Stopping at the blank would give 1.
    QCOMPARE(d.xp, 1400);
    QCOMPARE(d.initiativeBonus, 10);
    QCOMPARE(d.perception, 9);
    QCOMPARE(d.maxHitPoints, 244);
    QCOMPARE(d.armourClass, 28);
    QCOMPARE(d.will, 23);
    QCOMPARE(d.savingThrows, QStringLiteral("+2"));
    QCOMPARE(d.speed, QStringLiteral("6, fly 8"));
    QCOMPARE(d.actionPoints, 1);
    QCOMPARE(d.alignment, QStringLiteral("Unaligned"));
    QCOMPARE(d.languages, QStringLiteral("Draconic"));
    QCOMPARE(d.strength.score, 24);
    QCOMPARE(d.strength.modifier, 13);
    QCOMPARE(powerCodes(d), QStringList{"Molten Bite|5|3|1"});
    // The colons, the diamond and the blank in the number are gone from the record; the header
    // reads as it would from a clean copy.
    QCOMPARE(d.powers.at(0)->current.text, "(standard; at-will)" + Bullet + "<b>Fire</b>");
}

void TestStatBlockParser::pastedSectionedLayout()
{
    // The whole wording is compared here, creature name and ignored line included, so a change to
    // the message has to be made in this test as well.
    QTest::ignoreMessage(QtWarningMsg,
                         "Stat block \"Reed Stalker\": the line \"Healing Surges 1\" among the "
                         "stats names no stat and stays in the text only");
    const CreatureData d = parsed(PastedSectionedLayout);
    QCOMPARE(d.maxHitPoints, 44);
    QCOMPARE(d.armourClass, 18);
    QCOMPARE(d.will, 15);
    // Speed and Perception share a row in this text. The speed keeps its comma and its second
    // part, and the bonus is checked next.
    QCOMPARE(d.speed, QStringLiteral("7, swim 7"));
    QCOMPARE(d.perception, 8);
    QCOMPARE(d.initiativeBonus, 9);
    QCOMPARE(powerCodes(d), QStringList{"Reed Lash|5|3|1"});
    QCOMPARE(d.powers.at(0)->current.description.size(), 2);
    QCOMPARE(d.dexterity.score, 18);
    // The ignored line gives no value but must not be lost: the record keeps it in its text.
    QVERIFY(d.text.contains(QStringLiteral("Healing Surges 1")));
}

// Stat blocks as they come from wiki tables, forum posts and converted documents, one for each
// habit of such copies and three that mix them, read as the paste into the manager reads them.
void TestStatBlockParser::pastedFromThePage_data()
{
    // Names a text read through pastedBlock. The notes column is the number of lines in it that
    // name no stat and so give a warning each.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("notes");
    QTest::addColumn<QStringList>("view");

    // The row is named after the file without its ending, so a failure points straight to the text
    // to look at.
    const auto row = [](const char *file, int notes, const QStringList &view) {
        QTest::newRow(file) << QString::fromLatin1(file) + QStringLiteral(".txt") << notes << view;
    };
    row("brackets", 0,
        expectedView("Dusk Hollow Archer", 2, "Artillery (Leader)", 125, 30, {16, 13, 15, 14}, 4, 3,
                     "6", "+2", 1, {"Bone Knife|5|3|1", "Shortbow|5|5|1"}));
    row("pipes", 0,
        expectedView("Ridgeback Troll", 7, "Solo Brute", 1500, 180, {21, 19, 18, 20}, 7, 12, "8",
                     "+5", 2, {"Stone Club|5|3|1", "Double Swing|5|0|1"}));
    row("glued-numbers", 0,
        expectedView("Quarry Gnoll", 5, "Skirmisher", 200, 62, {19, 17, 18, 16}, 7, 9, "7", "+1",
                     1, {"Hooked Spear|5|3|1"}));
    row("run-on-lines", 0,
        expectedView("Cinderfang Orc", 3, "Skirmisher", 150, 46, {17, 15, 14, 12}, 5, 1, "6",
                     "+2", 1, {"Handaxe|5|3|1", "Throwing Axe|5|6|1", "Battle Roar|7|10|2"}));
    // An empty string for the saving throws and 0 for the action points are what a record holds
    // when the block lists neither.
    row("list-marks", 0,
        expectedView("Thornwood Sniper", 4, "Artillery", 175, 38, {18, 15, 17, 15}, 6, 8, "6", "",
                     0, {"Thorn Dagger|5|3|0", "Shortbow|5|5|0", "Seed Burst|5|8|2"}));
    row("icon-letters", 0,
        expectedView("Brackwater Kobold", 3, "Skirmisher", 150, 45, {17, 14, 16, 14}, 6, 4, "6", "",
                     0,
                     {"Shortbow|5|5|1", "Frost Howl|5|10|2", "Sling|5|5|1", "Bronze Spear|5|4|1",
                      "Quick Jab|7|3|1"}));
    row("usage-run-in", 0,
        expectedView("Silt Lurker", 6, "Lurker", 250, 56, {20, 18, 19, 17}, 11, 9, "6, swim 6", "",
                     0,
                     {"Barbed Tail|5|3|1", "Drowning Grip|5|4|10", "Silt Cloud|5|10|12",
                      "Dodge|6|0|1", "Sink from Sight|6|0|2"}));
    row("trait-lines", 0,
        expectedView("Moss Troll", 9, "Brute", 400, 120, {21, 22, 19, 19}, 6, 11, "7", "", 0,
                     {"Tough Hide|4|0|0", "Sudden Lunge|4|0|0", "Claw|5|3|1"}));
    row("triggered-line", 0,
        expectedView("Creek Gnome", 2, "Lurker", 125, 30, {16, 13, 15, 14}, 6, 2, "5", "", 0,
                     {"Slippery|4|0|0", "War Pick|5|3|1"}));
    row("healing-surges", 1,
        expectedView("Rook Sellsword", 3, "Soldier", 150, 47, {19, 16, 14, 14}, 5, 2, "5", "", 0,
                     {"Longsword|5|3|1"}));
    row("recharge-lost", 0,
        expectedView("Ember Drake", 5, "Artillery", 200, 50, {19, 17, 18, 16}, 4, 8, "6, fly 6", "",
                     0, {"Bite|5|3|1", "Spit Cinders|5|6|6", "Ember Cloud|5|8|10"}));
    // Checks that the ordinal in the name comes out as "3rd", without the blank that joining
    // number and letters would put there.
    row("ordinal-name", 0,
        expectedView("Orc Raider of the 3rd Legion", 3, "Brute", 150, 52, {15, 16, 13, 12}, 3, 2,
                     "6", "", 0, {"Greataxe|5|3|1"}));
    row("mixed-wiki-table", 0,
        expectedView("Ashen Wight of the 2th Pit", 8, "Controller", 350, 84, {22, 19, 20, 21}, 6, 8,
                     "6", "+2", 0,
                     {"Grave Chill|4|0|0", "Frozen Touch|5|3|0", "Wail of the Barrow|5|10|6",
                      "Grave Step|6|0|2"}));
    row("mixed-forum-post", 0,
        expectedView("Sunken Brute of the 1st Tide", 6, "Brute", 250, 88, {18, 19, 16, 15}, 4, 5,
                     "5, swim 8", "+2", 1, {"Crushing Claw|5|3|1", "Tidal Roar|5|10|10"}));
    row("mixed-pdf-copy", 1,
        expectedView("Mire Hag", 10, "Controller (Leader)", 500, 104, {24, 21, 22, 23}, 8, 12,
                     "6, swamp walk", "", 0,
                     {"Bog Stench|4|0|0", "Thorned Switch|5|3|0", "Hex Bolt|5|5|1",
                      "Mire Curse|5|8|10", "Slippery|9|0|0"}));
}

void TestStatBlockParser::pastedFromThePage()
{
    QFETCH(QString, file);
    QFETCH(int, notes);
    QFETCH(QStringList, view);
    // Read into a variable first, so that an absent or empty text ends the test with the file's
    // name and not with a long difference between two views.
    const QByteArray block = pastedBlock(file);
    QVERIFY2(!block.isEmpty(), qPrintable(file));
    // Each call takes up a single message, so a text with two such lines would need two of them.
    for (int i = 0; i < notes; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no stat"));
    CreatureData d;
    // The loader reports whether it could make a creature of the text, which parsed() does not. It
    // has to succeed before the view of the record means anything.
    QVERIFY(loadCreatureText(true, QString::fromUtf8(block), d, QString(), QString(), true));
    QCOMPARE(gameMasterView(d), view);
}

void TestStatBlockParser::portraitLine()
{
    // The file name has two blanks inside that must stay, and blanks before and after it that must
    // go.
    const CreatureData d =
        parsed("Bog Wight\nLevel 3 Brute\n\nPortrait  Bog folk/old  wight.png \nHP 40\n");
    QCOMPARE(d.portraitFile, QStringLiteral("Bog folk/old  wight.png"));
    QCOMPARE(d.maxHitPoints, 40);
}

void TestStatBlockParser::garbageGivesNoUsableCreature()
{
    // The 42 and the stray punctuation must not end up in a stat. The name is not checked, as a
    // first line may well be taken as one.
    const CreatureData d = parsed("#### ~~~ !!\n%% && 42\n\x01\x02 ??? ;;\n");
    QVERIFY(!hasStats(d));
}

void TestStatBlockParser::emptyTextKeepsTheRecord()
{
    // The record is filled beforehand, since what counts is that parsing a text of blanks and line
    // ends leaves name and level as they were.
    CreatureData d;
    d.group = QStringLiteral("Kept");
    d.level = 9;
    const QByteArray blank(" \n\r\n\t");
    parseStatBlockText(true, d, blank, textUntilNul(blank), QString());
    QCOMPARE(d.group, QStringLiteral("Kept"));
    QCOMPARE(d.level, 9);
}

void TestStatBlockParser::markerEndsTheStatBlock()
{
    // The first marker ends the stat block for good. The hit points stand between two markers and
    // the armour class after the second, and neither may be read.
    const CreatureData d =
        parsed("Bog Wight\nLevel 3 Brute\n[Brannock]\nHP 40\n[Brannock]\nAC 17\n");
    QCOMPARE(d.level, 3);
    QCOMPARE(d.maxHitPoints, 0);
    QCOMPARE(d.armourClass, int(Unset::Number));
}

void TestStatBlockParser::defaultStatBlock()
{
    Creature creature;
    CreatureData seed;
    seed.group = QStringLiteral("Marsh Gate");
    creature.setData(seed);
    const QString text = newMonsterStatBlock(creature.data());
    // The full text is compared first and then parsed again below, so the template and the reader
    // are checked against each other.
    QCOMPARE(text, QStringLiteral("Marsh Gate\nMedium monster\nLevel 1 Soldier XP 1\n"
                                  "Initiative +0 Senses Perception +0\nHP 1\n"
                                  "AC 0; Fortitude 0, Reflex 0, Will 0\nSaving Throws +0\n"
                                  "Speed 0\nAction Points 0\nAlignment Any Languages Common\n"
                                  "Str 10 Dex 10 Wis 10\nCon 10 Int 10 Cha 10\nEquipment club\n"));

    const CreatureData d = parsed(text.toUtf8());
    QCOMPARE(d.group, QStringLiteral("Marsh Gate"));
    QCOMPARE(d.type, QStringLiteral("Medium monster"));
    QCOMPARE(d.level, 1);
    QCOMPARE(d.role, QStringLiteral("Soldier"));
    QCOMPARE(d.xp, 1);
    QCOMPARE(d.initiativeBonus, 0);
    QCOMPARE(d.perception, 0);
    QCOMPARE(d.maxHitPoints, 1);
    // A 0 written in the template has to come back as 0 and not as the unset value, or the new
    // monster would seem to have no defences.
    QCOMPARE(d.armourClass, 0);
    QCOMPARE(d.fortitude, 0);
    QCOMPARE(d.reflex, 0);
    QCOMPARE(d.will, 0);
    QCOMPARE(d.savingThrows, QStringLiteral("+0"));
    QCOMPARE(d.speed, QStringLiteral("0"));
    QCOMPARE(d.actionPoints, 0);
    QCOMPARE(d.alignment, QStringLiteral("Any"));
    QCOMPARE(d.languages, QStringLiteral("Common"));
    // The six scores are written without modifiers, so each must come back as 10 with the modifier
    // still unset.
    for (const AbilityScore &score : {d.strength, d.dexterity, d.wisdom, d.constitution,
                                      d.intelligence, d.charisma}) {
        QCOMPARE(score.score, 10);
        QCOMPARE(score.modifier, Unset::Modifier);
    }
    QCOMPARE(d.equipment, QStringLiteral("club"));
    QCOMPARE(d.powers.count(), 0);
    QVERIFY(!d.isTrap);
}

void TestStatBlockParser::defaultStatBlockKeepsParentheses()
{
    Creature creature;
    CreatureData seed;
    seed.group = QStringLiteral("Bog Wight (Elder)");
    creature.setData(seed);
    const QString text = newMonsterStatBlock(creature.data());
    QVERIFY(text.startsWith(QStringLiteral("Bog Wight (Elder)\nMedium monster\n")));
    // Read from the title alone, "(Elder)" would become a subtitle. The full name is therefore
    // repeated as group= behind the marker, where the stat block itself has ended. A name without
    // parentheses, as in the test before, gets no such part.
    QVERIFY(
        text.endsWith(QStringLiteral("Equipment club\n\n[Brannock]\ngroup=Bog Wight (Elder)\n")));
}

void TestStatBlockParser::usableNames_data()
{
    // A usable name has 1 to 70 characters and no tab or line feed; the rows with 70 and 71
    // characters stand on both sides of the limit.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("plain") << "Bog Wight (Elder)" << true;
    QTest::newRow("70 characters") << QString(70, QLatin1Char('w')) << true;
    QTest::newRow("71 characters") << QString(71, QLatin1Char('w')) << false;
    QTest::newRow("tab") << "Bog\tWight" << false;
    QTest::newRow("line feed") << "Bog\nWight" << false;
}

void TestStatBlockParser::usableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, usable);
    QCOMPARE(isUsableName(name), usable);
}

void TestStatBlockParser::demoMonsters()
{
    // SKELMARCH_DEMO_DATA has to be a string literal from the build, as it is glued to the folder
    // name at compile time.
    const QDir folder(QStringLiteral(SKELMARCH_DEMO_DATA "/Monsters"));
    const QStringList files = folder.entryList({QStringLiteral("*.skmh")}, QDir::Files);
    // Without this check an empty or misplaced folder would let the loop below pass with nothing
    // checked.
    QVERIFY(files.size() >= 3);
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const CreatureData d = parsed(file.readAll());
        QVERIFY2(isUsableName(d.group), qPrintable(name));
        // The level is asked for separately, since hasStats is content with a single stat of any
        // kind.
        QVERIFY2(d.level > 0 && hasStats(d), qPrintable(name));
        QVERIFY2(d.powers.count() >= 2, qPrintable(name));
        for (int i = 0; i < d.powers.count(); ++i) {
            const PowerHeader &h = d.powers.at(i)->current;
            // Each power needs an action and at least one line of text; a header torn from its
            // text would show up here.
            QVERIFY2(h.action > 0 && !h.description.isEmpty(), qPrintable(name));
        }
    }
}

// Creates the main function for this test. As in the other test, the .moc include has to follow
// because the class with Q_OBJECT lives in the .cpp file.
QTEST_MAIN(TestStatBlockParser)
#include "tst_statblockparser.moc"
