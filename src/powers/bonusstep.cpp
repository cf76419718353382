/*
 * Stores a bonus or penalty as key=value text and reads it back. write() starts with the "effect"
 * line naming the kind, which read() does not accept, so that line must be consumed before read()
 * is called.
 */
#include "powers/bonusstep.h"

#include "core/gamelimits.h"
#include "powers/keyvalue.h"

#include <cstdlib>

BonusStep::BonusStep()
    : PowerStep(Kind::Bonus)
{
}

void BonusStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "bonus");
    writer.putInt("amount", m_amount);
    writer.putString("attributes", statFlagsKeys(m_stats));
    m_damageType.write(writer);
}

void BonusStep::read(KeyValueReader &reader)
{
    while (reader.next()) {
        const QString key = reader.key();
        // Text that is no number reads as 0; larger amounts are cut to the limit on either side.
        if (key == QLatin1String("amount"))
            m_amount = qBound(-GameLimit::Points, reader.value().toInt(), GameLimit::Points);
        else if (key == QLatin1String("attributes"))
            statFlagsFromText(m_stats, reader.value());
        else if (!m_damageType.readKey(key, reader.value()))
            break;
    }
    // Hands the key that ended the loop back to the caller.
    reader.rewind();
}

std::unique_ptr<PowerStep> BonusStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<BonusStep>();
    copy->m_amount = m_amount;
    copy->m_stats = m_stats;
    copy->m_damageType = m_damageType;
    return copy;
}
