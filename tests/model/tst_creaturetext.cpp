/*
 * Checks the plain texts and HTML fragments that CreatureText builds from a creature's data, state
 * and effects. Most tests are driven by tables, where a row holds a Setup that changes a fresh
 * creature, or a Fragment that picks the text to build, beside the exact string expected. init()
 * makes new ModelGlobals for each row, and cleanup() drops them and the effects the test added.
 * Tests that need a running encounter put their creature into Globals::encounter with
 * startEncounterWith().
 */
#include "modeltestsupport.h"

#include "model/creaturetext.h"

#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using Setup = std::function<void(Creature &)>;
using Fragment = std::function<QString(const CreatureText &)>;
// Both function types are table columns, and QTest stores column values by meta type.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Fragment)

namespace {

// Put into HTML as it is, this would be read as a tag instead of shown as text, so a fragment that
// forgets to escape differs from the expected string.
const QString Hostile = QStringLiteral("<img src=x>");
const QString Escaped = QStringLiteral("&lt;img src=x&gt;");

// Edits a copy and hands it back through setData(), so a row names just the fields it cares about
// and the others keep their values.
void editData(Creature &creature, const std::function<void(CreatureData &)> &edit)
{
    CreatureData data = creature.dataCopy();
    edit(data);
    creature.setData(data);
}

void editState(Creature &creature, const std::function<void(CreatureState &)> &edit)
{
    CreatureState state = creature.state();
    edit(state);
    creature.setState(state);
}

// Writes both values each time, so a call without the last argument also sets the temporary hit
// points to 0.
void setHitPoints(Creature &creature, int hitPoints, int temporary = 0)
{
    editState(creature, [=](CreatureState &state) {
        state.hitPoints = hitPoints;
        state.temporaryHitPoints = temporary;
    });
}

// Makes the creature the single entry, at position 0, and then sets the turn state. Without this
// call the encounter counts as not running, which changes how action points and initiative are
// shown.
void startEncounterWith(Creature *creature)
{
    CreatureList order;
    order.insert(0, creature);
    Globals::encounter->setCreatureList(order);
    Globals::encounter->setTurnState({1, 0, {}});
}

// Sets three of the flags and leaves the others at their defaults; effects on defences fill a
// StatFlags of their own.
StatFlags flags(bool toHit, bool damage, bool savingThrows)
{
    StatFlags stats;
    stats.toHit = toHit;
    stats.damage = damage;
    stats.savingThrows = savingThrows;
    return stats;
}

} // namespace

class TestCreatureText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numberFormats_data();
    void numberFormats();
    void fileTextsAreEscaped_data();
    void fileTextsAreEscaped();
    void hitPointsText_data();
    void hitPointsText();
    void hitPointsHtml_data();
    void hitPointsHtml();
    void savingThrows_data();
    void savingThrows();
    void actionPoints_data();
    void actionPoints();
    void statusText_data();
    void statusText();
    void initiativeText_data();
    void initiativeText();
    void levelAndType_data();
    void levelAndType();
    void effectsColourDefencesAndResistances();
    void encounterTextsByPosition();

private:
    // An effect on the creature, kept until the test ends.
    void addEffect(Creature &creature, int kind, int amount, const StatFlags &stats = {},
                   const QString &text = QString());

    std::unique_ptr<ModelGlobals> m_globals;
    // Owns the effects, while the creature is given plain pointers. Holding them by unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<Effect>> m_effects;
};

// Runs before each row as well as each plain test, so an encounter started by one row is gone in
// the next.
void TestCreatureText::init()
{
    m_globals = std::make_unique<ModelGlobals>();
}

// Runs after the test function has returned, also when a check failed. The test's local creature
// is destroyed by then, so the effects outlive the creature that points to them.
void TestCreatureText::cleanup()
{
    m_globals.reset();
    m_effects.clear();
}

void TestCreatureText::addEffect(Creature &creature, int kind, int amount, const StatFlags &stats,
                                 const QString &text)
{
    EffectData data;
    data.kind = kind;
    data.amount = amount;
    data.stats = stats;
    data.text = text;
    // The vector takes ownership first, and the creature then gets the address of the stored
    // effect.
    m_effects.push_back(std::make_unique<Effect>(data, &creature));
    creature.addEffect(m_effects.back().get());
}

