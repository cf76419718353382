#include "powers/powerpool.h"

#include <QHashFunctions>

std::shared_ptr<CreaturePower> PowerPool::share(const std::shared_ptr<CreaturePower> &power)
{
    if (!power || power->program.hasSteps())
        return power;
    return m_powers.insert(Entry{power})->power;
}

bool PowerPool::Entry::operator==(const Entry &other) const
{
    const CreaturePower &mine = *power;
    const CreaturePower &theirs = *other.power;
    return mine.status == theirs.status && mine.usageState == theirs.usageState
        && mine.name == theirs.name && mine.current == theirs.current
        && mine.baseline == theirs.baseline && !mine.program.hasSteps()
        && !theirs.program.hasSteps();
}

// The texts that most often tell two powers apart.
size_t qHash(const PowerPool::Entry &entry, size_t seed)
{
    const CreaturePower &power = *entry.power;
    return qHashMulti(seed, power.name, power.current.text, power.current.description,
                      power.current.action);
}
