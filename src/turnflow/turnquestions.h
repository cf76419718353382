#pragma once

#include "model/creaturerecords.h"
#include "model/effect.h"

#include <QList>

#include <optional>

class Creature;

// What the turn flow and the rests ask the game master. The main window answers with its
// dialogs (DialogTurnQuestions); tests answer from a script.
class TurnQuestions
{
public:
    virtual ~TurnQuestions() = default;

    // Takes the entries the game master sustains out of the list. False only when the game
    // master cancelled while cancelling was offered; the list is then unchanged.
    virtual bool askSustain(QList<EffectEntry> &entries, bool cancellable) = 0;
    // The entries the creature saved against, in list order; none when the game master cancelled
    // while cancelling was offered. Without Cancel, closing the question confirms the proposal.
    virtual std::optional<QList<EffectEntry>> askSavingThrows(Creature *creature,
                                                              const QList<EffectEntry> &entries,
                                                              bool cancellable) = 0;
    // The amount of one tick of ongoing damage or regeneration; 0 when refused.
    virtual int askAmount(Creature *creature, Effect *effect) = 0;
    // What each resting character spends and gains; none when the rest was cancelled.
    virtual std::optional<QList<RestedCreature>> askShortRest() = 0;
};
