/*
 * Writes a data folder of invented monsters, characters and encounters, then fills its history log
 * by playing a campaign on the libraries read back from those files. Each text is worked out from
 * an index alone, so a benchmark can name any creature again without keeping a list.
 * writeBenchFolder() runs the steps in the order they depend on each other: encounters name
 * monsters, and the campaign needs the library files on disk. A failed write or check ends the
 * program. The remaining functions serve the measuring itself: running without a screen and timing
 * a bare read of the files.
 */
#include "benchfolder.h"

#include "campaign.h"

#include "core/globals.h"
#include "history/history.h"
#include "model/encounterentry.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Fifty words here and a hundred in Creatures give 5000 pairs, as many as BenchFolderSize asks for
// by default. Changing either list changes which name belongs to an index, and a word entered
// twice would give two monsters the same name.
const char *const Adjectives[] = {
    "Ashen",   "Bog",     "Cinder",  "Drowned", "Ember",   "Feral",   "Grave",   "Hollow",
    "Iron",    "Jade",    "Kindled", "Lantern", "Mire",    "Night",   "Onyx",    "Pale",
    "Quill",   "Rust",    "Salt",    "Thorn",   "Umber",   "Vile",    "Wicked",  "Yew",
    "Amber",   "Brine",   "Crimson", "Dusk",    "Frost",   "Gloom",   "Howling", "Ivory",
    "Jagged",  "Keening", "Lurking", "Murk",    "Nether",  "Ochre",   "Putrid",  "Rotting",
    "Shadow",  "Tide",    "Unseen",  "Venom",   "Withered", "Blight", "Storm",   "Sunken",
    "Tangled", "Wailing",
};

const char *const Creatures[] = {
    "Wight",    "Goblin",   "Hound",    "Lurker",  "Drake",    "Ogre",     "Hag",      "Troll",
    "Zombie",   "Skeleton", "Spider",   "Bat",     "Wolf",     "Bandit",   "Cultist",  "Knight",
    "Archer",   "Shaman",   "Brute",    "Stalker", "Serpent",  "Golem",    "Imp",      "Wraith",
    "Ghoul",    "Kobold",   "Orc",      "Gnoll",   "Harpy",    "Basilisk", "Wyvern",   "Manticore",
    "Ettin",    "Dryad",    "Satyr",    "Boar",    "Beetle",   "Crawler",  "Slime",    "Ooze",
    "Revenant", "Banshee",  "Gargoyle", "Specter", "Hobgoblin", "Bugbear", "Minotaur", "Centaur",
    "Sprite",   "Will-o'-wisp", "Reaver", "Warden", "Sentinel", "Marauder", "Witch", "Warlock",
    "Priest",   "Acolyte",  "Thug",     "Assassin", "Duelist", "Sniper",   "Brawler",  "Hunter",
    "Tracker",  "Raider",   "Scout",    "Champion", "Guard",   "Captain",  "Beast",    "Horror",
    "Crab",     "Eel",      "Leech",    "Toad",     "Newt",    "Rat",      "Swarm",    "Vine",
    "Treant",   "Mummy",    "Lich",     "Vampire",  "Werewolf", "Shade",   "Phantom",  "Fiend",
    "Demon",    "Devil",    "Angel",    "Titan",    "Giant",   "Dwarf",    "Elf",      "Gnome",
    "Halfling", "Sahuagin", "Lizardfolk", "Yuan-ti",
};

// Needed only past the first 5000 names, where they act as the digits of a numbering without a
// zero.
const char *const Places[] = {
    "Pit",    "Fen",   "Barrow", "Marsh",  "Crypt",  "Hollow", "Moor",   "Warren",
    "Vault",  "Mire",  "Spire",  "Tarn",   "Crag",   "Grotto", "Sewer",  "Catacomb",
};

