#include "powers/bonusstep.h"

#include "powers/effectpost.h"
#include "powers/keyvalue.h"

#include <cstdlib>

BonusStep::BonusStep()
    : PowerStep(BonusKind)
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
        if (key == QLatin1String("amount"))
            m_amount = reader.value().toInt();
        else if (key == QLatin1String("attributes"))
            statFlagsFromText(m_stats, reader.value());
        else if (!m_damageType.readKey(key, reader.value()))
            break;
    }
    reader.rewind();
}

void BonusStep::apply(const QString &powerName, Creature *origin, const QList<Creature *> &targets,
                      PowerStep *endCondition, int groupId, ObjectStream *log)
{
    if (m_amount == 0)
        return;
    EffectData data = stepEffectData(powerName, origin, endCondition, groupId);
    data.kind = m_amount > 0 ? EffectKind::Bonus : EffectKind::Penalty;
    data.amount = std::abs(m_amount);
    data.stats = m_stats;
    data.text = m_damageType.text();
    postEffect(data, targets, log);
}

PowerStep *BonusStep::clone(PowerProgram *) const
{
    auto *copy = new BonusStep;
    copy->m_amount = m_amount;
    copy->m_stats = m_stats;
    copy->m_damageType = m_damageType;
    return copy;
}
