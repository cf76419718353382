#pragma once

class Creature;
class TurnQuestions;

// The turn engine: the end of the current creature's turn (effects that end, sustained effects,
// saving throws and the death saving throw), the passing of the turn, the start of the next
// creature's turn (ongoing damage, regeneration, effects that end, power recovery with recharge
// rolls), and the rests between fights. Every change is an event in the history; the questions
// on the way go to the answerer, which also answers the effects' amount question while the flow
// exists.
class TurnFlow
{
public:
    explicit TurnFlow(TurnQuestions &questions);
    ~TurnFlow();
    TurnFlow(const TurnFlow &) = delete;
    TurnFlow &operator=(const TurnFlow &) = delete;

    // Next Turn. A cancelled question leaves everything as it was.
    void nextTurn();
    // Ends the current creature's turn; true when the turn may pass. A delaying creature ends
    // only the effects good for it and makes no saving throws. Cancelling a question while
    // cancellable records nothing and returns false. A refused event stops the turn where it is,
    // and false is returned too.
    bool endTurn(bool delaying, bool cancellable);
    // The creature's saving throws at the end of its turn; false without a history log, when the
    // log refused an event, or when cancelled while cancellable.
    bool rollSavingThrows(Creature *creature, bool cancellable);
    // Passes the turn (to a delaying creature by its jump-in) and starts the new creature's turn.
    // A dead creature, or one without initiative, gets its turn ended at once and the turn passes
    // on, at most once round the order.
    void advanceTurn();

    void shortRest();
    // Every living character of the order starts a new day with all its powers usable.
    void extendedRest();

private:
    bool startTurn(Creature *creature);
    bool recoverPowers(Creature *creature);

    TurnQuestions &m_questions;
};
