/*
 * Keeps one signed amount for both ongoing damage and regeneration, with a damage type and a
 * prompt flag, and writes and reads them as key=value entries. The damage type writes and
 * recognises its own keys, so none of them are named here. ongoingChoices() offers amounts in the
 * same signed form.
 */
#include "powers/ongoingstep.h"

#include "core/gamelimits.h"
#include "powers/effectvocabulary.h"
#include "powers/keyvalue.h"

#include <QCoreApplication>

#include <cstdlib>

OnGoingStep::OnGoingStep()
    : PowerStep(Kind::OnGoing)
{
}

void OnGoingStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "ongoing");
    writer.putInt("damage", m_amount);
    m_damageType.write(writer);
    writer.putBool("prompt", m_prompt);
}

void OnGoingStep::read(KeyValueReader &reader)
{
    // A key that is not the step's own is offered to the damage type, and only one refused there
    // as well ends the record.
    while (reader.next()) {
        const QString key = reader.key();
        if (key == QLatin1String("damage"))
            m_amount = qBound(-GameLimit::Points, reader.value().toInt(), GameLimit::Points);
        else if (key == QLatin1String("prompt"))
            m_prompt = reader.value() == QLatin1String("yes");
        else if (!m_damageType.readKey(key, reader.value()))
            break;
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> OnGoingStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<OnGoingStep>();
    copy->m_amount = m_amount;
    copy->m_prompt = m_prompt;
    copy->m_damageType = m_damageType;
    return copy;
}

QList<Choice> ongoingChoices()
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks below, or the translations are
    // not found.
    const auto row = [](const char *text, int value) {
        return Choice{QCoreApplication::translate("EffectOngoing", text), value};
    };
    // The sign carries the kind: "Regeneration 5" stands for 5 and "Ongoing Damage 5" for -5.
    return {row(QT_TRANSLATE_NOOP("EffectOngoing", "Regeneration 15"), 15),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Regeneration 10"), 10),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Regeneration 5"), 5),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Regeneration 2"), 2),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Regeneration"), 1),
            Choice{QString(), 0},
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Ongoing Damage"), -1),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Ongoing Damage 2"), -2),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Ongoing Damage 5"), -5),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Ongoing Damage 10"), -10),
            row(QT_TRANSLATE_NOOP("EffectOngoing", "Ongoing Damage 15"), -15)};
}
