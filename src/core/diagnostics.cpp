/*
 * Appends each message or log line to one log file with the time and, when the window handler is
 * installed and a main window exists, passes messages on to that window. Both handlers write the
 * file first and leave ending the program to the last step, so a fatal message is recorded before
 * the abort. The file is opened by the first line that needs it and stays open until
 * closeLogFile() or a folder change closes it; the next line opens it again.
 */
#include "core/diagnostics.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "core/version.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGlobalStatic>
#include <QTextStream>
#include <QtDebug>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 LargeFileSize = 1024 * 1024;

// Held in a global static so that a message arriving during static destruction finds no file
// rather than a destroyed one.
Q_GLOBAL_STATIC(QFile, logFile)
Q_GLOBAL_STATIC(QString, logFolder)

QFile *openLogFile()
{
    QFile *file = logFile();
    if (!file)
        return nullptr;
    if (file->isOpen())
        return file;
    // setFileName() needs a closed file. The path is asked for at each opening, which is how a new
    // folder takes effect.
    file->setFileName(logFilePath());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return nullptr;
    return file;
}

QString filePrefix(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("Warning: ");
    case QtCriticalMsg:
        return QStringLiteral("Critical: ");
    case QtFatalMsg:
        return QStringLiteral("Fatal: ");
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return QString();
}

QString windowPattern(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("WARNING: %1");
    case QtCriticalMsg:
        return QStringLiteral("CRITICAL: %1");
    case QtFatalMsg:
        return QStringLiteral("FATAL: %1");
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return QStringLiteral("DEBUG: %1");
}

// A file that cannot be opened drops the line; the next line tries again.
void writeToLogFile(const QString &line)
{
    QFile *file = openLogFile();
    if (!file)
        return;
    QTextStream stream(file);
    // Qt::endl also flushes, so the line has left the program's buffers before endIfFatal() can
    // abort.
    stream << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) << line
           << Qt::endl;
}

void writeToLogFile(QtMsgType type, const QString &message)
{
    writeToLogFile(filePrefix(type) + message);
}

// The log file may be out of reach, and nobody reads the log window of a program that ends.
void endIfFatal(QtMsgType type, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(filePrefix(type) + message));
    std::fflush(stderr);
    std::abort();
}

void logFileHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    writeToLogFile(type, message);
    endIfFatal(type, message);
}

void logWindowHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    writeToLogFile(type, message);
    // A single arg() call puts the message in, so a "%1" inside the message itself stays as it is.
    if (Globals::mainWindow)
        Globals::mainWindow->appendLog(windowPattern(type).arg(message));
    endIfFatal(type, message);
}

} // namespace

void installLogFileHandler()
{
    qInstallMessageHandler(logFileHandler);
}

void installLogWindowHandler()
{
    qInstallMessageHandler(logWindowHandler);
}

QtMessageHandler logWindowMessageHandler()
{
    return logWindowHandler;
}

void closeLogFile()
{
    if (QFile *file = logFile(); file && file->isOpen())
        file->close();
}

void markLogStart()
{
    writeToLogFile(QStringLiteral("==== Skelmarch started: %1 ====").arg(versionText()));
}

void writeLogLine(const QString &text)
{
    writeToLogFile(text);
}

void warnUser(const QString &title, const QString &text)
{
    // This goes through the installed handler, so the window's log view gets the line too while
    // logWindowHandler is in place. noquote() keeps added quotation marks and escapes out of it.
    qWarning().noquote() << title << "-" << text;
    if (Globals::mainWindow)
        Globals::mainWindow->showMessage(title, text);
}

void setLogFileFolder(const QString &folder)
{
    if (logFolder.isDestroyed())
        return;
    *logFolder = folder;
    // Without this, openLogFile() would go on returning the open file in the old folder.
    closeLogFile();
}

QString logFilePath()
{
    // The destroyed check comes first because a global static must not be dereferenced after its
    // destruction.
    const QString folder = logFolder.isDestroyed() || logFolder->isEmpty() ? QDir::homePath()
                                                                           : *logFolder;
    return QDir(folder).filePath(QStringLiteral("skmh.log"));
}

void noteLargeFile(const QString &path, qint64 size)
{
    // A file of exactly 1048576 bytes is not noted; one of 1048577 is.
    if (size > LargeFileSize)
        qInfo().noquote()
            << QStringLiteral("Reading %1, a large file of %2 bytes").arg(path).arg(size);
}
