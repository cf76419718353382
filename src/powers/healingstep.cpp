/*
 * Keeps what a healing step does and turns it into key=value entries and back. The table of surge
 * usages serves two sides: its words go into the power text and its texts to the editor.
 * surgeUsageFromText() finds the code again from such a word or from an older number. The setter
 * takes codes unchecked, so isSurgeUsage() tests a code before it is used as an index.
 */
#include "powers/healingstep.h"

#include "core/gamelimits.h"
#include "powers/keyvalue.h"

#include <QCoreApplication>

namespace {

struct SurgeUsageName
{
    const char *word;
    const char *text;
};

// Indexed by SurgeUsage, so the rows must stand in the order of the enum; a moved row would change
// what the words in saved powers mean.
const SurgeUsageName SurgeUsageNames[HealingStep::SurgeUsageCount] = {
    {"restore-all", QT_TRANSLATE_NOOP("HealingStep", "Restore All")},
    {"gain-2", QT_TRANSLATE_NOOP("HealingStep", "Gain 2")},
    {"gain-1", QT_TRANSLATE_NOOP("HealingStep", "Gain 1")},
    {"no-change", ""},
    {"spend-1", QT_TRANSLATE_NOOP("HealingStep", "Spend 1")},
    {"spend-2", QT_TRANSLATE_NOOP("HealingStep", "Spend 2")},
    {"add-as-if-1", QT_TRANSLATE_NOOP("HealingStep", "Gain HP as if 1 Spent")},
    {"add-as-if-2", QT_TRANSLATE_NOOP("HealingStep", "Gain HP as if 2 Spent")},
    {"lose-1", QT_TRANSLATE_NOOP("HealingStep", "Lose 1")},
    {"lose-2", QT_TRANSLATE_NOOP("HealingStep", "Lose 2")},
    {"lose-all", QT_TRANSLATE_NOOP("HealingStep", "Lose All")},
};

bool isSurgeUsage(int code)
{
    return code >= 0 && code < HealingStep::SurgeUsageCount;
}

// Older files wrote the surges as a number, and some of them said in a "surge-usage" line that
// a negative number takes the surges away without healing for them.
int surgeUsageFromText(const QString &text, bool spendsSurges)
{
    // The words are tried first, since toInt() gives 0 for text that is not a number and would
    // turn "spend-1" into NoChange.
    for (int code = 0; code < HealingStep::SurgeUsageCount; ++code) {
        if (text == QLatin1String(SurgeUsageNames[code].word))
            return code;
    }
    if (text == QLatin1String("all"))
        return HealingStep::RestoreAll;
    if (text == QLatin1String("-all"))
        return HealingStep::LoseAll;
    // Numbers beyond 2 either way count as 2: "3" gives Gain2, and "-4" gives Spend2 or Lose2.
    // Unknown words and empty text become 0 and so NoChange.
    const int surges = text.toInt();
    if (surges >= 2)
        return HealingStep::Gain2;
    if (surges == 1)
        return HealingStep::Gain1;
    if (surges == 0)
        return HealingStep::NoChange;
    if (surges == -1)
        return spendsSurges ? HealingStep::Spend1 : HealingStep::Lose1;
    return spendsSurges ? HealingStep::Spend2 : HealingStep::Lose2;
}

} // namespace

HealingStep::HealingStep()
    : PowerStep(Kind::Healing)
{
}

QString HealingStep::surgeUsageText(int code)
{
    if (!isSurgeUsage(code) || code == NoChange)
        return QString();
    return tr(SurgeUsageNames[code].text);
}

void HealingStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "healing");
    writer.putText("healing-surges", isSurgeUsage(m_surgeUsage) ? SurgeUsageNames[m_surgeUsage].word
                                                                : "");
    writer.putInt("hp", m_hitPoints);
    writer.putInt("temp-hp", m_temporaryHitPoints);
    writer.putBool("stabilize", m_stabilize);
    writer.putBool("mass-heal", m_massHeal);
}

void HealingStep::read(KeyValueReader &reader)
{
    // Without a surge-usage entry negative numbers spend surges: "-1" gives Spend1. That entry has
    // an effect only ahead of healing-surges, because the number is converted as soon as it is
    // read.
    bool spendsSurges = true;
    while (reader.next()) {
        const QString key = reader.key();
        const QString value = reader.value();
        if (key == QLatin1String("healing-surges"))
            m_surgeUsage = surgeUsageFromText(value, spendsSurges);
        else if (key == QLatin1String("surge-usage"))
            spendsSurges = value == QLatin1String("current");
        else if (key == QLatin1String("hp"))
            m_hitPoints = qBound(0, value.toInt(), GameLimit::Points);
        else if (key == QLatin1String("temp-hp"))
            m_temporaryHitPoints = qBound(0, value.toInt(), GameLimit::Points);
        else if (key == QLatin1String("stabilize"))
            m_stabilize = value == QLatin1String("yes");
        else if (key == QLatin1String("mass-heal"))
            m_massHeal = value == QLatin1String("yes");
        else
            break;
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> HealingStep::clone(PowerProgram *) const
{
    // Copied field by field, as a QObject has no copy constructor; a new field must be added here
    // too, or clones lose it.
    auto copy = std::make_unique<HealingStep>();
    copy->m_surgeUsage = m_surgeUsage;
    copy->m_hitPoints = m_hitPoints;
    copy->m_temporaryHitPoints = m_temporaryHitPoints;
    copy->m_stabilize = m_stabilize;
    copy->m_massHeal = m_massHeal;
    return copy;
}
