/*
 * Checks that editing a creature through its setters keeps its stored fields, its rendered text
 * and its change flags in step. Most tests take the creature from savedCharacter(), make an edit,
 * and then look at the part of the text after the [Brannock] line. The setter table pairs an edit
 * with the line it must produce, and one test function runs once per row. The tests of the
 * modified, new and deleted flags also hand the creature a ChangeCounts and check that its totals
 * follow the flags.
 */
#include "modeltestsupport.h"

#include "powers/creaturepower.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Edit = std::function<void(Creature &)>;
// Lets QTest keep an Edit in a table column, since column values are stored by their meta type.
Q_DECLARE_METATYPE(Edit)

namespace {

// A saved character with a stat-block text: its text ends with its own section.
std::unique_ptr<Creature> savedCharacter()
{
    auto creature = makeCharacter(QStringLiteral("Kara"));
    CreatureData data = creature->dataCopy();
    data.text = QStringLiteral("Kara\nLevel 3 Cleric\n");
    // The fields go in first, the text is rendered from them, and only then is that text copied as
    // the saved one. A test therefore begins with text and saved text equal, and a later
    // difference comes from its own edit.
    creature->setData(data);
    creature->refreshText();
    creature->setSavedText(creature->text());
    return creature;
}

// Gives what follows the first [Brannock] line, so "Kara\n[Brannock]\nlevel=5\n" yields
// "level=5\n". A text without that line yields an empty string, and a check for a stat line then
// fails.
QString sectionOf(const Creature &creature)
{
    return creature.text().section(QStringLiteral("[Brannock]\n"), 1);
}

} // namespace

class TestCreatureSetters : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a test with the slot of the same name plus _data, fills the table from it and
    // calls the test once per row. Renaming one slot without the other breaks the pair.
    void settersRenderTheText_data();
    void settersRenderTheText();
    void abilityModifierIsDerivedAgain();
    void quietLinkChangesOnlyTheFlag();
    void modifiedFollowsTheText();
    void flagsKeepTheCounts();
    void renameMarksModifiedAndPending();
    void newCharacterStartsUnmodified();
    void vitalityRendersTheText();
};

void TestCreatureSetters::settersRenderTheText_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("line");

    // Taking an Edit parameter turns the lambda into a std::function before it is streamed. The
    // streamed type has to match the column type, which a bare lambda would not.
    auto row = [](const char *name, const Edit &edit, const char *line) {
        QTest::newRow(name) << edit << QString::fromUtf8(line);
    };
    // The value in a row must differ from what savedCharacter() already holds, because the test
    // first checks that the line is absent. The newline ends the match, so "level=4\n" is not
    // found in "level=41\n".
    row("strength", [](Creature &c) { c.setStrength(16); }, "str=16\n");
    row("dexterity", [](Creature &c) { c.setDexterity(12); }, "dex=12\n");
    row("wisdom", [](Creature &c) { c.setWisdom(18); }, "wis=18\n");
    row("constitution", [](Creature &c) { c.setConstitution(13); }, "con=13\n");
    row("intelligence", [](Creature &c) { c.setIntelligence(9); }, "int=9\n");
    row("charisma", [](Creature &c) { c.setCharisma(11); }, "cha=11\n");
    row("armour class", [](Creature &c) { c.setArmourClass(19); }, "armour-class=19\n");
    row("fortitude", [](Creature &c) { c.setFortitude(15); }, "fortitude=15\n");
    row("reflex", [](Creature &c) { c.setReflex(14); }, "reflex=14\n");
    row("will", [](Creature &c) { c.setWill(17); }, "will=17\n");
    row("perception", [](Creature &c) { c.setPerception(8); }, "perception=8\n");
    row("insight", [](Creature &c) { c.setInsight(3); }, "insight=3\n");
    row("level", [](Creature &c) { c.setLevel(4); }, "level=4\n");
    row("hit points", [](Creature &c) { c.setHitPoints(41); }, "hit-points=41\n");
    row("surge value", [](Creature &c) { c.setSurgeValue(10); }, "surge-value=10\n");
    row("healing surges", [](Creature &c) { c.setHealingSurges(9); }, "healing-surges=9\n");
    row("action points", [](Creature &c) { c.setActionPoints(2); }, "action-points=2\n");
    row("initiative bonus", [](Creature &c) { c.setInitiativeBonus(-1); }, "initiative=-1\n");
    row("speed", [](Creature &c) { c.setSpeed(QStringLiteral("6")); }, "speed=6\n");
    row("languages", [](Creature &c) { c.setLanguages(QStringLiteral("Common, Elven")); },
        "languages=Common, Elven\n");
    row("alignment", [](Creature &c) { c.setAlignment(QStringLiteral("Good")); }, "alignment=Good\n");
    row("class", [](Creature &c) { c.setClass(QStringLiteral("Cleric")); }, "class=Cleric\n");
    row("race", [](Creature &c) { c.setRace(QStringLiteral("Dwarf")); }, "race=Dwarf\n");
    row("role", [](Creature &c) { c.setRole(QStringLiteral("Leader")); }, "role=Leader\n");
    // Setting only the path must leave the link off, so linked=no is expected directly after the
    // import line.
    row("import path", [](Creature &c) { c.setImportPath(QStringLiteral("kara.dnd4e")); },
        "import=kara.dnd4e\nlinked=no\n");
    row("linked", [](Creature &c) {
        c.setImportPath(QStringLiteral("kara.dnd4e"));
        // The second argument is false so that the text is rendered again; with true the text
        // would stay as it was, as quietLinkChangesOnlyTheFlag() shows.
        c.setLinked(true, false);
    }, "linked=yes\n");
    row("name", [](Creature &c) { c.setName(QStringLiteral("Kira")); }, "name=Kira\n");
    row("power", [](Creature &c) {
        CreaturePower power;
        power.name = QStringLiteral("Healing Word");
        power.status = CreaturePower::UserPower;
        c.setPower(power.name, power);
    }, "power=Healing Word\n");
}

