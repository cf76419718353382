#include "gamemaster.h"

#include "../support/temporaryhome.h"

#include "core/dice.h"
#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "librarycache/librarycache.h"
#include "model/creature.h"
#include "model/creaturenames.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A failed step leaves the rest of the fight undone.
#define STEP(action)                                                                              \
    do {                                                                                          \
        action;                                                                                   \
        if (QTest::currentTestFailed())                                                           \
            return;                                                                               \
    } while (false)

namespace {

const QString Dorran = QStringLiteral("Dorran Ashvale");
const QString Kettle = QStringLiteral("Kettle Brightfuse");
const QString Wight1 = QStringLiteral("Bog Wight (1)");
const QString Wight2 = QStringLiteral("Bog Wight (2)");
const QString Wight3 = QStringLiteral("Bog Wight (3)");
const QString Stalker = QStringLiteral("Mire Stalker (1)");
const QString Snare = QStringLiteral("Snapping Reed Snare (1)");

// Dorran's hammer blow, as the player writes it into the character's text.
const QString HammerRhythm = QStringLiteral("\npower=Hammer Rhythm\nwhen=standard\nusage=at-will\n"
                                            "apply-to=enemy\napply-to-number=1-to-2\n");

const QString MireStalker = QStringLiteral("Mire Stalker Level 3 Lurker\n"
                                           "Medium natural beast XP 150\n"
                                           "Initiative +7 Senses Perception +8\n"
                                           "HP 38; Bloodied 19\n"
                                           "AC 17; Fortitude 14, Reflex 16, Will 13\n"
                                           "Speed 6, swamp walk\n"
                                           "m Reed Lash (standard; at-will)\n"
                                           "+8 vs. AC; 1d8 + 3 damage.\n"
                                           "Alignment Unaligned Languages -\n"
                                           "Str 14 (+3) Dex 18 (+5) Wis 14 (+3)\n"
                                           "Con 12 (+2) Int 2 (-3) Cha 6 (-1)\n");

const QStringList DazedSaveEnds{"Conditions:Dazed", "End Condition:Save ends (4)"};
const QStringList OngoingSaveEnds{"Ongoing:Ongoing Damage 5", "End Condition:Save ends (4)"};

} // namespace

class TestAcceptance : public QObject
{
    Q_OBJECT

private slots:
    void wholeFight();

private:
    // The program ends and starts again on the same data folder; the fight goes on as it was,
    // whether the start finds the libraries in their cache or parses them.
    void restartKeepsTheFight(GameMaster &gm, int round, const QString &current);
};

void TestAcceptance::restartKeepsTheFight(GameMaster &gm, int round, const QString &current)
{
    QCOMPARE(Globals::encounter->round(), round);
    QCOMPARE(gm.current(), current);
    const auto snapshot = [&gm] {
        // The fight's state, and what the panels show of each monster of the library.
        QStringList lines = gm.fightSnapshot();
        for (int i = 0; i < Globals::monsters->count(); ++i) {
            const Creature *monster = Globals::monsters->at(i);
            lines << monster->renderText(false) << monster->levelRaceClassText()
                  << monster->hitPointsHtml(true) << monster->defensesHtml(false)
                  << monster->sensesHtml() << monster->speedHtml(true)
                  << monster->resistancesHtml(true, false) << monster->strengthHtml()
                  << monster->charismaHtml() << monster->skillsHtml() << monster->actionsHtml(true);
        }
        return lines;
    };
    const QStringList before = snapshot();
    const QString cache = LibraryCache::filePath(dataPath(), LibraryCache::Library::Monsters);
    QVERIFY(QFileInfo(cache).isFile());
    STEP(gm.restart());
    QCOMPARE(snapshot(), before);
    QVERIFY(QFile::remove(cache));
    STEP(gm.restart());
    QCOMPARE(snapshot(), before);
}

