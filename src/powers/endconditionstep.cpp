/*
 * Keeps a duration code and a sustain flag, and writes and reads both as key=value entries. The
 * flag is stored just as it was set; isSustainable() counts it only while canBeSustained() accepts
 * the code. A change of code therefore does not lose the flag.
 */
#include "powers/endconditionstep.h"

#include "powers/effectvocabulary.h"
#include "powers/keyvalue.h"

EndConditionStep::EndConditionStep()
    : PowerStep(Kind::EndCondition)
{
}

bool EndConditionStep::canBeSustained(int code)
{
    switch (code) {
    case EffectDuration::EndOfOriginsNextTurn:
    case EffectDuration::EndOfTargetsNextTurn:
    case EffectDuration::StartOfOriginsNextTurn:
    case EffectDuration::StartOfTargetsNextTurn:
        return true;
    default:
        return false;
    }
}

void EndConditionStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "end-condition");
    writer.putString("end-condition", effectDurationKey(m_code));
    writer.putBool("sustainable", m_sustainable);
}

void EndConditionStep::read(KeyValueReader &reader)
{
    // The two entries may come in either order, and a missing one leaves its field as it was.
    while (reader.next()) {
        const QString key = reader.key();
        if (key == QLatin1String("end-condition"))
            m_code = effectDurationFromText(reader.value());
        else if (key == QLatin1String("sustainable"))
            m_sustainable = reader.value() == QLatin1String("yes");
        else
            break;
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> EndConditionStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<EndConditionStep>();
    copy->m_code = m_code;
    copy->m_sustainable = m_sustainable;
    return copy;
}

int EndConditionStep::endCondition() const
{
    return m_code < 0 ? 0 : m_code;
}

bool EndConditionStep::isSustainable() const
{
    // With -1 as the code the answer is false, whatever the flag says.
    return canBeSustained(m_code) && m_sustainable;
}