void TestCreatureText::numberFormats_data()
{
    // The strings are built while the table is filled, before init() has run, so the functions
    // called here have to work without ModelGlobals.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The two helpers differ at zero: bonusText() writes "+0", while modifierText() writes a bare
    // "0".
    QTest::newRow("bonus of 0 is signed") << CreatureText::bonusText(0) << "+0";
    QTest::newRow("negative bonus") << CreatureText::bonusText(-2) << "-2";
    // A value of 1000 counts as unset and is shown as a dash, not as a number.
    QTest::newRow("unset bonus") << CreatureText::bonusText(1000) << "-";
    QTest::newRow("modifier of 0 is not signed") << modifierText(0) << "0";
    QTest::newRow("positive modifier") << modifierText(3) << "+3";

    // The last argument chooses between the sum and the parts: 18 with +2 becomes a blue 20 when
    // combined, or 18 followed by a blue +2 when separate. A modifier of 0 adds neither colour nor
    // sign.
    QTest::newRow("stat without modifier") << coloredStat(18, 0, true) << "18";
    QTest::newRow("raised stat, combined")
        << coloredStat(18, 2, true) << "<font color=blue>20</font>";
    QTest::newRow("raised stat, separate")
        << coloredStat(18, 2, false) << "18<font color=blue>+2</font>";
    QTest::newRow("lowered stat, combined")
        << coloredStat(18, -2, true) << "<font color=red>16</font>";
    QTest::newRow("lowered stat, separate")
        << coloredStat(18, -2, false) << "18<font color=red>-2</font>";
    // With a base of 0 only the signed modifier is shown, in both forms, so the result is "+2" and
    // not "2" or "0+2".
    QTest::newRow("raised zero, combined")
        << coloredStat(0, 2, true) << "<font color=blue>+2</font>";
    QTest::newRow("raised zero, separate")
        << coloredStat(0, 2, false) << "<font color=blue>+2</font>";
    // The unset check has to come before the addition, or this would show 1002.
    QTest::newRow("unset stat ignores modifier") << coloredStat(1000, 2, true) << "-";

    // Unchanged, the bonus has no sign; once modified, the sum is signed. The colour follows the
    // modifier and not the sum, so 5 with -2 gives +3 in red.
    QTest::newRow("bonus without modifier") << coloredBonus(2, 0) << "2";
    QTest::newRow("raised bonus") << coloredBonus(2, 1) << "<font color=blue>+3</font>";
    QTest::newRow("lowered below one") << coloredBonus(1, -2) << "<font color=red>-1</font>";
    QTest::newRow("lowered but positive") << coloredBonus(5, -2) << "<font color=red>+3</font>";

    // The derived modifier is half of what the score has above 10, plus half of the last argument:
    // 16 gives 3, 4 gives 2, together +5. Halves round down, so 11 and 1 give 0.
    QTest::newRow("derived modifier")
        << abilityHtml("Str", 16, Unset::Modifier, 4) << "<b>Str </b>16 (+5)";
    QTest::newRow("derived modifier of 0")
        << abilityHtml("Dex", 11, Unset::Modifier, 1) << "<b>Dex </b>11 (0)";
    // A given modifier is used as it stands. Neither the +2 of score 14 nor half of the last
    // argument is added to -1.
    QTest::newRow("given modifier") << abilityHtml("Wis", 14, -1, 10) << "<b>Wis </b>14 (-1)";
    // A score of 0 is treated like an unset one. Both show a dash and drop the brackets, even
    // where a modifier of 3 is given.
    QTest::newRow("no score") << abilityHtml("Con", 0, Unset::Modifier, 4) << "<b>Con </b>-";
    QTest::newRow("unset score") << abilityHtml("Int", 1000, 3, 4) << "<b>Int </b>-";
}

void TestCreatureText::numberFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(text, expected);
}

