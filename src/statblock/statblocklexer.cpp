#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QChar LineFeed(u'\n');
const QChar CarriageReturn(u'\r');
const QChar EnDash(u'\u2013');

inline bool isControlOrSpace(QChar c)
{
    return (c.unicode() >= 1 && c.unicode() <= 31) || c.isSpace();
}

inline bool isLineBreak(QChar c)
{
    return c == LineFeed || c == CarriageReturn;
}

// The tokens made of one character, whatever follows it.
int singleCharacterType(QChar c)
{
    switch (c.unicode()) {
    case u',':
        return StatBlockToken::Comma;
    case u':':
        return StatBlockToken::Colon;
    case u';':
        return StatBlockToken::Semicolon;
    case u'(':
        return StatBlockToken::OpenParenthesis;
    case u'*':
        return StatBlockToken::Star;
    case u'\u00a9':
        return StatBlockToken::Copyright;
    case u'>':
        return StatBlockToken::GreaterThan;
    case u'\'':
    case u'\u2019':
        return StatBlockToken::Apostrophe;
    case u'\u2022':
    case u'\u2726':
    case u'\u2666':
        return StatBlockToken::Bullet;
    default:
        break;
    }
    if (c.unicode() >= 0x2680 && c.unicode() <= 0x2685)
        return StatBlockToken::DieFaceOne + (c.unicode() - 0x2680);
    return 0;
}

// An attack icon that the copy turned into a letter stuck to the power's name: "rShortbow".
bool isGluedIcon(QChar icon, QChar next)
{
    return next.isUpper() && QStringView(u"mMrRaAcCoOx").contains(icon);
}

// The text of a one-character token. Most tokens are a blank or a punctuation mark: those share
// one string each instead of allocating their own.
QString characterText(QChar c)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> texts;
        for (char16_t i = 0; i < 128; ++i)
            texts[i] = QString(QChar(i));
        return texts;
    }();
    return c.unicode() < ascii.size() ? ascii[c.unicode()] : QString(c);
}

// Words repeat from one stat block to the next, and a library folder holds thousands of stat
// blocks: each distinct word is kept once with its token type, so that a word read again costs
// one look-up and shares the kept text instead of allocating its own. The table stops growing
// at a size that holds the common words, so that odd text cannot make it grow without end.
// Each thread keeps its own: a library's files are parsed on several threads at once, and a
// table shared between them would need a lock on every word.
constexpr qsizetype WordTableLimit = 4096;
constexpr qsizetype LongestTabledWord = 24;

// Open addressing over a power-of-two number of slots, at most half of them taken: a word is
// found with a hash over its characters and, nearly always, one comparison, without making a
// string of it first. A slot holds only the place of its word among the words, so that the
// free slots take little room.
class WordTable
{
public:
    struct Word
    {
        QString text;
        int type;
        quint32 hash;
    };

    static quint32 hashOf(const QChar *chars, qsizetype length)
    {
        quint32 hash = 2166136261u;
        for (qsizetype i = 0; i < length; ++i)
            hash = (hash ^ chars[i].unicode()) * 16777619u;
        return hash ^ (hash >> 15);
    }

    // The kept word of these characters, or null.
    const Word *find(const QChar *chars, qsizetype length, quint32 hash) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask; m_slots[i] != FreeSlot; i = (i + 1) & mask) {
            const Word &word = m_words[m_slots[i]];
            if (word.hash == hash && word.text.size() == length
                && std::equal(chars, chars + length, word.text.constData()))
                return &word;
        }
        return nullptr;
    }

    void insert(const StatBlockToken &token, quint32 hash)
    {
        if (qsizetype(m_words.size()) >= WordTableLimit)
            return;
        if (2 * (m_words.size() + 1) > m_slots.size())
            grow();
        m_words.push_back({token.text, token.type, hash});
        place(quint32(m_words.size() - 1));
    }

private:
    static constexpr quint32 FreeSlot = ~0u;

    void grow()
    {
        m_slots.assign(qMax<size_t>(256, 2 * m_slots.size()), FreeSlot);
        for (size_t i = 0; i < m_words.size(); ++i)
            place(quint32(i));
    }

    void place(quint32 index)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = m_words[index].hash & mask;
        while (m_slots[i] != FreeSlot)
            i = (i + 1) & mask;
        m_slots[i] = index;
    }

    std::vector<quint32> m_slots;
    std::vector<Word> m_words;
};

