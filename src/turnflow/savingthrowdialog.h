#pragma once

#include "turnflow/turndialog.h"

#include <QList>

class Creature;
class QCheckBox;

// At the end of a creature's turn: a d20 rolled for each effect it saves against (and for a
// dying character's death saving throw), with the creature's saving-throw modifier added. A
// total of 10 or more proposes a save, which the game master confirms or changes with the row's
// box, for instance when a player rolled at the table.
class SavingThrowDialog : public TurnDialog
{
    Q_OBJECT

public:
    // Rolls the dice and builds the whole dialog; the entries are copied.
    SavingThrowDialog(Creature *creature, const QList<EffectEntry> &entries, bool cancellable);

    // The entries whose box is checked, in list order.
    QList<EffectEntry> savedEntries() const;

private:
    QList<EffectEntry> m_entries;
    QList<QCheckBox *> m_checkBoxes;
};
