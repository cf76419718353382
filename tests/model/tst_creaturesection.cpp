/*
 * Checks the key=value text that holds a creature's own data: how it is written, how it is put
 * into a stat block or XML text, how such texts are recognised, and how it is read back. Expected
 * texts are compared whole in the writing and embedding tables, while the reading tests often
 * write the result out again and look at that section. Each test builds its own creatures and
 * shares only constant texts and small helpers, so no slot depends on another having run. Only the
 * import test touches the disk, in a temporary folder.
 */
#include "creaturefiles/creatureloader.h"
#include "creaturesection/creaturesection.h"
#include "powers/creaturepower.h"
#include "powers/powerprogram.h"
#include "powers/powerstep.h"
#include "records/creaturedata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three keys are the fewest that the keyValueText rows accept as key=value text. The embedding
// rows whose result is this text alone embed into it a second time, so it has to be recognised as
// such. The closing line end matters too, as expected results are joined straight onto it.
const QString Section = QStringLiteral("name=Kara\nlevel=3\nclass=Cleric\n");

// The section goes right after the opening Monster tag, so the expected result splits this text
// there. Change both together.
const QString MonsterXml = QStringLiteral(
    "<?xml version=\"1.0\"?>\n<Monster xsi:type=\"Monster\">\n  <Name>Orc</Name>\n</Monster>\n");
// Here the section belongs inside CharacterSheet, not directly under the root element, which is
// why the sheet is nested.
const QString CharacterXml = QStringLiteral(
    "<D20Character>\n<CharacterSheet>\n  <Name>Kara</Name>\n</CharacterSheet>\n</D20Character>\n");

// A character with some fields set and the rest left at their defaults, so that the writer has
// both to deal with. The plain text in characterSection_data spells out these values, so a change
// here needs the same change there.
CreatureData character()
{
    CreatureData data;
    // Has to be set: monsterSection relies on a default-built CreatureData being written as a
    // monster, which would leave out nearly everything set below.
    data.isMonster = false;
    data.name = QStringLiteral("Kara");
    data.className = QStringLiteral("Cleric");
    data.race = QStringLiteral("Dwarf");
    data.role = QStringLiteral("Leader");
    data.level = 3;
    data.maxHitPoints = 34;
    data.surgeValue = 8;
    data.healingSurges = 9;
    data.speed = QStringLiteral("5");
    data.actionPoints = 1;
    return data;
}

// Reads a section into a fresh creature without following its import line. The kind is passed to
// the reader and also set on the data, because creatureKeyValueSection gets only the data and has
// to choose between the character and the monster form from it.
CreatureData readSection(const QByteArray &section, bool isMonster = false)
{
    CreatureData data;
    readCreatureKeyValues(isMonster, section, data, QString(), false);
    data.isMonster = isMonster;
    return data;
}

// Returns false when the file can't be opened or fewer bytes than given were taken; a failed write
// gives -1, which never equals the size. The file is opened without the Text flag, so the line
// ends given by the caller, CRLF or LF, reach the disk unchanged. Leaving the function closes the
// file, so it can be read at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Lets a CreatureData be a column of a QTest data table. It has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(CreatureData)

class TestCreatureSection : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots in this order. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row. The name is the
    // only tie between them, so rename both or QFETCH finds no data.
    void characterSection_data();
    void characterSection();
    void monsterSection();
    void embedding_data();
    void embedding();
    void keyValueText_data();
    void keyValueText();
    void xmlKinds();
    void readingGivesBackWhatWasWritten();
    void readingOnTopOfAStatBlock();
    void secondRecordOfANameTakesTheFirstsPlace();
    void readKeys_data();
    void readKeys();
    void importLine();
};

