#pragma once

#include "model/creatureinit.h"
#include "model/creaturerecords.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// An ordered list of creatures that does not own them: the initiative order, the creatures an
// event adds or removes, the creatures of a loaded encounter.
class CreatureList
{
public:
    enum Kind { MonsterKind = 1, CharacterKind = 2, AllKinds = 3 };

    CreatureList() = default;
    virtual ~CreatureList() = default;
    CreatureList(const CreatureList &) = default;
    CreatureList &operator=(const CreatureList &) = default;

    int count() const { return int(m_creatures.size()); }
    bool isEmpty() const { return m_creatures.isEmpty(); }
    // Null when the index is out of range.
    Creature *at(int index) const
    {
        return index >= 0 && index < count() ? m_creatures.at(index) : nullptr;
    }
    int indexOf(const Creature *creature) const;
    int monsterCount() const;
    QList<Creature *> toList() const { return m_creatures; }
    // The monsters with the MonsterKind bit, the characters with the CharacterKind bit, in order.
    QList<Creature *> byKind(int kinds) const;
    bool hasLivingCharacter() const;
    QString namesText() const;
    CreatureItemList creatureItems() const;
    CreatureVitalityList vitalities() const;

    void setHidden(bool hidden);
    // Creature::commitEdits() of every creature in order, stopping when the log refused one.
    bool commitEdits(ObjectStream *log);
    void clear() { m_creatures.clear(); }
    void reserve(int count) { m_creatures.reserve(count); }
    void append(Creature *creature) { m_creatures.append(creature); }
    // An index beyond the end appends.
    void insert(int index, Creature *creature);
    void insertList(int index, const CreatureList &other);
    void insertSorted(Creature *creature);
    void insertByInitiative(Creature *creature);
    // Gives every creature the roll recorded for it (or for its group), puts the list in
    // initiative order and returns the rolls the creatures had before.
    CreatureItemList rollInitiative(const InitiativeRolls &characterRolls,
                                    const InitiativeRolls &monsterRolls);
    // Leaves room for that many creatures more, as an insertion that follows needs.
    void removeKind(bool isMonster, int room = 0);
    void removeAt(int index);
    void move(int from, int to);
    void swap(int a, int b);

    // The records' creatures in name order.
    static CreatureList fromCreatureItems(const CreatureItemList &items);
    static CreatureList fromVitalities(const CreatureVitalityList &records);

private:
    QList<Creature *> m_creatures;
};
