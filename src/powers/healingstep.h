#pragma once

#include "powers/powerstep.h"

#include <QString>

// The step that heals: hit points restored, healing surges spent, regained or lost, temporary
// hit points granted and dying creatures stabilised.
class HealingStep : public PowerStep
{
    Q_OBJECT

public:
    // How the targets' healing surges are used. The power text names the codes by the words of
    // surgeUsageWord(); the order is the editor's.
    enum SurgeUsage {
        RestoreAll = 0,
        Gain2 = 1,
        Gain1 = 2,
        NoChange = 3,
        Spend1 = 4,
        Spend2 = 5,
        AddAsIf1 = 6,
        AddAsIf2 = 7,
        Lose1 = 8,
        Lose2 = 9,
        LoseAll = 10,
    };
    static constexpr int SurgeUsageCount = 11;

    HealingStep();

    // The editor's text of a code; empty for NoChange and for codes outside the list.
    static QString surgeUsageText(int code);

    int surgeUsage() const { return m_surgeUsage; }
    void setSurgeUsage(int code) { m_surgeUsage = code; }
    // Hit points healed, or added to each target's surge value where surges count.
    int hitPoints() const { return m_hitPoints; }
    void setHitPoints(int hitPoints) { m_hitPoints = hitPoints; }
    // 0 grants none.
    int temporaryHitPoints() const { return m_temporaryHitPoints; }
    void setTemporaryHitPoints(int amount) { m_temporaryHitPoints = amount; }
    bool stabilize() const { return m_stabilize; }
    void setStabilize(bool stabilize) { m_stabilize = stabilize; }
    // Kept with the power only; it changes nothing when the power is used.
    bool massHeal() const { return m_massHeal; }
    void setMassHeal(bool massHeal) { m_massHeal = massHeal; }

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_surgeUsage = NoChange;
    int m_hitPoints = 0;
    int m_temporaryHitPoints = 0;
    bool m_stabilize = false;
    bool m_massHeal = false;
};
