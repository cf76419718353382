#include "charactereditor/characterwindow.h"

#include "core/globals.h"
#include "model/characters.h"
#include "model/creature.h"

#include <QStringList>

namespace {

// A new character is unsaved work as much as a changed one.
bool isUnsaved(const Creature *creature)
{
    return creature->isNew() || creature->isModified();
}

} // namespace

CharacterWindow::CharacterWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

int CharacterWindow::unsavedNames(QString &names) const
{
    QStringList unsaved;
    Characters *characters = Globals::characters;
    for (int i = 0; characters && i < characters->count(); ++i) {
        const Creature *creature = characters->at(i);
        if (isUnsaved(creature))
            unsaved << creature->data().name;
    }
    names = unsaved.join(QLatin1String(", "));
    return int(unsaved.size());
}

// The new flag stays until a save succeeds, so that a character whose file could not be
// written is still counted as unsaved.
bool CharacterWindow::onSaveAll()
{
    Characters *characters = Globals::characters;
    if (!characters)
        return true;
    bool saved = true;
    for (int i = characters->count() - 1; i >= 0; --i) {
        Creature *creature = characters->at(i);
        if (creature->isDeleted()) {
            if (creature->deleteFile())
                characters->remove(creature);
            else
                saved = false;
        } else if (isUnsaved(creature) && !creature->save()) {
            saved = false;
        }
    }
    return saved;
}
