#pragma once

#include <QString>

// Number formats of the creature's text fragments (Creature's ...Html and ...Text functions).
// Blue marks a value that effects raise, red one they lower; the unset number shows as "-".

// "+3", "-1", and "0" without a sign.
QString modifierText(int value);
// A stat with the modifier of effects: combined, the modified value in colour; otherwise the
// stored value followed by the coloured modifier.
QString coloredStat(int value, int modifier, bool combined);
// A bonus with the modifier of effects: the sum, signed when positive, coloured by the modifier.
QString coloredBonus(int value, int modifier);
// "<b>Str </b>16 (+5)"; an unset modifier is derived from the score and the level.
QString abilityHtml(const QString &label, int score, int modifier, int level);
