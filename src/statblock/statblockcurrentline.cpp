#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

#include <QtDebug>

namespace Kw = StatBlockKeyword;

namespace {

constexpr int HeaderLookAhead = 3;
constexpr int TextLookAhead = 12;

bool isSingle(const StatBlockLine &line, int type)
{
    return line.size() == 1 && line.first().type == type;
}

bool isDash(const StatBlockToken &token)
{
    return token.type == StatBlockToken::Minus
        || (token.type == StatBlockToken::OtherCharacter
            && (token.text == QStringLiteral("\u2013") || token.text == QStringLiteral("\u2014")));
}

// Where a power's text starts on its first line: "Double Attack (standard; at-will) - The
// dragon makes two claw attacks." has a dash after the parenthesis, then a capitalised word and
// more. 0 when the line holds no such text.
int inlineTextDash(const StatBlockLine &line)
{
    int i = 0;
    while (i < line.size() && line.at(i).type != StatBlockToken::CloseParenthesis)
        ++i;
    for (++i; i + 2 < line.size(); ++i) {
        if (isDash(line.at(i)) && isCapitalisedWord(line.at(i + 1)))
            return i;
    }
    return 0;
}

} // namespace

int StatBlockParser::nextClassifiedLine()
{
    advanceLine();
    lineType = classifyCurrentLine();
    if (!data.isTrap)
        splitLine(runOnFieldStart(lineType));
    return lineType;
}

// Gives the current line its type, cutting off what belongs to the next line and merging the
// lines that copied text wrapped. lineType still holds the previous line's type.
int StatBlockParser::classifyCurrentLine()
{
    StatBlockLine copy = line;
    int splitAt = 0;
    int type = classifyLine(copy, lineType, beforeDefenses, &splitAt);
    ReaderGuard notes(*this, "notes among the stats");
    while (isHeaderNote(type) && notes.movedOn()) {
        qWarning().noquote() << QStringLiteral("Stat block \"%1\": the line \"%2\" among the stats "
                                               "names no stat and stays in the text only")
                                    .arg(data.group, line.join(0, -1, true, true));
        advanceLine();
        copy = line;
        splitAt = 0;
        type = classifyLine(copy, lineType, beforeDefenses, &splitAt);
    }
    if (splitAt > 0) {
        splitLine(splitAt);
        copy = line;
    }
    if (type == POWER_HEADER || type == POWER_HEADER_DOT)
        return powerHeaderType(copy);
    if ((type >= POWER_DETAIL && type <= POWER_DETAIL_W_TRAP) || type == HEADER_TRAIT)
        return powerTextType(copy, type);
    if (type != UNKNOWN_LINE)
        return type;

    if (data.isTrap) {
        if (isSingle(copy, Kw::Trigger) && isSingle(peekLine(0), Kw::Attack)) {
            dropQueuedLine();
            return POWER_HEADER;
        }
        if (copy.first().type == Kw::Initiative) {
            const int last = copy.fromEnd(0).type;
            if (copy.at(copy.valueAt(0)).type == StatBlockToken::Number && copy.size() > 4
                && (last == Kw::Trigger || last == Kw::Attack)) {
                splitLine(copy.size() - 1);
                return HEADER_LINE;
            }
            if (copy.size() == 1 && isSingle(peekLine(0), StatBlockToken::Number)) {
                line.append(peekLine(0));
                dropQueuedLine();
                return HEADER_LINE;
            }
        }
        bool isTitle = false;
        titleRunEnd(copy, 0, &isTitle, 1);
        if (section == FlavourSection && !isTitle)
            return POWER_DETAIL;
    }

    if (lineType >= HEADER_TITLE && lineType <= HEADER_TRAIT)
        return beforeDefenses ? powerTextType(copy, HEADER_TRAIT) : powerHeaderType(copy);
    if (lineType == POWER_SECTION && section != CountermeasuresSection)
        return powerHeaderType(copy);
    bool isTitle = false;
    if (lineType != POWER_HEADER && lineType != POWER_HEADER_DOT
        && isCapitalisedWord(copy.first())) {
        titleRunEnd(copy, 0, &isTitle, 1);
    }
    return isTitle ? powerHeaderType(copy) : powerTextType(copy, POWER_DETAIL);
}

