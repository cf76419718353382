#pragma once

#include <QStringList>

class EncounterListModel;

// What Save All and Revert All do to the stored encounters, through the encounter tree so that
// its rows follow. Both walk from the last entry to the first, so that an entry taken out does
// not move the ones still to be visited.

// Removes the files of deleted entries and writes the new and changed ones. An entry keeps its
// flags until its file work succeeded; the names of those that failed are appended.
void saveEncounters(EncounterListModel &model, QStringList &failed);
// Drops new entries, shows deleted ones again and reads changed ones back from their files. An
// entry whose file cannot be read stays as it is, still changed, so that nothing is lost.
void revertEncounters(EncounterListModel &model);