void TestCreatureSection::characterSection_data()
{
    QTest::addColumn<CreatureData>("data");
    QTest::addColumn<QString>("section");

    // The whole text is compared, so this fixes the order of the keys as well as their values. A
    // new key that is written for this creature has to be added at its exact place.
    const QString plain = QStringLiteral(
        "name=Kara\nclass=Cleric\nrace=Dwarf\nrole=Leader\nlevel=3\nhit-points=34\nsurge-value=8\n"
        "healing-surges=9\nspeed=5\naction-points=1\n");
    QTest::newRow("unset numbers and empty texts left out") << character() << plain;

    // Portrait, import and linked come between name and class, and the defences and abilities
    // after action-points, so this text can't be made from the plain one by adding to its end.
    CreatureData full = character();
    full.portraitFile = QStringLiteral("kara.png");
    full.importPath = QStringLiteral("/home/gm/kara.dnd4e");
    full.linked = true;
    full.initiativeBonus = 1;
    full.armourClass = 20;
    full.fortitude = 16;
    full.reflex = 14;
    full.will = 18;
    full.perception = 4;
    full.insight = 9;
    full.strength.score = 10;
    full.dexterity.score = 8;
    full.wisdom.score = 18;
    full.constitution.score = 14;
    full.intelligence.score = 11;
    full.charisma.score = 13;
    full.alignment = QStringLiteral("Good");
    full.languages = QStringLiteral("Common, Dwarven");
    QTest::newRow("every field") << full << QStringLiteral(
        "name=Kara\nportrait=kara.png\nimport=/home/gm/kara.dnd4e\nlinked=yes\nclass=Cleric\n"
        "race=Dwarf\nrole=Leader\nlevel=3\nhit-points=34\nsurge-value=8\nhealing-surges=9\n"
        "initiative=1\nspeed=5\naction-points=1\narmour-class=20\nfortitude=16\nreflex=14\n"
        "will=18\nperception=4\ninsight=9\nstr=10\ndex=8\nwis=18\ncon=14\nint=11\ncha=13\n"
        "alignment=Good\nlanguages=Common, Dwarven\n");

    // The linked line goes with the import path: with a path it is written even when the answer is
    // no, while the plain row, which has no path, has neither line.
    CreatureData unlinked = character();
    unlinked.importPath = QStringLiteral("kara.dnd4e");
    QTest::newRow("import path, not linked") << unlinked << QString(plain).replace(
        QStringLiteral("name=Kara\n"), QStringLiteral("name=Kara\nimport=kara.dnd4e\nlinked=no\n"));

    // The name is Ka\ra, a line end, then "the Second". A line end is written as a backslash and n
    // so that the value stays on one line, and a backslash is doubled so that the two can be told
    // apart when read.
    CreatureData odd = character();
    odd.name = QStringLiteral("Ka\\ra\nthe Second");
    QTest::newRow("escaped name") << odd << QString(plain).replace(
        QStringLiteral("name=Kara\n"), QStringLiteral("name=Ka\\\\ra\\nthe Second\n"));

    // The name line is written even when empty, unlike the portrait or alignment, whose lines
    // disappear.
    CreatureData nameless = character();
    nameless.name.clear();
    QTest::newRow("empty name") << nameless << QString(plain).replace(QStringLiteral("name=Kara"),
                                                                       QStringLiteral("name="));
}

void TestCreatureSection::characterSection()
{
    QFETCH(CreatureData, data);
    QFETCH(QString, section);
    QCOMPARE(creatureKeyValueSection(data), section);
}

