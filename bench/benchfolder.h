#pragma once

#include "datafiles/loadprogress.h"

#include <QString>
#include <QStringList>

// The data folder of a long campaign that the benchmarks measure against: stat blocks of many
// monsters, a hundred characters, hundreds of stored encounters and a history log of as many
// events as asked for.
struct BenchFolderSize
{
    int monsters = 5000;
    int characters = 100;
    int encounters = 500;
    int events = 100000;
};

// The names the library files give, so that a benchmark can make the same creatures in memory.
QString benchMonsterName(int index);
QString benchCharacterName(int index);

// The library files. The monster names are all different; each encounter holds two to four
// groups of the first monsters of the library.
void writeMonsterFiles(const QString &dataFolder, int count);
void writeCharacterFiles(const QString &dataFolder, int count);
void writeEncounterFiles(const QString &dataFolder, int count, int monsterCount);
// Every library folder (the portraits one empty) and the history log, played through the
// program's own events on the libraries loaded from these files.
void writeBenchFolder(const QString &dataFolder, const BenchFolderSize &size);

// Benchmarks that need a window system run without a screen unless told otherwise.
void defaultToOffscreen();

// Every file below the folder, and the time to read all of their bytes in the leanest way.
QStringList filesBelow(const QString &folder);
qint64 nanosecondsToRead(const QStringList &files, qint64 *bytes = nullptr);

// A load that shows nothing and asks nothing.
class QuietProgress : public LoadProgress
{
public:
    void setLabelText(const QString &) override {}
    void advance() override {}
    bool wasCanceled() const override { return false; }
    FolderAnswer askFolderChoice(const QString &, const QString &, const QString &) override
    {
        return FolderAnswer::GoOn;
    }
};
