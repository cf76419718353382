#pragma once

#include <QString>
#include <QtGlobal>

// Diagnostics go through Qt's message handler. Until the main window exists they are appended to
// "skmh.log"; from then on they are shown in the main window's log view. A fatal message ends
// the program after its line has been written.
void installLogFileHandler();
// Without a main window (not made yet, or already gone) messages fall back to the log file.
void installLogWindowHandler();
void closeLogFile();

// The log file lies in the home folder unless another folder is set; a change takes effect with
// the next message.
void setLogFileFolder(const QString &folder);
QString logFilePath();

// Notes in the log that an outside file is far larger than any creature or saved-actions file
// (over 1 MiB): it is read all the same, and reading it may take a while.
void noteLargeFile(const QString &path, qint64 size);
