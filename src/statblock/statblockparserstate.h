#pragma once

#include "records/creaturedata.h"
#include "statblock/statblockline.h"
#include "statblock/statblocktoken.h"

#include <QList>
#include <QString>

class CreaturePower;

// The state of one stat-block parse and its steps, from characters to tokens, tokens to lines,
// lines to line types and line types to the fields and powers of a creature. Built for one
// parse and dropped after it. Its fields are open to the steps in this folder, which share them
// as the parse goes on.
class StatBlockParser
{
public:
    enum LineType {
        UNKNOWN_LINE = 0,
        HEADER_TITLE = 1,
        HEADER_LINE = 2,
        HEADER_TRAIT = 3,
        POWER_SECTION = 4,
        POWER_HEADER = 5,
        POWER_HEADER_DOT = 6,
        POWER_DETAIL = 7,
        TRAP_DETAIL_STANDARD = 8,
        TRAP_DETAIL_FREE = 9,
        TRAP_DETAIL_TRIGGERED = 10,
        TRAP_DETAIL_SKILL = 11,
        TRAP_DETAIL_SKILL_DC = 12,
        TRAP_DETAIL_DC = 13,
        POWER_DETAIL_W_LABEL = 14,
        POWER_DETAIL_W_TRAP = 15,
        FOOTER_LINE = 16,
        FOOTER_HEADER = 17,
        FOOTER_DETAIL = 18,
        NO_LINE = 19,
    };

    // The action codes that sections give their powers.
    enum Section { NoSection = 0, FlavourSection = 1, TrapSection = 2, DetectionSection = 3,
                   CountermeasuresSection = 10 };

    explicit StatBlockParser(bool isMonster) : isMonster(isMonster) {}
    // The lexer writes through a pointer into its own buffer: a copy would write into the
    // buffer it shares with the original.
    Q_DISABLE_COPY_MOVE(StatBlockParser)

    // Reads the text into result; an empty text leaves result as it was.
    void parse(CreatureData &result, const QString &text, const QString &dataFolder);

    // Characters and tokens.
    void setText(const QString &text);
    // Defined in the lexer, the only reader of characters.
    inline QChar nextChar();
    QChar peekChar(int offset) const;
    inline void ungetChar();
    void insertChar(QChar c);
    // The characters read from start on: a token's text, taken whole.
    QString readSince(int start) const;
    // The next token, marked when white space stood before it. Inline, as advanceToken: the
    // two hand on every token of the text.
    StatBlockToken nextToken(bool keepSpace)
    {
        StatBlockToken token = readToken(keepSpace);
        token.afterSpace = afterSpace;
        return token;
    }
    static StatBlockToken lookupKeyword(const QString &text);
    // The word read from start on, as a keyword token or a plain word.
    StatBlockToken readWord(int start) const;

    // Lines.
    void advanceToken(bool keepSpace) { lookAhead = nextToken(keepSpace); }
    StatBlockLine readLogicalLine();
    bool readLine(QList<StatBlockLine> &segments);
    StatBlockLine peekLine(int i);
    void advanceLine();
    void splitLine(int at);
    void dropQueuedLine();
    void capitalizeCurrent();

    // Line types.
    int classifyLine(StatBlockLine line, int previousType, bool beforeDefenses,
                     int *splitAt) const;
    int titleRunEnd(StatBlockLine line, int start, bool *isTitle, int minWords) const;
    static bool isUsageWord(const StatBlockLine &line, int i);
    bool trapDetailType(StatBlockLine line, int *type, int *splitAt) const;
    static bool isDcAt(const StatBlockLine &line, int i);
    static bool isDcAfterSkillAt(const StatBlockLine &line, int i);
    static bool trapActionType(const StatBlockLine &line, int *type);
    bool isDetailOrUnrecognised(const StatBlockLine &line, int previousType) const;
    int nextClassifiedLine();
    int classifyCurrentLine();
    // Where a field of another kind starts in the current line of the type given, a line that
    // copied text ran together with the lines after it; 0 when none does.
    int runOnFieldStart(int type) const;

