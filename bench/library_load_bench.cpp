// Loads monster folders of growing size and prints how fast: files per second, and the load
// time against the time to read the same files' bytes. The cost per file must stay the same
// whatever the size of the folder; one monster in ten shares its name with another, so the
// numbering of equal names is part of what is measured. The first load of a folder parses every
// file and fills the library cache; a second load beside it finds every file in the cache. It also prints how many of these stat
// blocks are parsed per second from memory, without files or library (target: 15,000 or more),
// and how many blocks as a web page puts them on the clipboard (target: 5,000 or more).

#include "benchfolder.h"

#include "core/textutil.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char StatBlock[] =
    "%1 Level 4 Brute\n"
    "Medium natural humanoid (undead) XP 175\n"
    "Initiative +2 Senses Perception +3; darkvision\n"
    "HP 68; Bloodied 34\n"
    "AC 16; Fortitude 17, Reflex 14, Will 15\n"
    "Immune disease, poison; Resist 5 necrotic; Vulnerable 5 radiant\n"
    "Speed 5, swamp walk\n"
    "m Sodden Claw (standard; at-will) \xe2\x80\xa2 Necrotic\n"
    "+7 vs. AC; 1d10 + 4 necrotic damage, and the target is slowed.\n"
    "Mire Moan (minor; encounter) \xe2\x80\xa2 Fear\n"
    "Close burst 3; +5 vs. Will; the target is dazed (save ends).\n"
    "Alignment Evil Languages Common\n"
    "Str 19 (+6) Dex 10 (+2) Wis 12 (+3)\n"
    "Con 17 (+5) Int 8 (+1) Cha 11 (+2)\n";

// A table of stats with pipes for cells, list marks and icons in brackets before the powers,
// a usage run into a name, and powers and footer that lost their line breaks.
const char PastedBlock[] =
    "Ashen Wight of the 2th Pit [Level 8 Controller]\n"
    "Medium natural humanoid (undead) [XP 350]\n"
    "| HP 84; Bloodied 42 | Initiative+6 |\n"
    "| AC 22, Fortitude 19, Reflex 20, Will 21 | Perception+8 |\n"
    "| Speed 6 | Saving Throws +2 |\n"
    "Standard Actions\n"
    "- \xe2\x97\x8f [m] Frozen Touch (standard) \xe2\x9c\xa6 Cold\n"
    "- Melee 1; +13 vs. AC; 2d6 + 5 cold damage.\n"
    "Grave StepEncounter\n"
    "Effect: The wight teleports 5 squares. C Wail of the Barrow (standard; recharge ? ? ) "
    "\xe2\x9c\xa6 Fear, Psychic Close burst 2; +11 vs. Will; 2d8 + 4 psychic damage. Alignment "
    "Evil Languages Common Str 14 (+6) Dex 16 (+7) Wis 18 (+8) Con 15 (+6) Int 12 (+5) Cha 17 "
    "(+7)\n";

void writeMonsters(const QString &folder, int count)
{
    QDir(folder).mkpath(QStringLiteral("Monsters"));
    for (int i = 0; i < count; ++i) {
        const int nameNumber = i % 10 == 9 ? i - 1 : i;
        const QString group = QStringLiteral("Wight %1").arg(nameNumber, 5, 10, QLatin1Char('0'));
        QFile file(QStringLiteral("%1/Monsters/wight-%2.skmh").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("Cannot write the benchmark folder");
        file.write(QString::fromUtf8(StatBlock).arg(group).toUtf8());
    }
}

qint64 readAllFiles(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    const QDir monsters(folder + QStringLiteral("/Monsters"));
    for (const QString &name : monsters.entryList(QDir::Files)) {
        QFile file(monsters.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes > 0 ? timer.nsecsElapsed() : 0;
}

struct Figures
{
    double filesPerSecond;
    double againstReading;
    double warmFilesPerSecond;
    double warmAgainstReading;
};

qint64 nanosecondsToLoad(const QString &folder, int count)
{
    QuietProgress progress;
    Monsters monsters;
    QElapsedTimer timer;
    timer.start();
    if (monsters.load(folder, folder, &progress) != FolderAnswer::GoOn || monsters.count() != count)
        qFatal("The benchmark folder did not load");
    return timer.nsecsElapsed();
}

Figures measure(int count)
{
    QTemporaryDir folder;
    writeMonsters(folder.path(), count);
    const double readNs = double(qMax<qint64>(readAllFiles(folder.path()), 1));
    const qint64 loadNs = nanosecondsToLoad(folder.path(), count);
    const qint64 warmNs = nanosecondsToLoad(folder.path(), count);
    return {count * 1e9 / double(loadNs), double(loadNs) / readNs, count * 1e9 / double(warmNs),
            double(warmNs) / readNs};
}

double blocksPerSecond(const QByteArray &block)
{
    constexpr int Count = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Count; ++i) {
        CreatureData data;
        parseStatBlockText(true, data, block, textUntilNul(block), QString());
    }
    return Count * 1e9 / double(timer.nsecsElapsed());
}

} // namespace

int main(int argc, char **argv)
{
    defaultToOffscreen();
    // The library cache goes into a folder of the benchmark's own.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QGuiApplication app(argc, argv);
    const int sizes[] = {500, 5000};
    Figures figures[2];
    for (int i = 0; i < 2; ++i) {
        figures[i] = measure(sizes[i]);
        std::printf("%5d monsters: %8.0f files/s, load time %6.1f x the time to read the files\n",
                    sizes[i], figures[i].filesPerSecond, figures[i].againstReading);
        std::printf("%5d monsters from the filled cache: %8.0f files/s, load time %6.1f x the "
                    "time to read the files\n",
                    sizes[i], figures[i].warmFilesPerSecond, figures[i].warmAgainstReading);
    }
    std::printf("cost per file, %d against %d monsters: %.2f (1.00 = linear)\n", sizes[1], sizes[0],
                figures[0].filesPerSecond / figures[1].filesPerSecond);
    const QByteArray block = QString::fromUtf8(StatBlock).arg(QStringLiteral("Wight")).toUtf8();
    std::printf("parsing alone: %8.0f stat blocks/s (target >= 15000)\n", blocksPerSecond(block));
    std::printf("parsing pasted from a web page: %8.0f stat blocks/s (target >= 5000)\n",
                blocksPerSecond(PastedBlock));
    return 0;
}
