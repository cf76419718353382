#pragma once

#include "turnflow/turndialog.h"

class Creature;
class Effect;
class QSpinBox;

// At the start of a creature's turn: whether, and how much of, one tick of ongoing damage or
// regeneration applies, where the effect cannot say so by itself.
class ApplyDialog : public TurnDialog
{
    Q_OBJECT

public:
    ApplyDialog();

    // The amount the game master confirmed with Yes; 0 for No or a closed window.
    int askAmount(Creature *creature, Effect *effect);

private:
    QSpinBox *m_amountBox = nullptr;
};
