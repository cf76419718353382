#include "model/creaturedata.h"
#include "model/creaturesection.h"
#include "powers/creaturepower.h"

#include <QTest>

namespace {

const QString Section = QStringLiteral("name=Kara\nlevel=3\nclass=Cleric\n");

const QString MonsterXml = QStringLiteral(
    "<?xml version=\"1.0\"?>\n<Monster xsi:type=\"Monster\">\n  <Name>Orc</Name>\n</Monster>\n");
const QString CharacterXml = QStringLiteral(
    "<D20Character>\n<CharacterSheet>\n  <Name>Kara</Name>\n</CharacterSheet>\n</D20Character>\n");

CreatureData character()
{
    CreatureData data;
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

} // namespace

Q_DECLARE_METATYPE(CreatureData)

class TestCreatureSection : public QObject
{
    Q_OBJECT

private slots:
    void characterSection_data();
    void characterSection();
    void monsterSection();
    void embedding_data();
    void embedding();
    void keyValueText_data();
    void keyValueText();
    void xmlKinds();
};

void TestCreatureSection::characterSection_data()
{
    QTest::addColumn<CreatureData>("data");
    QTest::addColumn<QString>("section");

    const QString plain = QStringLiteral(
        "name=Kara\nclass=Cleric\nrace=Dwarf\nrole=Leader\nlevel=3\nhit-points=34\nsurge-value=8\n"
        "healing-surges=9\nspeed=5\naction-points=1\n");
    QTest::newRow("unset numbers and empty texts left out") << character() << plain;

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

    CreatureData unlinked = character();
    unlinked.importPath = QStringLiteral("kara.dnd4e");
    QTest::newRow("import path, not linked") << unlinked << QString(plain).replace(
        QStringLiteral("name=Kara\n"), QStringLiteral("name=Kara\nimport=kara.dnd4e\nlinked=no\n"));

    CreatureData odd = character();
    odd.name = QStringLiteral("Ka\\ra\nthe Second");
    QTest::newRow("escaped name") << odd << QString(plain).replace(
        QStringLiteral("name=Kara\n"), QStringLiteral("name=Ka\\\\ra\\nthe Second\n"));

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
    QCOMPARE(creatureKeyValueSection(monster), QString());

    monster.portraitFile = QStringLiteral("orc.png");
    CreaturePower unchanged;
    unchanged.name = QStringLiteral("Bite");
    monster.powers.append(unchanged);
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

    auto element = [](const QString &cdata) {
        return QStringLiteral("\n  <Brannock><![CDATA[") + cdata + QStringLiteral("]]></Brannock>");
    };
    const QString statBlock = QStringLiteral("Orc Raider\nLevel 4 Brute\n");
    const QString withSection = statBlock + QStringLiteral("\n[Brannock]\nname=Old\n");
    const QString xmlStart = QStringLiteral("<?xml?>\n<Monster>");
    const QString xmlWithSection = xmlStart + element(QStringLiteral("x=1\n")) + "\n</Monster>";

    QTest::newRow("section only") << statBlock << Section << true << Section;
    QTest::newRow("empty text") << QString() << Section << false << Section;
    QTest::newRow("own key=value text") << QStringLiteral("name=Old\nlevel=1\nclass=x\n") << Section
                                        << false << Section;
    QTest::newRow("stat block") << statBlock << Section << false
                                << statBlock + QStringLiteral("\n[Brannock]\n") + Section;
    QTest::newRow("stat block with a section") << withSection << Section << false
                                               << statBlock + QStringLiteral("\n[Brannock]\n") + Section;
    QTest::newRow("stat block losing its section") << withSection << QString() << false << statBlock;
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
    QCOMPARE(embedKeyValueSection(result, section, sectionOnly), result);
}

void TestCreatureSection::keyValueText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keyValue");

    QTest::newRow("three keys") << QByteArray("name=Kara\r\nlevel=3\r\n\r\nclass=Cleric\r\n") << true;
    QTest::newRow("two keys") << QByteArray("name=Kara\nlevel=3\n") << false;
    QTest::newRow("indented keys with slashes") << QByteArray("  a=1\n b/c=2\nd-e=3") << true;
    QTest::newRow("foreign line") << QByteArray("name=Kara\nLevel 3 Brute\nclass=x\nrole=y\n") << false;
    QTest::newRow("upper-case key") << QByteArray("Name=Kara\nlevel=3\nclass=x\n") << false;
    QTest::newRow("comment before a key") << QByteArray("name=Kara\n# note\nlevel=3\nclass=x\n") << false;
    QTest::newRow("comment at the end") << QByteArray("name=Kara\nlevel=3\nclass=x\n# note\n") << true;
    QTest::newRow("foreign line after ten keys")
        << QByteArray("a=1\nb=1\nc=1\nd=1\ne=1\nf=1\ng=1\nh=1\ni=1\nj=1\nOrc Raider\n") << true;
}

void TestCreatureSection::keyValueText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keyValue);
    QCOMPARE(isKeyValueText(bytes), keyValue);
    QCOMPARE(isKeyValueText(QString::fromUtf8(bytes)), keyValue);
}

void TestCreatureSection::xmlKinds()
{
    QVERIFY(isMonsterXml(MonsterXml));
    QVERIFY(isMonsterXml(QStringLiteral("<Creature xsi:type=\"Monster\">")));
    QVERIFY(!isMonsterXml(CharacterXml));
    QVERIFY(isCharacterBuilderXml(CharacterXml));
    QVERIFY(isCharacterBuilderXml(QStringLiteral("  \n<D20Character game-system=\"D&D4E\">")));
    QVERIFY(!isCharacterBuilderXml(QStringLiteral("Orc Raider\nLevel 4 Brute")));
    // Only the start of a text counts.
    QVERIFY(!isMonsterXml(QString(300, QLatin1Char('x')) + QStringLiteral("<?xml?>")));
}

QTEST_GUILESS_MAIN(TestCreatureSection)
#include "tst_creaturesection.moc"