// A monster's stats live in its stat block: its section holds only its portrait and the powers
// that differ from the stat block.
void TestCreatureSection::monsterSection()
{
    CreatureData monster;
    monster.name = QStringLiteral("Orc");
    monster.level = 4;
    // A character would get name and level lines here. For a monster both belong to the stat
    // block, so nothing is left to write and the section is empty, not a lone name line.
    QCOMPARE(creatureKeyValueSection(monster), QString());

    monster.portraitFile = QStringLiteral("orc.png");
    CreaturePower unchanged;
    unchanged.name = QStringLiteral("Bite");
    monster.powers.append(unchanged);
    // Axe differs from Bite only in name and status, so the UserPower status alone is enough to
    // have a power written.
    CreaturePower changed;
    changed.name = QStringLiteral("Axe");
    changed.status = CreaturePower::UserPower;
    monster.powers.append(changed);
    const QString section = creatureKeyValueSection(monster);
    QVERIFY(section.startsWith(QStringLiteral("portrait=orc.png\n")));
    QVERIFY(section.contains(QStringLiteral("power=Axe\n")));
    QVERIFY(!section.contains(QStringLiteral("Bite")));
}

void TestCreatureSection::embedding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("sectionOnly");
    QTest::addColumn<QString>("result");

    // Starts with a line end and indent but has no line end after it, so the host text that
    // follows must bring its own.
    auto element = [](const QString &cdata) {
        return QStringLiteral("\n  <Brannock><![CDATA[") + cdata + QStringLiteral("]]></Brannock>");
    };
    const QString statBlock = QStringLiteral("Orc Raider\nLevel 4 Brute\n");
    // The blank line before the header belongs to the section: embedding adds it, and embedding an
    // empty section takes it away again, which gives back statBlock exactly.
    const QString withSection = statBlock + QStringLiteral("\n[Brannock]\nname=Old\n");
    const QString xmlStart = QStringLiteral("<?xml?>\n<Monster>");
    const QString xmlWithSection = xmlStart + element(QStringLiteral("x=1\n")) + "\n</Monster>";

    QTest::newRow("section only") << statBlock << Section << true << Section;
    QTest::newRow("empty text") << QString() << Section << false << Section;
    // Text that is itself key=value is replaced as a whole, not merged: the old name, level and
    // class are all gone.
    QTest::newRow("own key=value text") << QStringLiteral("name=Old\nlevel=1\nclass=x\n") << Section
                                        << false << Section;
    QTest::newRow("stat block") << statBlock << Section << false
                                << statBlock + QStringLiteral("\n[Brannock]\n") + Section;
    QTest::newRow("stat block with a section") << withSection << Section << false
                                               << statBlock + QStringLiteral("\n[Brannock]\n") + Section;
    QTest::newRow("stat block losing its section") << withSection << QString() << false << statBlock;
    // The portrait line is taken out of the stat block. This text has no final line end, so the
    // one put before the header only ends the last line, and no blank line appears as in the rows
    // above.
    QTest::newRow("stat block with a portrait line")
        << QStringLiteral("Orc Raider\nPortrait orc.png\nLevel 4 Brute") << Section << false
        << QStringLiteral("Orc Raider\nLevel 4 Brute\n[Brannock]\n") + Section;
    QTest::newRow("monster XML")
        << MonsterXml << Section << false
        << QStringLiteral("<?xml version=\"1.0\"?>\n<Monster xsi:type=\"Monster\">") + element(Section)
               + QStringLiteral("\n  <Name>Orc</Name>\n</Monster>\n");
    QTest::newRow("XML with a section") << xmlWithSection << Section << false
                                        << xmlStart + element(Section) + "\n</Monster>";
    QTest::newRow("XML losing its section") << xmlWithSection << QString() << false
                                            << xmlStart + "\n</Monster>";
    QTest::newRow("XML with a portrait element")
        << xmlStart + QStringLiteral("\n  <PortraitFile>orc.png</PortraitFile>\n</Monster>") << Section
        << false << xmlStart + element(Section) + "\n</Monster>";
    QTest::newRow("character builder XML")
        << CharacterXml << Section << false
        << QStringLiteral("<D20Character>\n<CharacterSheet>") + element(Section)
               + QStringLiteral("\n  <Name>Kara</Name>\n</CharacterSheet>\n</D20Character>\n");
    // With neither a Monster nor a CharacterSheet element the section goes before the last closing
    // tag. The host's line end stays in front of it, which gives a blank line, and embedding again
    // must not take that line end away.
    QTest::newRow("XML without the holding element")
        << QStringLiteral("<?xml?>\n<Creature>\n  <Name>Kara</Name>\n</Creature>") << Section << false
        << QStringLiteral("<?xml?>\n<Creature>\n  <Name>Kara</Name>\n") + element(Section)
               + QStringLiteral("</Creature>");
    // A value holding the end of a CDATA block would make the file unreadable.
    QTest::newRow("CDATA end in a value")
        << MonsterXml << QStringLiteral("name=a]]>b\n") << false
        << QStringLiteral("<?xml version=\"1.0\"?>\n<Monster xsi:type=\"Monster\">")
               + element(QStringLiteral("name=a]]]]><![CDATA[>b\n"))
               + QStringLiteral("\n  <Name>Orc</Name>\n</Monster>\n");
}

