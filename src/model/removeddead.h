#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSet>
#include <QSharedData>

class Creature;

// The dead creatures taken out of the running fight, which the players still see among the
// kills. Every turn event keeps the list from before its change, to put back on undo: a death
// adds one link in front of the list it found, which the copies kept before it go on sharing,
// so a kept copy costs a pointer and a death one link, not a copy of the whole list each.
class RemovedDead
{
public:
    bool isEmpty() const { return !m_newest; }
    bool contains(const Creature *creature) const;
    // Adds a creature not in the list yet.
    void insert(Creature *creature);
    void clear() { m_newest.reset(); }
    QSet<Creature *> toSet() const;

    // Calls function(Creature *) for each, the newest first.
    template<typename Function>
    void forEach(Function function) const
    {
        for (const Link *link = m_newest.data(); link; link = link->older.data())
            function(link->creature);
    }

private:
    struct Link : QSharedData
    {
        Creature *creature = nullptr;
        QExplicitlySharedDataPointer<const Link> older;
    };

    QExplicitlySharedDataPointer<const Link> m_newest;
};