void TestCreatureText::fileTextsAreEscaped_data()
{
    // A row holds a function instead of a finished string, because the creature it reads is made
    // later, in the test itself.
    QTest::addColumn<Fragment>("fragment");
    QTest::addColumn<QString>("expected");

    const QString e = Escaped;
    // The lambda is wrapped in Fragment explicitly so that the streamed type matches the column.
    QTest::newRow("languages") << Fragment([](const CreatureText &c) { return c.languagesHtml(); })
                               << "<b>Languages </b>" + e;
    QTest::newRow("alignment") << Fragment([](const CreatureText &c) { return c.alignmentHtml(); })
                               << "<b>Alignment </b>" + e;
    QTest::newRow("detect") << Fragment([](const CreatureText &c) { return c.detectHtml(); })
                            << "<b>Detect </b>" + e;
    QTest::newRow("skills") << Fragment([](const CreatureText &c) { return c.skillsHtml(); })
                            << "<b>Skills </b>" + e;
    QTest::newRow("description")
        << Fragment([](const CreatureText &c) { return c.descriptionHtml(); })
        << "<b>Description </b>" + e;
    QTest::newRow("equipment") << Fragment([](const CreatureText &c) { return c.equipmentHtml(); })
                               << "<b>Equipment </b>" + e;
    // The vision text comes first without a label, followed by the insight bonus. perceptionHtml()
    // in the next row puts the perception bonus in front of the same text.
    QTest::newRow("senses") << Fragment([](const CreatureText &c) { return c.sensesHtml(); })
                            << e + "; <b>Insight </b>+4";
    QTest::newRow("perception")
        << Fragment([](const CreatureText &c) { return c.perceptionHtml(); })
        << "<b>Perception </b>+9; " + e + "; <b>Insight </b>+4";
    QTest::newRow("speed") << Fragment([](const CreatureText &c) { return c.speedHtml(true); })
                           << "<b>Speed </b>" + e + "; <b>Initiative </b>+2";
    // Null is accepted for both output pointers, for a caller that wants just the HTML.
    QTest::newRow("saving throws")
        << Fragment(
               [](const CreatureText &c) { return c.savingThrowsHtml(true, nullptr, nullptr); })
        << "<b>Saving Throws </b>" + e;
    // The first flag adds the regeneration and the second adds what effects contribute. The test
    // puts a resist effect on the monster for each row, yet it must not show up here.
    QTest::newRow("resistances")
        << Fragment([](const CreatureText &c) { return c.resistancesHtml(true, false); })
        << "<b>Immune </b>" + e + "; <b>Resist </b>" + e + "; <b>Vulnerable </b>" + e
               + "; <b>Regeneration </b>" + e;
    // The effect follows the stored resist text after a comma, as its amount and damage type. That
    // type is text as well and must be escaped too.
    QTest::newRow("damage type of a resist effect")
        << Fragment([](const CreatureText &c) { return c.resistancesHtml(false, true); })
        << "<b>Immune </b>" + e + "; <b>Resist </b>" + e + ", 5 " + e + "; <b>Vulnerable </b>" + e;
}

void TestCreatureText::fileTextsAreEscaped()
{
    QFETCH(Fragment, fragment);
    QFETCH(QString, expected);

    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    // Fills the text fields with the same string, so a row that reads the wrong field is caught by
    // its label, not by its text. The numbers are different from one another to tell the bonuses
    // apart.
    editData(*monster, [](CreatureData &data) {
        for (QString *text : {&data.languages, &data.alignment, &data.detect, &data.skills,
                              &data.description, &data.equipment, &data.vision, &data.speed,
                              &data.savingThrows, &data.immune, &data.resist, &data.vulnerable,
                              &data.regeneration})
            *text = Hostile;
        data.perception = 9;
        data.insight = 4;
        data.initiativeBonus = 2;
    });
    addEffect(*monster, EffectKind::Resist, 5, {}, Hostile);

    QCOMPARE(fragment(CreatureText(*monster)), expected);
}

void TestCreatureText::hitPointsText_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("expected");

    // At full hit points the maximum stands alone. The other form appears once the current value
    // differs or temporary points are present.
    QTest::newRow("full") << Setup([](Creature &) {}) << "30";
    QTest::newRow("hurt") << Setup([](Creature &c) { setHitPoints(c, 12); }) << "12/30";
    // A monster's negative hit points are shown as 0, while the character row below keeps -5,
    // since how far a character is below 0 matters.
    QTest::newRow("monster below 0") << Setup([](Creature &c) { setHitPoints(c, -5); }) << "0/30";
    QTest::newRow("temporary") << Setup([](Creature &c) { setHitPoints(c, 12, 4); }) << "12+4/30";
    QTest::newRow("character below 0") << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.isMonster = false; });
        setHitPoints(c, -5);
    }) << "-5/30";
    // This trap has a maximum of 1, just like the minion below, so the trap test has to win over
    // the minion test.
    QTest::newRow("trap") << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) {
            data.isTrap = true;
            data.maxHitPoints = 1;
        });
        setHitPoints(c, 1);
    }) << "Trap";
    // A maximum of 1 is what makes a monster a minion here; its role is not set.
    QTest::newRow("minion") << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.maxHitPoints = 1; });
        setHitPoints(c, 1);
    }) << "Minion";
}

