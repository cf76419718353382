/*
 * Checks how stat block text is cut into tokens. A StatBlockParser takes the text through setText,
 * and nextToken then gives one token per call, with a type number and its text, until EndOfText.
 * Several tests go through tokensOf, which starts a new parser and flattens the tokens to strings;
 * others call the parser, lookupKeyword, tokenNumber or tokenDieValue directly. Two switches alter
 * the result: blanks can be kept as tokens, and the trap flag puts in line ends where lines have
 * run together.
 */
#include "statblock/statblockparserstate.h"

#include <QTest>

namespace {

// Tokens as "type:text", line ends shown as "\n", up to the end of the text.
QStringList tokensOf(const QString &text, bool isTrap = false, bool keepSpace = false)
{
    StatBlockParser parser(true);
    // The flag has to be in place before the first token is read, since it decides whether line
    // ends are added.
    parser.data.isTrap = isTrap;
    parser.setText(text);
    QStringList tokens;
    // The end token stops the loop and is not listed, so an empty text gives an empty list.
    for (StatBlockToken token = parser.nextToken(keepSpace);
         token.type != StatBlockToken::EndOfText; token = parser.nextToken(keepSpace)) {
        tokens << QStringLiteral("%1:%2").arg(token.type).arg(
            token.type == StatBlockToken::LineEnd ? QStringLiteral("\\n") : token.text);
    }
    return tokens;
}

} // namespace

class TestStatBlockLexer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void endOfTextRepeats();
    void keywords_data();
    void keywords();
    void keptSpaceGivesTheTextBack();
    void wordsReadAgainKeepTheirToken();
    void trapLineRepair_data();
    void trapLineRepair();
    void tokenNumbers_data();
    void tokenNumbers();
};

// The number before the colon is the token type: 17 for a number, 18 for dice, 25 for a word that
// is no keyword, 2 for a line end. These numbers are spelled out in the rows, so renumbering the
// types means changing them here too.
void TestStatBlockLexer::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");

    // A comma belongs to the number when a digit follows at once, as in 1,000. In "5, 6" a blank
    // follows, and the comma is a token of its own.
    QTest::newRow("thousands") << "1,000 gp" << QStringList{"17:1,000", "25:gp"};
    QTest::newRow("decimal") << "2.5" << QStringList{"17:2.5"};
    QTest::newRow("comma not before digit") << "5, 6" << QStringList{"17:5", "4:,", "17:6"};
    // A sign joins the digits that follow it directly. With a blank between them it stands alone,
    // as 10 for plus and 11 for minus.
    QTest::newRow("plus joins number") << "+5" << QStringList{"17:+5"};
    QTest::newRow("minus and blank") << "- 5" << QStringList{"11:-", "17:5"};
    QTest::newRow("lone plus") << "1d6 + 3" << QStringList{"18:1d6", "10:+", "17:3"};
    // Directly before a digit an en dash becomes an ASCII minus; alone it keeps its own character
    // as type 16. The literal is in two parts because the digit 3 would otherwise be taken into
    // the hex escape.
    QTest::newRow("en dash number") << QString::fromUtf8("\xe2\x80\x93" "3")
                                    << QStringList{"17:-3"};
    QTest::newRow("en dash alone")
        << QString::fromUtf8("a \xe2\x80\x93 b")
        << QStringList{"114:a", QString::fromUtf8("16:\xe2\x80\x93"), "25:b"};
    // A plus bonus is part of the dice token, while a minus starts a separate signed number.
    QTest::newRow("dice with bonus") << "2d6+3" << QStringList{"18:2d6+3"};
    QTest::newRow("dice then minus") << "2d6-1" << QStringList{"18:2d6", "17:-1"};
    // A digit and H form one word when a blank follows. Before further letters the digit is split
    // off, so "5Hit" gives the number 5 and the keyword Hit.
    QTest::newRow("digit H blank") << "5H x" << QStringList{"25:5H", "120:x"};
    QTest::newRow("digit H letter") << "5Hit" << QStringList{"17:5", "124:Hit"};
    QTest::newRow("per encounter") << "2/Encounter" << QStringList{"146:2/Encounter"};
    QTest::newRow("digit dash word") << "3-in" << QStringList{"25:3-in"};
    QTest::newRow("apostrophe in word") << "goblin's axe" << QStringList{"25:goblin's", "25:axe"};
    // The straight apostrophe above stays inside its word, but the typographic one cuts the word
    // into three tokens.
    QTest::newRow("typographic apostrophe")
        << QString::fromUtf8("wight\xe2\x80\x99s")
        << QStringList{"25:wight", QString::fromUtf8("14:\xe2\x80\x99"), "25:s"};
    QTest::newRow("w slash") << "w/ club" << QStringList{"25:w/", "25:club"};
    QTest::newRow("word before digit") << "abc5" << QStringList{"25:abc", "17:5"};
    // A carriage return, the pair and a line feed give one line end each. Counting the pair twice
    // would add an empty line.
    QTest::newRow("line ends") << "a\rb\r\nc\nd" << QStringList{"114:a", "2:\\n", "25:b", "2:\\n",
                                                                "116:c", "2:\\n", "25:d"};
    QTest::newRow("one-character tokens")
        << QString::fromUtf8(",:;.()*>#\xc2\xa9")
        << QStringList{"4:,", "5::", "6:;", "7:.", "8:(", "9:)", "13:*", "121:>", "16:#",
                       QString::fromUtf8("15:\xc2\xa9")};
    // Different bullet signs share type 12, whereas die faces have types of their own, from 19 for
    // one to 24 for six.
    QTest::newRow("bullets and faces")
        << QString::fromUtf8("\xe2\x80\xa2\xe2\x9c\xa6\xe2\x9a\x80\xe2\x9a\x85")
        << QStringList{QString::fromUtf8("12:\xe2\x80\xa2"), QString::fromUtf8("12:\xe2\x9c\xa6"),
                       QString::fromUtf8("19:\xe2\x9a\x80"), QString::fromUtf8("24:\xe2\x9a\x85")};
    QTest::newRow("control characters skipped") << "\t\x01 hp \t" << QStringList{"60:hp"};
    // The icon letter is split off when a capital and then a small letter follow. "MRI" and "rS"
    // below lack that pattern and stay whole.
    QTest::newRow("icon letter stuck to a name")
        << "rShortbow (" << QStringList{"112:r", "199:Shortbow", "8:("};
    QTest::newRow("capitals stay one word") << "MRI AC16" << QStringList{"25:MRI", "63:AC", "17:16"};
    QTest::newRow("no icon before a capital alone") << "rS" << QStringList{"25:rS"};
    // A usage word at the end of a longer word is cut off and gets its keyword type, even though
    // no blank separates the two.
    QTest::newRow("usage stuck to a name")
        << "DodgeAt-Will GripRecharge 5 HowlDaily StepEncounter"
        << QStringList{"25:Dodge", "142:At-Will", "25:Grip", "143:Recharge", "17:5",
                       "25:Howl", "206:Daily", "25:Step", "145:Encounter"};
    QTest::newRow("word longer than the table keeps")
        << "Countermeasuresxxxxxxxxxxxx" << QStringList{"25:Countermeasuresxxxxxxxxxxxx"};
    // If letters follow the usage word, it is no match and the whole word stays together.
    QTest::newRow("usage inside a longer word")
        << "DodgeAt-Willing StepEncountered"
        << QStringList{"25:DodgeAt-Willing", "25:StepEncountered"};
}

