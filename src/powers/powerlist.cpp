#include "powers/powerlist.h"

#include <algorithm>
#include <utility>

namespace {

// The order insertPowerCopy keeps: by action code, and within one action by name ignoring case
// when byName is set.
bool sortsBefore(const CreaturePower &a, const CreaturePower &b, bool byName)
{
    if (a.current.action != b.current.action)
        return a.current.action < b.current.action;
    return byName && QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
}

std::vector<std::shared_ptr<CreaturePower>> copied(
    const std::vector<std::shared_ptr<CreaturePower>> &powers)
{
    std::vector<std::shared_ptr<CreaturePower>> copy;
    copy.reserve(powers.size());
    for (const auto &power : powers)
        copy.push_back(power ? std::make_shared<CreaturePower>(*power) : nullptr);
    return copy;
}

} // namespace

PowerList::PowerList(const PowerList &other)
    : m_shared(other.m_shared)
{
    if (m_shared)
        ++m_shared->readers;
    if (other.m_own)
        m_own = std::make_unique<Entries>(copied(*other.m_own));
}

PowerList &PowerList::operator=(const PowerList &other)
{
    if (this == &other)
        return *this;
    if (m_shared != other.m_shared) {
        leave();
        m_shared = other.m_shared;
        if (m_shared)
            ++m_shared->readers;
    }
    if (other.m_own)
        m_own = std::make_unique<Entries>(copied(*other.m_own));
    else
        m_own.reset();
    return *this;
}

PowerList::PowerList(PowerList &&other) noexcept
{
    moveFrom(other);
}

PowerList &PowerList::operator=(PowerList &&other) noexcept
{
    if (this != &other) {
        leave();
        moveFrom(other);
    }
    return *this;
}

PowerList::~PowerList()
{
    leave();
}

// The shared powers name their owner, so an owner that moves tells them where it went.
void PowerList::moveFrom(PowerList &other)
{
    m_own = std::move(other.m_own);
    m_shared = std::exchange(other.m_shared, nullptr);
    if (m_shared && m_shared->owner == &other)
        m_shared->owner = this;
}

// The last list to leave deletes the powers; an owner leaving leaves them to the readers.
void PowerList::leave()
{
    m_own.reset();
    Shared *shared = std::exchange(m_shared, nullptr);
    if (!shared)
        return;
    if (shared->owner == this)
        shared->owner = nullptr;
    else
        --shared->readers;
    if (!shared->owner && shared->readers == 0)
        delete shared;
}

// A reader left alone with powers whose owner went takes them over.
bool PowerList::ownsShared()
{
    if (m_shared->owner == this)
        return true;
    if (m_shared->owner || m_shared->readers != 1)
        return false;
    m_shared->owner = this;
    m_shared->readers = 0;
    return true;
}

// Before its powers change, the owner leaves its readers a copy of them as they are, where
// they read them, and takes its own powers along; a reader takes a copy for itself and leaves
// the rest sharing. The copies a list took of single powers are kept: the pointers to them it
// handed out stay valid.
PowerList::Entries &PowerList::ownPowers()
{
    if (!m_shared) {
        m_shared = new Shared;
        m_shared->owner = this;
    } else if (!ownsShared()) {
        auto own = new Shared{takeEntries(), this, 0};
        leave();
        m_shared = own;
    } else {
        if (m_shared->readers > 0) {
            auto own = new Shared{std::move(m_shared->powers), this, 0};
            m_shared->powers = copied(own->powers);
            m_shared->owner = nullptr;
            m_shared = own;
        }
        // A reader that took copies of single powers may have become the owner since.
        if (m_own) {
            Entries &powers = m_shared->powers;
            for (size_t i = 0; i < powers.size(); ++i) {
                if ((*m_own)[i])
                    powers[i] = std::move((*m_own)[i]);
            }
            m_own.reset();
        }
    }
    return m_shared->powers;
}