void TestCreatureText::hitPointsText()
{
    QFETCH(Setup, setup);
    QFETCH(QString, expected);

    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), 30);
    setup(*monster);
    QCOMPARE(CreatureText(*monster).hitPointsText(), expected);
}

void TestCreatureText::hitPointsHtml_data()
{
    // The first two columns choose the kind of creature and the view. The same creature is then
    // rendered twice, once as the full line and once as the shorter player line.
    QTest::addColumn<bool>("monster");
    QTest::addColumn<bool>("templateView");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("playerHtml");

    // Bloodied is half of 30, and the 7 in brackets fits a quarter of 30 rounded down. The full
    // line leaves out the current value when nothing is lost, but the player line writes 30/30.
    QTest::newRow("fresh character")
        << false << false << Setup([](Creature &) {})
        << "<b>HP </b>30; <b>Bloodied </b>15; <b>HS </b>6 (7)"
        << "<b>HP </b>30/30; <b>HS </b>6; <b>AP </b>1";
    // 12 is not above the bloodied value of 15, so it turns red in the full line, while the player
    // line stays uncoloured. Temporary points stand between the current value and the maximum and
    // keep their own term.
    QTest::newRow("bloodied with temporary hit points and surges used")
        << false << false << Setup([](Creature &c) {
               setHitPoints(c, 12, 5);
               editState(c, [](CreatureState &state) { state.surgesLeft = 4; });
           })
        << "<b>HP </b><font color=red>12</font>+5/30; <b>Bloodied </b>15; <b>HS </b>4/6 (7)"
        << "<b>HP </b>12+5/30; <b>HS </b>4/6; <b>AP </b>1";
    // The preview adds 7 to 10 and takes one of 6 surges, so 17 and 5 are shown in bold. Blue
    // marks a gain and red a loss, and this replaces the red that 10 hit points would have had.
    QTest::newRow("healing preview")
        << false << false << Setup([](Creature &c) {
               setHitPoints(c, 10);
               c.setPreview(7, 0, -1);
           })
        << "<b>HP </b><b><font color=blue>17</font></b>/30; <b>Bloodied </b>15; "
           "<b>HS </b><b><font color=red>5</font></b>/6 (7)"
        << "<b>HP </b><b><font color=blue>17</font></b>/30; "
           "<b>HS </b><b><font color=red>5</font></b>/6; <b>AP </b>1";
    // Previewed temporary points are not added to the 30 but stand beside it, which also brings
    // out the maximum in the full line.
    QTest::newRow("temporary hit point preview")
        << false << false << Setup([](Creature &c) { c.setPreview(0, 5, 0); })
        << "<b>HP </b>30+<b><font color=blue>5</font></b>/30; <b>Bloodied </b>15; <b>HS </b>6 (7)"
        << "<b>HP </b>30+<b><font color=blue>5</font></b>/30; <b>HS </b>6; <b>AP </b>1";
    // Without surges the HS part is left out altogether, brackets included, instead of showing 0.
    QTest::newRow("character without surges")
        << false << false << Setup([](Creature &c) {
               editData(c, [](CreatureData &data) { data.healingSurges = 0; });
           })
        << "<b>HP </b>30; <b>Bloodied </b>15" << "<b>HP </b>30/30; <b>AP </b>1";
    // The template view describes the creature and not its present condition, so the 12 hit points
    // set here must not show. For a monster the surge count has no value in brackets.
    QTest::newRow("monster template shows the maximum")
        << true << true << Setup([](Creature &c) {
               editData(c, [](CreatureData &data) { data.healingSurges = 1; });
               setHitPoints(c, 12);
           })
        << "<b>HP </b>30; <b>Bloodied </b>15; <b>HS </b>1" << QString();
    // 20 is above 15, so there is no red. The player line is empty for monsters, which is why
    // these rows expect an empty string.
    QTest::newRow("hurt monster")
        << true << false << Setup([](Creature &c) { setHitPoints(c, 20); })
        << "<b>HP </b>20/30; <b>Bloodied </b>15" << QString();
    // Only the Bloodied part is dropped; the hit points are written as for other monsters.
    QTest::newRow("trap is never bloodied")
        << true << false << Setup([](Creature &c) {
               editData(c, [](CreatureData &data) { data.isTrap = true; });
           })
        << "<b>HP </b>30" << QString();
}

