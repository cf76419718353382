#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

// Runs the test as the program runs, with its application object and names, in a home of its own.
template<class Test>
int execInTemporaryHome(int argc, char **argv)
{
    QTemporaryDir top;
    const QString home = useTemporaryHome(top);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
    if (!QDir().mkpath(home)) {
        qCritical("Cannot make the test's home folder.");
        return 1;
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}
