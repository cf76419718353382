#pragma once

#include <QString>
#include <QStringList>

class Encounters;

// What the manager's template commands, Save All and Revert All do to the stored encounters.
// Each entry whose members change is marked modified, so that Save All writes it and Revert All
// reads it back.

// Moves the members of a renamed template to its new name.
void renameTemplateInEncounters(Encounters *encounters, const QString &oldName,
                                const QString &newName);
// Drops every member of a deleted template.
void removeTemplateFromEncounters(Encounters *encounters, const QString &name);

// Removes the files of deleted entries and writes the new and changed ones. An entry keeps its
// flags until its file work succeeded; the names of those that failed are appended.
void saveEncounters(Encounters *encounters, QStringList &failed);
// Drops new entries, shows deleted ones again and reads changed ones back from their files. An
// entry whose file cannot be read stays as it is, still changed, so that nothing is lost.
void revertEncounters(Encounters *encounters);
