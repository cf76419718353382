#include "manager/managerwindow.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include <QStringList>

namespace {

// New templates and encounters are unsaved work as much as changed ones.
bool isUnsaved(const Creature *creature)
{
    return creature->isNew() || creature->isModified();
}

bool isUnsaved(const EncounterEntry *entry)
{
    return entry->isNew || entry->isModified;
}

} // namespace

ManagerWindow::ManagerWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

void ManagerWindow::unsavedNames(int &monsterCount, QString &monsterNames, int &encounterCount,
                                 QString &encounterNames) const
{
    QStringList monsters;
    for (int i = 0; Globals::monsters && i < Globals::monsters->count(); ++i) {
        const Creature *creature = Globals::monsters->at(i);
        if (isUnsaved(creature))
            monsters << creature->data().group;
    }
    QStringList encounters;
    for (int i = 0; Globals::encounters && i < Globals::encounters->count(); ++i) {
        const EncounterEntry *entry = Globals::encounters->at(i);
        if (isUnsaved(entry))
            encounters << entry->name;
    }
    monsterCount = int(monsters.size());
    monsterNames = monsters.join(QLatin1String(", "));
    encounterCount = int(encounters.size());
    encounterNames = encounters.join(QLatin1String(", "));
}

// The import browser arrives with the manager's import panel; until then there is no list to
// refill.
void ManagerWindow::refreshImportList() {}

bool ManagerWindow::onSaveAll()
{
    const bool monstersSaved = saveMonsters();
    const bool encountersSaved = saveEncounters();
    return monstersSaved && encountersSaved;
}

// The new flag stays until a save succeeds, so that a template whose file could not be written
// is still counted as unsaved.
bool ManagerWindow::saveMonsters()
{
    Monsters *monsters = Globals::monsters;
    bool saved = true;
    for (int i = monsters ? monsters->count() - 1 : -1; i >= 0; --i) {
        Creature *creature = monsters->at(i);
        if (creature->isDeleted()) {
            if (creature->deleteFile())
                monsters->removeAt(i, true);
            else
                saved = false;
        } else if (isUnsaved(creature) && !creature->save()) {
            saved = false;
        }
    }
    return saved;
}

bool ManagerWindow::saveEncounters()
{
    Encounters *encounters = Globals::encounters;
    bool saved = true;
    for (int i = encounters ? encounters->count() - 1 : -1; i >= 0; --i) {
        EncounterEntry *entry = encounters->at(i);
        if (entry->isDeleted) {
            if (!entry->removeFile()) {
                saved = false;
                continue;
            }
            entry->setDeleted(false);
            entry->setModified(false);
            encounters->removeAt(i);
            delete entry;
        } else if (isUnsaved(entry)) {
            if (!entry->save()) {
                saved = false;
                continue;
            }
            entry->setModified(false);
            entry->setNew(false);
        }
    }
    return saved;
}
