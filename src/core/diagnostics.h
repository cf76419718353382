#pragma once

#include <QString>
#include <QtGlobal>

// Diagnostics go through Qt's message handler. Every message is appended to "skmh.log" with the
// time it arrived. Until the main window exists that is all; from then on it is also shown in the
// main window's log view. A fatal message ends the program after its line has been written, and
// is also written to standard error, so that a program that cannot start says why.
void installLogFileHandler();
// Without a main window (not made yet, or already gone) messages go to the log file only.
void installLogWindowHandler();
// The handler installLogWindowHandler() installs, for a caller that must put it in place itself.
QtMessageHandler logWindowMessageHandler();
void closeLogFile();

// Writes the line that marks the start of a run into the log file, so that a reader can tell
// which lines belong to which run.
void markLogStart();
// A line for the log file only, with the time: what the program did, not what went wrong.
void writeLogLine(const QString &text);

// A failure the user must hear about: logged as a warning, and shown in a message box when the
// main window exists. The text is rich text whose outside values are escaped.
void warnUser(const QString &title, const QString &text);

// The log file lies in the home folder unless another folder is set; a change takes effect with
// the next message.
void setLogFileFolder(const QString &folder);
QString logFilePath();

// Notes in the log that an outside file is far larger than any creature or saved-actions file
// (over 1 MiB): it is read all the same, and reading it may take a while.
void noteLargeFile(const QString &path, qint64 size);
