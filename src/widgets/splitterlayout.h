#pragma once

#include <QString>

class QSplitter;
class QWidget;

// Where a window with a splitter was left, kept in the settings under "<group>/geometry" and
// "<group>/splitterSizes" ("managerWindow", "characterWindow"). Missing or unusable values
// leave the window where the toolkit puts it.
void restoreSplitterLayout(QWidget *window, QSplitter *splitter, const QString &group);
void storeSplitterLayout(const QWidget *window, const QSplitter *splitter, const QString &group);