void TestStatBlockLexer::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(tokensOf(text), tokens);
}

// Reading on past the end keeps giving an empty EndOfText token, so a caller that looks ahead at
// the end of the text gets a defined answer. A text that is empty from the start behaves the same,
// also with blanks kept.
void TestStatBlockLexer::endOfTextRepeats()
{
    StatBlockParser parser(true);
    parser.setText(QStringLiteral("x"));
    QCOMPARE(parser.nextToken(false).type, 120);
    for (int i = 0; i < 3; ++i) {
        const StatBlockToken token = parser.nextToken(false);
        QCOMPARE(token.type, int(StatBlockToken::EndOfText));
        QVERIFY(token.text.isEmpty());
    }

    StatBlockParser empty(true);
    empty.setText(QString());
    QCOMPARE(empty.nextToken(true).type, int(StatBlockToken::EndOfText));
    QCOMPARE(empty.nextToken(true).type, int(StatBlockToken::EndOfText));
}

// Longer keywords match in any case, but for most single letters the case decides: m is 110 and M
// is 111. The letter x is an exception and gives 120 either way.
void TestStatBlockLexer::keywords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("id");

    QTest::newRow("size") << "Gargantuan" << 31;
    QTest::newRow("role") << "SOLDIER" << 41;
    QTest::newRow("trap kind") << "Obstacle" << 49;
    QTest::newRow("terrain") << "terrain" << 50;
    QTest::newRow("sense") << "Low-Light" << 51;
    QTest::newRow("bloodied takes the later row") << "Bloodied" << 76;
    QTest::newRow("bloodied upper case") << "BLOODIED" << 76;
    QTest::newRow("header word") << "Throws" << 80;
    QTest::newRow("footer word") << "Monster" << 93;
    QTest::newRow("skill") << "Thievery" << 109;
    QTest::newRow("icon m") << "m" << 110;
    QTest::newRow("icon M") << "M" << 111;
    QTest::newRow("icon r") << "r" << 112;
    QTest::newRow("icon R") << "R" << 113;
    QTest::newRow("article a") << "a" << 114;
    QTest::newRow("capital A") << "A" << 115;
    QTest::newRow("icon o") << "o" << 118;
    QTest::newRow("icon O") << "O" << 119;
    QTest::newRow("x in any case") << "X" << 120;
    QTest::newRow("label") << "Aftereffect" << 139;
    QTest::newRow("failure") << "failure" << 141;
    QTest::newRow("at-will") << "At-WILL" << 142;
    QTest::newRow("rchg") << "Rchg" << 144;
    QTest::newRow("aura") << "Aura" << 147;
    QTest::newRow("moun") << "moun" << 164;
    QTest::newRow("healing") << "Healing" << 165;
    QTest::newRow("powers") << "Powers" << 182;
    QTest::newRow("reach") << "Reach" << 188;
    QTest::newRow("the") << "The" << 196;
    QTest::newRow("boomerang") << "boomerang" << 205;
    QTest::newRow("daily") << "DAILY" << 206;
    // Capital F has the same type 12 as the bullet signs, while the small letter is an ordinary
    // word.
    QTest::newRow("bullet letter") << "F" << 12;
    QTest::newRow("lower f") << "f" << 25;
    QTest::newRow("unknown") << "wight" << 25;
    // This keyword has 15 letters. With one letter more, the word must fall back to type 25 and
    // not match on its beginning.
    QTest::newRow("longest keyword") << "COUNTERMEASURES" << 174;
    QTest::newRow("longer than any keyword") << "Countermeasuresx" << 25;
    // Beyond ASCII a word is lower-cased as text: the Kelvin sign becomes "k".
    QTest::newRow("kelvin sign") << QString::fromUtf8("ATTAC\xe2\x84\xaa") << 122;
    QTest::newRow("accented") << QString::fromUtf8("Tr\xc3\xa1p") << 25;
}

