/*
 * Decides what kind of stat block line a row of tokens is, from the tokens and the type of the
 * line before. classifyLine() tries its rules in a fixed order and the first that fits wins, so
 * moving a rule changes results. It leans on titleRunEnd() to spot names and on trapDetailType()
 * to spot labels, skills and DCs. Where one line holds two, splitAt receives the index of the
 * token that starts the second; it may be null when the caller wants just the type. Many tests
 * compare ranges of enumerators, so the order in which line types and keywords are declared
 * matters.
 */
#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

namespace Kw = StatBlockKeyword;

namespace {

// Both ends belong to the range.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool isHeaderType(int type)
{
    return inRange(type, StatBlockParser::HEADER_TITLE, StatBlockParser::HEADER_TRAIT);
}

bool isPowerHeaderType(int type)
{
    return type == StatBlockParser::POWER_HEADER || type == StatBlockParser::POWER_HEADER_DOT;
}

bool isDetailType(int type)
{
    return inRange(type, StatBlockParser::POWER_DETAIL, StatBlockParser::POWER_DETAIL_W_TRAP);
}

bool isFooterType(int type)
{
    return inRange(type, StatBlockParser::FOOTER_LINE, StatBlockParser::FOOTER_DETAIL);
}

// The section headings, of which only "countermeasures" may carry words after it, and only in
// a trap; those words become the next line.
int sectionHeadingType(const StatBlockLine &line, bool isTrap, int *splitAt)
{
    // The second token is read even when the line has one word, so this counts on at() answering
    // for an index past the end.
    const int first = line.first().type;
    const int second = line.at(1).type;
    const bool twoWords = line.size() == 2;
    if (first == Kw::Traits && line.size() == 1)
        return StatBlockParser::POWER_SECTION;
    if (first == Kw::Countermeasures) {
        if (line.size() == 1)
            return StatBlockParser::POWER_SECTION;
        if (isTrap) {
            // Token 0 stays as the heading and the rest starts at token 1.
            if (splitAt)
                *splitAt = 1;
            return StatBlockParser::POWER_SECTION;
        }
    }
    if (first == Kw::Other && second == Kw::Powers && twoWords)
        return StatBlockParser::POWER_SECTION;
    // The three words excluded here have rules of their own above; any other word the caller lets
    // through makes a heading when "Actions" alone follows it.
    if (first != Kw::Other && first != Kw::Countermeasures && first != Kw::Traits
        && second == Kw::Actions && twoWords)
        return StatBlockParser::POWER_SECTION;
    return StatBlockParser::UNKNOWN_LINE;
}

} // namespace

