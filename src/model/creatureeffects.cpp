#include "model/creature.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

// The creature's list of effects and the grouped rows the windows show of it.

void Creature::addEffect(Effect *effect)
{
    m_effects.append(effect);
    sortEffects();
}

void Creature::insertEffect(int index, Effect *effect)
{
    m_effects.insert(index, effect);
    sortEffects();
}

int Creature::removeEffect(Effect *effect)
{
    const int index = indexOfEffect(effect);
    if (index < 0) {
        notifyEffectsChanged();
        notifyValuesChanged();
        return index;
    }
    m_effects.removeAt(index);
    sortEffects();
    return index;
}

void Creature::removeEffectsWithId(int groupId)
{
    m_effects.removeIf([groupId](const Effect *effect) { return effect->groupId() == groupId; });
    sortEffects();
}

// The grouped rows are built when next asked for, not on every change: a replay adds and ends
// effects many times over without a window asking for the rows.
void Creature::sortEffects()
{
    m_effectEntriesStale = true;
    notifyEffectsChanged();
    notifyValuesChanged();
}

// Effects without a group come first in list order, then each group in order of its id; a group
// of more than one effect gets a heading row listing them all, followed by a row for each.
const QList<EffectEntry> &Creature::effectEntries() const
{
    if (!m_effectEntriesStale) {
        static const QList<EffectEntry> none;
        return m_effectEntries ? *m_effectEntries : none;
    }
    m_effectEntriesStale = false;
    if (!m_effectEntries)
        m_effectEntries = std::make_unique<QList<EffectEntry>>();
    QList<EffectEntry> &entries = *m_effectEntries;
    QList<Effect *> ordered = m_effects;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Effect *a, const Effect *b) {
        return a->groupId() < b->groupId();
    });
    QHash<int, int> groupSizes;
    for (const Effect *effect : std::as_const(ordered)) {
        if (effect->groupId() != 0)
            ++groupSizes[effect->groupId()];
    }

    entries.clear();
    int heading = -1;
    for (Effect *effect : std::as_const(ordered)) {
        const int groupId = effect->groupId();
        if (heading >= 0 && entries.at(heading).groupId == groupId) {
            entries[heading].effects.append(effect);
            entries.append({EffectEntry::Member, groupId, {effect}});
            continue;
        }
        heading = -1;
        if (groupId != 0 && groupSizes.value(groupId) > 1) {
            heading = int(entries.size());
            entries.append({EffectEntry::Heading, groupId, {effect}});
            entries.append({EffectEntry::Member, groupId, {effect}});
        } else {
            entries.append({EffectEntry::Single, groupId, {effect}});
        }
    }
    return entries;
}

int Creature::effectEntryCount() const
{
    return int(effectEntries().size());
}

Effect *Creature::effectAt(int index) const
{
    return m_effects.value(index, nullptr);
}

int Creature::indexOfEffect(const Effect *effect) const
{
    return int(m_effects.lastIndexOf(const_cast<Effect *>(effect)));
}

QString Creature::effectText(int index) const
{
    const Effect *effect = effectAt(index);
    return effect ? effect->text() : QString();
}

QString Creature::effectsText() const
{
    QStringList names;
    for (const Effect *effect : m_effects)
        names << effect->nameText();
    return names.join(QStringLiteral("; "));
}

QString Creature::playerEffectsText() const
{
    QStringList names;
    for (const Effect *effect : m_effects)
        names << effect->playerNameText();
    return names.join(QStringLiteral("; "));
}

const EffectEntry *Creature::effectEntryAt(int index) const
{
    const QList<EffectEntry> &entries = effectEntries();
    if (index < 0 || index >= entries.size())
        return nullptr;
    return &entries.at(index);
}

QString Creature::effectEntryText(int index) const
{
    const EffectEntry *entry = effectEntryAt(index);
    return entry ? entry->text() : QString();
}

bool Creature::isEffectEntryGroupMember(int index) const
{
    const EffectEntry *entry = effectEntryAt(index);
    return entry && entry->isGroupMember();
}

void Creature::addDefenseModifiers(StatModifiers &modifiers) const
{
    for (const Effect *effect : m_effects)
        effect->addDefenseModifiers(modifiers);
}

// Each tick is an event of its own, which may change the list: the scans walk a copy.
void Creature::applyOngoingDamage()
{
    const QList<Effect *> effects = m_effects;
    for (Effect *effect : effects)
        effect->applyOngoingDamage(this);
}

void Creature::applyRegeneration()
{
    const QList<Effect *> effects = m_effects;
    for (Effect *effect : effects)
        effect->applyRegeneration(this);
}

void Creature::effectEntriesEndingAtEndOfTurn(QList<EffectEntry> &entries,
                                              const Creature *turnCreature, bool onlyGood) const
{
    for (const EffectEntry &entry : effectEntries()) {
        if (entry.isGroupMember())
            continue;
        const Effect *effect = entry.firstEffect();
        if (effect && effect->endsAtEndOfTurn(turnCreature, onlyGood))
            entries.append(entry);
    }
}
