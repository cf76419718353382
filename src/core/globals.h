#pragma once

#include <QObject>
#include <QString>

class Actions;
class Characters;
class CharacterWindow;
class Encounter;
class Encounters;
class History;
class MainWindowInterface;
class ManagerWindow;
class Monsters;
class PlayersWindow;
class QWidget;
class Translation;

// The application-wide objects. The main window creates them in the order below and its
// shutdown deletes them; each pointer is null while its object does not exist. The windows
// beside the main window are made when first needed (PlayersWindow::instance() and the like),
// so code that only keeps a window up to date does nothing while it is null.
namespace Globals {
extern MainWindowInterface *mainWindow;
extern Encounter *encounter;
extern History *history;
extern Characters *characters;
extern Monsters *monsters;
extern Encounters *encounters;
extern Actions *actions;
extern PlayersWindow *playersWindow;
extern ManagerWindow *managerWindow;
extern CharacterWindow *characterWindow;
extern QWidget *activeWindow;
extern Translation *translation;
} // namespace Globals

// Translation context of the application core's free functions.
class Global : public QObject
{
    Q_OBJECT
};