// Each edit leaves the text holding the section of the fields as they are now, and is
// announced once.
void TestCreatureSetters::settersRenderTheText()
{
    QFETCH(Edit, edit);
    QFETCH(QString, line);
    const auto creature = savedCharacter();
    // Without this check a setter that does nothing could pass, because the line might have been
    // there from the start.
    QVERIFY(!sectionOf(*creature).contains(line));
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);

    edit(*creature);
    QVERIFY2(sectionOf(*creature).contains(line), qPrintable(creature->text()));
    // The stat-block text in front of the section belongs to the character and must survive each
    // new rendering of the section.
    QVERIFY(creature->text().startsWith(QStringLiteral("Kara\nLevel 3 Cleric\n")));
    QVERIFY(updated.count() >= 1);
    // renderText(false) gives the whole text and renderText(true) just the section. Comparing both
    // with the stored text catches a stale line that the search for one line would miss.
    QCOMPARE(creature->text(), creature->renderText(false));
    QCOMPARE(creature->renderText(true), sectionOf(*creature));
}

void TestCreatureSetters::abilityModifierIsDerivedAgain()
{
    const auto creature = savedCharacter();
    CreatureData data = creature->dataCopy();
    // The modifier 3 is a given one, as a score of 12 alone would make +1. Once the score becomes
    // 14 it no longer belongs to it, so setWisdom() must put back Unset::Modifier, which has it
    // derived from the score.
    data.wisdom = {12, 3};
    creature->setData(data);
    creature->setWisdom(14);
    QCOMPARE(creature->data().wisdom.score, 14);
    QCOMPARE(creature->data().wisdom.modifier, Unset::Modifier);
}

void TestCreatureSetters::quietLinkChangesOnlyTheFlag()
{
    const auto creature = savedCharacter();
    creature->setImportPath(QStringLiteral("kara.dnd4e"));
    const QString text = creature->text();
    QSignalSpy updated(creature.get(), &Creature::doCreatureUpdated);
    // With true as second argument the flag changes but the text is not rendered and no signal is
    // sent. The text catches up at the next refreshText().
    creature->setLinked(true, true);
    QVERIFY(creature->data().linked);
    QCOMPARE(creature->text(), text);
    QCOMPARE(updated.count(), 0);
    creature->refreshText();
    QVERIFY(creature->text().contains(QStringLiteral("linked=yes\n")));
}

