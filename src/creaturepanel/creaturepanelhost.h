#pragma once

#include <QList>
#include <QString>

class Creature;
class CreaturePower;
class Effect;

// What the creature panels and the effect list ask of the window that holds them. The main window
// implements it: every command here records its change through the history.
class CreaturePanelHost
{
public:
    virtual ~CreaturePanelHost() = default;

    // While a dialog is shown in the window, the panels' own commands are off.
    virtual bool hasFlatDialog() const = 0;
    virtual void removeCondEffect(Creature *creature, Effect *effect) = 0;
    // Shows (or hides) the alias of each creature that is not yet in that state.
    virtual void setAliasesShown(const QList<Creature *> &creatures, bool show) = 0;
    virtual void editAlias(const QList<Creature *> &creatures) = 0;
    // Uses the power, or the saved action of that name, with the creature as the actor.
    virtual void applyEffectsOrPower(Creature *actor, const QString &powerName,
                                     CreaturePower *power, const QString &actionName) = 0;
};