// A word must get the same type from the direct lookup and from the lexer. The token keeps the
// spelling it was given, although the keyword is found without regard to case.
void TestStatBlockLexer::keywords()
{
    QFETCH(QString, word);
    QFETCH(int, id);
    const StatBlockToken token = StatBlockParser::lookupKeyword(word);
    QCOMPARE(token.type, id);
    QCOMPARE(token.text, word);
    QCOMPARE(tokensOf(word), QStringList{QStringLiteral("%1:%2").arg(id).arg(word)});
}

// With blanks kept as tokens no character is lost, so joining the token texts rebuilds a name or a
// path exactly as it was written.
void TestStatBlockLexer::keptSpaceGivesTheTextBack()
{
    const QString text = QStringLiteral("Portrait  Bog folk/old wight.png \t");
    StatBlockParser parser(true);
    parser.setText(text);
    QString joined;
    QStringList types;
    for (StatBlockToken token = parser.nextToken(true); token.type != StatBlockToken::EndOfText;
         token = parser.nextToken(true)) {
        joined += token.text;
        types << QString::number(token.type);
    }
    QCOMPARE(joined, text);
    // A run of blanks is one token of type 3: the two after "Portrait" give a single 3, and so do
    // the final blank and tab. The slash is 16 and the period 7.
    QCOMPARE(types.join(QLatin1Char(' ')), QStringLiteral("57 3 25 3 25 16 25 3 25 7 25 3"));
}

// Words read again come from the table the lexer keeps: each spelling gives its own token the
// second time too, and so does a word read once the table is full.
void TestStatBlockLexer::wordsReadAgainKeepTheirToken()
{
    // M and m differ in type, while Level and LEVEL share a type and differ in text. A table that
    // ignored case when storing words would mix up one pair or the other.
    const QString text = QStringLiteral("M m Level LEVEL wight Wight");
    const QStringList expected{"111:M", "110:m", "58:Level", "58:LEVEL", "25:wight", "25:Wight"};
    QCOMPARE(tokensOf(text), expected);
    // tokensOf() makes a new parser for each call, so the second pass can reuse just what outlives
    // a parser.
    QCOMPARE(tokensOf(text), expected);
    QString distinctWords;
    // Writes i in base 26 with the lowest letter first: 0 gives "qaaa", 27 gives "qbba" and 4999
    // gives "qhkh". No word comes twice, since 5000 is below 26 cubed, which is 17576.
    for (int i = 0; i < 5000; ++i) {
        distinctWords += QStringLiteral("q%1%2%3 ")
                             .arg(QChar(u'a' + i % 26), QChar(u'a' + i / 26 % 26),
                                  QChar(u'a' + i / 676));
    }
    // The tokens are dropped; the call is made for its effect on the table.
    tokensOf(distinctWords);
    // The known words must still be right after the flood, and a word that is new at this point
    // must be read correctly as well.
    QCOMPARE(tokensOf(text + QStringLiteral(" Zyxwvut")),
             expected + QStringList{QStringLiteral("25:Zyxwvut")});
}