// Changed back to its saved value, a creature is no longer modified; the count follows the flag,
// not the calls.
void TestCreatureSetters::modifiedFollowsTheText()
{
    ModelGlobals globals;
    // Declared before the creature, which is given its address, so that the counts outlive it.
    ChangeCounts counts;
    const auto creature = savedCharacter();
    creature->setChangeCounts(&counts);
    creature->setLevel(5);
    creature->updateModified();
    // The second call finds the flag already set and must not count the creature again, so the
    // total stays at 1.
    creature->updateModified();
    QVERIFY(creature->isModified());
    QCOMPARE(counts.modifiedCount, 1);
    creature->setLevel(0);
    creature->updateModified();
    QVERIFY(!creature->isModified());
    QCOMPARE(counts.modifiedCount, 0);

    // A new creature counts as new until it is saved, never as modified.
    creature->setNew(true);
    creature->setLevel(7);
    creature->updateModified();
    QVERIFY(!creature->isModified());
    QCOMPARE(counts.modifiedCount, 0);
}

void TestCreatureSetters::flagsKeepTheCounts()
{
    ChangeCounts counts;
    Creature creature;
    creature.setChangeCounts(&counts);
    creature.setNew(true);
    // Setting a flag that is already set must leave the count at 1; otherwise the single
    // setNew(false) below could not bring it back to 0.
    creature.setNew(true);
    creature.setDeleted(true);
    QCOMPARE(counts.newCount, 1);
    QCOMPARE(counts.deletedCount, 1);
    creature.setNew(false);
    creature.setDeleted(false);
    QCOMPARE(counts.newCount, 0);
    QCOMPARE(counts.deletedCount, 0);

    // This creature has no ChangeCounts, so its flag is set without touching the totals of the
    // other one.
    Creature loose;
    loose.setModified(true);
    QVERIFY(loose.isModified());
    QCOMPARE(counts.modifiedCount, 0);
}

void TestCreatureSetters::renameMarksModifiedAndPending()
{
    ModelGlobals globals;
    const auto creature = savedCharacter();
    QVERIFY(!Globals::encounter->hasPendingEdits());
    // The test makes no updateModified() call, so the rename by itself has to set the modified
    // flag and the encounter's pending edits.
    creature->setName(QStringLiteral("Kira"));
    QVERIFY(creature->isModified());
    QVERIFY(Globals::encounter->hasPendingEdits());
    QVERIFY(sectionOf(*creature).startsWith(QStringLiteral("name=Kira\n")));
}

void TestCreatureSetters::newCharacterStartsUnmodified()
{
    Creature creature;
    // The new text is also stored as the saved text, so the updateModified() call below finds no
    // difference.
    creature.initNewCharacter(QStringLiteral("Tamsin"));
    QVERIFY(!creature.data().isMonster);
    QCOMPARE(creature.data().level, 1);
    QCOMPARE(creature.data().actionPoints, 1);
    QVERIFY(creature.text().startsWith(QStringLiteral("name=Tamsin\n")));
    QCOMPARE(creature.savedText(), creature.text());
    creature.updateModified();
    QVERIFY(!creature.isModified());
}

// Vitality values from the log are stored stats too: the text follows them.
void TestCreatureSetters::vitalityRendersTheText()
{
    ModelGlobals globals;
    const auto creature = savedCharacter();
    // Starts from the current vitality so that the values not changed here go back as they were.
    CreatureVitality values = creature->vitality();
    values.maxHitPoints = 36;
    values.healingSurges = 8;
    creature->setVitality(values);
    QVERIFY(sectionOf(*creature).contains(QStringLiteral("hit-points=36\n")));
    QVERIFY(sectionOf(*creature).contains(QStringLiteral("healing-surges=8\n")));
    QVERIFY(creature->isModified());
}

// Needs only a core application, as nothing here uses the GUI. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCreatureSetters)
#include "tst_creaturesetters.moc"
