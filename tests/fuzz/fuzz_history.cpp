#include "fuzzsupport.h"

#include "../history/historytestsupport.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "history fuzzer: %s\n", what);
    std::abort();
}

// Nothing that could hold an event was lost: the log is as it was, or a copy of it as it was
// lies beside it, or it held nothing but zero bytes, or only its end was cut off where no other
// event starts (every event's group opens with the bytes of its type record's tag and length).
bool originalKept(const QByteArray &original, const Combat &combat)
{
    const QByteArray now = combat.logBytes();
    if (now == original || original.count('\0') == original.size())
        return true;
    const QDir folder(combat.folder.path());
    for (const QString &copy : folder.entryList({QStringLiteral("history.*-*.log")}, QDir::Files)) {
        if (readFile(folder.filePath(copy)) == original)
            return true;
    }
    const QByteArray endMarker(2, '\0');
    const qsizetype cut = now.size() - endMarker.size();
    return now.endsWith(endMarker) && original.startsWith(now.left(cut))
        && original.indexOf(QByteArray::fromHex("2c0104"), cut + 1) < 0;
}

} // namespace

// A history log as a damaged or forged file may hold it: replayed, stepped through, and
// recorded in again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    Combat combat;
    const QByteArray original = inputBytes(data, size);
    {
        QFile file(combat.logPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size())
            return 0;
    }
    History *history = combat.history();
    history->load();
    if (!originalKept(original, combat))
        fail("the log was overwritten without a copy");

    const int replayed = history->count();
    history->goTo(0);
    history->goTo(replayed - 1);
    ObjectStream *log = history->logStream(true);
    if (!log || !history->add(makeEvent(combat, replayed, log), true))
        return 0;
    history->clear();
    combat.resetCreatures();
    history->load();
    if (history->count() != replayed + 1)
        fail("an event recorded behind the replayed ones did not replay with them");
    return 0;
}
