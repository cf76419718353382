#pragma once

// The ranges of the game's numbers. A number read from the history log or from a file is brought
// into its range where it is read (qBound), whatever the file holds, so that the arithmetic on it
// cannot overflow; each range is far wider than any creature, power or fight of the rules needs.
namespace GameLimit {
// Hit points and temporary hit points, damage and healing, surge values, the amounts of effects
// and power steps, initiative rolls and their adjustments: -Points .. Points.
constexpr int Points = 99999;
// Healing surges, action points, dice, uses and other small counts: -Count .. Count.
constexpr int Count = 999;
// Levels, ability scores and modifiers, defences and bonuses: -Rating .. Rating. The mark of a
// number not given (1000) lies inside.
constexpr int Rating = 1000;
// Experience points of a creature or an encounter: 0 .. Experience.
constexpr int Experience = 99999999;
// Running totals such as the damage a creature took this day: 0 .. Total.
constexpr int Total = 999999999;
} // namespace GameLimit
