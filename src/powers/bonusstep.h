#pragma once

#include "powers/damagetype.h"
#include "powers/effectvocabulary.h"
#include "powers/powerstep.h"

// Gives the targets a bonus or a penalty to chosen statistics, possibly against damage types.
class BonusStep : public PowerStep
{
    Q_OBJECT

public:
    BonusStep();

    // Above 0 a bonus of that amount, below 0 a penalty of -amount, 0 none.
    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    StatFlags stats() const { return m_stats; }
    void setStats(const StatFlags &stats) { m_stats = stats; }
    const DamageType &damageType() const { return m_damageType; }
    void setDamageType(const DamageType &type) { m_damageType = type; }

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_amount = 0;
    StatFlags m_stats;
    DamageType m_damageType;
};
