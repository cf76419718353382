#pragma once

#include <QString>

class DataFolderQuestions;
class LoadProgress;

// Finds the data folder at start-up and loads it: the stored folder, else a "Skelmarch Data"
// folder in one of the standard places, else a first-run copy of the demonstration data. When
// the stored folder is missing, the user says whether to look again, choose another folder or
// use the default one; the stored setting changes only when another folder is loaded. When no
// folder works, the program goes on without one and says so.
void findDataFolder(DataFolderQuestions &questions);

// Switches to the data folder and loads the libraries, the saved actions and the history from
// it; with an empty folder the user chooses one. Until the loads are through nothing of the
// running program changes, so a refused or cancelled switch leaves everything as it was. The
// load shows on the given progress, or on a progress dialog of its own. True when the switch
// happened.
bool changeDataFolder(const QString &folder, const QString &displayText,
                      LoadProgress *progress = nullptr);

// The folder dialog that asks for a data folder; empty when cancelled.
QString askDataFolder();

// True when no library work is left unsaved: there was none, or the user agreed to save it and
// every save worked. A refusal or a failed save gives false.
bool checkUnsavedWork(const QString &question, const QString &okText);
