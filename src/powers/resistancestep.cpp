/*
 * Stores a resistance step as key=value entries, its amount beside the entries of its damage type,
 * and reads them back until a key belongs to neither.
 */
#include "powers/resistancestep.h"

#include "core/gamelimits.h"
#include "powers/effectvocabulary.h"
#include "powers/keyvalue.h"

#include <cstdlib>

ResistanceStep::ResistanceStep()
    : PowerStep(Kind::Resistance)
{
}

void ResistanceStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "resistance");
    writer.putInt("amount", m_amount);
    m_damageType.write(writer);
}

void ResistanceStep::read(KeyValueReader &reader)
{
    while (reader.next()) {
        // Text that is no number reads as 0, and larger amounts are cut to the limit on either
        // side.
        if (reader.key() == QLatin1String("amount"))
            m_amount = qBound(-GameLimit::Points, reader.value().toInt(), GameLimit::Points);
        else if (!m_damageType.readKey(reader.key(), reader.value()))
            break;
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> ResistanceStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<ResistanceStep>();
    copy->m_amount = m_amount;
    copy->m_damageType = m_damageType;
    return copy;
}