// Embedding again gives the same text: the section is replaced, never added twice.
void TestCreatureSection::embedding()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(bool, sectionOnly);
    QFETCH(QString, result);
    QCOMPARE(embedKeyValueSection(text, section, sectionOnly), result);
    // In the CDATA row the text now holds a "]]>" inside the value, so the old section must be
    // replaced up to its real end and not to the first such mark. In the rows that lose their
    // section, an empty section must leave the text as it is.
    QCOMPARE(embedKeyValueSection(result, section, sectionOnly), result);
}

void TestCreatureSection::keyValueText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keyValue");

    QTest::newRow("three keys") << QByteArray("name=Kara\r\nlevel=3\r\n\r\nclass=Cleric\r\n") << true;
    QTest::newRow("two keys") << QByteArray("name=Kara\nlevel=3\n") << false;
    // The last key has no line end and still counts; without it there would be only two.
    QTest::newRow("indented keys with slashes") << QByteArray("  a=1\n b/c=2\nd-e=3") << true;
    // Three good keys remain besides the foreign line, so it is the foreign line that decides here
    // and not the count.
    QTest::newRow("foreign line") << QByteArray("name=Kara\nLevel 3 Brute\nclass=x\nrole=y\n") << false;
    QTest::newRow("upper-case key") << QByteArray("Name=Kara\nlevel=3\nclass=x\n") << false;
    QTest::newRow("comment before a key") << QByteArray("name=Kara\n# note\nlevel=3\nclass=x\n") << false;
    QTest::newRow("comment at the end") << QByteArray("name=Kara\nlevel=3\nclass=x\n# note\n") << true;
    QTest::newRow("values beyond ASCII")
        << QByteArray("name=K\xc3\xa4ra \xe2\x80\x94 Sh\xc3\xa9\nlevel=3\nclass=Cl\xc3\xa9ric\n") << true;
    QTest::newRow("key beyond ASCII") << QByteArray("n\xc3\xa4me=Kara\nlevel=3\nclass=x\nrole=y\n")
                                      << false;
    // A foreign line this far down no longer matters, whereas the same kind of line in second
    // place above makes the answer no.
    QTest::newRow("foreign line after ten keys")
        << QByteArray("a=1\nb=1\nc=1\nd=1\ne=1\nf=1\ng=1\nh=1\ni=1\nj=1\nOrc Raider\n") << true;
    QTest::newRow("stat block") << QByteArray("Orc Raider\nname=a\nb=1\nc=1\n") << false;
    QTest::newRow("line ends first") << QByteArray("\r\n\nname=Kara\nlevel=3\nclass=x\n") << true;
    QTest::newRow("only line ends") << QByteArray("\n\r\n") << false;
    QTest::newRow("comment first") << QByteArray("# note\nname=Kara\nlevel=3\nclass=x\n") << false;
}