// The same text is read twice, without and with the trap flag. Where the columns differ, the trap
// column has extra tokens of type 2, or a word cut in two around one.
void TestStatBlockLexer::trapLineRepair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("monster");
    QTest::addColumn<QStringList>("trap");

    QTest::newRow("period before capital")
        << "floor.Darts" << QStringList{"25:floor", "7:.", "25:Darts"}
        << QStringList{"25:floor", "7:.", "2:\\n", "25:Darts"};
    QTest::newRow("period between letter and digit")
        << "x.5 y" << QStringList{"120:x", "7:.", "17:5", "25:y"}
        << QStringList{"120:x", "7:.", "2:\\n", "17:5", "25:y"};
    QTest::newRow("parenthesis before capital")
        << "(ends)Hit" << QStringList{"8:(", "25:ends", "9:)", "124:Hit"}
        << QStringList{"8:(", "25:ends", "9:)", "2:\\n", "124:Hit"};
    // The cut comes between the digit and the capital, so the sign and the number stay together.
    QTest::newRow("signed number before capital")
        << "+2Attack" << QStringList{"17:+2", "122:Attack"}
        << QStringList{"17:+2", "2:\\n", "122:Attack"};
    // Without the flag the joined word is kept whole; with it, a capital after a small letter
    // starts a new line.
    QTest::newRow("capital after lower case")
        << "slidingWall" << QStringList{"25:slidingWall"}
        << QStringList{"25:sliding", "2:\\n", "25:Wall"};
    QTest::newRow("capitals stay whole") << "STONE" << QStringList{"25:STONE"}
                                         << QStringList{"25:STONE"};
    // An A inside a run of capitals cuts the word, where "STONE" above is left alone.
    QTest::newRow("capital A inside") << "STAB" << QStringList{"25:STAB"}
                                      << QStringList{"25:ST", "2:\\n", "25:AB"};
    // The D is followed by two small letters and so opens the new word; the capitals before it
    // stay together.
    QTest::newRow("capital before two lower")
        << "SPIKEDoor" << QStringList{"25:SPIKEDoor"}
        << QStringList{"25:SPIKE", "2:\\n", "25:Door"};
    // A dash before the capital prevents the cut, which would otherwise break this keyword apart.
    QTest::newRow("capital after dash") << "Low-Light" << QStringList{"51:Low-Light"}
                                        << QStringList{"51:Low-Light"};
    // The usage word is split from the name in both modes; the trap flag adds the line end between
    // them.
    QTest::newRow("usage after a name")
        << "DodgeAt-Will" << QStringList{"25:Dodge", "142:At-Will"}
        << QStringList{"25:Dodge", "2:\\n", "142:At-Will"};
}

void TestStatBlockLexer::trapLineRepair()
{
    QFETCH(QString, text);
    QFETCH(QStringList, monster);
    QFETCH(QStringList, trap);
    QCOMPARE(tokensOf(text, false), monster);
    QCOMPARE(tokensOf(text, true), trap);
}

// The number is the value of the whole token, and the die value is that of its first character.
// "1,250" gives 1250 and 1, while a leading sign gives a die value of 0.
void TestStatBlockLexer::tokenNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("dieValue");

    QTest::newRow("thousands") << "1,250" << 1250 << 1;
    QTest::newRow("plus") << "+7" << 7 << 0;
    QTest::newRow("minus") << "-12" << -12 << 0;
    // Nine digits fit into a 32-bit int, whose maximum is 2147483647. The two larger numbers below
    // give 0 and not a wrapped value, though their first digit still counts as die value.
    QTest::newRow("nine digits") << "987654321" << 987654321 << 9;
    QTest::newRow("beyond an int") << "98765432109" << 0 << 9;
    QTest::newRow("thousands beyond an int") << "9,876,543,210" << 0 << 9;
    QTest::newRow("en dash") << QString::fromUtf8("\xe2\x80\x93" "4") << -4 << 0;
    // A die face counts as its number of pips for both functions.
    QTest::newRow("die face five") << QString::fromUtf8("\xe2\x9a\x84") << 5 << 5;
    QTest::newRow("word") << "six" << 0 << 0;
    // The end token has an empty text, so both functions must cope with having no first character.
    QTest::newRow("end of the text") << "" << 0 << 0;
}

void TestStatBlockLexer::tokenNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, dieValue);
    StatBlockParser parser(true);
    parser.setText(text);
    const StatBlockToken token = parser.nextToken(false);
    QCOMPARE(tokenNumber(token), number);
    QCOMPARE(tokenDieValue(token), dieValue);
}

QTEST_MAIN(TestStatBlockLexer)
#include "tst_statblocklexer.moc"
