#pragma once

#include "../acceptance/gamemaster.h"

#include <functional>

class PowerDialog;
class QWidget;

// Every window and dialog of the program, opened as the game master opens them: the program
// started as main() starts it, the player's display, the character editor with a power being
// programmed, the manager, the three pick dialogs, the initiative dialog, the power dialog with
// its content rebuilt for another power, another origin, a step added and one removed, the
// create power dialog, the classic dialog, the alias, saving throw and jump-in dialogs, the
// short rest, the language dialog and the About box. Each is handed to the visitor while it is
// open, after its content is built and after each rebuild; a flat dialog comes with the main
// window that shows its content.
class WindowTour
{
public:
    using Visit = std::function<void(QWidget *window)>;

    explicit WindowTour(Visit visit) : m_visit(std::move(visit)) {}

    void run();

private:
    void visitMainSide();
    void visitTabs(QWidget *window);
    void programCharacterEditor();
    void openManager();
    void pickDialogs();
    void powerDialog();
    void rebuildPowerContent(PowerDialog *dialog);
    void turnDialogs();
    void programDialogs();
    // Opens the flat dialog of that class through the command, visits it and cancels it.
    template<class Dialog>
    void visitFlatDialog(Command command);
    // Runs the command and visits the modal dialog it brings up, which is then cancelled.
    void visitModalDialog(const std::function<void()> &command, const QString &title);

    Visit m_visit;
    GameMaster m_gm;
};
