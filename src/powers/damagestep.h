#pragma once

#include "powers/damagetype.h"
#include "powers/multidamage.h"
#include "powers/powerprogram.h"
#include "powers/powerstep.h"

// The hit point damage a power deals: a dice expression, the amount rolled or typed, its damage
// types, the half of the hit damage a miss can deal, a divisor chosen when the power is used, and
// optionally a separate amount for every target. The first damage step of the hit list and the
// first of the miss list are counterparts: a miss step set to half damage follows the hit step.
class DamageStep : public PowerStep
{
    Q_OBJECT

public:
    DamageStep(PowerProgram *program, PowerProgram::List resultList);

    PowerProgram::List resultList() const { return m_resultList; }
    int diceType() const { return m_diceType; }
    int diceNumber() const { return m_diceNumber; }
    int diceAdjustment() const { return m_diceAdjustment; }
    void setDice(int type, int number, int adjustment);
    // The damage before the divisor.
    int amount() const { return m_amount; }
    // Drops the amounts per target: they start again from the new amount.
    void setAmount(int amount);
    // 1 full, 2 half, 4 quarter damage; never stored.
    int divide() const { return m_divide; }
    void setDivide(int divide) { m_divide = divide; }
    // The damage dealt: the amount divided.
    int damage() const { return m_amount / m_divide; }
    bool halfDamage() const { return m_halfDamage; }
    void setHalfDamage(bool on) { m_halfDamage = on; }
    bool multiDamage() const { return m_multiDamage; }
    void setMultiDamage(bool on) { m_multiDamage = on; }
    DamageType &damageType() { return m_damageType; }
    const DamageType &damageType() const { return m_damageType; }
    MultiDamage &perTarget() { return m_perTarget; }
    const MultiDamage &perTarget() const { return m_perTarget; }

    // The first damage step of the other attack result list; null in the effect list.
    DamageStep *counterpart() const;
    // A miss step with half damage takes half of the hit step's damage.
    void pullHalfDamage();
    // A hit step gives half of its damage to its miss counterpart when that takes half damage.
    void pushHalfDamage();

    // A miss step taking half damage rolls nothing, nor does a step without dice.
    bool canRoll() const;
    // False, changing nothing, when the step cannot roll. The dice land when the roll is
    // finished, at the latest when the step is applied.
    bool startRoll();
    bool isRolling() const { return m_rolling; }
    // The amount becomes the dice total; nothing happens without a roll in progress.
    void finishRoll();

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

    // Asks the editor to match the amounts per target to the current targets.
    void refreshMultiDamage();

signals:
    void doAmountChanged();
    void doRollFinished();
    void doRefreshMultiDamage();

private:
    PowerProgram *m_program;
    int m_diceType = 0;
    int m_diceNumber = 1;
    int m_diceAdjustment = 0;
    int m_amount = 0;
    DamageType m_damageType;
    bool m_halfDamage = false;
    int m_divide = 1;
    bool m_multiDamage = false;
    MultiDamage m_perTarget;
    const PowerProgram::List m_resultList;
    bool m_rolling = false;
};

// Brings the amounts per target of every damage step of the program up to date with the targets
// the power dialog now holds: entered amounts stay for creatures that stay targets, new targets
// start at the step's damage.
void refreshMultiDamage(const PowerProgram &program);
