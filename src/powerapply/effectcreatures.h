#pragma once

#include "powers/powerprogram.h"

#include <QList>

class Creature;

// The special actions of the classic Apply Conditions and Effects dialog, by their stored codes.
enum class SpecialAction {
    None = 0,
    UseActionPoint = 1,
    TotalDefense = 2,
    SecondWind = 3,
    Stabilize = 4,
    AdministerFirstAid = 5,
    GainHealingSurge = 6,
};

// Who a power is used by and against: the origin and the creatures of each result list, as the
// power dialog has chosen them. The character editor's selection is edit-only: its powers are
// edited without targets.
class EffectCreatures
{
public:
    // The surge choice "each creature spends one surge at its own surge value".
    static constexpr int OwnSurgeValue = -1000;

    explicit EffectCreatures(bool editOnly, Creature *origin = nullptr);

    bool editOnly() const { return m_editOnly; }
    // Null when none.
    Creature *origin() const { return m_origin; }
    void setOrigin(Creature *origin) { m_origin = origin; }

    QList<Creature *> hitTargets() const { return m_hitTargets; }
    QList<Creature *> missedTargets() const { return m_missedTargets; }
    QList<Creature *> effectedCreatures() const { return m_effectedCreatures; }
    void setHitTargets(const QList<Creature *> &targets) { m_hitTargets = targets; }
    void setMissedTargets(const QList<Creature *> &targets) { m_missedTargets = targets; }
    void setEffectedCreatures(const QList<Creature *> &creatures) { m_effectedCreatures = creatures; }
    // The creatures the result list goes to.
    QList<Creature *> targets(PowerProgram::List list) const;
    // The result list's creatures gain the creature unless they hold it already, or lose it.
    void addToList(PowerProgram::List list, Creature *creature);
    void removeFromList(PowerProgram::List list, Creature *creature);

    // The one creature that every result list names, else null.
    Creature *singleTarget() const;
    // Whose powers are edited: the origin, or for a monster the library's template of its
    // group; null without origin or template.
    Creature *powerOwner() const;

    // Shows on the hit targets, and on the origin for its own actions, what the classic dialog's
    // values would do: damage taken from temporary hit points first, healing from 0 hit points
    // up, surges gained or spent (OwnSurgeValue: one surge each at the creature's own value),
    // temporary hit points that do not add up, and the action's surge, hit points and action
    // point. Only previews change; recomputing replaces what was shown before.
    void previewHealing(int damage, int surges, int surgeValue, int temporaryHitPoints,
                        int healing, SpecialAction action) const;

private:
    // The member holding the creatures of the result list.
    static QList<Creature *> EffectCreatures::*member(PowerProgram::List list);

    bool m_editOnly;
    Creature *m_origin;
    QList<Creature *> m_hitTargets;
    QList<Creature *> m_missedTargets;
    QList<Creature *> m_effectedCreatures;
};
