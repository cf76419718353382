#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"

// A stat block whose copy lost its line breaks comes as a few long lines: the stats, the
// powers and the footer run into each other. A known keyword starts a field wherever it
// stands, so the current line is cut before it and the rest read as the next line.

namespace Kw = StatBlockKeyword;

namespace {

// The tokens from a power's first word to the mark that ends its name.
constexpr int LongestPowerName = 8;

bool isBulletOrStar(int type)
{
    return type == StatBlockToken::Bullet || type == StatBlockToken::Star;
}

// What a power's parenthesis starts with: its action or its usage.
bool opensPowerParenthesis(int type)
{
    switch (type) {
    case Kw::Standard:
    case Kw::Std:
    case Kw::Move:
    case Kw::Minor:
    case Kw::Free:
    case Kw::Immediate:
    case Kw::Imm:
    case Kw::Opportunity:
    case Kw::AtWill:
    case Kw::Recharge:
    case Kw::Rchg:
    case Kw::Encounter:
    case Kw::TwoPerEncounter:
    case Kw::Daily:
        return true;
    default:
        return false;
    }
}

// Alignment, languages, skills, an ability score, equipment or a description.
bool startsFooter(const StatBlockLine &line, int i)
{
    const StatBlockToken &token = line.at(i);
    if (!isCapitalisedWord(token))
        return false;
    const int next = line.at(i + 1).type;
    switch (token.type) {
    case Kw::Alignment:
    case Kw::Languages:
    case Kw::Equipment:
    case Kw::Description:
        return true;
    case Kw::Skills:
        return Kw::isSkill(next);
    default:
        return token.type >= Kw::Str && token.type <= Kw::Cha && next == StatBlockToken::Number;
    }
}

// Where the first line of a power's text starts: an attack bonus, a range, a label.
bool startsPowerText(const StatBlockLine &line, int i)
{
    const StatBlockToken &token = line.at(i);
    if (token.type == StatBlockToken::Number || token.type == StatBlockToken::Dice)
        return true;
    if (!isCapitalisedWord(token))
        return false;
    const StatBlockToken &next = line.at(i + 1);
    if (Kw::isRangeWord(token.type) || token.type == Kw::Ranged)
        return next.type == StatBlockToken::Number || (next.isWord() && !isCapitalisedWord(next));
    if (Kw::isLabel(token.type))
        return next.type == StatBlockToken::Colon || token.type == Kw::Requires;
    return false;
}

} // namespace

// A power's first line, within a few words: an icon, a name and what ends the name (its
// parenthesis, a bullet, its usage); without an icon, a name and a parenthesis that starts
// with the power's action or usage.
bool StatBlockParser::startsPower(const StatBlockLine &line, int i) const
{
    const bool icon = Kw::isIcon(line.at(i).type) && line.at(i).type != StatBlockToken::GreaterThan;
    const int nameAt = icon ? i + 1 : i;
    if (!isCapitalisedWord(line.at(nameAt)))
        return false;
    int mark = nameAt + 1;
    const auto endsName = [&](int k) {
        const int type = line.at(k).type;
        return type == StatBlockToken::OpenParenthesis || type == StatBlockToken::LineEnd
            || (icon && (isBulletOrStar(type) || isUsageWord(line, k)));
    };
    while (mark < nameAt + LongestPowerName && !endsName(mark))
        ++mark;
    if (!endsName(mark) || line.at(mark).type == StatBlockToken::LineEnd)
        return false;
    bool isTitle = false;
    if (titleRunEnd(line, nameAt, &isTitle, 1) != mark)
        return false;
    return icon || opensPowerParenthesis(line.at(mark + 1).type);
}

// An aura among the stats: "Smouldering Coat (Fire) aura 1", "Grave Reek aura 1".
bool StatBlockParser::startsAura(const StatBlockLine &line, int i) const
{
    if (!isCapitalisedWord(line.at(i)))
        return false;
    int aura = i + 1;
    while (aura < i + LongestPowerName && line.at(aura).type != Kw::Aura)
        ++aura;
    if (line.at(aura).type != Kw::Aura || line.at(aura + 1).type != StatBlockToken::Number)
        return false;
    bool isTitle = false;
    const int end = titleRunEnd(line, i, &isTitle, 1);
    if (end == aura)
        return true;
    return line.at(end).type == StatBlockToken::OpenParenthesis
        && line.at(aura - 1).type == StatBlockToken::CloseParenthesis;
}

// Past a power's name, its parenthesis, its keywords and its usage.
int StatBlockParser::powerTextStart(const StatBlockLine &line) const
{
    bool isTitle = false;
    int i = titleRunEnd(line, Kw::isIcon(line.first().type) ? 1 : 0, &isTitle, 1);
    if (line.at(i).type == StatBlockToken::OpenParenthesis) {
        while (i < line.size() && line.at(i).type != StatBlockToken::CloseParenthesis)
            ++i;
        ++i;
    }
    for (; i < line.size(); ++i) {
        if (line.at(i).type == StatBlockToken::Semicolon)
            return 0;
        if (isUsageWord(line, i)) {
            while (line.at(i + 1).isNumberOrDieFace())
                ++i;
        } else if (startsPowerText(line, i)) {
            return i;
        }
    }
    return 0;
}

// The stats meet powers, auras and the footer; a sentence of text meets the next power, the
// footer and, in a trait among the stats, the stats that follow it. Most stat lines hold no
// parenthesis and no aura, and so start no power or aura.
int StatBlockParser::runOnFieldStart(int type) const
{
    const bool header = type == HEADER_TITLE || type == HEADER_LINE;
    const bool text = type == HEADER_TRAIT || (type >= POWER_HEADER && type <= POWER_DETAIL_W_TRAP);
    if (type == POWER_HEADER || type == POWER_HEADER_DOT) {
        if (const int start = powerTextStart(line))
            return start;
    }
    const bool powerOrAura = header && line.containsType(StatBlockToken::OpenParenthesis, Kw::Aura);
    for (int i = 1; i < line.size(); ++i) {
        const StatBlockToken &token = line.at(i);
        if (!isCapitalisedWord(token) && !Kw::isIcon(token.type))
            continue;
        if (header
            && (startsFooter(line, i)
                || ((powerOrAura || Kw::isIcon(token.type))
                    && (startsPower(line, i) || startsAura(line, i)))))
            return i;
        if (text && line.at(i - 1).type == StatBlockToken::Period
            && (startsFooter(line, i) || startsPower(line, i)
                || (type == HEADER_TRAIT && startsNextStat(line, i))))
            return i;
        if (type == FOOTER_LINE && isCapitalisedWord(line.at(i))
            && (line.at(i).type == Kw::Equipment || line.at(i).type == Kw::Description))
            return i;
    }
    return 0;
}
