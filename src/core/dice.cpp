/*
 * Draws dice from one shared generator, created and clock-seeded on first use.
 */
#include "core/dice.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

QRandomGenerator &generator()
{
    static QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
    return random;
}

} // namespace

void seedRandom(quint32 seed)
{
    generator().seed(seed);
}

void seedRandomFromClock()
{
    seedRandom(quint32(QDateTime::currentMSecsSinceEpoch()));
}

int randomNumber()
{
    return int(generator().bounded(32768u));
}

int rollDie(int sides)
{
    // With 20 sides, 45 gives 45 % 20 + 1 = 6; zero or negative sides give 1.
    return randomNumber() % qMax(1, sides) + 1;
}