void TestCreatureSection::keyValueText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keyValue);
    QCOMPARE(isKeyValueText(bytes), keyValue);
    // The text overload has to agree with the one for bytes on every row, including those with
    // letters beyond ASCII.
    QCOMPARE(isKeyValueText(QString::fromUtf8(bytes)), keyValue);
}

void TestCreatureSection::xmlKinds()
{
    QVERIFY(isMonsterXml(MonsterXml));
    QVERIFY(isMonsterXml(QStringLiteral("<Creature xsi:type=\"Monster\">")));
    QVERIFY(!isMonsterXml(CharacterXml));
    QVERIFY(isCharacterBuilderXml(CharacterXml));
    // An unclosed tag with a bare ampersand is not well-formed XML, so the check has to look for a
    // mark and can't depend on parsing the text.
    QVERIFY(isCharacterBuilderXml(QStringLiteral("  \n<D20Character game-system=\"D&D4E\">")));
    QVERIFY(!isCharacterBuilderXml(QStringLiteral("Orc Raider\nLevel 4 Brute")));
    // Only the start of a text counts.
    QVERIFY(!isMonsterXml(QString(300, QLatin1Char('x')) + QStringLiteral("<?xml?>")));
    // The start is 200 bytes: a mark ending on the last of them counts, one a byte further not.
    const QByteArray mark("<D20Character");
    // The mark is 13 bytes long: after 187 letters it ends on byte 200, after 188 on byte 201.
    QVERIFY(isCharacterBuilderXml(QByteArray(200 - mark.size(), 'x') + mark));
    QVERIFY(!isCharacterBuilderXml(QByteArray(201 - mark.size(), 'x') + mark));
    // A text counts in UTF-8 bytes too: 93 two-byte letters and the mark take 199.
    QVERIFY(isCharacterBuilderXml(QString(93, QChar(0xe9)) + QString::fromLatin1(mark)));
    // 94 letters take 188 bytes, so the mark ends on byte 201 although the text is only 107
    // characters long. Counting characters would give yes.
    QVERIFY(!isCharacterBuilderXml(QString(94, QChar(0xe9)) + QString::fromLatin1(mark)));
}

void TestCreatureSection::readingGivesBackWhatWasWritten()
{
    CreatureData written = character();
    // Besides the escapes, the value holds an equals sign, so a line must be split at its first
    // one only.
    written.name = QStringLiteral("Ka\\ra\nthe = Second");
    written.importPath = QStringLiteral("/home/gm/kara.dnd4e");
    written.linked = true;
    written.armourClass = 20;
    written.wisdom.score = 18;
    written.alignment = QStringLiteral("Good");
    CreaturePower rally;
    rally.name = QStringLiteral("Rally");
    rally.status = CreaturePower::UserPower;
    rally.current.flavor = QStringLiteral("Up, friends!");
    rally.program.addStep(PowerStep::Kind::Healing, PowerProgram::List::Hit);
    written.powers.append(rally);
    // Staff keeps the default status, unlike Rally, and still has to come back: the count of two
    // below covers both.
    CreaturePower staff;
    staff.name = QStringLiteral("Staff");
    staff.current.text = QStringLiteral("Staff strike");
    written.powers.append(staff);

    const QString section = creatureKeyValueSection(written);
    const CreatureData read = readSection(section.toUtf8());
    QCOMPARE(read.name, written.name);
    QCOMPARE(read.importPath, written.importPath);
    QVERIFY(read.linked);
    QCOMPARE(read.armourClass, 20);
    QCOMPARE(read.wisdom.score, 18);
    // A number without a line must come back as unset and not as 0, or the next writing would add
    // a line for it.
    QCOMPARE(read.strength.score, Unset::Number);
    QCOMPARE(read.initiativeBonus, Unset::Number);
    QCOMPARE(read.powers.count(), 2);
    QCOMPARE(read.powers.at(0)->program.stepCount(PowerProgram::List::Hit), 1);
    // Writing the read creature again also covers what isn't compared above, such as the flavor of
    // Rally: anything lost in reading would be missing from this text.
    QCOMPARE(creatureKeyValueSection(read), section);
}

