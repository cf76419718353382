#pragma once

#include "powers/damagetype.h"
#include "powers/effectchoices.h"
#include "powers/powerstep.h"

#include <QList>

// Puts ongoing damage or regeneration on the targets: an effect that acts at the start of each
// of their turns.
class OnGoingStep : public PowerStep
{
    Q_OBJECT

public:
    OnGoingStep();

    // Below 0 ongoing damage of -amount, above 0 regeneration of amount, 0 none.
    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    // Whether the game master confirms the amount each time the effect acts.
    bool prompt() const { return m_prompt; }
    void setPrompt(bool prompt) { m_prompt = prompt; }
    const DamageType &damageType() const { return m_damageType; }
    void setDamageType(const DamageType &type) { m_damageType = type; }

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_amount = 0;
    bool m_prompt = false;
    DamageType m_damageType;
};

// The signed amounts the ongoing damage and regeneration input offers: regeneration from the
// strongest down, none, then ongoing damage rising. A plain row of 1 or -1 names only the kind.
QList<Choice> ongoingChoices();
