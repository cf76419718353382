#include "model/effect.h"

#include "core/globals.h"
#include "history/damageevent.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/objectstream.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct KindInfo
{
    const char *name;
    const char *key;
    bool beneficial;
    bool showsOrigin;
};

// Indexed by kind code. A null name means the name is the effect's text; names with a
// placeholder are filled in by EffectData::nameText().
const KindInfo Kinds[] = {
    {nullptr, "", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Blinded"), "blinded", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Dazed"), "dazed", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Deafened"), "deafened", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Dominated"), "dominated", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Grabbed"), "grabbed", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Helpless"), "helpless", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Hidden"), "hidden", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Immobilized"), "immobilized", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Marked"), "marked", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Petrified"), "petrified", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Prone"), "prone", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Restrained"), "restrained", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Slowed"), "slowed", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Stunned"), "stunned", false, true},
    // The key keeps the spelling that power files have always used.
    {QT_TRANSLATE_NOOP("EffectData", "Surprised"), "surprized", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Unconscious"), "unconscious", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Weakened"), "weakened", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Total Defense"), "", true, false},
    {QT_TRANSLATE_NOOP("EffectData", "Second Wind"), "", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "Ongoing %1 Damage"), "", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Regeneration %1"), "", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "-%1 Penalty"), "", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "+%1 Bonus"), "", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "Partial Cover"), "partial-cover", true, false},
    {QT_TRANSLATE_NOOP("EffectData", "Superior Cover"), "superior-cover", true, false},
    {QT_TRANSLATE_NOOP("EffectData", "Concealment"), "concealment", true, false},
    {QT_TRANSLATE_NOOP("EffectData", "Total Concealment"), "total-concealment", true, false},
    {QT_TRANSLATE_NOOP("EffectData", "Resist %1"), "", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "Vulnerable %1"), "", false, true},
    {nullptr, "", true, true},
    {nullptr, "", false, true},
    {QT_TRANSLATE_NOOP("EffectData", "Insubstantial"), "insubstantial", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "Phasing"), "phasing", true, true},
    {QT_TRANSLATE_NOOP("EffectData", "Grants Combat Advantage"), "grants-combat-advantage", false,
     true},
};

const KindInfo *kindInfo(int kind)
{
    return kind >= 0 && kind < int(std::size(Kinds)) ? &Kinds[kind] : nullptr;
}

struct KindPrefix
{
    const char *prefix;
    int kind;
};

// Longer names that contain a shorter one come before it: "total-concealment" is not read as
// concealment, "grants-combat-advantage" not as grabbed.
const KindPrefix KindPrefixes[] = {
    {"bli", EffectKind::Blinded},
    {"daz", EffectKind::Dazed},
    {"dea", EffectKind::Deafened},
    {"dom", EffectKind::Dominated},
    {"grab", EffectKind::Grabbed},
    {"gran", EffectKind::GrantsCombatAdvantage},
    {"hel", EffectKind::Helpless},
    {"hid", EffectKind::Hidden},
    {"imm", EffectKind::Immobilized},
    {"mar", EffectKind::Marked},
    {"pet", EffectKind::Petrified},
    {"pro", EffectKind::Prone},
    {"res", EffectKind::Restrained},
    {"slo", EffectKind::Slowed},
    {"stu", EffectKind::Stunned},
    {"sur", EffectKind::Surprised},
    {"unc", EffectKind::Unconscious},
    {"wea", EffectKind::Weakened},
    {"part", EffectKind::PartialCover},
    {"supe", EffectKind::SuperiorCover},
    {"tota", EffectKind::TotalConcealment},
    {"conc", EffectKind::Concealment},
    {"ins", EffectKind::Insubstantial},
    {"pha", EffectKind::Phasing},
};

struct DurationInfo
{
    const char *key;
    const char *substring;
};

// Indexed by duration code; the substrings are tested in this order.
const DurationInfo Durations[] = {
    {"end-special", "spec"},
    {"end-origins-next-turn", "end-ori"},
    {"end-targets-next-turn", "end-tar"},
    {"save-end", "sav"},
    {"end-of-encounter", "enc"},
    {"start-origins-next-turn", "start-ori"},
    {"start-targets-next-turn", "start-tar"},
};

struct StatInfo
{
    bool StatFlags::*flag;
    int StatModifiers::*modifier;
    const char *key;
    const char *substring;
    const char *text;
};