const char *const Roles[] = {"Brute", "Soldier", "Skirmisher", "Lurker", "Artillery", "Controller"};
const char *const Sizes[] = {"Small", "Medium", "Large"};
const char *const FirstNames[] = {"Brannoc", "Ysolde", "Mira",   "Dorran", "Kettle",
                                  "Pell",    "Aldric", "Brisa",  "Corvin", "Delphine"};
const char *const LastNames[] = {"Ashvale",    "Brightfuse", "Marrow",  "Thistlewick", "Stonehand",
                                 "Wyndham",    "Crowley",    "Fenwick", "Harrow",      "Underbough"};
const char *const Classes[] = {"Fighter", "Wizard", "Cleric", "Rogue", "Ranger"};

// Each arg() call fills the lowest place marker still left, so the calls must stay in the order of
// the numbers. Index 20 gives level 21, 20 + 8 * 21 + 3 = 191 hit points, bloodied at 95, and a
// defense of 33, from which the four defences are taken.
QString monsterText(int index)
{
    const int level = 1 + index % 30;
    const int hitPoints = 20 + 8 * level + index % 17;
    const int defense = 12 + level;
    const char *role = Roles[index % std::size(Roles)];
    QString text = QStringLiteral(
                       "%1 Level %2 %3\n"
                       "%4 natural humanoid XP %5\n"
                       "Initiative +%6 Senses Perception +%7; darkvision\n"
                       "HP %8; Bloodied %9\n"
                       "AC %10; Fortitude %11, Reflex %12, Will %13\n"
                       "Resist 5 necrotic; Vulnerable 5 radiant\n"
                       "Speed 6\n"
                       "m Rending Claw (standard; at-will) \xe2\x80\xa2 Necrotic\n"
                       "+%14 vs. AC; 1d10 + %15 necrotic damage, and the target is slowed until the "
                       "end of the %16's next turn.\n"
                       "M Drag Below (standard; recharge \xe2\x9a\x84 \xe2\x9a\x85)\n"
                       "Requires a slowed target; +%17 vs. Fortitude; the target is grabbed and falls "
                       "prone.\n"
                       "Mire Moan (minor; encounter) \xe2\x80\xa2 Fear\n"
                       "Close burst 3; +%18 vs. Will; the target is dazed (save ends).\n"
                       "Alignment Evil Languages Common\n"
                       "Skills Stealth +%19\n"
                       "Str %20 (+%21) Dex 14 (+%22) Wis 12 (+%23)\n"
                       "Con 16 (+%24) Int 8 (+%25) Cha 11 (+%26)\n")
                       .arg(benchMonsterName(index))
                       .arg(level)
                       .arg(QLatin1String(role))
                       .arg(QLatin1String(Sizes[index % std::size(Sizes)]))
                       .arg(100 + 25 * level)
                       .arg(2 + level / 2)
                       .arg(3 + level / 2)
                       .arg(hitPoints)
                       .arg(hitPoints / 2)
                       .arg(defense + 2)
                       .arg(defense)
                       .arg(defense - 1)
                       .arg(defense - 2)
                       .arg(level + 5)
                       .arg(level / 2 + 3)
                       .arg(benchMonsterName(index).toLower())
                       .arg(level + 3)
                       .arg(level + 3)
                       .arg(level + 5)
                       .arg(16 + level % 5)
                       .arg(3 + level / 2)
                       .arg(2 + level / 2)
                       .arg(1 + level / 2)
                       .arg(3 + level / 2)
                       .arg(level / 2)
                       .arg(level / 2);
    return text;
}

