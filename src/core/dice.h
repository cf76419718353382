#pragma once

#include <QtGlobal>

// The program's one random generator: seeded from the clock at start-up, or with a fixed seed
// by tests that need repeatable rolls.
void seedRandom(quint32 seed);
void seedRandomFromClock();

// A number from 0 to 32767.
int randomNumber();

// A number from 1 to the number of sides (at least 1).
int rollDie(int sides);
