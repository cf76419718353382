#include "powers/powerlist.h"

#include <algorithm>

PowerList::PowerList(const PowerList &other)
{
    m_powers.reserve(other.m_powers.size());
    for (const auto &power : other.m_powers)
        m_powers.push_back(std::make_unique<CreaturePower>(*power));
}

PowerList &PowerList::operator=(const PowerList &other)
{
    if (this != &other) {
        PowerList copy(other);
        m_powers = std::move(copy.m_powers);
    }
    return *this;
}

CreaturePower *PowerList::at(int index)
{
    return index >= 0 && index < count() ? m_powers[size_t(index)].get() : nullptr;
}

const CreaturePower *PowerList::at(int index) const
{
    return index >= 0 && index < count() ? m_powers[size_t(index)].get() : nullptr;
}

void PowerList::insert(int index, const CreaturePower &power)
{
    const int position = qBound(0, index, count());
    m_powers.insert(m_powers.begin() + position, std::make_unique<CreaturePower>(power));
}

void PowerList::append(const CreaturePower &power)
{
    m_powers.push_back(std::make_unique<CreaturePower>(power));
}

void PowerList::removeAt(int index)
{
    if (index >= 0 && index < count())
        m_powers.erase(m_powers.begin() + index);
}

int powerCount(const PowerList &list)
{
    return list.count();
}

CreaturePower *powerAt(PowerList &list, int index)
{
    return list.at(index);
}

CreaturePower *findPower(PowerList &list, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->name == name)
            return list.at(i);
    }
    return nullptr;
}

bool removePower(PowerList &list, const QString &name)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->name == name) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

bool anyPowerChanged(const PowerList &list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->isChanged())
            return true;
    }
    return false;
}

QList<CreaturePower *> copyPowerList(PowerList &list, bool sorted)
{
    QList<CreaturePower *> powers;
    powers.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        powers.append(list.at(i));
    if (sorted) {
        std::stable_sort(powers.begin(), powers.end(), [](const CreaturePower *a, const CreaturePower *b) {
            return a->name.toLower() < b->name.toLower();
        });
    }
    return powers;
}

int insertPowerCopy(PowerList &list, const CreaturePower &power, bool byName)
{
    const int action = power.current.action;
    int index = 0;
    for (; index < list.count(); ++index) {
        const CreaturePower *entry = list.at(index);
        if (entry->current.action > action)
            break;
        if (byName && entry->current.action == action
            && QString::compare(power.name, entry->name, Qt::CaseInsensitive) < 0)
            break;
    }
    list.insert(index, power);
    return index;
}

void replacePower(PowerList &list, const QString &name, const CreaturePower &power, bool byName)
{
    int i = 0;
    while (i < list.count()) {
        CreaturePower *entry = list.at(i);
        if (entry->name != name) {
            ++i;
            continue;
        }
        if (entry->current.action == power.current.action) {
            *entry = power;
            return;
        }
        list.removeAt(i);
    }
    insertPowerCopy(list, power, byName);
}
