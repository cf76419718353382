#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// Points HOME, and with it the documents folder and the settings, into a "home" folder inside
// the temporary folder, so that a test never reads or writes the user's own; returns its path.
// Call it before the application object exists.
inline QString useTemporaryHome(const QTemporaryDir &top)
{
    const QString home = top.filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
    return home;
}
