#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

namespace {

bool isBulletOrStar(int type)
{
    return type == StatBlockToken::Bullet || type == StatBlockToken::Star;
}

// Copied text breaks lines where the stat block does not: after a comma, between a bullet and
// the power keywords it introduces, and inside "low-light vision".
bool continuesOnNextLine(const StatBlockToken &last, const StatBlockToken &next)
{
    if (last.type == StatBlockToken::Comma)
        return true;
    if (isBulletOrStar(last.type))
        return StatBlockKeyword::isUsageOrPowerKeyword(next.type);
    return last.type == StatBlockKeyword::LowLight && next.type == StatBlockKeyword::Vision;
}

} // namespace

void StatBlockParser::advanceToken(bool keepSpace)
{
    lookAhead = nextToken(keepSpace);
}

// A portrait line keeps its blanks, because file names may hold them; its tokens, and the first
// token of the line after it, are read with white space kept.
StatBlockLine StatBlockParser::readLogicalLine()
{
    StatBlockLine logical;
    bool keepSpace = false;
    ReaderGuard lines(*this, "line reader's look-ahead", ReaderGuard::Along::Text);
    while (lines.movedOn()) {
        ReaderGuard tokens(*this, "line reader", ReaderGuard::Along::Text);
        while (lookAhead.type != StatBlockToken::LineEnd
               && lookAhead.type != StatBlockToken::EndOfText && tokens.movedOn()) {
            if (logical.isEmpty() && lookAhead.type == StatBlockToken::Space) {
                advanceToken(false);
                continue;
            }
            if (logical.isEmpty()) {
                keepSpace = lookAhead.type == StatBlockKeyword::Portrait;
                // Room for a usual line at once, rather than growing it token by token.
                logical.tokens.reserve(16);
            }
            logical.append(std::move(lookAhead));
            advanceToken(keepSpace);
        }
        if (lookAhead.type == StatBlockToken::LineEnd)
            advanceToken(keepSpace);
        if (lookAhead.type == StatBlockToken::EndOfText || keepSpace)
            return logical;
        if (!logical.isEmpty() && !continuesOnNextLine(logical.fromEnd(0), lookAhead))
            return logical;
    }
    return logical;
}

// Several bulleted powers run into one line are cut apart where a bullet follows a sentence's
// period. A line that comes to nothing is passed over.
QList<StatBlockLine> StatBlockParser::readLine()
{
    ReaderGuard guard(*this, "line reader", ReaderGuard::Along::Text);
    while (guard.movedOn()) {
        StatBlockLine logical = readLogicalLine();
        if (logical.isEmpty())
            return {};
        QList<StatBlockLine> parts;
        if (logical.containsType(StatBlockToken::Bullet, StatBlockToken::Star)) {
            int start = 0;
            for (int i = 1; i < logical.size(); ++i) {
                if (isBulletOrStar(logical.at(i).type)
                    && logical.at(i - 1).type == StatBlockToken::Period) {
                    parts.append(logical.mid(start, i));
                    start = i;
                }
            }
            if (!parts.isEmpty()) {
                parts.append(logical.mid(start, -1));
                return parts;
            }
        }
        const int firstType = logical.first().type;
        if (data.isTrap && bulletXpHeader
            && (firstType == StatBlockToken::GreaterThan || firstType == StatBlockToken::Star))
            logical.removeAt(0);
        if (!logical.isEmpty())
            return {logical};
    }
    return {};
}

StatBlockLine StatBlockParser::peekLine(int i)
{
    ReaderGuard guard(*this, "look-ahead", ReaderGuard::Along::Text);
    while (i >= pendingLines.size()) {
        if (!guard.movedOn())
            return {};
        const QList<StatBlockLine> parts = readLine();
        if (parts.isEmpty())
            return {};
        pendingLines.append(parts);
    }
    return pendingLines.at(i);
}

void StatBlockParser::advanceLine()
{
    ++linesTaken;
    if (stalled) {
        line = StatBlockLine();
        pendingLines.clear();
        return;
    }
    if (!pendingLines.isEmpty()) {
        line = pendingLines.takeFirst();
        return;
    }
    QList<StatBlockLine> parts = readLine();
    line = parts.isEmpty() ? StatBlockLine() : parts.takeFirst();
    pendingLines = parts;
}

// A cut at either end of the line would leave an empty line, which reads as the end of the text.
void StatBlockParser::splitLine(int at)
{
    if (at <= 0 || at >= line.size())
        return;
    const auto parts = line.splitAt(at);
    line = parts.first;
    pendingLines.prepend(parts.second);
}

void StatBlockParser::dropQueuedLine()
{
    if (!pendingLines.isEmpty())
        pendingLines.removeFirst();
}

void StatBlockParser::capitalizeCurrent()
{
    if (line.cursor < line.size())
        capitalizeToken(line.tokens[line.cursor]);
}
