#include "manager/storedencounters.h"

#include "model/encounterentry.h"
#include "model/encounters.h"

#include <memory>

void renameTemplateInEncounters(Encounters *encounters, const QString &oldName,
                                const QString &newName)
{
    for (int i = 0; encounters && i < encounters->count(); ++i) {
        EncounterEntry *entry = encounters->at(i);
        int oldGroup = -1;
        int newGroup = -1;
        entry->renameTemplate(oldName, newName, oldGroup, newGroup);
        if (oldGroup >= 0)
            entry->updateModified();
    }
}

void removeTemplateFromEncounters(Encounters *encounters, const QString &name)
{
    for (int i = 0; encounters && i < encounters->count(); ++i) {
        EncounterEntry *entry = encounters->at(i);
        if (entry->groupIndex(name) < 0)
            continue;
        entry->removeGroup(name);
        entry->updateModified();
    }
}

void saveEncounters(Encounters *encounters, QStringList &failed)
{
    for (int i = encounters ? encounters->count() - 1 : -1; i >= 0; --i) {
        EncounterEntry *entry = encounters->at(i);
        if (entry->isDeleted) {
            if (!entry->removeFile()) {
                failed << entry->name;
                continue;
            }
            entry->setDeleted(false);
            entry->setModified(false);
            encounters->removeAt(i);
            delete entry;
        } else if (entry->isNew || entry->isModified) {
            if (!entry->save()) {
                failed << entry->name;
                continue;
            }
            entry->setModified(false);
            entry->setNew(false);
        }
    }
}

void revertEncounters(Encounters *encounters)
{
    for (int i = encounters ? encounters->count() - 1 : -1; i >= 0; --i) {
        EncounterEntry *entry = encounters->at(i);
        entry->setDeleted(false);
        if (entry->isNew) {
            entry->setNew(false);
            entry->setModified(false);
            encounters->removeAt(i);
            delete entry;
            continue;
        }
        if (!entry->isModified)
            continue;
        auto saved = std::make_unique<EncounterEntry>();
        if (!saved->load(entry->fileName, QString()))
            continue;
        saved->fileName = entry->fileName;
        entry->setModified(false);
        encounters->removeAt(i);
        delete entry;
        encounters->add(saved.release());
    }
}