void TestCreatureText::hitPointsHtml()
{
    QFETCH(bool, monster);
    QFETCH(bool, templateView);
    QFETCH(Setup, setup);
    QFETCH(QString, html);
    QFETCH(QString, playerHtml);

    auto creature = monster ? makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), 30)
                            : makeCharacter(QStringLiteral("Brannoc"), 30, 6, 1);
    setup(*creature);
    const CreatureText text(*creature);
    QCOMPARE(text.hitPointsHtml(templateView), html);
    QCOMPARE(text.playerHealthHtml(false), playerHtml);
}

void TestCreatureText::savingThrows_data()
{
    // The bonus column is the number the function reports, and isText says whether the stored
    // entry holds words beyond a plain number.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<bool>("isText");

    // With no entry and no modifier the result is empty, with neither a label nor "+0".
    QTest::newRow("none") << QString() << 0 << QString() << 0 << false;
    QTest::newRow("number") << "+2" << 0 << "<b>Saving Throws </b>+2" << 2 << false;
    // The leading +2 is still read as the bonus, though the entry as a whole is shown as text.
    QTest::newRow("text")
        << "+2 against charm" << 0 << "<b>Saving Throws </b>+2 against charm" << 2 << true;
    // A plain number can be merged with the modifier, so 2 and 1 are shown as one blue +3.
    QTest::newRow("number with a bonus")
        << "+2" << 1 << "<b>Saving Throws </b><font color=blue>+3</font>" << 3 << false;
    QTest::newRow("only a bonus")
        << QString() << 2 << "<b>Saving Throws </b><font color=blue>+2</font>" << 2 << false;
    // Words cannot be merged with a number, so the penalty stands in front of the escaped text.
    // The reported bonus still combines both: 5 - 2 = 3.
    QTest::newRow("text with a penalty")
        << "+5 <vs> fear" << -2
        << "<b>Saving Throws </b><font color=red>-2</font>; +5 &lt;vs&gt; fear" << 3 << true;
}

void TestCreatureText::savingThrows()
{
    QFETCH(QString, text);
    QFETCH(int, modifier);
    QFETCH(QString, html);
    QFETCH(int, bonus);
    QFETCH(bool, isText);

    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    editData(*monster, [&](CreatureData &data) { data.savingThrows = text; });
    if (modifier != 0) {
        // Effect amounts are positive and the kind gives the direction, so -2 becomes a penalty of
        // 2. Rows with a modifier of 0 add no effect at all.
        addEffect(*monster, modifier > 0 ? EffectKind::Bonus : EffectKind::Penalty,
                  qAbs(modifier), flags(false, false, true));
    }

    // Both start with values the row does not expect, so an output the function forgets to write
    // fails the comparison.
    int shownBonus = -99;
    bool shownIsText = !isText;
    const CreatureText shown(*monster);
    QCOMPARE(shown.savingThrowsHtml(false, &shownBonus, &shownIsText), html);
    QCOMPARE(shownBonus, bonus);
    QCOMPARE(shownIsText, isText);
    // This monster has no action points to list, so its actions line is just the saving throws.
    QCOMPARE(shown.actionsHtml(false), html);
}

void TestCreatureText::actionPoints_data()
{
    // Spent and left are set separately in the state, and the three texts must agree on how they
    // show them.
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("spent");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("secondWindUsed");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("player");

    // Outside an encounter just the points left are shown, and the one spent point is ignored.
    QTest::newRow("before the encounter")
        << false << 1 << 0 << false << "<b>Action Points </b>0; <b>SW</b>"
        << "<b>Speed </b>6; <b>Initiative </b>+2; <b>AP </b>0"
        << "<b>HP </b>30/30; <b>HS </b>6; <b>AP </b>0";
    QTest::newRow("running, none spent")
        << true << 0 << 1 << false << "<b>Action Points </b>1; <b>SW</b>"
        << "<b>Speed </b>6; <b>Initiative </b>+2; <b>AP </b>1"
        << "<b>HP </b>30/30; <b>HS </b>6; <b>AP </b>1";
    // Once a point is spent in a running encounter, the total follows what is left: 0 left and 1
    // spent give 0/1. A used second wind is struck through instead of removed.
    QTest::newRow("running, one spent")
        << true << 1 << 0 << true << "<b>Action Points </b>0/1; <s>SW</s>"
        << "<b>Speed </b>6; <b>Initiative </b>+2; <b>AP </b>0/1"
        << "<b>HP </b>30/30; <b>HS </b>6; <b>AP </b>0/1";
}