int StatBlockParser::classifyLine(StatBlockLine line, int previousType, bool beforeDefenses,
                                  int *splitAt) const
{
    if (line.isEmpty())
        return NO_LINE;
    // After a title a line with any tokens counts as title again, whatever it holds, so leaving
    // the title is up to the caller.
    if (previousType == HEADER_TITLE)
        return HEADER_TITLE;
    const int t0 = line.first().type;
    const int hpValue = line.valueAt(0);
    // This comes before the tests of the previous type, so a full hit point line is a header line
    // even after a power or a footer.
    if (t0 == Kw::Hp && line.at(hpValue).type == StatBlockToken::Number
        && line.at(hpValue + 1).type == StatBlockToken::Semicolon
        && line.at(hpValue + 2).type == Kw::Bloodied)
        return HEADER_LINE;

    if (isHeaderType(previousType) || isDetailType(previousType) || isFooterType(previousType)) {
        // Footer words from Equipment onwards in the keyword order open a footer header; those
        // before it make a plain footer line.
        if (Kw::isFooterWord(t0) || t0 == StatBlockToken::Copyright)
            return t0 >= Kw::Equipment || t0 == StatBlockToken::Copyright ? FOOTER_HEADER
                                                                          : FOOTER_LINE;
        // The footer holds on to its lines: past this point nothing can start a power or a section
        // while the previous line was a footer.
        if (isFooterType(previousType))
            return FOOTER_DETAIL;
        // In a trap, Perception is left out because it heads a skill entry there, which
        // trapDetailType() recognises.
        if (isHeaderType(previousType) && Kw::isHeaderWord(t0)
            && !(data.isTrap && t0 == Kw::Perception))
            return HEADER_LINE;
    }

    // Headings are not looked for straight after a section or power heading. A line that starts
    // like one but does not fit goes on to the rules below.
    if (!inRange(previousType, POWER_SECTION, POWER_HEADER_DOT)
        && inRange(t0, Kw::Traits, Kw::Countermeasures)) {
        const int type = sectionHeadingType(line, data.isTrap, splitAt);
        if (type != UNKNOWN_LINE)
            return type;
    }

    int type = UNKNOWN_LINE;
    const bool afterPowerHeader = isPowerHeaderType(previousType);
    if (!afterPowerHeader) {
        // The two area icons need a capitalised word after them to open a power; the other icons
        // do so by themselves.
        if (Kw::isIcon(t0)
            && ((t0 != Kw::AreaBasicIcon && t0 != Kw::AreaIcon) || isCapitalisedWord(line.at(1))))
            return POWER_HEADER;
        if (isCapitalisedWord(line.first())
            && line.containsType(StatBlockToken::Bullet, StatBlockToken::Star))
            return POWER_HEADER_DOT;
    }
    if (afterPowerHeader || isDetailType(previousType)) {
        if (t0 == StatBlockToken::Dice || t0 == StatBlockToken::Number)
            return POWER_DETAIL;
        // This call passes splitAt on, while the later ones pass null, so a detail line gets a
        // split point just after a power heading or another detail.
        if (trapDetailType(line, &type, splitAt))
            return type;
    }
    if (!afterPowerHeader) {
        bool isTitle = false;
        // One capitalised word is enough for a title here. The returned end is not used, just the
        // flag.
        titleRunEnd(line, 0, &isTitle, 1);
        if (isTitle)
            return isHeaderType(previousType) && beforeDefenses ? HEADER_TRAIT : POWER_HEADER;
    }

    if (data.isTrap) {
        if (trapDetailType(line, &type, nullptr))
            return type;
        // Reached by lines such as "Attack 2", where the number keeps the title test from
        // accepting them.
        if ((t0 == Kw::Trigger || t0 == Kw::Special || t0 == Kw::Attack)
            && isCapitalisedWord(line.first())
            && (line.size() == 1
                || (line.size() == 2 && line.at(1).type == StatBlockToken::Number)))
            return POWER_HEADER;
    }
    // A period marks running text, which is a plain detail unless a label or a DC opens it.
    if (line.containsType(StatBlockToken::Period, StatBlockToken::Period))
        return trapDetailType(line, &type, nullptr) ? type : POWER_DETAIL;
    return UNKNOWN_LINE;
}