// A line among a monster's stats that names no stat, such as "Healing Surges 2" or a remark, is
// passed over when the stats go on after it, so that the defences and speed below it are still
// read. Before the defences an unknown line stays what it was, a trait written among them.
bool StatBlockParser::isHeaderNote(int type)
{
    if (data.isTrap || lineType != HEADER_LINE)
        return false;
    // A player's healing surges, written among the defences: a stat no monster's record has.
    if (line.first().type == Kw::Healing
        && line.at(1).text.compare(QLatin1String("surges"), Qt::CaseInsensitive) == 0)
        return true;
    if (type != POWER_DETAIL && (type != UNKNOWN_LINE || beforeDefenses))
        return false;
    for (int i = 0; i < HeaderLookAhead; ++i) {
        const StatBlockLine next = peekLine(i);
        if (next.isEmpty())
            return false;
        const int nextType = classifyLine(next, HEADER_LINE, beforeDefenses, nullptr);
        if (nextType == HEADER_LINE)
            return true;
        if (nextType != UNKNOWN_LINE && nextType != POWER_DETAIL)
            return false;
    }
    return false;
}

// A countermeasure is written as sentences, never as a power's first line. A monster's power
// whose text follows its first line after a dash has that text cut off, to be the power's
// first line of text, so that the line after it may start the next power.
int StatBlockParser::powerHeaderType(StatBlockLine &copy)
{
    if (data.isTrap && section == CountermeasuresSection && copy.endsWithPeriod())
        return POWER_DETAIL;
    if (copy.bracketShape() == StatBlockLine::Unclosed)
        mergeWrappedHeader();
    if (const int dash = data.isTrap ? 0 : inlineTextDash(line)) {
        line.removeAt(dash);
        splitLine(dash);
    }
    return POWER_HEADER;
}

// A first line whose parenthesis the line does not close goes on up to the line that closes
// it, provided one of the next few lines does.
void StatBlockParser::mergeWrappedHeader()
{
    bool found = false;
    for (int i = 0; i < HeaderLookAhead && !found; ++i) {
        StatBlockLine next = peekLine(i);
        if (next.isEmpty())
            return;
        found = classifyLine(next, POWER_DETAIL, false, nullptr) != UNKNOWN_LINE
            || next.bracketShape() == StatBlockLine::Closing;
    }
    if (!found)
        return;
    StatBlockLine merged = line;
    for (;;) {
        const int type = classifyLine(peekLine(0), POWER_DETAIL, false, nullptr);
        if (type != UNKNOWN_LINE && type != POWER_HEADER_DOT)
            break;
        advanceLine();
        merged.append(line);
        if (line.bracketShape() == StatBlockLine::Closing)
            break;
    }
    line = merged;
}

int StatBlockParser::powerTextType(StatBlockLine &copy, int resultType)
{
    if (data.isTrap) {
        int actionType = 0;
        if (trapActionType(copy, &actionType))
            return actionType;
        if (!bulletXpHeader) {
            if (section == TrapSection || section == DetectionSection) {
                // A label run together with its text becomes a line of its own.
                const int first = copy.first().type;
                int cut = 0;
                if ((first == Kw::Trigger || first == Kw::Special || first == Kw::Attack)
                    && copy.size() > 4) {
                    if (isCapitalisedWord(copy.at(1)))
                        cut = 1;
                    else if (copy.at(1).type == StatBlockToken::Number
                             && isCapitalisedWord(copy.at(2)))
                        cut = 2;
                }
                if (copy.first().text == QLatin1String("Portal")
                    && copy.at(1).text == QLatin1String("Effects"))
                    cut = 2;
                if (cut > 0) {
                    splitLine(cut);
                    copy = line;
                    return powerHeaderType(copy);
                }
            } else if (section == CountermeasuresSection && !copy.endsWithPeriod()) {
                line.append(StatBlockToken{StatBlockToken::Period, QStringLiteral(".")});
                copy = line;
            }
        }
    }
    if (!copy.endsWithPeriod())
        mergeWrappedText(resultType);
    return resultType;
}

// A sentence wrapped over several lines becomes one line, provided it ends with a period or
// meets a line of another kind within the next lines.
void StatBlockParser::mergeWrappedText(int resultType)
{
    bool found = false;
    for (int i = 0; i < TextLookAhead && !found; ++i) {
        const StatBlockLine next = peekLine(i);
        if (next.isEmpty())
            return;
        found = !isDetailOrUnrecognised(next, resultType) || next.endsWithPeriod();
    }
    if (!found)
        return;
    StatBlockLine merged = line;
    while (isDetailOrUnrecognised(peekLine(0), resultType)) {
        advanceLine();
        merged.append(line);
        if (line.endsWithPeriod())
            break;
    }
    line = merged;
}
