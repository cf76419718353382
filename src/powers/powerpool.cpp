#include "powers/powerpool.h"

#include <QHashFunctions>

namespace {

// Where a text's characters are; any empty text is alike.
const void *place(const QString &text)
{
    return text.isEmpty() ? nullptr : text.constData();
}

const void *place(const QStringList &lines)
{
    return lines.isEmpty() ? nullptr : lines.constData();
}

template<typename Text>
bool sameText(const Text &a, const Text &b)
{
    return place(a) == place(b) && a.size() == b.size();
}

bool sameHeader(const PowerHeader &a, const PowerHeader &b)
{
    return a.attackType == b.attackType && a.action == b.action && a.usage == b.usage
        && a.hit == b.hit && a.miss == b.miss && a.effect == b.effect && sameText(a.text, b.text)
        && sameText(a.flavor, b.flavor) && sameText(a.description, b.description);
}

} // namespace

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
        && sameText(mine.name, theirs.name) && sameHeader(mine.current, theirs.current)
        && sameHeader(mine.baseline, theirs.baseline) && !mine.program.hasSteps()
        && !theirs.program.hasSteps();
}

size_t PowerPool::Entry::hash(size_t seed) const
{
    return qHashMulti(seed, place(power->name), place(power->current.text),
                      place(power->current.description), power->current.action);
}