// A run of capitalised words, the name of a creature or a power. Short words, "of the",
// "to the" and "'s" may join its words; a usage word ends it.
int StatBlockParser::titleRunEnd(StatBlockLine line, int start, bool *isTitle,
                                 int minWords) const
{
    *isTitle = false;
    if (!isCapitalisedWord(line.at(start)))
        return start;
    // A word that may continue the name: a capitalised usage word is refused, as it belongs to
    // what follows the name.
    const auto acceptable = [&line](int i) {
        return isCapitalisedWord(line.at(i)) && !isUsageWord(line, i);
    };

    int end = start;
    ReaderGuard guard(*this, "title run");
    // i stands on the last word accepted and moves on by one to three tokens a pass. end is one
    // past the name and is set just before each break, so a loop stopped by the guard leaves it at
    // start.
    for (int i = start; guard.movedTo(i);) {
        const int n = i + 1;
        int next = n;
        if (isCapitalisedWord(line.at(n))) {
            next = n;
        } else if (acceptable(n + 1)) {
            const StatBlockToken between = line.at(n);
            // One token may stand between two capitalised words if it is an apostrophe or a word
            // of up to four letters.
            const bool shortWord = between.isWord() && between.text.size() <= 4;
            if (!shortWord && between.type != StatBlockToken::Apostrophe) {
                end = n;
                break;
            }
            next = n + 1;
        } else {
            const int a = line.at(n).type;
            const StatBlockToken b = line.at(n + 1);
            const bool possessive = a == StatBlockToken::Apostrophe && b.text == QLatin1String("s");
            const bool ofThe = (a == Kw::Of || a == Kw::To) && b.type == Kw::The;
            // In "Shield of the Dead" the run steps from token 0 to token 3, then finds the line's
            // end and sets end to 4.
            if (!acceptable(n + 2) || !(possessive || ofThe)) {
                end = n;
                break;
            }
            next = n + 2;
        }
        // The word after a joiner has passed this test already; it matters for a capitalised word
        // straight after the last one, which may be a usage word.
        if (!acceptable(next)) {
            end = next;
            break;
        }
        i = next;
    }

    // A plain word after the run means its last capitalised word begins the text: in "Frost Bite
    // Each creature" end drops from 3 to 2, leaving "Each" out of the name.
    if (end - start > 1 && line.at(end).isWord() && !isUsageWord(line, end))
        --end;
    // The length is counted in tokens, so joining words and apostrophes count towards minWords.
    if (end - start < minWords)
        return end;
    const StatBlockToken after = line.at(end);
    const bool usageAfter = isUsageWord(line, end);
    // A name may be followed by a capitalised word, the line's end, an opening bracket or a usage
    // word, and by nothing else.
    if (!isCapitalisedWord(after) && after.type != StatBlockToken::LineEnd
        && after.type != StatBlockToken::OpenParenthesis && !usageAfter)
        return end;
    if (after.type == StatBlockToken::OpenParenthesis) {
        *isTitle = line.bracketShape() != StatBlockLine::EnclosedLabel;
        return end;
    }
    if (isCapitalisedWord(after) && !usageAfter && end < line.size() - 1) {
        // Capitalised words running on to the line end start a sentence, not a name.
        ReaderGuard scan(*this, "title run's sentence test");
        for (int i = end; scan.movedTo(i); ++i) {
            const int type = line.at(i).type;
            if (type == StatBlockToken::LineEnd)
                return end;
            // A token typed below Word, apostrophes aside, before the line's end lets the run
            // stand as a name.
            if (type < StatBlockToken::Word && type != StatBlockToken::Apostrophe)
                break;
        }
    }
    *isTitle = true;
    return end;
}

// "Aura" closing a power's name is no usage word; the usage follows it, as in "Frost Aura aura 2"
// or "Frost Aura (Cold) aura 2".
bool StatBlockParser::isUsageWord(const StatBlockLine &line, int i)
{
    const int type = line.at(i).type;
    if (!Kw::isUsage(type))
        return false;
    if (type != Kw::Aura)
        return true;
    const int next = line.at(i + 1).type;
    if (next == Kw::Aura)
        return false;
    if (next == StatBlockToken::OpenParenthesis) {
        // In "Frost Aura (Cold) aura 2" the search from token 3 finds "aura" at token 5, so token
        // 1 is part of the name, while token 5, followed by a number, is the usage.
        for (int k = i + 2; k < line.size(); ++k) {
            if (line.at(k).type == Kw::Aura)
                return false;
        }
    }
    return true;
}

bool StatBlockParser::isDcAt(const StatBlockLine &line, int i)
{
    return line.at(i).type == Kw::Dc && line.at(i + 1).type == StatBlockToken::Number
        && line.at(i + 2).type == StatBlockToken::Colon;
}

bool StatBlockParser::isDcAfterSkillAt(const StatBlockLine &line, int i)
{
    // The skill is optional: both "DC 15:" and the same with a skill before it match, each at its
    // first token.
    return Kw::isSkillOrPerception(line.at(i).type) ? isDcAt(line, i + 1) : isDcAt(line, i);
}