// An instance using one power of its template's many copies that power alone; so does a list
// whose power other lists hold too, through a pool.
CreaturePower *PowerList::ownPower(int index)
{
    if (ownsShared()) {
        std::shared_ptr<CreaturePower> &power = ownPowers()[size_t(index)];
        if (power.use_count() > 1)
            power = std::make_shared<CreaturePower>(*power);
        return power.get();
    }
    if (!m_own)
        m_own = std::make_unique<Entries>(m_shared->powers.size());
    std::shared_ptr<CreaturePower> &own = (*m_own)[size_t(index)];
    if (!own)
        own = std::make_shared<CreaturePower>(*m_shared->powers[size_t(index)]);
    return own.get();
}

PowerList::Entries PowerList::takeEntries()
{
    Entries entries;
    entries.reserve(m_shared->powers.size());
    for (size_t i = 0; i < m_shared->powers.size(); ++i) {
        if (m_own && (*m_own)[i])
            entries.push_back(std::move((*m_own)[i]));
        else
            entries.push_back(std::make_shared<CreaturePower>(*m_shared->powers[i]));
    }
    m_own.reset();
    return entries;
}

CreaturePower *PowerList::at(int index)
{
    return index >= 0 && index < count() ? ownPower(index) : nullptr;
}

const CreaturePower *PowerList::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    if (m_own && (*m_own)[size_t(index)])
        return (*m_own)[size_t(index)].get();
    return m_shared->powers[size_t(index)].get();
}

void PowerList::insert(int index, const CreaturePower &power)
{
    const int position = qBound(0, index, count());
    Entries &powers = ownPowers();
    powers.insert(powers.begin() + position, std::make_shared<CreaturePower>(power));
}

void PowerList::append(const CreaturePower &power)
{
    ownPowers().push_back(std::make_shared<CreaturePower>(power));
}

void PowerList::appendShared(std::shared_ptr<CreaturePower> power)
{
    ownPowers().push_back(std::move(power));
}

void PowerList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    Entries &powers = ownPowers();
    powers.erase(powers.begin() + index);
}

int PowerList::indexOf(const CreaturePower *power) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i) == power)
            return i;
    }
    return -1;
}

void PowerList::removeIf(const std::function<bool(const CreaturePower *)> &remove)
{
    if (isEmpty())
        return;
    Entries &powers = ownPowers();
    powers.erase(std::remove_if(powers.begin(), powers.end(),
                                [&remove](const auto &entry) { return remove(entry.get()); }),
                 powers.end());
}

void PowerList::sortStably(
    const std::function<bool(const CreaturePower &, const CreaturePower &)> &before)
{
    if (isEmpty())
        return;
    Entries &powers = ownPowers();
    std::stable_sort(powers.begin(), powers.end(),
                     [&before](const auto &a, const auto &b) { return before(*a, *b); });
}

bool PowerList::shareThrough(PowerPool &pool, const std::function<void(CreaturePower &)> &keep,
                             const std::vector<size_t> &hashes)
{
    if (!m_shared || m_shared->owner != this || m_shared->readers > 0 || m_own)
        return false;
    Entries &powers = m_shared->powers;
    const bool hashed = hashes.size() == powers.size();
    for (size_t i = 0; i < powers.size(); ++i) {
        if (powers[i])
            powers[i] = pool.share(powers[i], hashed ? hashes[i] : PowerPool::hashOf(*powers[i]),
                                   keep);
    }
    return true;
}

int powerCount(const PowerList &list)
{
    return list.count();
}

CreaturePower *powerAt(PowerList &list, int index)
{
    return list.at(index);
}

// Looked for through the list's const side: a list shared with others is copied only when a
// power is found that the caller may change.
namespace {

// -1 when no power has the name, and for an empty name.
int indexOfName(const PowerList &list, const QString &name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->name == name)
            return i;
    }
    return -1;
}

} // namespace

CreaturePower *findPower(PowerList &list, const QString &name)
{
    return list.at(indexOfName(list, name));
}

const CreaturePower *findPower(const PowerList &list, const QString &name)
{
    return list.at(indexOfName(list, name));
}

bool removePower(PowerList &list, const QString &name)
{
    for (int i = 0; i < list.count(); ++i) {
        if (std::as_const(list).at(i)->name == name) {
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
    while (index < list.count() && !sortsBefore(power, *std::as_const(list).at(index), byName))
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