void TestCreatureText::actionPoints()
{
    QFETCH(bool, running);
    QFETCH(int, spent);
    QFETCH(int, left);
    QFETCH(bool, secondWindUsed);
    QFETCH(QString, actions);
    QFETCH(QString, speed);
    QFETCH(QString, player);

    auto character = makeCharacter(QStringLiteral("Brannoc"), 30, 6, 1);
    // Speed and initiative are set because speedHtml() lists them in front of the action points.
    editData(*character, [](CreatureData &data) {
        data.speed = QStringLiteral("6");
        data.initiativeBonus = 2;
    });
    editState(*character, [&](CreatureState &state) {
        state.actionPointsSpent = spent;
        state.actionPointsLeft = left;
        state.secondWindUsed = secondWindUsed;
    });
    if (running)
        startEncounterWith(character.get());

    const CreatureText text(*character);
    QCOMPARE(text.actionsHtml(false), actions);
    QCOMPARE(text.speedHtml(false), speed);
    QCOMPARE(text.playerHealthHtml(false), player);
    // A template shows the points per encounter, whatever is left of them.
    QVERIFY(text.actionsHtml(true).startsWith(QStringLiteral("<b>Action Points </b>1; ")));
}

void TestCreatureText::statusText_data()
{
    // One creature is checked in three ways: the plain status, the HTML status, and the health
    // state, which covers a smaller set of conditions.
    QTest::addColumn<bool>("monster");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("healthState");

    QTest::newRow("unhurt")
        << true << Setup([](Creature &) {}) << QString() << QString() << QString();
    // The parts come in a fixed order with bloodied last, whatever order they were set in. Being
    // bloodied is part of the status but not of the health state, which stays empty.
    QTest::newRow("bloodied, delayed, hidden") << true << Setup([](Creature &c) {
        setHitPoints(c, 10);
        editState(c, [](CreatureState &state) { state.delayed = true; });
        c.setHidden(true);
    }) << "Delayed; Hidden; Bloodied"
       << "Delayed; Hidden; <font color=red>Bloodied</font>" << QString();
    QTest::newRow("readied") << true << Setup([](Creature &c) {
        editState(c, [](CreatureState &state) { state.readied = true; });
    }) << "Readied" << "Readied" << QString();
    QTest::newRow("missing") << true << Setup([](Creature &c) { c.setMissing(true); })
                             << "Missing" << "<b>Missing</b>" << "Missing";
    // A monster is dead at 0 already. A trap that has dropped below that is called disabled
    // instead.
    QTest::newRow("dead monster") << true << Setup([](Creature &c) { setHitPoints(c, 0); })
                                  << "Dead" << "<b>Dead</b>" << "Dead";
    QTest::newRow("disabled trap") << true << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.isTrap = true; });
        setHitPoints(c, -1);
    }) << "Disabled" << "<b>Disabled</b>" << "Disabled";
    // A character below 0 is dying and not dead. The fraction counts failed death saves out of 3.
    QTest::newRow("dying") << false << Setup([](Creature &c) {
        setHitPoints(c, -2);
        editState(c, [](CreatureState &state) {
            state.stable = false;
            state.failedDeathSaves = 2;
        });
    }) << "Dying 2/3" << "Dying 2/3" << "Dying 2/3";
    // The stable flag decides between the two words, and the failed saves made so far stay
    // visible.
    QTest::newRow("stabilized") << false << Setup([](Creature &c) {
        setHitPoints(c, 0);
        editState(c, [](CreatureState &state) {
            state.stable = true;
            state.failedDeathSaves = 1;
        });
    }) << "Stabilized 1/3" << "Stabilized 1/3" << "Stabilized 1/3";
}

void TestCreatureText::statusText()
{
    QFETCH(bool, monster);
    QFETCH(Setup, setup);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QFETCH(QString, healthState);

    auto creature = monster ? makeMonster(QStringLiteral("Orc"), QStringLiteral("1"), 30)
                            : makeCharacter(QStringLiteral("Brannoc"), 30);
    setup(*creature);
    const CreatureText text(*creature);
    QCOMPARE(text.statusText(), plain);
    QCOMPARE(text.statusText(StatusOption::Html), html);
    QCOMPARE(text.healthStateText(), healthState);
    // Being missing is the single thing this row has to report, so hiding it must leave an empty
    // text without a separator.
    if (creature->data().missing)
        QCOMPARE(text.statusText(StatusOption::Html | StatusOption::HideMissing), QString());
}

