#include "powers/powerlist.h"

#include <algorithm>

namespace {

// The order insertPowerCopy keeps: by action code, and within one action by name ignoring case
// when byName is set.
bool sortsBefore(const CreaturePower &a, const CreaturePower &b, bool byName)
{
    if (a.current.action != b.current.action)
        return a.current.action < b.current.action;
    return byName && QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
}

} // namespace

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

int PowerList::indexOf(const CreaturePower *power) const
{
    const auto found = std::find_if(m_powers.cbegin(), m_powers.cend(),
                                    [power](const auto &entry) { return entry.get() == power; });
    return found == m_powers.cend() ? -1 : int(found - m_powers.cbegin());
}

void PowerList::removeIf(const std::function<bool(const CreaturePower *)> &remove)
{
    m_powers.erase(std::remove_if(m_powers.begin(), m_powers.end(),
                                  [&remove](const auto &entry) { return remove(entry.get()); }),
                   m_powers.end());
}

void PowerList::sortStably(
    const std::function<bool(const CreaturePower &, const CreaturePower &)> &before)
{
    std::stable_sort(m_powers.begin(), m_powers.end(),
                     [&before](const auto &a, const auto &b) { return before(*a, *b); });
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
    int index = 0;
    while (index < list.count() && !sortsBefore(power, *list.at(index), byName))
        ++index;
    list.insert(index, power);
    return index;
}

// insertPowerCopy puts a power behind every power it does not sort before, so a list built by it
// is ordered stably: the later of two powers of equal rank stays behind.
void sortPowerList(PowerList &list, bool byName)
{
    list.sortStably([byName](const CreaturePower &a, const CreaturePower &b) {
        return sortsBefore(a, b, byName);
    });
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

PowerListIndex::PowerListIndex(PowerList &list, bool byName)
    : m_list(list), m_byName(byName)
{
    for (int i = 0; i < list.count(); ++i) {
        CreaturePower *power = list.at(i);
        if (i > 0 && sortsBefore(*power, *list.at(i - 1), byName))
            m_inOrder = false;
        addName(power->name, power);
    }
}

CreaturePower *PowerListIndex::find(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    if (!m_shared.contains(name))
        return m_single.value(name, nullptr);
    finish();
    return findPower(m_list, name);
}

void PowerListIndex::insertCopy(const CreaturePower &power)
{
    if (!m_inOrder) {
        addName(power.name, m_list.at(insertPowerCopy(m_list, power, m_byName)));
        return;
    }
    const CreaturePower *last = m_list.at(m_list.count() - 1);
    m_sortPending = m_sortPending || (last && sortsBefore(power, *last, m_byName));
    m_list.append(power);
    addName(power.name, m_list.at(m_list.count() - 1));
}

// Assigning in place keeps the order, since the name and the action stay; a power whose action
// changed leaves its place and joins the others of its new action.
void PowerListIndex::replace(const CreaturePower &power)
{
    const QString &name = power.name;
    if (m_shared.contains(name) || !m_inOrder) {
        finish();
        replacePower(m_list, name, power, m_byName);
        recountName(name);
        return;
    }
    CreaturePower *entry = m_single.value(name, nullptr);
    if (entry && entry->current.action == power.current.action) {
        assign(*entry, power);
        return;
    }
    if (entry) {
        m_removed.insert(entry);
        m_single.remove(name);
    }
    insertCopy(power);
}

// The place of a power whose action changes is only known once the list is in order.
void PowerListIndex::assign(CreaturePower &entry, const CreaturePower &power)
{
    const bool actionChanges = entry.current.action != power.current.action;
    if (actionChanges)
        finish();
    entry = power;
    if (actionChanges && m_inOrder)
        m_inOrder = inOrderAround(m_list.indexOf(&entry));
}

void PowerListIndex::finish()
{
    if (!m_removed.isEmpty()) {
        m_list.removeIf([this](const CreaturePower *power) { return m_removed.contains(power); });
        m_removed.clear();
    }
    if (m_sortPending)
        sortPowerList(m_list, m_byName);
    m_sortPending = false;
}

void PowerListIndex::addName(const QString &name, CreaturePower *power)
{
    if (m_shared.contains(name))
        return;
    if (m_single.remove(name))
        m_shared.insert(name);
    else
        m_single.insert(name, power);
}

void PowerListIndex::recountName(const QString &name)
{
    m_single.remove(name);
    m_shared.remove(name);
    for (int i = 0; i < m_list.count(); ++i) {
        if (m_list.at(i)->name == name)
            addName(name, m_list.at(i));
    }
}

bool PowerListIndex::inOrderAround(int index) const
{
    const CreaturePower *power = m_list.at(index);
    if (!power)
        return false;
    const CreaturePower *before = m_list.at(index - 1);
    const CreaturePower *after = m_list.at(index + 1);
    return (!before || !sortsBefore(*power, *before, m_byName))
        && (!after || !sortsBefore(*after, *power, m_byName));
}
