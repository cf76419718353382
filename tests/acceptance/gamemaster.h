#pragma once

#include "mainwindow/commandactions.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class MainWindow;
class QWidget;

// One answer to a modal question the program asks while a command runs: the question's title
// and what the game master does in it.
struct Reply
{
    QString title;
    std::function<void(QDialog *)> answer;
};

// The game master at the table, driving the program as a user does: the main window's tool bars
// and menus, clicks in the initiative table and the creature panels, numbers typed into the HP
// box, and every dialog answered through its own widgets. Each step ends with a look at the
// player's display, which must never show a hidden creature or a trap.
//
// The program is started and ended as main() does, on the data folder that the first start made
// from the demonstration data, so that a restart reads the fight back from that folder alone.
class GameMaster
{
public:
    GameMaster();
    ~GameMaster();
    GameMaster(const GameMaster &) = delete;
    GameMaster &operator=(const GameMaster &) = delete;

    // The program's life.
    void start();
    void quit();
    void restart();
    MainWindow *window() const { return m_window.get(); }

    // Before the fight.
    void programCharacterPower(const QString &character, const QString &powerText, int hitDamage);
    void createMonster(const QString &statBlock);

    // The fight's roster.
    void pickParty(const QStringList &characters);
    void loadEncounter(const QString &name);
    // Rolls are typed per character or monster group; the others keep the dialog's proposal.
    void startFight(const QList<std::pair<QString, int>> &rolls);
    void addMonster(const QString &group, const QString &id, int roll);

    // Acting.
    void select(const QStringList &names);
    void damage(const QStringList &targets, int amount);
    void heal(const QStringList &targets, int amount);
    // Through the classic conditions and effects dialog, each input as "Group:Item".
    void applyEffect(const QStringList &targets, const QStringList &inputs);
    // The current creature's power from its panel: every target chosen is hit, except those
    // moved to the miss list.
    void usePower(const QString &power, const QStringList &targets, const QStringList &missed);
    void nextTurn(const QList<Reply> &replies = {});
    void delay();
    void jumpIn();
    void endFight();
    void shortRest(const QString &character, int surges);

    static Reply savingThrows(const QList<bool> &made);
    static Reply ongoingDamage();

    // What the fight is: order, round, current creature, and every creature's state.
    QStringList fightSnapshot() const;
    QString current() const;
    int hitPoints(const QString &name) const;
    QString effects(const QString &name) const;
    // Every text the player's display shows.
    QStringList playersTexts() const;
    // After every step: what the player's display and the main window's status bar show.
    void checkDisplays();
    void checkPlayersSeeNoSecrets();
    void checkStatusBarIsReadable() const;
    // The main window and the player's display to PNG files named from the prefix.
    void grab(const QString &prefix) const;
    // A command as the user gives it: the tool bar's button when it has one, else the menu entry.
    void click(Command command);

private:
    void typeIntoHPBox(const QStringList &targets, int amount);
    // The window is asked for after the command: it is made when first opened.
    void openWindow(const std::function<QWidget *()> &window, Command command);
    void closeWindow(QWidget *window);
    void activateMainWindow();

    std::unique_ptr<MainWindow> m_window;
    // The creatures the players must never learn of, by every name they go by.
    QStringList m_secrets;
};