void TestCreatureText::initiativeText_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("templateView");
    // Each list holds the same initiative in three forms, in the order of the array in the test
    // below.
    QTest::addColumn<QStringList>("forms");

    const QStringList bonusOnly{"+3", "+3", "<b>Initiative </b>+3"};
    // The roll of 17 is set but not shown, because the encounter is not running.
    QTest::newRow("not running") << false << 17 << false << bonusOnly;
    // A roll of 0 means that nothing has been rolled yet, so the bonus is shown in its place.
    QTest::newRow("not rolled") << true << 0 << false << bonusOnly;
    QTest::newRow("template") << true << 17 << true << bonusOnly;
    // The first form shows the roll alone. The other two carry both numbers but swap them: roll
    // before bonus in the second, bonus before roll in the panel line.
    QTest::newRow("rolled") << true << 17 << false
                            << QStringList{"17", "17 (+3)", "<b>Initiative </b>+3 (17)"};
    // A roll of 1000 is unset, unlike 0, and gives a dash in each form without falling back to the
    // bonus.
    QTest::newRow("no roll") << true << 1000 << false
                             << QStringList{"-", "-", "<b>Initiative </b>-"};
}

void TestCreatureText::initiativeText()
{
    QFETCH(bool, running);
    QFETCH(int, roll);
    QFETCH(bool, templateView);
    QFETCH(QStringList, forms);

    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    editData(*monster, [](CreatureData &data) { data.initiativeBonus = 3; });
    monster->setInitiativeRoll(roll);
    if (running)
        startEncounterWith(monster.get());

    // The position here picks the expected string, so the array and the lists in the table must be
    // changed together.
    const InitiativeForm order[] = {InitiativeForm::Roll, InitiativeForm::RollAndBonus,
                                    InitiativeForm::PanelLine};
    for (int i = 0; i < forms.size(); ++i)
        QCOMPARE(CreatureText(*monster).initiativeText(templateView, order[i]), forms.at(i));
}

void TestCreatureText::levelAndType_data()
{
    QTest::addColumn<bool>("monster");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("levelRaceClass");

    // A monster's race goes in brackets after its type. The combined line of level, race and class
    // is for characters, so monsters expect it to be empty.
    QTest::newRow("monster") << true << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) {
            data.level = 3;
            data.role = QStringLiteral("Skirmisher");
            data.xp = 150;
            data.type = QStringLiteral("Natural Humanoid");
            data.race = QStringLiteral("goblin");
        });
    }) << "Level 3 Skirmisher XP 150" << "Natural Humanoid (goblin)" << QString();
    // Without a level the word "Level" is dropped too, and the role starts the text with no
    // leading space.
    QTest::newRow("monster without level") << true << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) {
            data.role = QStringLiteral("Minion");
            data.type = QStringLiteral("Beast");
        });
    }) << "Minion" << "Beast" << QString();
    QTest::newRow("monster with only experience") << true << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.xp = 25; });
    }) << "XP 25" << QString() << QString();
    // For a character the class takes the place of the role and the race that of the type. The 900
    // experience points are set to show that they are left out here.
    QTest::newRow("character") << false << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) {
            data.level = 4;
            data.race = QStringLiteral("Dwarf");
            data.className = QStringLiteral("Fighter");
            data.xp = 900;
        });
    }) << "Level 4 Fighter" << "Dwarf" << "Level 4 Dwarf Fighter";
    // Absent parts must not leave double or trailing spaces behind.
    QTest::newRow("character without class") << false << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.level = 2; });
    }) << "Level 2" << QString() << "Level 2";
    QTest::newRow("character without level") << false << Setup([](Creature &c) {
        editData(c, [](CreatureData &data) { data.className = QStringLiteral("Rogue"); });
    }) << "Rogue" << QString() << "Rogue";
}

