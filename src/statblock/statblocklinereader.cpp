#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

namespace {

bool isBulletOrStar(int type)
{
    return type == StatBlockToken::Bullet || type == StatBlockToken::Star;
}

// The marks of a list that a web page or document put before its items: a dash, a dot, a
// square. The stat block's own bullets are not among them.
bool isListMark(const StatBlockToken &token)
{
    if (token.type == StatBlockToken::Minus)
        return true;
    return token.type == StatBlockToken::OtherCharacter && token.text.size() == 1
        && QStringView(u"\u25cf\u25cb\u25e6\u25aa\u25a0\u2023\u2043\u2013\u2014\u00b7")
               .contains(token.text.at(0));
}

// An attack icon written as a letter in square brackets, "[r]", is the icon.
void collapseBracketedIcons(StatBlockLine &line)
{
    for (int i = 0; i + 2 < line.size(); ++i) {
        if (line.at(i).isCharacter(u'[') && StatBlockKeyword::isIcon(line.at(i + 1).type)
            && line.at(i + 2).isCharacter(u']')) {
            line.removeAt(i + 2);
            line.removeAt(i);
        }
    }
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

// A logical line comes in segments: its table cells, without the list marks before them, each
// cut where a bullet follows a sentence's period (several bulleted powers run into one line).
// A line that comes to nothing is passed over. A portrait line is kept as it is, blanks and all.
// The segments go to the end of the list given, which the reader keeps from line to line.
bool StatBlockParser::readLine(QList<StatBlockLine> &segments)
{
    ReaderGuard guard(*this, "line reader", ReaderGuard::Along::Text);
    while (guard.movedOn()) {
        StatBlockLine logical = readLogicalLine();
        if (logical.isEmpty())
            return false;
        if (logical.first().type == StatBlockKeyword::Portrait) {
            segments.append(std::move(logical));
            return true;
        }
        collapseBracketedIcons(logical);
        const qsizetype before = segments.size();
        appendCells(segments, logical);
        if (segments.size() > before)
            return true;
    }
    return false;
}

// A table row copied with its cells set apart by pipes: each cell is a line of its own, and an
// empty cell none.
void StatBlockParser::appendCells(QList<StatBlockLine> &segments, StatBlockLine &row) const
{
    int start = 0;
    for (int i = 0; i < row.size(); ++i) {
        if (!row.at(i).isCharacter(u'|'))
            continue;
        if (i > start) {
            StatBlockLine cell = row.mid(start, i);
            appendSegments(segments, cell);
        }
        start = i + 1;
    }
    if (start == 0) {
        appendSegments(segments, row);
    } else if (start < row.size()) {
        StatBlockLine cell = row.mid(start, -1);
        appendSegments(segments, cell);
    }
}

// The cell's tokens are moved to the last segment.
void StatBlockParser::appendSegments(QList<StatBlockLine> &segments, StatBlockLine &cell) const
{
    int marks = 0;
    while (marks < cell.size() && isListMark(cell.at(marks)))
        ++marks;
    if (marks > 0)
        cell = cell.mid(marks, -1);
    if (cell.containsType(StatBlockToken::Bullet, StatBlockToken::Star)) {
        int start = 0;
        for (int i = 1; i < cell.size(); ++i) {
            if (isBulletOrStar(cell.at(i).type) && cell.at(i - 1).type == StatBlockToken::Period) {
                segments.append(cell.mid(start, i));
                start = i;
            }
        }
        if (start > 0) {
            segments.append(cell.mid(start, -1));
            return;
        }
    }
    const int firstType = cell.first().type;
    if (data.isTrap && bulletXpHeader
        && (firstType == StatBlockToken::GreaterThan || firstType == StatBlockToken::Star))
        cell.removeAt(0);
    if (!cell.isEmpty())
        segments.append(std::move(cell));
}

StatBlockLine StatBlockParser::peekLine(int i)
{
    ReaderGuard guard(*this, "look-ahead", ReaderGuard::Along::Text);
    while (i >= pendingLines.size()) {
        if (!guard.movedOn())
            return {};
        if (!readLine(pendingLines))
            return {};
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
    if (pendingLines.isEmpty() && !readLine(pendingLines)) {
        line = StatBlockLine();
        return;
    }
    line = pendingLines.takeFirst();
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
