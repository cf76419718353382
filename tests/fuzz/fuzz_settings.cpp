/*
 * Puts the input through a real file, because the settings are loaded by path, then looks up and
 * changes values and writes each section to a buffer.
 */
#include "fuzzsupport.h"

#include "core/inifile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

// The settings file, read, asked and written again (into memory: a save waits for the disk).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startQuietApplication();
    // One folder serves all runs of the process; truncating on open removes what a longer earlier
    // input left.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(inputBytes(data, size));
    // Closing flushes the buffered bytes, so the load by path sees the whole input.
    file.close();

    IniFile settings;
    settings.load(path);
    for (const IniSection &section : std::as_const(settings.sections))
        settings.value(section.name, "name");
    settings.setValue("name", QStringLiteral("value"));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    for (const IniSection &section : std::as_const(settings.sections))
        section.write(&written);
    return 0;
}