void TestCreatureText::levelAndType()
{
    QFETCH(bool, monster);
    QFETCH(Setup, setup);
    QFETCH(QString, level);
    QFETCH(QString, type);
    QFETCH(QString, levelRaceClass);

    auto creature = monster ? makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"))
                            : makeCharacter(QStringLiteral("Brannoc"));
    setup(*creature);
    const CreatureText text(*creature);
    QCOMPARE(text.levelText(), level);
    QCOMPARE(text.typeText(), type);
    QCOMPARE(text.levelRaceClassText(), levelRaceClass);
}

void TestCreatureText::effectsColourDefencesAndResistances()
{
    auto monster = makeMonster(QStringLiteral("Orc"), QStringLiteral("1"));
    editData(*monster, [](CreatureData &data) {
        data.armourClass = 18;
        data.fortitude = 15;
        // An unset reflex, to check that the bonus given to it further down does not turn the dash
        // into a number.
        data.reflex = 1000;
        data.will = 14;
        data.resist = QStringLiteral("5 fire");
    });
    // Built once, before the effects are added. The later checks use the same object and expect
    // the effects to show, so CreatureText has to read the creature at each call and not keep a
    // copy.
    const CreatureText text(*monster);
    QCOMPARE(text.defensesHtml(true),
             QStringLiteral("<b>AC</b>18 <b>F</b>15 <b>R</b>- <b>W</b>14"));
    QCOMPARE(text.resistancesHtml(false, true), QStringLiteral("<b>Resist </b>5 fire"));

    StatFlags armour;
    armour.armourClass = true;
    armour.reflex = true;
    // One effect covers two defences. The armour class goes from 18 to 20, while the unset reflex
    // keeps its dash.
    addEffect(*monster, EffectKind::Bonus, 2, armour);
    // An effect without a damage type is worded by its kind: a resistance reads "5 unknown", a
    // vulnerability "3 all damage".
    addEffect(*monster, EffectKind::Resist, 5);
    addEffect(*monster, EffectKind::Vulnerable, 3);
    addEffect(*monster, EffectKind::Vulnerable, 10, {}, QStringLiteral("radiant"));
    addEffect(*monster, EffectKind::Bonus, 1, flags(true, false, false));
    addEffect(*monster, EffectKind::Penalty, 2, flags(false, true, false));

    QCOMPARE(text.defensesHtml(true),
             QStringLiteral("<b>AC</b><font color=blue>20</font> <b>F</b>15 <b>R</b>- <b>W</b>14"));
    // The long form keeps base and bonus apart and uses longer labels, where the short form above
    // shows the sum.
    QCOMPARE(text.defensesHtml(false),
             QStringLiteral("<b>AC</b> 18<font color=blue>+2</font>; <b>Fort</b> 15; "
                            "<b>Reflex</b> -; <b>Will</b> 14"));
    QCOMPARE(text.resistancesHtml(false, true),
             QStringLiteral("<b>Resist </b>5 fire, 5 unknown; "
                            "<b>Vulnerable </b>3 all damage, 10 radiant"));
    // With effects turned off, just the stored entry remains, though the creature still has them.
    QCOMPARE(text.resistancesHtml(false, false), QStringLiteral("<b>Resist </b>5 fire"));
    // Only the changes to hit and damage are listed; the bonus to armour class appears with the
    // defences instead.
    QCOMPARE(text.statusText(StatusOption::Modifiers), QStringLiteral("To Hit +1; Damage -2"));
    QCOMPARE(text.statusText(StatusOption::Html | StatusOption::Modifiers),
             QStringLiteral("<b>To Hit </b><font color=blue>+1</font>; "
                            "<b>Damage </b><font color=red>-2</font>"));
}

void TestCreatureText::encounterTextsByPosition()
{
    auto monster = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    editData(*monster, [](CreatureData &data) {
        data.level = 1;
        data.type = QStringLiteral("Beast");
    });
    startEncounterWith(monster.get());

    QCOMPARE(Globals::encounter->typeTextAt(0), QStringLiteral("Beast"));
    QCOMPARE(Globals::encounter->levelTextAt(0), QStringLiteral("Level 1"));
    // One creature is in the list, so 1 is just past its end and -1 is before its start. Both must
    // give an empty text.
    QCOMPARE(Globals::encounter->typeTextAt(1), QString());
    QCOMPARE(Globals::encounter->levelTextAt(-1), QString());
}

// Unlike QTEST_GUILESS_MAIN, this creates a GUI application when the build includes the GUI
// modules. The moc file follows because the test class is declared in this source file.
QTEST_MAIN(TestCreatureText)
#include "tst_creaturetext.moc"