// In bit order of the log record.
const StatInfo Stats[] = {
    {&StatFlags::armourClass, &StatModifiers::armourClass, "armor-class", "arm",
     QT_TRANSLATE_NOOP("EffectData", "AC")},
    {&StatFlags::fortitude, &StatModifiers::fortitude, "fortitude", "for",
     QT_TRANSLATE_NOOP("EffectData", ", Fort")},
    {&StatFlags::reflex, &StatModifiers::reflex, "reflex", "ref",
     QT_TRANSLATE_NOOP("EffectData", ", Reflex")},
    {&StatFlags::will, &StatModifiers::will, "will", "wil",
     QT_TRANSLATE_NOOP("EffectData", ", Will")},
    {&StatFlags::toHit, &StatModifiers::toHit, "to-hit", "hit",
     QT_TRANSLATE_NOOP("EffectData", ", Hit")},
    {&StatFlags::damage, &StatModifiers::damage, "damage", "dam",
     QT_TRANSLATE_NOOP("EffectData", ", Damage")},
    {&StatFlags::savingThrows, &StatModifiers::savingThrows, "saving-throw", "sav",
     QT_TRANSLATE_NOOP("EffectData", ", Saving Throws")},
};

constexpr int DefenseBonus = 2;

Effect::AmountQuestion &amountQuestion()
{
    static Effect::AmountQuestion question;
    return question;
}

StatFlags allDefenses()
{
    StatFlags flags;
    flags.armourClass = flags.fortitude = flags.reflex = flags.will = true;
    return flags;
}

StatFlags hitAndDamage()
{
    StatFlags flags;
    flags.toHit = flags.damage = true;
    return flags;
}

StatFlags fortitudeOnly()
{
    StatFlags flags;
    flags.fortitude = true;
    return flags;
}

QString statsName(const StatFlags &stats)
{
    if (stats == allDefenses())
        return EffectData::tr("all Defenses");
    if (stats == hitAndDamage())
        return EffectData::tr("Hit & Damage");
    if (stats == fortitudeOnly())
        return EffectData::tr("Fortitude");
    return statFlagsText(stats);
}

// Direct edits are recorded before the tick. False when the log refused one of them, which
// closes the stream passed.
bool commitPendingEdits(ObjectStream *log)
{
    return !Globals::encounter || Globals::encounter->commitPendingChanges(log);
}

bool sameSide(const Creature *a, const Creature *b)
{
    return a->data().isMonster == b->data().isMonster;
}

} // namespace

bool StatFlags::operator==(const StatFlags &other) const
{
    return std::all_of(std::begin(Stats), std::end(Stats), [&](const StatInfo &stat) {
        return this->*stat.flag == other.*stat.flag;
    });
}

QString EffectData::nameText() const
{
    const KindInfo *info = kindInfo(kind);
    if (!info || !info->name)
        return text;

    QString name;
    switch (kind) {
    case EffectKind::Marked:
        name = origin ? tr("Marked by %1").arg(origin->displayName()) : tr(info->name);
        break;
    case EffectKind::OngoingDamage:
    case EffectKind::Regeneration:
    case EffectKind::Resist:
    case EffectKind::Vulnerable:
        name = tr(info->name).arg(amount);
        break;
    case EffectKind::Penalty:
        name = statFlagsText(stats).isEmpty() ? tr(info->name).arg(amount)
                                              : tr("-%1 to %2").arg(amount).arg(statsName(stats));
        break;
    case EffectKind::Bonus:
        name = statFlagsText(stats).isEmpty() ? tr(info->name).arg(amount)
                                              : tr("+%1 to %2").arg(amount).arg(statsName(stats));
        break;
    default:
        name = tr(info->name);
        break;
    }
    return text.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, text);
}

bool EffectData::operator==(const EffectData &other) const
{
    return source == other.source && origin == other.origin && kind == other.kind
        && duration == other.duration && text == other.text && amount == other.amount
        && stats == other.stats && mode == other.mode && groupId == other.groupId
        && sustainable == other.sustainable;
}

bool effectKindIsBeneficial(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info && info->beneficial;
}

bool effectKindShowsOrigin(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return !info || info->showsOrigin;
}

QString effectKindKey(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info ? QString::fromLatin1(info->key) : QString();
}

int effectKindFromText(const QString &text)
{
    for (const KindPrefix &entry : KindPrefixes) {
        if (text.contains(QLatin1String(entry.prefix), Qt::CaseInsensitive))
            return entry.kind;
    }
    return EffectKind::Custom;
}

QString effectDurationKey(int duration)
{
    if (duration < 0 || duration >= int(std::size(Durations)))
        return QString();
    return QString::fromLatin1(Durations[duration].key);
}

