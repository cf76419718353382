/*
 * Lets the turn flow ask through the abstract TurnQuestions interface, so that it needs no dialog
 * classes itself; an empty optional tells it that the user gave no answer.
 */
#pragma once

#include "turnflow/turnquestions.h"

// The turn flow's questions asked with the program's dialogs.
class DialogTurnQuestions : public TurnQuestions
{
public:
    bool askSustain(QList<EffectEntry> &entries, bool cancellable) override;
    std::optional<QList<EffectEntry>> askSavingThrows(Creature *creature,
                                                      const QList<EffectEntry> &entries,
                                                      bool cancellable) override;
    int askAmount(Creature *creature, Effect *effect) override;
    std::optional<QList<RestedCreature>> askShortRest() override;
};