// Index 0 gives level 1, 30 hit points and, by whole-number division, a surge value of 7; index 9
// gives level 10, 84 hit points and 21.
QString characterText(int index)
{
    const int level = 1 + index % 10;
    const int hitPoints = 24 + 6 * level;
    return QStringLiteral("name=%1\nclass=%2\nrace=Human\nrole=Defender\nlevel=%3\n"
                          "hit-points=%4\nsurge-value=%5\nhealing-surges=%6\ninitiative=%7\n"
                          "speed=6\naction-points=1\narmour-class=%8\nfortitude=%9\nreflex=%10\n"
                          "will=%11\nperception=3\ninsight=2\nstr=16\ndex=14\nwis=12\ncon=14\n"
                          "int=10\ncha=11\nalignment=Good\nlanguages=Common, Elven\n")
        .arg(benchCharacterName(index), QLatin1String(Classes[index % std::size(Classes)]))
        .arg(level)
        .arg(hitPoints)
        .arg(hitPoints / 4)
        .arg(7 + index % 4)
        .arg(1 + index % 5)
        .arg(15 + level)
        .arg(13 + level)
        .arg(12 + level)
        .arg(12 + level);
}

// Writes each group as one line, its name first and its ids after the equals sign, such as "Bog
// Wight=1,2" in encounter 0. Members of a group must stand next to each other in the entry, as
// benchEncounter() puts them: only the group just before is remembered, so a scattered one would
// get a second line.
QString encounterText(const EncounterEntry &entry)
{
    // The doubled backslash puts a backslash and an n into the file, so the description stays on
    // one line there.
    QString text = QStringLiteral("name=%1\nadventure=The Long Campaign\n"
                                  "description=A fight on the long road.\\nThe party meets it at "
                                  "dusk.\nlevel=%2\nxp=%3\n")
                       .arg(entry.name)
                       .arg(entry.level)
                       .arg(entry.xp);
    QString group;
    for (const EncounterMember &member : entry.members) {
        if (member.group == group) {
            text += QLatin1Char(',') + member.id;
            continue;
        }
        // The header already ends its line, so the first group needs no break before it.
        if (!group.isEmpty())
            text += QLatin1Char('\n');
        group = member.group;
        text += QStringLiteral("%1=%2").arg(group, member.id);
    }
    return text + QLatin1Char('\n');
}

// WriteOnly empties a file that is already there, so a second run into the same folder replaces
// it.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("Cannot write the benchmark folder: %s", qPrintable(path));
}

// mkpath() makes missing parents as well and succeeds when the folder exists, so the writers can
// run in any order and more than once.
QString subfolder(const QString &dataFolder, const char *name)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(name));
    QDir().mkpath(path);
    return path;
}

} // namespace

// The adjective turns fastest: index 0 is "Ashen Wight", 1 is "Bog Wight" and 50 is "Ashen
// Goblin". At index 5000 the round is 1 and a place follows: "Ashen Wight of the Pit". Taking one
// off before dividing leaves no zero digit, so round 16 ends "of the Catacomb", round 17 "of the
// Pit of the Pit", and no two rounds end alike. The index must not be negative.
QString benchMonsterName(int index)
{
    constexpr int adjectives = int(std::size(Adjectives));
    constexpr int creatures = int(std::size(Creatures));
    constexpr int places = int(std::size(Places));
    QString name = QStringLiteral("%1 %2")
                       .arg(QLatin1String(Adjectives[index % adjectives]),
                            QString::fromUtf8(Creatures[index / adjectives % creatures]));
    // Beyond the first round of names, a place is added, spelt in words only: a stat block's
    // name is read back as typed only when no digit runs into letters or stands at its end.
    for (int round = index / (adjectives * creatures); round > 0; round = (round - 1) / places)
        name += QStringLiteral(" of the ") + QLatin1String(Places[(round - 1) % places]);
    return name;
}

// Ten first names and ten last names give a hundred heroes, the default number. From index 100 a
// number follows, as in "Brannoc Ashvale 2"; these names are not read from a stat block, so a
// digit does no harm.
QString benchCharacterName(int index)
{
    constexpr int firsts = int(std::size(FirstNames));
    constexpr int lasts = int(std::size(LastNames));
    QString name = QStringLiteral("%1 %2").arg(QLatin1String(FirstNames[index % firsts]),
                                              QLatin1String(LastNames[index / firsts % lasts]));
    const int round = index / (firsts * lasts);
    return round == 0 ? name : name + QStringLiteral(" %1").arg(round + 1);
}

