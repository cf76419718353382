/*
 * Writes each fuzzer input to one encounter file, loads it and, if that succeeds, turns it back
 * into text; no result is compared.
 */
#include "fuzzsupport.h"

#include "model/encounterentry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// An encounter file of a data folder, read and written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    // Static, so the folder is made once and reused.
    static const QTemporaryDir folder;
    static const bool made = QDir(folder.path()).mkpath(QStringLiteral("Encounters"));
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Encounters/fuzzed.txt")));
    if (!made || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(inputBytes(data, size));
    // Flushes the bytes before load() reads them.
    file.close();

    EncounterEntry entry;
    if (entry.load(QStringLiteral("fuzzed.txt"), folder.path()))
        entry.fileText(true);
    return 0;
}
