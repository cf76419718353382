/*
 * Turns a word of a stat block into the number of its keyword, or 0 when it is none. The table is
 * the only source: on the first call idOf builds a hash from it and measures its longest word, and
 * later calls just look words up. A new keyword needs only a row, written in lower case unless it
 * is a single letter, since longer words are lower-cased before the lookup.
 */
#include "statblock/statblockkeywords.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// One word and the id that idOf returns for it. A null word marks the end of the table, so that
// row's id never reaches the map.
struct KeywordRow
{
    int id;
    const char *word;
};

// Only the one-letter rows are told apart by case; every other word is matched in any case.
const KeywordRow statBlockKeywords[] = {
    {12, "F"},
    {26, "tiny"}, {27, "small"}, {28, "medium"}, {29, "large"}, {30, "huge"},
    {31, "gargantuan"},
    {32, "artillery"}, {33, "brute"}, {34, "controller"}, {35, "defender"}, {36, "elite"},
    {37, "leader"}, {38, "lurker"}, {39, "minion"}, {40, "skirmisher"}, {41, "soldier"},
    {42, "solo"}, {43, "striker"},
    {44, "hazard"}, {45, "trap"}, {46, "blaster"}, {47, "warder"}, {48, "object"},
    {49, "obstacle"}, {50, "terrain"},
    {51, "low-light"}, {52, "darkvision"}, {53, "truesight"}, {54, "all-round"},
    {55, "blindsight"}, {56, "tremorsense"},
    {57, "portrait"}, {58, "level"}, {59, "xp"}, {60, "hp"}, {61, "bloodied"},
    {62, "initiative"}, {63, "ac"}, {64, "fortitude"}, {65, "reflex"}, {66, "will"},
    {67, "senses"}, {68, "perception"}, {69, "speed"}, {70, "action"}, {71, "resist"},
    {72, "immune"}, {73, "detect"}, {74, "regeneration"}, {75, "vulnerable"}, {76, "bloodied"},
    {77, "saving"}, {78, "vision"}, {79, "points"}, {80, "throws"},
    {81, "alignment"}, {82, "languages"}, {83, "skills"}, {84, "str"}, {85, "dex"},
    {86, "wis"}, {87, "con"}, {88, "int"}, {89, "cha"}, {90, "equipment"},
    {91, "description"}, {92, "published"}, {93, "monster"},
    {94, "acrobatics"}, {95, "arcana"}, {96, "athletics"}, {97, "bluff"}, {98, "diplomacy"},
    {99, "dungeoneering"}, {100, "endurance"}, {101, "heal"}, {102, "history"},
    {103, "insight"}, {104, "intimidate"}, {105, "nature"}, {106, "religion"},
    {107, "stealth"}, {108, "streetwise"}, {109, "thievery"},
    {110, "m"}, {111, "M"}, {112, "r"}, {113, "R"}, {114, "a"}, {115, "A"}, {116, "c"},
    {117, "C"}, {118, "o"}, {119, "O"}, {120, "x"},
    {122, "attack"}, {123, "ranged"}, {124, "hit"}, {125, "effect"}, {126, "miss"},
    {127, "trigger"}, {128, "secondary"}, {129, "prerequisite"}, {130, "requirements"},
    {131, "requirement"}, {132, "requires"}, {133, "disable"}, {134, "evade"},
    {135, "target"}, {136, "special"}, {137, "targets"}, {138, "trample"},
    {139, "aftereffect"}, {140, "success"}, {141, "failure"},
    {142, "at-will"}, {143, "recharge"}, {144, "rchg"}, {145, "encounter"},
    {146, "2/encounter"}, {147, "aura"},
    {148, "fear"}, {149, "zone"}, {150, "necrotic"}, {151, "teleportation"}, {152, "cold"},
    {153, "gaze"}, {154, "fire"}, {155, "poison"}, {156, "radiant"}, {157, "polymorph"},
    {158, "acid"}, {159, "lightning"}, {160, "thunder"}, {161, "weapon"}, {162, "psychic"},
    {163, "illusion"}, {164, "moun"}, {165, "healing"},
    {166, "traits"}, {167, "standard"}, {168, "std"}, {169, "move"}, {170, "minor"},
    {171, "free"}, {172, "other"}, {173, "triggered"}, {174, "countermeasures"},
    {175, "immediate"}, {176, "imm"}, {177, "interrupt"}, {178, "reaction"}, {179, "reac"},
    {180, "opportunity"}, {181, "actions"}, {182, "powers"},
    {183, "melee"}, {184, "close"}, {185, "area"}, {186, "blast"}, {187, "burst"},
    {188, "reach"},
    {189, "dc"}, {190, "creature"}, {191, "character"}, {192, "if"}, {193, "or"},
    {194, "of"}, {195, "to"}, {196, "the"},
    {197, "crossbow"}, {198, "longbow"}, {199, "shortbow"}, {200, "sling"}, {201, "blowgun"},
    {202, "bola"}, {203, "greatbow"}, {204, "shuriken"}, {205, "boomerang"},
    {206, "daily"},
    {1, nullptr},
};

// Filled in table order, so a word listed twice keeps the id of its later row.
QHash<QString, int> buildKeywordMap()
{
    // "bloodied" stands in the table with 61 and with 76, so the map holds 76 for it.
    QHash<QString, int> map;
    for (const KeywordRow *row = statBlockKeywords; row->word; ++row)
        map.insert(QString::fromLatin1(row->word), row->id);
    return map;
}

qsizetype longestKeyword()
{
    // Counts bytes, which equal characters because the words are plain ASCII. The longest at
    // present is "countermeasures" with 15.
    qsizetype longest = 0;
    for (const KeywordRow *row = statBlockKeywords; row->word; ++row)
        longest = std::max(longest, qsizetype(qstrlen(row->word)));
    return longest;
}

} // namespace

// Most words of a stat block are no keyword: an ASCII word is lower-cased on the stack, and one
// longer than any keyword is not looked up, so that a word costs no allocation. Only the
// one-letter rows tell case apart, so a longer word is looked up once, lower-cased.
int StatBlockKeyword::idOf(const QString &word)
{
    // Both are built once, on the first call, and only read afterwards.
    static const QHash<QString, int> keywords = buildKeywordMap();
    static const qsizetype longest = longestKeyword();
    const bool ascii = std::all_of(word.cbegin(), word.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    // Lower-casing can turn a letter outside ASCII into an ASCII one, as the Kelvin sign becomes
    // "k", so such a word still gets a full lookup.
    if (!ascii)
        return keywords.value(word.toLower(), 0);
    if (word.size() > longest)
        return 0;
    // The exact letter comes first, or "M" would be lower-cased and return 110 instead of 111. A
    // letter without a row of its own falls through: "X" finds "x" and gives 120, while "f" finds
    // nothing, since only "F" is listed.
    if (word.size() == 1) {
        const auto exact = keywords.constFind(word);
        if (exact != keywords.constEnd())
            return exact.value();
    }
    // The length test above keeps the word within the 32 characters held on the stack; a longer
    // keyword in the table would still work, but with an allocation.
    QVarLengthArray<QChar, 32> lower(word.size());
    std::transform(word.cbegin(), word.cend(), lower.begin(), [](QChar c) {
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    });
    // fromRawData borrows the characters of lower without copying them. That holds because the
    // string lives only for this lookup and the map returns just the id; the string must not be
    // stored.
    return keywords.value(QString::fromRawData(lower.constData(), lower.size()), 0);
}