int effectDurationFromText(const QString &text)
{
    for (int duration = 0; duration < int(std::size(Durations)); ++duration) {
        if (text.contains(QLatin1String(Durations[duration].substring), Qt::CaseInsensitive))
            return duration;
    }
    return EffectDuration::Special;
}

QString statFlagsKeys(const StatFlags &flags)
{
    QStringList keys;
    for (const StatInfo &stat : Stats) {
        if (flags.*stat.flag)
            keys << QString::fromLatin1(stat.key);
    }
    return keys.join(QLatin1Char(','));
}

void statFlagsFromText(StatFlags &flags, const QString &text)
{
    for (const StatInfo &stat : Stats) {
        if (text.contains(QLatin1String(stat.substring), Qt::CaseInsensitive))
            flags.*stat.flag = true;
    }
}

QString statFlagsText(const StatFlags &flags)
{
    QString text;
    for (const StatInfo &stat : Stats) {
        if (flags.*stat.flag)
            text += EffectData::tr(stat.text);
    }
    const QLatin1String separator(", ");
    if (text.startsWith(separator))
        text.remove(0, separator.size());
    return text;
}

void writeStatFlags(const StatFlags &flags, ObjectStream &stream)
{
    int bits = 0;
    for (int i = 0; i < int(std::size(Stats)); ++i) {
        if (flags.*Stats[i].flag)
            bits |= 1 << i;
    }
    stream.writeInt(ID_EFFECTED_ATTR_FLAGS, bits);
    stream.writeEmpty(ID_EFFECTED_ATTR_END);
}

StatFlags readStatFlags(ObjectStream &stream)
{
    const int bits = stream.peekIs(ID_EFFECTED_ATTR_FLAGS) ? stream.readInt(ID_EFFECTED_ATTR_FLAGS)
                                                           : 0;
    stream.findTag(ID_EFFECTED_ATTR_END);
    StatFlags flags;
    for (int i = 0; i < int(std::size(Stats)); ++i)
        flags.*Stats[i].flag = (bits & (1 << i)) != 0;
    return flags;
}

void Effect::setAmountQuestion(const AmountQuestion &question)
{
    amountQuestion() = question;
}

Effect::Effect(const EffectData &data, Creature *target)
    : m_data(data)
    , m_target(target)
{
    init();
}

Effect::~Effect() = default;

// An effect applied during the turn of the creature whose turn ends it lasts until the end of
// that creature's next turn, not the current one.
void Effect::init()
{
    Creature *current = Globals::encounter ? Globals::encounter->currentCreature() : nullptr;
    const Creature *timer = m_data.duration == EffectDuration::EndOfOriginsNextTurn ? m_data.origin
                                                                                    : m_target;
    if (!timer)
        return;
    m_expiry = timer->state().turnCount + (timer == current ? 1 : 0);
}

QString Effect::text() const
{
    return nameText() + durationText(false);
}

QString Effect::nameText() const
{
    return m_data.nameText();
}

QString Effect::durationText(bool header) const
{
    const Creature *origin = m_data.origin;
    QString phrase;
    switch (m_data.duration) {
    case EffectDuration::Special:
        return header ? tr("End special") : tr(" end special");
    case EffectDuration::EndOfOriginsNextTurn:
        phrase = origin ? tr("end of %1's next turn").arg(origin->displayName())
                        : tr("end of origin's next turn");
        break;
    case EffectDuration::EndOfTargetsNextTurn:
        phrase = tr("end of my next turn");
        break;
    case EffectDuration::SaveEnds:
        if (header)
            return tr("Save ends all");
        phrase = tr("save ends");
        break;
    case EffectDuration::EndOfEncounter:
        phrase = tr("end of encounter");
        break;
    case EffectDuration::StartOfOriginsNextTurn:
        phrase = origin ? tr("start of %1's next turn").arg(origin->displayName())
                        : tr("start of origin's next turn");
        break;
    case EffectDuration::StartOfTargetsNextTurn:
        phrase = tr("start of my next turn");
        break;
    default:
        break;
    }
    return (header ? tr("Until ") : tr(" until ")) + phrase;
}

bool Effect::isBeneficial() const
{
    if (m_data.mode == EffectMode::Beneficial)
        return true;
    if (m_data.mode == EffectMode::Harmful)
        return false;
    return effectKindIsBeneficial(m_data.kind);
}

bool Effect::isSustainable() const
{
    return m_data.sustainable;
}

