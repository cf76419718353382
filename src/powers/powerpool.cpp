/*
 * Lets equal powers without steps share one object. The caller computes hashOf first and passes
 * the result to share, which looks up a key made of that hash and a raw pointer to the power. The
 * map's value owns the power, so the pointer in a stored key stays valid as long as its entry.
 */
#include "powers/powerpool.h"

#include <QHashFunctions>

size_t PowerPool::hashOf(const CreaturePower &power)
{
    const PowerHeader &header = power.current;
    // Fields left out here, such as the baseline, still count in Key's comparison, so powers
    // differing only there share a hash without being merged.
    return qHashMulti(QHashSeed::globalSeed(), power.status, power.usageState, power.name,
                      header.text, header.flavor, header.description, header.action, header.usage);
}

std::shared_ptr<CreaturePower> PowerPool::share(const std::shared_ptr<CreaturePower> &power,
                                                size_t hash,
                                                const std::function<void(CreaturePower &)> &keep)
{
    if (!power)
        return power;
    const bool pooled = !power->program.hasSteps();
    if (pooled) {
        const auto found = m_powers.constFind(Key{power.get(), hash});
        if (found != m_powers.cend())
            return found.value();
    }
    if (keep)
        keep(*power);
    if (pooled)
        m_powers.insert(Key{power.get(), hash}, power);
    return power;
}

// A power met again as itself, as the powers a library cache restores are, is found at once.
bool PowerPool::Key::operator==(const Key &other) const
{
    if (power == other.power)
        return true;
    const CreaturePower &mine = *power;
    const CreaturePower &theirs = *other.power;
    return hash == other.hash && mine.status == theirs.status
        && mine.usageState == theirs.usageState && mine.name == theirs.name
        && mine.current == theirs.current && mine.baseline == theirs.baseline
        && !mine.program.hasSteps() && !theirs.program.hasSteps();
}
