/*
 * Writes a condition step as key=value text, reads it back and clones it. The "effect" line that
 * write() puts first is not taken by read(), which expects to start after it and hands back the
 * first key it does not know.
 */
#include "powers/conditionstep.h"

#include "powers/effectvocabulary.h"
#include "powers/keyvalue.h"

ConditionStep::ConditionStep()
    : PowerStep(Kind::Condition)
{
}

void ConditionStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "condition");
    writer.putString("condition", effectKindKey(m_condition));
    writer.putString("custom-text", m_customText);
    writer.putBool("positive-effect", m_positive);
}

void ConditionStep::read(KeyValueReader &reader)
{
    while (reader.next()) {
        const QString key = reader.key();
        if (key == QLatin1String("condition"))
            m_condition = effectKindFromText(reader.value());
        else if (key == QLatin1String("custom-text"))
            m_customText = reader.value();
        else if (key == QLatin1String("positive-effect"))
            m_positive = reader.value() == QLatin1String("yes");
        else
            break;
    }
    reader.rewind();
}

// QObjects cannot be copied, so the fields are carried over one by one; a new field has to be
// added here too.
std::unique_ptr<PowerStep> ConditionStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<ConditionStep>();
    copy->m_condition = m_condition;
    copy->m_customText = m_customText;
    copy->m_positive = m_positive;
    return copy;
}