    // Powers.
    void readPowerSection();
    void readHeaderTrait();
    void readPower(bool &firstBasicMelee, bool &firstBasicRanged);
    void readAttackKindWords(CreaturePower &p, bool &firstBasicMelee, bool &firstBasicRanged);
    void readDetailPower();
    void parsePowerHeader(CreaturePower &p);
    void readHeaderToken(CreaturePower &p, bool inParentheses);
    bool readUsageTail(QString &header, CreaturePower &p);
    void readRechargeDice(QString &header, CreaturePower &p);
    bool takeRangeWord(int tokenType, CreaturePower &p, bool &firstBasicMelee,
                       bool &firstBasicRanged);
    bool insertLabelColon();
    void formatDetailToken(int &start, QString &text);
    void addParsedPower(CreaturePower &p);

    // Header and footer fields.
    void readTitle(const QString &dataFolder);
    void readFieldText(QString &field, bool skipKeyword, bool isName = false);
    // A capitalised stat keyword with its value, written on the row of another field.
    static bool startsNextStat(const StatBlockLine &line, int i);
    void readHeaderLine(const QString &dataFolder);
    void readRole();
    void addVision();
    void readNumber(int &field);
    void readXp();
    void readActionPoints();
    void readSavingThrows();
    void readPortrait(const QString &dataFolder);
    void readFooterHeader();
    void readFooterLine();
    void skipColon();
    void readTextAfterKeyword(QString &field);
    void readAbility(AbilityScore &ability);
    void addSkill();

    // Stops the parse when a reader loop went round without moving on (ReaderGuard): the rest
    // of the text reads as its end, with a warning that names the line.
    void stall(const char *loop) const;
    // How far the readers have come: lines made current, then the cursor in the current one.
    qint64 readingPosition() const { return (qint64(linesTaken) << 32) + line.cursor; }
    // How far the lexer has come in the text.
    qint64 textPosition() const { return gapStart; }

    bool beforeDefenses = true;
    bool bulletXpHeader = false;
    int lineType = HEADER_TITLE;
    int section = NoSection;
    // First token of the last trap line naming a skill with its difficulty class.
    StatBlockToken savedToken;
    StatBlockLine line;
    // How many lines have been made current.
    int linesTaken = 0;
    // Lines read ahead or split off, in text order.
    QList<StatBlockLine> pendingLines;
    StatBlockToken lookAhead;
    bool isMonster;
    // The text being read, with a gap at the read position, so that a line feed put back into a
    // trap's text costs no copy of the rest: the text before the position is
    // buffer[0, gapStart), the text from it on buffer[gapEnd, end). pastEnd is set once the end
    // has been read.
    QString buffer;
    // The buffer's characters, written in place: reaching them through the QString would check
    // for sharing at every character.
    QChar *chars = nullptr;
    int gapStart = 0;
    int gapEnd = 0;
    bool pastEnd = false;
    // White space came before the token being read.
    bool afterSpace = false;
    // Set by stall(), from the classifier's const steps too.
    mutable bool stalled = false;
    CreatureData data;
    // The italic flavour lines of a trap, as rich text. CreatureData has no field for them yet,
    // so parse() leaves them here.
    QString flavourText;
    // Where the power added last went; a secondary attack joins it.
    int lastPowerIndex = 0;

private:
    StatBlockToken readToken(bool keepSpace);
    bool gluedUsageFollows() const;
    void appendCells(QList<StatBlockLine> &segments, StatBlockLine &row) const;
    void appendSegments(QList<StatBlockLine> &segments, StatBlockLine &cell) const;
    void applyTrapRule(int tokenType, bool typePosition);
    void readTypeLine();
    void finishPowerHeader(CreaturePower &p, QString &header);
    void readPowerTextLine(CreaturePower &p, int &labelAt, bool &firstBasicMelee,
                           bool &firstBasicRanged);
    void skipLabel();
    void mergeWrappedHeader();
    void mergeWrappedText(int resultType);
    bool isHeaderNote(int type);
    int powerHeaderType(StatBlockLine &copy);
    int powerTextType(StatBlockLine &copy, int resultType);
    bool startsPower(const StatBlockLine &line, int i) const;
    bool startsAura(const StatBlockLine &line, int i) const;
    int powerTextStart(const StatBlockLine &line) const;
    void repairTrapLine(int tokenType);
    int textLength() const;
};
