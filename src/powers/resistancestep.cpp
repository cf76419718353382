#include "powers/resistancestep.h"

#include "model/effect.h"
#include "powers/effectpost.h"
#include "powers/keyvalue.h"

#include <cstdlib>

ResistanceStep::ResistanceStep()
    : PowerStep(ResistanceKind)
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
        if (reader.key() == QLatin1String("amount"))
            m_amount = reader.value().toInt();
        else if (!m_damageType.readKey(reader.key(), reader.value()))
            break;
    }
    reader.rewind();
}

// The effect's text names the damage types the resistance or vulnerability is against.
void ResistanceStep::apply(const QString &powerName, Creature *origin,
                           const QList<Creature *> &targets, PowerStep *endCondition, int groupId,
                           ObjectStream *log)
{
    if (m_amount == 0)
        return;
    EffectData data = stepEffectData(powerName, origin, endCondition, groupId);
    data.kind = m_amount > 0 ? EffectKind::Resist : EffectKind::Vulnerable;
    data.amount = std::abs(m_amount);
    data.text = m_damageType.text();
    postEffect(data, targets, log);
}

PowerStep *ResistanceStep::clone(PowerProgram *) const
{
    auto *copy = new ResistanceStep;
    copy->m_amount = m_amount;
    copy->m_damageType = m_damageType;
    return copy;
}