// A game master's evening: the party meets the stored encounter on the road, three rounds are
// fought with everything the table needs, a monster is written up and joins, and the party rests.
// The program is quit and started again after every round.
void TestAcceptance::wholeFight()
{
    seedRandom(29);
    GameMaster gm;
    STEP(gm.start());
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .exists(QStringLiteral("Skelmarch Data/Monsters/bog-wight.skmh")));

    // Before the evening, Dorran's player gives him a power that deals 9 on a hit, half on a miss.
    STEP(gm.programCharacterPower(Dorran, HammerRhythm, 9));

    STEP(gm.pickParty({Dorran, Kettle}));
    STEP(gm.loadEncounter(QStringLiteral("Drowned Lantern Road")));
    QVERIFY(findCreatureByName(Wight2, false)->hidden());
    QVERIFY(findCreatureByName(Wight3, false)->hidden());
    STEP(gm.startFight({{Dorran, 20}, {QStringLiteral("Bog Wight"), 15}, {Kettle, 12},
                        {QStringLiteral("Lantern Goblin"), 8}}));
    QCOMPARE(Globals::encounter->creatureList().namesText(),
             "Dorran Ashvale, Bog Wight (1), Bog Wight (2), Bog Wight (3), Kettle Brightfuse, "
             "Lantern Goblin (1), Lantern Goblin (2), Lantern Goblin (3), Lantern Goblin (4)");

    // The players see the fight: the wight in the open among them, the hidden ones nowhere.
    QVERIFY(gm.playersTexts().join('\n').contains(Wight1));

    // Round 1. Dorran hits the first wight and misses the hidden second one.
    QCOMPARE(gm.current(), Dorran);
    STEP(gm.usePower(QStringLiteral("Hammer Rhythm"), {Wight1, Wight2}, {Wight2}));
    QCOMPARE(gm.hitPoints(Wight1), 68 - 9);
    QCOMPARE(gm.hitPoints(Wight2), 68 - 4);
    gm.grab(QStringLiteral("/tmp/skm-acceptance"));
    STEP(gm.nextTurn());
    QCOMPARE(gm.current(), Wight1);
    STEP(gm.damage({Dorran}, 12));
    QCOMPARE(gm.hitPoints(Dorran), 43 - 12);
    STEP(gm.applyEffect({Dorran}, DazedSaveEnds));
    QCOMPARE(gm.effects(Dorran), "Dazed");
    STEP(gm.nextTurn());
    QCOMPARE(gm.current(), Wight2);
    STEP(gm.applyEffect({Kettle}, OngoingSaveEnds));
    STEP(gm.nextTurn());
    QCOMPARE(gm.current(), Wight3);
    STEP(gm.delay());
    QCOMPARE(gm.current(), Kettle);
    QCOMPARE(gm.hitPoints(Kettle), 30 - 5);
    STEP(gm.heal({Dorran}, 6));
    QCOMPARE(gm.hitPoints(Dorran), 43 - 12 + 6);
    STEP(gm.applyEffect({Wight1}, OngoingSaveEnds));
    STEP(gm.nextTurn({GameMaster::savingThrows({false})}));
    QCOMPARE(gm.current(), "Lantern Goblin (1)");
    STEP(gm.jumpIn());
    QCOMPARE(gm.current(), Wight3);
    STEP(gm.damage({Kettle}, 7));
    while (gm.current() != Dorran)
        STEP(gm.nextTurn());
    STEP(restartKeepsTheFight(gm, 2, Dorran));

    // Round 2. Dorran stays dazed; the first wight burns, saves, and a stalker and a snare join.
    STEP(gm.damage({Wight1}, 10));
    STEP(gm.nextTurn({GameMaster::savingThrows({false}), GameMaster::ongoingDamage()}));
    QCOMPARE(gm.current(), Wight1);
    QCOMPARE(gm.hitPoints(Wight1), 68 - 9 - 10 - 5);
    STEP(gm.createMonster(MireStalker));
    STEP(gm.addMonster(QStringLiteral("Mire Stalker"), QStringLiteral("1"), 14));
    STEP(gm.addMonster(QStringLiteral("Snapping Reed Snare"), QStringLiteral("1"), 10));
    QCOMPARE(gm.hitPoints(Stalker), 38);
    QVERIFY(gm.playersTexts().join('\n').contains(Stalker));
    STEP(gm.nextTurn({GameMaster::savingThrows({true})}));
    // Newcomers act right after the creature whose turn it was, the last one added first.
    QCOMPARE(gm.current(), Snare);
    STEP(gm.nextTurn());
    QCOMPARE(gm.current(), Stalker);
    STEP(gm.damage({Kettle}, 6));
    STEP(gm.nextTurn());
    STEP(gm.nextTurn());
    QCOMPARE(gm.current(), Kettle);
    QCOMPARE(gm.hitPoints(Kettle), 30 - 5 - 7 - 6 - 5);
    STEP(gm.nextTurn({GameMaster::savingThrows({true})}));
    QCOMPARE(gm.effects(Kettle), QString());
    while (gm.current() != Dorran)
        STEP(gm.nextTurn());
    STEP(restartKeepsTheFight(gm, 3, Dorran));

    // Round 3. The saved power hits again; Dorran shakes off the daze and takes a claw; Kettle
    // patches him up.
    STEP(gm.usePower(QStringLiteral("Hammer Rhythm"), {Wight1}, {}));
    QCOMPARE(gm.hitPoints(Wight1), 68 - 9 - 10 - 5 - 9);
    STEP(gm.nextTurn({GameMaster::savingThrows({true})}));
    QCOMPARE(gm.effects(Dorran), QString());
    QCOMPARE(gm.current(), Wight1);
    STEP(gm.damage({Dorran}, 15));
    while (gm.current() != Kettle)
        STEP(gm.nextTurn());
    STEP(gm.heal({Dorran}, 5));
    QCOMPARE(gm.hitPoints(Dorran), 43 - 12 + 6 - 15 + 5);
    while (gm.current() != Dorran)
        STEP(gm.nextTurn());
    STEP(restartKeepsTheFight(gm, 4, Dorran));

    // After the fight the party rests; Dorran spends a surge worth 10.
    STEP(gm.endFight());
    STEP(gm.shortRest(Dorran, 1));
    QCOMPARE(gm.hitPoints(Dorran), 27 + 10);
    const QStringList rested = gm.fightSnapshot();
    STEP(gm.restart());
    QCOMPARE(gm.fightSnapshot(), rested);
}

int main(int argc, char **argv)
{
    // The documents folder, where the first start makes the data folder, and the settings follow
    // HOME: the test keeps them in a folder of its own. The demonstration data lies beside the
    // program, as in an installation.
    return execInTemporaryHome<TestAcceptance>(argc, argv);
}

#include "tst_acceptance.moc"