// Five padded digits, from monster-00000.skmh on, keep files sorted by name in the order of their
// indices.
void writeMonsterFiles(const QString &dataFolder, int count)
{
    const QString folder = subfolder(dataFolder, "Monsters");
    for (int i = 0; i < count; ++i)
        writeFile(QStringLiteral("%1/monster-%2.skmh").arg(folder).arg(i, 5, 10, QLatin1Char('0')),
                  monsterText(i));
}

void writeCharacterFiles(const QString &dataFolder, int count)
{
    const QString folder = subfolder(dataFolder, "Characters");
    for (int i = 0; i < count; ++i)
        writeFile(QStringLiteral("%1/hero-%2.skmh").arg(folder).arg(i, 3, 10, QLatin1Char('0')),
                  characterText(i));
}

// monsterCount should be the number of monsters in the folder, so that each group names a stat
// block that exists. It must be above zero, as benchEncounter() divides by it; from four upwards
// the groups within one encounter all differ.
void writeEncounterFiles(const QString &dataFolder, int count, int monsterCount)
{
    const QString folder = subfolder(dataFolder, "Encounters");
    for (int i = 0; i < count; ++i) {
        const EncounterEntry entry = benchEncounter(i, monsterCount);
        writeFile(QDir(folder).filePath(entry.fileName), encounterText(entry));
    }
}

void writeBenchFolder(const QString &dataFolder, const BenchFolderSize &size)
{
    writeMonsterFiles(dataFolder, size.monsters);
    writeCharacterFiles(dataFolder, size.characters);
    writeEncounterFiles(dataFolder, size.encounters, size.monsters);
    subfolder(dataFolder, "Portraits");
    // An earlier log goes even when no events are wanted, as it may tell of creatures the new
    // files do not have.
    QFile::remove(QDir(dataFolder).filePath(QStringLiteral("history.log")));
    if (size.events <= 0)
        return;
    // Lives until the function returns, so the libraries and the history are in place for every
    // call below.
    BenchGlobals globals(dataFolder);
    if (!loadLibraries(dataFolder))
        qFatal("The benchmark folder's libraries did not load");
    // A name that is read back differently would have the campaign ask for a creature the library
    // does not hold, so this is checked before the first event.
    if (const QString missing = firstMissingName(size.monsters, size.characters); !missing.isEmpty())
        qFatal("The benchmark folder's files do not give %s", qPrintable(missing));
    // With a fixed seed, repeated runs of one build measure the same events.
    playCampaign(size.events, EventMix::Fights, 20240611);
    // The campaign fetches monsters with findOrCreate(), so a name the library lacks has to be
    // looked for afterwards, among the entries marked missing.
    if (const int made = placeholderCount(); made > 0)
        qFatal("The benchmark's campaign made %d placeholders", made);
}

// Must run before the application object is made, since Qt chooses its platform then. An empty
// variable counts as unset.
void defaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The paths begin with the folder and come in no sorted order. Hidden files are left out, as
// QDir::Hidden is not asked for.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The time includes opening and closing, so many small files take longer than one large file of
// the same total size. A file that cannot be opened is passed over and adds nothing to the bytes.
// bytes may be null when only the time matters.
qint64 nanosecondsToRead(const QStringList &files, qint64 *bytes)
{
    QElapsedTimer timer;
    timer.start();
    qint64 total = 0;
    std::FILE *stream = nullptr;
    // One buffer of 64 KiB serves all files. Being static it stays off the stack, but two threads
    // must not run this function at once.
    static char buffer[1 << 16];
    for (const QString &path : files) {
        stream = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!stream)
            continue;
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
            total += qint64(n);
        std::fclose(stream);
    }
    if (bytes)
        *bytes = total;
    return timer.nsecsElapsed();
}
