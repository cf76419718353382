#pragma once

#include <QString>

class QPainter;
class QRect;
class QStaticText;

// The health bar of the initiative table and of the player's display, drawn the same wherever
// it is shown: a white frame, filled from its left edge by the share of hit points left (from its
// right edge when the share is negative), with a grey gradient above half and a red one at or
// below, paler for a creature out of its ordinary state, and a text centred over it. It knows
// nothing of creatures; its users hand it the numbers and texts.
class ProgressBarPainter
{
public:
    // Draws into rect, whose margins keep the frame off the edges; an empty background colour
    // leaves the margins as they are. Nothing is drawn outside rect. The text comes laid out in
    // the painter's font, as a view keeps it between paints.
    static void paintBar(QPainter *painter, int percent, const QRect &rect, int marginX,
                         int marginY, bool faded, const QStaticText &text,
                         const QString &backgroundColour);
};