// A monster's section changes the powers its stat block gave: the changed power keeps what the
// section leaves alone, and a power the stat block lacks is added.
void TestCreatureSection::readingOnTopOfAStatBlock()
{
    CreatureData statBlock;
    statBlock.group = QStringLiteral("Orc");
    statBlock.level = 4;
    CreaturePower bite;
    bite.name = QStringLiteral("Bite");
    bite.current.text = QStringLiteral("Bite +7 vs AC");
    bite.current.flavor = QStringLiteral("Teeth");
    // Called once the header is filled in, so that the stat block's own values are what later
    // changes are measured against.
    bite.setBaseline();
    statBlock.powers.append(bite);

    CreatureData changed = statBlock;
    changed.powers.at(0)->current.flavor = QStringLiteral("Sharp teeth");
    CreaturePower howl;
    howl.name = QStringLiteral("Howl");
    howl.status = CreaturePower::UserPower;
    changed.powers.append(howl);

    // Reading starts from the stat block's creature. The section has no lines for group and level,
    // so the reader must leave both as they are.
    CreatureData read = statBlock;
    readCreatureKeyValues(true, creatureKeyValueSection(changed).toUtf8(), read, QString(), false);
    QCOMPARE(read.group, QStringLiteral("Orc"));
    QCOMPARE(read.level, 4);
    QCOMPARE(read.powers.count(), 2);
    const CreaturePower *readBite = read.powers.at(0);
    QCOMPARE(readBite->current.text, QStringLiteral("Bite +7 vs AC"));
    QCOMPARE(readBite->current.flavor, QStringLiteral("Sharp teeth"));
    // The change goes into current only. The baseline keeps the stat block's flavor, so the power
    // still counts as changed when it is written next.
    QCOMPARE(readBite->baseline.flavor, QStringLiteral("Teeth"));
    QCOMPARE(read.powers.at(1)->name, QStringLiteral("Howl"));
}

// A second record of a name is read onto the power the first one made, in its place; a record
// that changes the action moves the power among those of its new action.
void TestCreatureSection::secondRecordOfANameTakesTheFirstsPlace()
{
    // The first three records give Shove, Axe, Howl. The second Shove has no action line, so it
    // stays first and only gains a flavor. The second Howl becomes a trait, and traits come before
    // standard actions, which gives Howl, Shove, Axe.
    const CreatureData read = readSection("power=Shove\nwhen=standard\nheader=first\n\n"
                                          "power=Axe\nwhen=standard\n\n"
                                          "power=Howl\nwhen=standard\n\n"
                                          "power=Shove\nflavor=second\n\n"
                                          "power=Howl\nwhen=trait\n",
                                          true);
    QStringList names;
    for (int i = 0; i < read.powers.count(); ++i)
        names << read.powers.at(i)->name;
    QCOMPARE(names, QStringList({"Howl", "Shove", "Axe"}));
    const PowerHeader &shove = read.powers.at(1)->current;
    QCOMPARE(shove.text, QStringLiteral("first"));
    QCOMPARE(shove.flavor, QStringLiteral("second"));
}

