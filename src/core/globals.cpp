/*
 * Defines the shared pointers with constant null values, so they already read as null while static
 * objects elsewhere are being constructed.
 */
#include "core/globals.h"

namespace Globals {
MainWindowInterface *mainWindow = nullptr;
Encounter *encounter = nullptr;
History *history = nullptr;
Characters *characters = nullptr;
Monsters *monsters = nullptr;
Encounters *encounters = nullptr;
Actions *actions = nullptr;
PlayersWindow *playersWindow = nullptr;
ManagerWindow *managerWindow = nullptr;
CharacterWindow *characterWindow = nullptr;
QWidget *activeWindow = nullptr;
Translation *translation = nullptr;
} // namespace Globals
