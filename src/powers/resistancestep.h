#pragma once

#include "powers/damagetype.h"
#include "powers/powerstep.h"

// Gives the targets a resistance or a vulnerability to the damage types it names.
class ResistanceStep : public PowerStep
{
    Q_OBJECT

public:
    ResistanceStep();

    // Above 0 a resistance of that amount, below 0 a vulnerability of -amount, 0 none.
    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    const DamageType &damageType() const { return m_damageType; }
    void setDamageType(const DamageType &type) { m_damageType = type; }

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_amount = 0;
    DamageType m_damageType;
};