void TestCreatureSection::readKeys_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("present");

    // The first rows use keys that are read but written back under another name, so the expected
    // line differs from the one given.
    QTest::newRow("hs-value") << QByteArray("hs-value=7") << "surge-value=7" << true;
    QTest::newRow("hs-resources") << QByteArray("hs-resources=9") << "healing-surges=9" << true;
    QTest::newRow("ap-resources") << QByteArray("ap-resources=2") << "action-points=2" << true;
    QTest::newRow("strength") << QByteArray("strength=16") << "str=16" << true;
    QTest::newRow("intellegence") << QByteArray("intellegence=12") << "int=12" << true;
    QTest::newRow("intelligence is not a key") << QByteArray("intelligence=12") << "int=" << false;
    // Text that is no number is read as 0, and for the initiative 0 is a value that gets written.
    // Only an unset one is left out, as a later row shows.
    QTest::newRow("not a number") << QByteArray("initiative=fast") << "initiative=0" << true;
    QTest::newRow("plus sign") << QByteArray("level=+5") << "level=5\n" << true;
    QTest::newRow("minus sign") << QByteArray("initiative=-2") << "initiative=-2\n" << true;
    QTest::newRow("initiative left out") << QByteArray("level=2") << "initiative=" << false;
    // The import line is needed for the test to see anything, as linked is written only along with
    // a path.
    QTest::newRow("linked is exactly yes") << QByteArray("import=a.dnd4e\nlinked=Yes")
                                           << "linked=no" << true;
    QTest::newRow("comments, blanks and spaces")
        << QByteArray("# level=9\n\n   level =  4  \nno equals sign") << "level=4" << true;
    QTest::newRow("later lines win") << QByteArray("level=2\nlevel=6") << "level=6" << true;
}

// What a line sets shows in the section written back.
void TestCreatureSection::readKeys()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, line);
    QFETCH(bool, present);
    // Read as a character, since a monster's section would not show these numbers. The added line
    // end closes the row's last line.
    const CreatureData read = readSection("name=Kara\nclass=Cleric\n" + lines + '\n');
    QCOMPARE(creatureKeyValueSection(read).contains(line), present);
}

// The linked file gives what the section leaves out; its own link is not followed.
void TestCreatureSection::importLine()
{
    // The folder and its files are deleted when this goes out of scope, so it has to outlive all
    // the reads below.
    QTemporaryDir folder;
    const QString outside = folder.filePath(QStringLiteral("outside.skmh"));
    const QString further = folder.filePath(QStringLiteral("further.skmh"));
    QVERIFY(writeFile(outside, "name=Outside\r\nlevel=5\r\nclass=Wizard\r\nimport=" + further.toUtf8()
                                   + "\r\n"));
    // The race is given only here, so an empty race after reading shows that the link inside the
    // first file was not followed.
    QVERIFY(writeFile(further, "name=Further\nlevel=9\nxp=900\nrace=Elf\n"));
    const QByteArray section = "name=Kara\nimport=" + outside.toUtf8() + '\n';

    CreatureData followed;
    readCreatureSection(false, section, followed, QString(), true);
    // The section's own name wins over the linked file's, while level and class, which it lacks,
    // come from that file. The import path stays the section's own and isn't replaced by the one
    // in the linked file.
    QCOMPARE(followed.name, QStringLiteral("Kara"));
    QCOMPARE(followed.level, 5);
    QCOMPARE(followed.className, QStringLiteral("Wizard"));
    QCOMPARE(followed.importPath, outside);
    QCOMPARE(followed.race, QString());

    CreatureData notFollowed;
    readCreatureKeyValues(false, section, notFollowed, QString(), false);
    QCOMPARE(notFollowed.name, QStringLiteral("Kara"));
    // The level stays at its default, as only the section's own lines were read; the path is still
    // kept.
    QCOMPARE(notFollowed.level, 0);
    QCOMPARE(notFollowed.importPath, outside);

    // A link to a file that isn't there must not stop the reading: the level line stands after the
    // import line and still has to count.
    CreatureData unreadable;
    readCreatureSection(false, "name=Kara\nimport=" + folder.filePath("none").toUtf8() + "\nlevel=2\n",
                        unreadable, QString(), true);
    QCOMPARE(unreadable.name, QStringLiteral("Kara"));
    QCOMPARE(unreadable.level, 2);
}

// Makes a main() with a QCoreApplication, so the tests need no display. The .moc include after it
// is needed because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCreatureSection)
#include "tst_creaturesection.moc"
