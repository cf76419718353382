/*
 * Holds a damage step's dice, amount and options, rolls the dice, and keeps a half-damage miss in
 * line with the hit. A roll takes two calls: startRoll() marks the step as rolling, and
 * finishRoll() draws the dice, stores the total and announces it. The hit and miss lists are
 * linked through counterpart(), which searches the owning program each time instead of keeping a
 * pointer. The hit side pushes half its damage across, and the miss side can pull it.
 */
#include "powers/damagestep.h"

#include "core/dice.h"
#include "core/gamelimits.h"
#include "powers/keyvalue.h"
#include "powers/powerprogram.h"

#include <QMap>

DamageStep::DamageStep(PowerProgram *program, PowerProgram::List resultList)
    : PowerStep(Kind::Damage), m_program(program), m_resultList(resultList)
{
}

void DamageStep::setDice(int type, int number, int adjustment)
{
    m_diceType = type;
    m_diceNumber = number;
    m_diceAdjustment = adjustment;
}

void DamageStep::setAmount(int amount)
{
    m_amount = amount;
    // Values kept per target belong to the former amount and go with it. The other list is not
    // updated here; that takes a call of pushHalfDamage() or pullHalfDamage().
    m_perTarget.clear();
    emit doAmountChanged();
}

DamageStep *DamageStep::counterpart() const
{
    // Effect lists have no opposite, and without a program there is nothing to search.
    if (!m_program || m_resultList == PowerProgram::List::Effect)
        return nullptr;
    const PowerProgram::List other = m_resultList == PowerProgram::List::Miss
                                         ? PowerProgram::List::Hit
                                         : PowerProgram::List::Miss;
    // The first damage step of the other list is the partner, so with several damage steps in a
    // list they all share that one.
    for (int i = 0; i < m_program->stepCount(other); ++i) {
        if (auto *step = qobject_cast<DamageStep *>(m_program->step(i, other)))
            return step;
    }
    return nullptr;
}

// The two halvings truncate one after the other: 15 divided by 2 deals 7, and half of it is 3.
void DamageStep::pullHalfDamage()
{
    if (m_resultList != PowerProgram::List::Miss || !m_halfDamage)
        return;
    if (const DamageStep *hit = counterpart())
        setAmount(hit->damage() / 2);
}

void DamageStep::pushHalfDamage()
{
    if (m_resultList != PowerProgram::List::Hit)
        return;
    DamageStep *miss = counterpart();
    // The partner's setAmount() pushes nothing back, so the update ends there.
    if (miss && miss->m_halfDamage)
        miss->setAmount(damage() / 2);
}

bool DamageStep::canRoll() const
{
    if (m_diceType == 0 || m_diceNumber == 0)
        return false;
    // A half-damage miss takes its amount from the hit and has no roll of its own.
    return !(m_resultList == PowerProgram::List::Miss && m_halfDamage);
}

bool DamageStep::startRoll()
{
    if (!canRoll())
        return false;
    m_rolling = true;
    return true;
}

void DamageStep::finishRoll()
{
    // Without a successful startRoll() this does nothing, and a second call cannot roll again.
    if (!m_rolling)
        return;
    m_rolling = false;
    // Two dice showing 4 and 5 with an adjustment of 3 total 12.
    int total = m_diceAdjustment;
    for (int i = 0; i < m_diceNumber; ++i)
        total += rollDie(m_diceType);
    m_amount = total;
    m_perTarget.clear();
    // Runs before the signal, so that receivers already find the new amount in the miss step.
    pushHalfDamage();
    emit doRollFinished();
}

void DamageStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "damage");
    writer.putInt("dice-type", m_diceType);
    writer.putInt("dice-number", m_diceNumber);
    writer.putInt("dice-adjustment", m_diceAdjustment);
    writer.putInt("hp", m_amount);
    m_damageType.write(writer);
    // The option has an effect in the miss list alone, so other lists do not write it.
    if (m_resultList == PowerProgram::List::Miss)
        writer.putBool("half-damage", m_halfDamage);
    writer.putBool("multi-damage", m_multiDamage);
}

void DamageStep::read(KeyValueReader &reader)
{
    while (reader.next()) {
        const QString key = reader.key();
        const QString value = reader.value();
        if (key == QLatin1String("dice-type"))
            m_diceType = qBound(0, value.toInt(), GameLimit::Count);
        else if (key == QLatin1String("dice-number"))
            m_diceNumber = qBound(0, value.toInt(), GameLimit::Count);
        else if (key == QLatin1String("dice-adjustment"))
            m_diceAdjustment = qBound(-GameLimit::Points, value.toInt(), GameLimit::Points);
        else if (key == QLatin1String("hp"))
            m_amount = qBound(0, value.toInt(), GameLimit::Points);
        else if (key == QLatin1String("half-damage"))
            m_halfDamage = value == QLatin1String("yes");
        else if (key == QLatin1String("multi-damage"))
            m_multiDamage = value == QLatin1String("yes");
        else if (!m_damageType.readKey(key, value))
            break;
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> DamageStep::clone(PowerProgram *owner) const
{
    // The copy is tied to the new owner, so its counterpart() finds steps of that program and not
    // of the original's. A roll in progress is not carried over.
    auto copy = std::make_unique<DamageStep>(owner, m_resultList);
    copy->m_diceType = m_diceType;
    copy->m_diceNumber = m_diceNumber;
    copy->m_diceAdjustment = m_diceAdjustment;
    copy->m_amount = m_amount;
    copy->m_damageType = m_damageType;
    copy->m_halfDamage = m_halfDamage;
    copy->m_multiDamage = m_multiDamage;
    copy->m_perTarget = m_perTarget;
    return copy;
}

void DamageStep::refreshMultiDamage()
{
    emit doRefreshMultiDamage();
}

void refreshMultiDamage(const PowerProgram &program)
{
    // Goes through every list, as damage steps may stand in any of them; steps of other classes
    // fail the cast and are passed over.
    for (PowerProgram::List list : PowerProgram::Lists) {
        for (int i = 0; i < program.stepCount(list); ++i) {
            if (auto *step = qobject_cast<DamageStep *>(program.step(i, list)))
                step->refreshMultiDamage();
        }
    }
}
