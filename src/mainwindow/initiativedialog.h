#pragma once

#include "initiative/initiativedata.h"
#include "mainwindow/flatdialog.h"
#include "model/creatureinit.h"

#include <QList>
#include <QPointer>

class Creature;
class CreatureList;

// "Initiative": proposes d20 + initiative bonus for every character and monster group, takes the
// players' own rolls, and lets monster groups roll once or once per monster. While a character's
// roll is entered, the player's display shows the character with its prompt; the monsters' rolls
// stay hidden from the players.
//
// Use: build it on the stack over the creatures that need rolls; exec() gives 0 when the game
// master cancelled, and otherwise heroRolls() and monsterRolls() hold the results.
class InitiativeDialog : public FlatDialog
{
    Q_OBJECT

public:
    explicit InitiativeDialog(const CreatureList &creatures);
    ~InitiativeDialog() override;

    // 1 at once, showing nothing, when no creature needs a roll; else 1 after OK, 0 after Cancel.
    int exec() override;
    // Built once; opening or closing a group builds a new one in its place.
    QWidget *content() override;
    // The first roll's box, so that its creature is prompted at once.
    void setInitialFocus(QWidget *content) override;
    // New tie-break numbers on each call.
    QList<CreatureInit> heroRolls() const { return m_heroes.rolls(); }
    QList<CreatureInit> monsterRolls() const { return m_monsters.rolls(); }

private slots:
    void onInitFocusChanged(QWidget *old, QWidget *now);
    void onSpinBoxValueChanged(Creature *creature, int roll);
    void onOpenCloseClicked();
    void onAllExpandedClicked(bool expand);

private:
    QWidget *buildContent();
    QWidget *sectionBox(const QString &title, InitiativeData &section, int verticalSpacing);
    void rebuildContent();
    void presentToPlayers(Creature *creature, const QString &note);
    void presentAtWork(Creature *creature);

    // The content last built; it is the dialog's own, the main window only shows it.
    QPointer<QWidget> m_content;
    InitiativeData m_heroes;
    InitiativeData m_monsters;
};
