// Writes the data folder the benchmarks measure against, for trying the program on it by hand:
//     bench_make_folder <folder> [events] [monsters]
// By default 5,000 monster stat blocks, 100 characters, 500 stored encounters and a history of
// 100,000 events of whole fights.

#include "benchfolder.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    defaultToOffscreen();
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fprintf(stderr, "usage: %s <folder> [events] [monsters]\n", argv[0]);
        return 2;
    }
    BenchFolderSize size;
    if (arguments.size() > 2)
        size.events = arguments.at(2).toInt();
    if (arguments.size() > 3)
        size.monsters = arguments.at(3).toInt();
    const QString folder = QDir(arguments.at(1)).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    writeBenchFolder(folder, size);
    qint64 bytes = 0;
    nanosecondsToRead(filesBelow(folder), &bytes);
    std::printf("%s: %d monsters, %d characters, %d encounters, %d events, %.1f MB\n",
                qPrintable(folder), size.monsters, size.characters, size.encounters, size.events,
                double(bytes) / 1e6);
    return 0;
}