WordTable &wordTable()
{
    thread_local WordTable table;
    return table;
}

} // namespace

void StatBlockParser::setText(const QString &text)
{
    buffer = text;
    chars = buffer.data();
    gapStart = 0;
    gapEnd = 0;
    pastEnd = false;
}

int StatBlockParser::textLength() const
{
    return gapStart + int(buffer.size()) - gapEnd;
}

// Reading moves a character from behind the gap to before it. The first read at the end only
// notes the end, so that a single ungetChar puts the position back on it.
inline QChar StatBlockParser::nextChar()
{
    if (gapEnd >= buffer.size()) {
        pastEnd = true;
        return QChar();
    }
    const QChar c = chars[gapEnd++];
    chars[gapStart++] = c;
    return c;
}

QChar StatBlockParser::peekChar(int offset) const
{
    const int at = gapStart + (pastEnd ? 1 : 0) + offset;
    if (at < 0 || at >= textLength())
        return QChar();
    return chars[at < gapStart ? at : at - gapStart + gapEnd];
}

inline void StatBlockParser::ungetChar()
{
    if (pastEnd) {
        pastEnd = false;
        return;
    }
    if (gapStart > 0)
        chars[--gapEnd] = chars[--gapStart];
}

// A full gap grows by the size of the text, so that putting characters back costs a constant
// time each, however long the text.
void StatBlockParser::insertChar(QChar c)
{
    if (gapStart == gapEnd) {
        const int grow = qMax(16, int(buffer.size()));
        buffer.insert(gapStart, QString(grow, QChar()));
        chars = buffer.data();
        gapEnd += grow;
    }
    chars[--gapEnd] = c;
}

QString StatBlockParser::readSince(int start) const
{
    if (gapStart - start == 1)
        return characterText(chars[start]);
    return QString(chars + start, gapStart - start);
}

StatBlockToken StatBlockParser::lookupKeyword(const QString &text)
{
    const int id = StatBlockKeyword::idOf(text);
    return {id == 0 ? int(StatBlockToken::Word) : id, text};
}

StatBlockToken StatBlockParser::readWord(int start) const
{
    const qsizetype length = gapStart - start;
    if (length > LongestTabledWord)
        return lookupKeyword(readSince(start));
    WordTable &table = wordTable();
    const quint32 hash = WordTable::hashOf(chars + start, length);
    if (const WordTable::Word *kept = table.find(chars + start, length, hash))
        return {kept->type, kept->text};
    StatBlockToken token = lookupKeyword(readSince(start));
    table.insert(token, hash);
    return token;
}

// A usage written straight after a power's name, the blank or tab between them lost in the
// copy: "DodgeAt-Will". The upper-case letter that starts it has just been read.
bool StatBlockParser::gluedUsageFollows() const
{
    static const QLatin1String usages[] = {QLatin1String("At-Will"), QLatin1String("Encounter"),
                                           QLatin1String("Recharge"), QLatin1String("Daily")};
    for (const QLatin1String usage : usages) {
        bool matches = true;
        for (int i = 1; i < usage.size() && matches; ++i)
            matches = peekChar(i - 1) == QLatin1Char(usage.at(i));
        const QChar after = peekChar(int(usage.size()) - 1);
        if (matches && peekChar(-1) == QLatin1Char(usage.at(0)) && !after.isLetter()
            && after != u'-' && after != u'\'')
            return true;
    }
    return false;
}

// Copied trap descriptions often lose their line breaks; where a new line plainly began after
// the token just read, a line feed is put back.
void StatBlockParser::repairTrapLine(int tokenType)
{
    if (!data.isTrap)
        return;
    const QChar next = peekChar(0);
    bool breakHere = next.isUpper();
    if (tokenType == StatBlockToken::Period && next.isDigit()) {
        breakHere = breakHere || peekChar(-2).isLetter()
            || !(peekChar(1).isDigit() && peekChar(2).isDigit());
    }
    if (breakHere)
        insertChar(LineFeed);
}

