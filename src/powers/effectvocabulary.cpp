/*
 * Maps the codes of effect kinds, durations and statistics to the keys, names and log bits that
 * stand for them, and back. Constant tables hold the facts: kinds and durations are looked up with
 * the code as index, statistics by walking a table of member pointers. Reading goes the other way
 * by searching the text for short fragments; the first match in table order wins for kinds and
 * durations, while every matching statistic is set. The functions keep no state between calls.
 */
#include "powers/effectvocabulary.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// A row's place in Kinds is its code, so a new kind goes at the end with the next number in
// EffectKind; a row inserted earlier would shift the meaning of the codes after it.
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
    // With 35 rows the valid codes are 0 to 34. Each caller chooses its own answer for null.
    return kind >= 0 && kind < int(std::size(Kinds)) ? &Kinds[kind] : nullptr;
}

struct KindPrefix
{
    // Searched for anywhere in the text, not just at its start, and short enough to fit both key
    // and display name: "surprized" and "Surprised" both hold "sur".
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
    // Long enough to tell similar keys apart: "end-ori" occurs in "end-origins-next-turn" but not
    // in "start-origins-next-turn".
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

// Ties the same statistic in StatFlags and StatModifiers together through member pointers, so that
// one loop over Stats can serve comparing, reading, writing and adding. A statistic missing from
// the table would be ignored by all of these, operator== included.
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

QString statsNameOf(const StatFlags &stats)
{
    // The short names need an exact match: the four defenses alone give "all Defenses", but with
    // toHit added the result is the full list.
    if (stats == allDefenses())
        return QCoreApplication::translate("EffectData", "all Defenses");
    if (stats == hitAndDamage())
        return QCoreApplication::translate("EffectData", "Hit & Damage");
    // Fortitude alone would otherwise come out as "Fort".
    if (stats == fortitudeOnly())
        return QCoreApplication::translate("EffectData", "Fortitude");
    return statFlagsText(stats);
}

} // namespace

bool StatFlags::operator==(const StatFlags &other) const
{
    return std::all_of(std::begin(Stats), std::end(Stats), [&](const StatInfo &stat) {
        return this->*stat.flag == other.*stat.flag;
    });
}

bool effectKindIsBeneficial(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info && info->beneficial;
}

bool effectKindShowsOrigin(int kind)
{
    const KindInfo *info = kindInfo(kind);
    // An unknown kind counts as showing its origin, although effectKindIsBeneficial() answers
    // false for it.
    return !info || info->showsOrigin;
}

QString effectKindKey(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info ? QString::fromLatin1(info->key) : QString();
}

int effectKindFromText(const QString &text)
{
    // Table order decides, not the position in the text: "prone and dazed" gives Dazed, since
    // "daz" is tested before "pro".
    for (const KindPrefix &entry : KindPrefixes) {
        if (text.contains(QLatin1String(entry.prefix), Qt::CaseInsensitive))
            return entry.kind;
    }
    // Custom doubles as the answer for unrecognized text, so the result alone does not tell the
    // two apart.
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
    // Text without a known fragment reads as Special, just like text that holds "spec".
    return EffectDuration::Special;
}

QString statFlagsKeys(const StatFlags &flags)
{
    QStringList keys;
    for (const StatInfo &stat : Stats) {
        if (flags.*stat.flag)
            keys << QString::fromLatin1(stat.key);
    }
    // There is no space after the comma: armourClass and will give "armor-class,will", which
    // statFlagsFromText() reads back through "arm" and "wil".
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
            text += QCoreApplication::translate("EffectData", stat.text);
    }
    // The source texts after AC begin with the separator, so Reflex and Will first make ", Reflex,
    // Will" and the leading separator is then cut. The check runs on the translated text, so a
    // translation has to keep the ", " at its start to be trimmed.
    const QLatin1String separator(", ");
    if (text.startsWith(separator))
        text.remove(0, separator.size());
    return text;
}

const char *effectKindName(int kind)
{
    const KindInfo *info = kindInfo(kind);
    // Null has two meanings: a code out of range, or a kind whose row has no name (0, 30 and 31).
    return info ? info->name : nullptr;
}

QString statFlagsName(const StatFlags &flags)
{
    return statsNameOf(flags);
}

int statFlagsBits(const StatFlags &flags)
{
    // The bit number is the row index in Stats, so reordering that table would change the meaning
    // of stored records. Reflex and damage are rows 2 and 5, which gives 4 + 32 = 36.
    int bits = 0;
    for (int i = 0; i < int(std::size(Stats)); ++i) {
        if (flags.*Stats[i].flag)
            bits |= 1 << i;
    }
    return bits;
}

StatFlags statFlagsFromBits(int bits)
{
    StatFlags flags;
    // Bits above 6 are ignored; 36 gives back reflex and damage, with the other flags false.
    for (int i = 0; i < int(std::size(Stats)); ++i)
        flags.*Stats[i].flag = (bits & (1 << i)) != 0;
    return flags;
}

void addStatModifiers(const StatFlags &flags, int change, StatModifiers &modifiers)
{
    // Adds to what is already there, so calls for several effects accumulate and a call with the
    // opposite change takes one back. A change of -2 on a flagged reflex of 5 leaves 3.
    for (const StatInfo &stat : Stats) {
        if (flags.*stat.flag)
            modifiers.*stat.modifier += change;
    }
}
