#pragma once

#include "turnflow/turndialog.h"

#include <QList>

// At the end of a turn: which of the sustainable effects that end now the game master keeps.
// The effects of one group on several targets share a row.
class SustainDialog : public TurnDialog
{
    Q_OBJECT

public:
    SustainDialog();

    // Takes the sustained entries out of the list. Without sustainable entries nothing is shown.
    // False only when cancelled while cancellable, with the list unchanged; without Cancel,
    // closing the window confirms the boxes as they stand.
    bool askSustain(QList<EffectEntry> &entries, bool cancellable);
};
