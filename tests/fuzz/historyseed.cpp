#include "fuzzsupport.h"

#include "../history/historytestsupport.h"

#include <QDir>

// Writes the history fuzzer's seed into the folder given: a log of a short fight recorded by the
// program's own events, with two of them undone and one recorded in their place, so that stale
// records stand behind its end.
int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    startQuietApplication();
    Combat combat;
    History *history = combat.history();
    for (int i = 0; i < 12; ++i)
        history->add(makeEvent(combat, i, history->logStream(false)), true);
    history->stepBack();
    history->stepBack();
    history->add(makeEvent(combat, 12, history->logStream(false)), true);
    history->clear();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString seed = folder.filePath(QStringLiteral("fight.log"));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QFile::remove(seed);
    return QFile::copy(combat.logPath(), seed) ? 0 : 1;
}