bool Effect::isGoodFor(const Creature *target, const Creature *viewer) const
{
    return sameSide(target, viewer) ? isBeneficial() : !isBeneficial();
}

bool Effect::endsAtEndOfTurn(const Creature *creature, bool onlyGood) const
{
    if (!creature)
        return false;
    const bool endsNow =
        (m_data.duration == EffectDuration::EndOfOriginsNextTurn && creature == m_data.origin)
        || (m_data.duration == EffectDuration::EndOfTargetsNextTurn && creature == m_target);
    if (!endsNow || creature->state().turnCount < m_expiry)
        return false;
    return !onlyGood || isGoodFor(m_target, creature);
}

bool Effect::endsAtStartOfTurn(const Creature *creature) const
{
    if (!creature)
        return false;
    return (m_data.duration == EffectDuration::StartOfOriginsNextTurn && creature == m_data.origin)
        || (m_data.duration == EffectDuration::StartOfTargetsNextTurn && creature == m_target);
}

bool Effect::needsSavingThrow(const Creature *creature) const
{
    return m_data.duration == EffectDuration::SaveEnds && creature && creature == m_target
        && m_target->state().turnCount >= m_expiry;
}

bool Effect::hasDuration() const
{
    return m_data.duration != EffectDuration::Special;
}

void Effect::applyOngoingDamage(Creature *creature)
{
    if (m_data.kind != EffectKind::OngoingDamage)
        return;
    int amount = m_data.amount;
    // Immunities, resistances and vulnerabilities may change what one tick really deals.
    if (m_data.mode == EffectMode::AskAmount || !creature->resistancesHtml(false, true).isEmpty())
        amount = askAmount(creature);
    if (amount <= 0 || !Globals::history)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !commitPendingEdits(log))
        return;
    Globals::history->add(
        new OnGoingDamageEvent(m_data.source, m_data.origin, creature, amount, m_data.text, log),
        false);
}

void Effect::applyRegeneration(Creature *creature)
{
    if (m_data.kind != EffectKind::Regeneration)
        return;
    int amount = m_data.amount;
    if (m_data.mode == EffectMode::AskAmount
        && creature->state().hitPoints < creature->data().maxHitPoints)
        amount = askAmount(creature);
    if (amount <= 0 || !Globals::history)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !commitPendingEdits(log))
        return;
    Globals::history->add(new RegenerationEvent(m_data.source, creature, amount, log), false);
}

void Effect::addDefenseModifiers(StatModifiers &modifiers) const
{
    switch (m_data.kind) {
    case EffectKind::SecondWind:
        if (m_data.origin && m_data.origin != m_target)
            return;
        Q_FALLTHROUGH();
    case EffectKind::TotalDefense:
        modifiers.armourClass += DefenseBonus;
        modifiers.fortitude += DefenseBonus;
        modifiers.reflex += DefenseBonus;
        modifiers.will += DefenseBonus;
        return;
    case EffectKind::Penalty:
    case EffectKind::Bonus: {
        const int change = m_data.kind == EffectKind::Bonus ? m_data.amount : -m_data.amount;
        for (const StatInfo &stat : Stats) {
            if (m_data.stats.*stat.flag)
                modifiers.*stat.modifier += change;
        }
        return;
    }
    default:
        return;
    }
}

int Effect::askAmount(Creature *creature)
{
    const AmountQuestion &question = amountQuestion();
    return question ? question(creature, this) : m_data.amount;
}

DyingEffect::DyingEffect(Creature *target)
    : Effect(EffectData(), target)
{
}

QString DyingEffect::nameText() const
{
    return deathSavingThrowText();
}

QString DyingEffect::deathSavingThrowText()
{
    return tr("Death Saving Throw");
}

QString EffectEntry::text() const
{
    const Effect *effect = firstEffect();
    if (!effect)
        return QString();
    switch (kind) {
    case Single:
        return effect->text();
    case Heading: {
        const QString source = effect->source();
        const QString prefix = source.isEmpty() ? QString() : QStringLiteral("%1: ").arg(source);
        return prefix + QStringLiteral("%1:").arg(effect->durationText(true));
    }
    case Member:
        return effect->nameText();
    default:
        return QString();
    }
}

QString EffectEntry::namesText() const
{
    QStringList names;
    for (const Effect *effect : effects)
        names << effect->nameText();
    return names.join(QStringLiteral("; "));
}

Effect *EffectEntry::firstEffect() const
{
    return effects.isEmpty() ? nullptr : effects.first();
}
