#pragma once

#include <QString>

// One token of stat-block text. The text is the exact source text, so that fields can be joined
// back together from tokens; keywords keep the spelling and case of the source. A type from
// Word up is a word: Word itself for a word of no meaning here, a keyword id
// (StatBlockKeyword) otherwise.
struct StatBlockToken
{
    enum Type {
        EndOfText = 1,
        LineEnd = 2,
        Space = 3,
        Comma = 4,
        Colon = 5,
        Semicolon = 6,
        Period = 7,
        OpenParenthesis = 8,
        CloseParenthesis = 9,
        Plus = 10,
        Minus = 11,
        Bullet = 12,
        Star = 13,
        Apostrophe = 14,
        Copyright = 15,
        OtherCharacter = 16,
        Number = 17,
        Dice = 18,
        DieFaceOne = 19,
        DieFaceSix = 24,
        Word = 25,
        GreaterThan = 121,
    };

    int type = EndOfText;
    QString text;
    // White space stood between this token and the one before it in the text, so that a name
    // can be joined back as it was typed ("3rd", not "3 rd").
    bool afterSpace = false;

    bool isDieFace() const { return type >= DieFaceOne && type <= DieFaceSix; }
    bool isNumberOrDieFace() const { return type == Number || isDieFace(); }
    bool isWord() const { return type >= Word; }
    // The stray character c, such as "|" or "[".
    bool isCharacter(char16_t c) const
    {
        return type == OtherCharacter && text.size() == 1 && text.at(0) == c;
    }
};
Q_DECLARE_TYPEINFO(StatBlockToken, Q_RELOCATABLE_TYPE);

// A word or keyword starting with an upper-case letter. Asked of nearly every token of a line
// that may run on into another field: inline.
inline bool isCapitalisedWord(const StatBlockToken &token)
{
    return token.isWord() && !token.text.isEmpty() && token.text.at(0).isUpper();
}
// Die faces give 1 to 6; other tokens their digits, with thousands separators and decimal
// points dropped and an optional sign; 0 when that is no number.
int tokenNumber(const StatBlockToken &token);
// Die faces give 1 to 6; other tokens the value of their first digit, 0 when it is none.
int tokenDieValue(const StatBlockToken &token);
void capitalizeToken(StatBlockToken &token);
