/*
 * Carries out saving and reverting for the entries of Globals::encounters. The flags of an entry
 * choose the file work, and the tree model then updates, shows or removes its row. ManagerWindow
 * calls both functions after the templates are done.
 */
#include "manager/storedencounters.h"

#include "core/globals.h"
#include "manager/encounterlistmodel.h"
#include "model/encounterentry.h"
#include "model/encounters.h"

void saveEncounters(EncounterListModel &model, QStringList &failed)
{
    Encounters *encounters = Globals::encounters;
    for (int i = encounters ? encounters->count() - 1 : -1; i >= 0; --i) {
        EncounterEntry *entry = encounters->at(i);
        if (entry->isDeleted) {
            if (!entry->removeFile()) {
                failed << entry->name;
                continue;
            }
            // Reached only once the file is gone; a failure leaves the flags set, so the next Save
            // All tries again.
            entry->setDeleted(false);
            entry->setModified(false);
            model.removeEncounter(entry, false);
        } else if (entry->isNew || entry->isModified) {
            if (!entry->save()) {
                failed << entry->name;
                continue;
            }
            entry->setModified(false);
            entry->setNew(false);
            model.updateEncounter(entry);
        }
    }
}

void revertEncounters(EncounterListModel &model)
{
    Encounters *encounters = Globals::encounters;
    for (int i = encounters ? encounters->count() - 1 : -1; i >= 0; --i) {
        EncounterEntry *entry = encounters->at(i);
        if (entry->isDeleted) {
            entry->setDeleted(false);
            model.showEncounter(entry);
        }
        // Checked for entries just shown again too, since a deleted entry may also be new or
        // changed.
        if (entry->isNew) {
            entry->setNew(false);
            entry->setModified(false);
            model.removeEncounter(entry, false);
        } else if (entry->isModified) {
            model.revertEncounter(entry);
        }
    }
}
