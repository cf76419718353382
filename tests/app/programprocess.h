#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

// The program started as a user starts it, with a home folder of the test's own.

constexpr int ProgramTimeout = 60000;

// A user's environment with that home folder and no desktop session; offscreen gives the program
// a screen that is no display.
inline QProcessEnvironment userEnvironment(const QString &home, bool offscreen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR",
                             "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

inline QString logText(const QString &home)
{
    QFile file(QDir(home).filePath(QStringLiteral("skmh.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Start-up ends by saying in the log what it loaded; in a translated program, in other words.
inline bool waitUntilLoaded(const QString &home, const QString &loaded = QStringLiteral("Loaded "))
{
    QElapsedTimer waited;
    waited.start();
    while (!logText(home).contains(loaded) && waited.elapsed() < ProgramTimeout)
        QTest::qWait(50);
    return logText(home).contains(loaded);
}
