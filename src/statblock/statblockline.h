#pragma once

#include "statblock/statblocktoken.h"

#include <QList>
#include <QPair>
#include <QString>

// One line of stat-block tokens with a reading cursor. Line ends are never part of a line;
// reading outside its tokens gives a line-end token, so readers simply stop at the line end.
struct StatBlockLine
{
    // Where the brackets, bullets and stars of a line stand (bracketShape).
    enum Shape {
        NoMarks = 0,
        Unclosed = 2,      // first and last mark "("
        Closing = 3,           // first mark a closing one, last not "("
        Enclosed = 4,          // first "(", last a closing one
        ClosedThenOpen = 5,    // first a closing one, last "("
        EnclosedLabel = 6,     // as Enclosed, the first ")" directly followed by ":"
    };

    // Cached bracketShape; a copy carries it along and adding tokens does not reset it.
    int shape = NoMarks;
    int cursor = 0;
    QList<StatBlockToken> tokens;

    int size() const { return int(tokens.size()); }
    bool isEmpty() const { return tokens.isEmpty(); }
    bool atEnd() const { return current().type == StatBlockToken::LineEnd; }

    const StatBlockToken &current() const { return at(cursor); }
    const StatBlockToken &first() const { return at(0); }
    // Handed out by reference: the parser asks for tokens far more often than it keeps one.
    const StatBlockToken &at(int i) const
    {
        return i >= 0 && i < size() ? tokens.at(i) : lineEnd();
    }
    // k = 0 is the last token.
    const StatBlockToken &fromEnd(int k) const { return at(size() - 1 - k); }
    // k = 0 is the token after the cursor.
    const StatBlockToken &peek(int k) const { return at(cursor + 1 + k); }
    void advance();
    bool containsType(int a, int b) const;
    // The index of a keyword's value: the token after it, or after the colon that follows it.
    int valueAt(int keyword) const;

    // to = -1 means to the end.
    StatBlockLine mid(int from, int to) const;
    void append(const StatBlockLine &other) { tokens.append(other.tokens); }
    void append(const StatBlockToken &token) { tokens.append(token); }
    void append(StatBlockToken &&token) { tokens.append(std::move(token)); }
    void insert(int i, const StatBlockToken &token) { tokens.insert(i, token); }
    void removeAt(int i) { tokens.removeAt(i); }

    // The text of tokens from..to-1 (to = -1: to the end). Without keepTrailingPunctuation a
    // last ",", ":", ";" or "." is left out. With addSpaces a blank goes between tokens, except
    // after "(", apostrophes and stray characters, and before punctuation, ")", apostrophes and
    // stray characters; without it the white-space tokens of the line carry the blanks.
    QString join(int from, int to, bool addSpaces, bool keepTrailingPunctuation) const;
    // The same with blanks, but none between tokens that touched in the text: a name keeps
    // "3rd" and "Mk2" as typed.
    QString joinAsTyped(int from, int to, bool keepTrailingPunctuation) const;
    bool endsWithPeriod() const;
    int bracketShape();
    // The tokens before at and the tokens from at, as fresh lines.
    QPair<StatBlockLine, StatBlockLine> splitAt(int at) const;

private:
    enum class Spacing { None, Blanks, AsTyped };

    static const StatBlockToken &lineEnd();
    QString joined(int from, int to, Spacing spacing, bool keepTrailingPunctuation) const;
};
Q_DECLARE_TYPEINFO(StatBlockLine, Q_RELOCATABLE_TYPE);