// Despite its name this also recognises labelled details outside traps, as the last rule does not
// ask for one. The type is set just when the result is true, so callers may keep their own value
// otherwise.
bool StatBlockParser::trapDetailType(StatBlockLine line, int *type, int *splitAt) const
{
    const int t0 = line.first().type;
    const int t1 = line.at(1).type;
    if ((t0 == Kw::Trap || t0 == Kw::Hazard) && t1 == StatBlockToken::Colon) {
        *type = POWER_DETAIL_W_TRAP;
        return true;
    }
    if (isDcAfterSkillAt(line, 0)) {
        if (splitAt) {
            // A DC with its number and colon fills three tokens, so a second one starts at 3 at
            // the earliest. Searching from the left finds a skill before its DC, which keeps the
            // two together in the split.
            for (int i = 3; i < line.size(); ++i) {
                if (isDcAfterSkillAt(line, i)) {
                    *splitAt = i;
                    break;
                }
            }
        }
        *type = isDcAt(line, 0) ? TRAP_DETAIL_DC : TRAP_DETAIL_SKILL_DC;
        return true;
    }
    if (data.isTrap && Kw::isSkillOrPerception(t0)) {
        if (t1 == Kw::Or && Kw::isSkillOrPerception(line.at(2).type)) {
            int last = 0;
            ReaderGuard guard(*this, "chain of skills");
            while (line.at(last + 1).type == Kw::Or
                   && Kw::isSkillOrPerception(line.at(last + 2).type) && guard.movedTo(last))
                last += 2;
            // last is the index of the chain's last skill: two skills joined by "or" fill tokens 0
            // to 2, so last is 2 and end is 3.
            const int end = last + 1;
            if (isDcAt(line, end)) {
                *type = TRAP_DETAIL_SKILL_DC;
            } else {
                // The skills head the lines that follow them.
                if (splitAt)
                    *splitAt = end;
                *type = POWER_HEADER;
            }
        } else {
            *type = line.containsType(StatBlockToken::Colon, StatBlockToken::Colon)
                ? TRAP_DETAIL_SKILL_DC
                : TRAP_DETAIL_SKILL;
        }
        return true;
    }
    if (!Kw::isLabel(t0) && t0 != Kw::Action)
        return false;
    const int t2 = line.at(2).type;
    // A label needs a colon after it or after "Attack", or a bracket of the enclosed label shape.
    // "Secondary Attack" passes without either.
    if (t1 == StatBlockToken::Colon || (t1 == Kw::Attack && t2 == StatBlockToken::Colon)
        || (t1 == Kw::Attack && t0 == Kw::Secondary)
        || (t1 == StatBlockToken::OpenParenthesis
            && line.bracketShape() == StatBlockLine::EnclosedLabel)) {
        *type = POWER_DETAIL_W_LABEL;
        return true;
    }
    return false;
}

// Matches on the first two words alone and leaves the type untouched when they fit no action.
// Immediate interrupts, immediate reactions and opportunity actions share the triggered type.
bool StatBlockParser::trapActionType(const StatBlockLine &line, int *type)
{
    const int t0 = line.first().type;
    const int t1 = line.at(1).type;
    if (t0 == Kw::Standard && t1 == Kw::Action)
        *type = TRAP_DETAIL_STANDARD;
    else if (t0 == Kw::Free && t1 == Kw::Action)
        *type = TRAP_DETAIL_FREE;
    else if ((t0 == Kw::Immediate && (t1 == Kw::Interrupt || t1 == Kw::Reaction))
             || (t0 == Kw::Opportunity && t1 == Kw::Action))
        *type = TRAP_DETAIL_TRIGGERED;
    else
        return false;
    return true;
}

bool StatBlockParser::isDetailOrUnrecognised(const StatBlockLine &line, int previousType) const
{
    // No split point is asked for, and beforeDefenses is false, so a title after a header line
    // counts as a power heading and not as a trait.
    const int type = classifyLine(line, previousType, false, nullptr);
    return type == UNKNOWN_LINE || inRange(type, POWER_DETAIL, TRAP_DETAIL_SKILL);
}