StatBlockToken StatBlockParser::readToken(bool keepSpace)
{
    if (stalled)
        return {StatBlockToken::EndOfText, QString()};
    QChar c = nextChar();
    afterSpace = false;
    if (!keepSpace) {
        while (isControlOrSpace(c) && !isLineBreak(c)) {
            afterSpace = true;
            c = nextChar();
        }
    }

    if (c.isNull())
        return {StatBlockToken::EndOfText, QString()};
    if (c == LineFeed)
        return {StatBlockToken::LineEnd, QStringLiteral("\n")};
    if (c == CarriageReturn) {
        if (nextChar() == LineFeed)
            return {StatBlockToken::LineEnd, QStringLiteral("\r\n")};
        ungetChar();
        return {StatBlockToken::LineEnd, QStringLiteral("\r")};
    }
    if (const int type = singleCharacterType(c))
        return {type, characterText(c)};
    if (c == u'.' || c == u')') {
        const int type = c == u'.' ? StatBlockToken::Period : StatBlockToken::CloseParenthesis;
        repairTrapLine(type);
        return {type, characterText(c)};
    }
    // The token's text is cut from the characters read once it ends, rather than grown a
    // character at a time: a library folder is lexed a few million characters at start-up.
    const int start = gapStart - 1;
    if (c == EnDash && peekChar(0).isDigit())
        c = u'-';
    if (c == u'+' || c == u'-') {
        QChar d = nextChar();
        if (!d.isDigit()) {
            ungetChar();
            return {c == u'+' ? StatBlockToken::Plus : StatBlockToken::Minus, characterText(c)};
        }
        while (d.isDigit())
            d = nextChar();
        ungetChar();
        QString text = readSince(start);
        text[0] = c;
        repairTrapLine(StatBlockToken::Number);
        return {StatBlockToken::Number, text};
    }
    if (isControlOrSpace(c)) {
        for (QChar d = nextChar(); isControlOrSpace(d) && !isLineBreak(d); d = nextChar()) {
        }
        ungetChar();
        return {StatBlockToken::Space, readSince(start)};
    }

    if (c.isDigit()) {
        QChar d = nextChar();
        if (d == u'H' && !peekChar(0).isLetterOrNumber())
            return {StatBlockToken::Word, readSince(start)};
        if ((d == u'/' || d == u'-') && peekChar(0).isLetter()) {
            for (d = nextChar(); d.isLetter(); d = nextChar()) {
            }
            ungetChar();
            return readWord(start);
        }
        while (d.isDigit() || ((d == u',' || d == u'.') && peekChar(0).isDigit()))
            d = nextChar();
        if (d != u'd') {
            ungetChar();
            return {StatBlockToken::Number, readSince(start)};
        }
        for (d = nextChar(); d.isDigit(); d = nextChar()) {
        }
        if (d == u'+') {
            for (d = nextChar(); d.isDigit(); d = nextChar()) {
            }
        }
        ungetChar();
        return {StatBlockToken::Dice, readSince(start)};
    }

    if (c.isLetter()) {
        bool lowerSeen = c.isLower();
        QChar d = nextChar();
        if (c == u'w' && d == u'/')
            return lookupKeyword(QStringLiteral("w/"));
        if (!data.isTrap && isGluedIcon(c, d) && peekChar(0).isLower()) {
            ungetChar();
            return readWord(start);
        }
        for (;;) {
            if (!d.isLetter() && d != u'-' && d != u'\'') {
                ungetChar();
                break;
            }
            if (!data.isTrap && d.isUpper() && chars[gapStart - 2].isLower()
                && gluedUsageFollows()) {
                ungetChar();
                break;
            }
            // The word so far ends just before d.
            const bool afterHyphen = chars[gapStart - 2] == u'-';
            if (data.isTrap && d.isUpper() && !afterHyphen
                && (lowerSeen || d == u'A' || (peekChar(0).isLower() && peekChar(1).isLower()))) {
                ungetChar();
                insertChar(LineFeed);
                break;
            }
            lowerSeen = lowerSeen || d.isLower();
            d = nextChar();
        }
        return readWord(start);
    }

    return {StatBlockToken::OtherCharacter, characterText(c)};
}
