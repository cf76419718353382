/*
 * Cuts, joins and classifies lines of tokens. The lexer's tokens are gathered into lines by the
 * line reader, which uses the cutting and searching here to divide them into segments. Text is
 * then rebuilt from a range of tokens, with the blanks decided by the types of neighbouring
 * tokens. Positions outside a line read as a line-end token, so most tests here look at neighbours
 * without checking bounds first.
 */
#include "statblock/statblockline.h"

#include <algorithm>

namespace {

bool isClosingMark(int type)
{
    return type == StatBlockToken::CloseParenthesis || type == StatBlockToken::Bullet
        || type == StatBlockToken::Star;
}

bool isPunctuation(int type)
{
    // Relies on the punctuation types standing together in the token enum: a type added between
    // Comma and Period would count as punctuation too.
    return type >= StatBlockToken::Comma && type <= StatBlockToken::Period;
}

bool glueToPrevious(int type)
{
    // An apostrophe glues on both sides: "dragon’s" is lexed as three tokens and comes back as one
    // word.
    return isPunctuation(type) || type == StatBlockToken::CloseParenthesis
        || type == StatBlockToken::Apostrophe || type == StatBlockToken::OtherCharacter;
}

bool glueToNext(int type)
{
    return type == StatBlockToken::OpenParenthesis || type == StatBlockToken::Apostrophe
        || type == StatBlockToken::OtherCharacter;
}

} // namespace

const StatBlockToken &StatBlockLine::lineEnd()
{
    // Static because at() hands it out by reference, which must outlive the call.
    static const StatBlockToken token{StatBlockToken::LineEnd, QString()};
    return token;
}

void StatBlockLine::advance()
{
    if (cursor < size())
        ++cursor;
}

bool StatBlockLine::containsType(int a, int b) const
{
    for (const StatBlockToken &token : tokens) {
        if (token.type == a || token.type == b)
            return true;
    }
    return false;
}

int StatBlockLine::valueAt(int keyword) const
{
    return at(keyword + 1).type == StatBlockToken::Colon ? keyword + 2 : keyword + 1;
}

StatBlockLine StatBlockLine::mid(int from, int to) const
{
    StatBlockLine line;
    // Only the tokens are taken over: the new line starts with its cursor at 0 and its shape not
    // yet worked out.
    line.tokens = tokens.mid(from, to < 0 ? -1 : to - from);
    return line;
}

QString StatBlockLine::join(int from, int to, bool addSpaces, bool keepTrailingPunctuation) const
{
    return joined(from, to, addSpaces ? Spacing::Blanks : Spacing::None, keepTrailingPunctuation);
}

QString StatBlockLine::joinAsTyped(int from, int to, bool keepTrailingPunctuation) const
{
    return joined(from, to, Spacing::AsTyped, keepTrailingPunctuation);
}

QString StatBlockLine::joined(int from, int to, Spacing spacing, bool keepTrailingPunctuation) const
{
    if (to < 0)
        to = size();
    // Drops one mark at most, and none if to lies beyond the end, since at() then gives a line
    // end.
    if (!keepTrailingPunctuation && isPunctuation(at(to - 1).type))
        --to;
    to = qMin(to, size());
    const int first = qMax(from, 0);
    // Both passes below must get the same answers from this test, or the measured length would not
    // match what is written. "Hit", ":", "5" with Blanks gives "Hit: 5", measured as 3 + 1 + 1 + 1
    // = 6.
    const auto spaceBefore = [&](int i, bool afterText) {
        return spacing != Spacing::None && afterText && !glueToPrevious(tokens.at(i).type)
            && !glueToNext(at(i - 1).type)
            && (spacing == Spacing::Blanks || tokens.at(i).afterSpace);
    };
    // A single token's text is shared, not copied.
    if (to - first <= 1)
        return first < to ? tokens.at(first).text : QString();
    // The texts are kept in the creature's data: measured first, so that each takes no more
    // memory than its characters, then written in place.
    qsizetype length = 0;
    for (int i = first; i < to; ++i)
        length += (spaceBefore(i, length > 0) ? 1 : 0) + tokens.at(i).text.size();
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = first; i < to; ++i) {
        if (spaceBefore(i, out != text.constData()))
            *out++ = QLatin1Char(' ');
        const QString &part = tokens.at(i).text;
        std::copy(part.constBegin(), part.constEnd(), out);
        out += part.size();
    }
    return text;
}

bool StatBlockLine::endsWithPeriod() const
{
    // The second case accepts a stray character after the period, such as a closing quotation
    // mark.
    return fromEnd(0).type == StatBlockToken::Period
        || (fromEnd(1).type == StatBlockToken::Period
            && fromEnd(0).type == StatBlockToken::OtherCharacter);
}

int StatBlockLine::bracketShape()
{
    // NoMarks also means "not worked out yet", so a line without marks is scanned again at each
    // call.
    if (shape != NoMarks)
        return shape;
    int firstMark = 0;
    int lastMark = 0;
    int firstClose = -1;
    for (int i = 0; i < size(); ++i) {
        const int type = tokens.at(i).type;
        if (type != StatBlockToken::OpenParenthesis && !isClosingMark(type))
            continue;
        if (firstMark == 0)
            firstMark = type;
        lastMark = type;
        if (firstClose < 0 && type == StatBlockToken::CloseParenthesis)
            firstClose = i;
    }
    if (firstMark == 0)
        return NoMarks;
    const bool opensFirst = firstMark == StatBlockToken::OpenParenthesis;
    const bool opensLast = lastMark == StatBlockToken::OpenParenthesis;
    if (opensFirst && opensLast)
        shape = Unclosed;
    else if (opensFirst)
        shape = firstClose >= 0 && at(firstClose + 1).type == StatBlockToken::Colon
            ? EnclosedLabel
            : Enclosed;
    else
        shape = opensLast ? ClosedThenOpen : Closing;
    return shape;
}

QPair<StatBlockLine, StatBlockLine> StatBlockLine::splitAt(int at) const
{
    return {mid(0, at), mid(at, -1)};
}
