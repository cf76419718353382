/*
 * Tests the line layer of StatBlockParser in steps: cutting text into logical lines, joining their
 * tokens again, naming a line's type, finding where a title ends, and the full classified reading
 * that cuts and merges lines. Most tests are Qt data tests, where a function ending in _data fills
 * a table and its partner runs once for each row. Each run builds its own parser, so nothing
 * carries over between rows. A parser must get its text and then its first token before a line is
 * read. The last test checks that a loop which stops moving ends the parse.
 */
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using P = StatBlockParser;

// Brings a parser to the point the tests read lines from. The text has to be set before the first
// token is taken, and the token has to be taken before a line is asked for, so the tests go
// through here instead of calling setText alone.
void start(StatBlockParser &parser, const QString &text)
{
    parser.setText(text);
    parser.advanceToken(false);
}

// Joins the whole line, from token 0 to the end (-1), with blanks between the tokens and with its
// closing punctuation mark kept.
QString joined(const StatBlockLine &line)
{
    return line.join(0, -1, true, true);
}

// The lines that advanceLine hands out, joined with blanks, up to the end of the text.
QStringList linesOf(const QString &text, bool addSpaces = true, bool bulletXpTrap = false)
{
    // The two trap flags are set together, and before the text is started, so that they already
    // hold when the first line is read.
    StatBlockParser parser(true);
    parser.data.isTrap = bulletXpTrap;
    parser.bulletXpHeader = bulletXpTrap;
    start(parser, text);
    QStringList lines;
    // An empty line is the sign for the end of the text. A reader that handed out an empty line in
    // the middle would therefore cut this list short, which is how the rows with lines made of
    // marks alone would notice it.
    for (parser.advanceLine(); !parser.line.isEmpty(); parser.advanceLine())
        lines << parser.line.join(0, -1, addSpaces, true);
    return lines;
}

// Takes just the first logical line of the text, without classifying, cutting or merging it.
// Whatever follows that line in the text is not looked at.
StatBlockLine lineOf(StatBlockParser &parser, const QString &text)
{
    start(parser, text);
    return parser.readLogicalLine();
}

} // namespace

// Qt Test runs the private slots as test functions and pairs readingLines with readingLines_data
// by name, so the two must be renamed together.
class TestStatBlockLines : public QObject
{
    Q_OBJECT

private slots:
    void readingLines_data();
    void readingLines();
    void portraitLineKeepsItsBlanks();
    void leadingMarksOfTrapLines();
    void joining_data();
    void joining();
    void classification_data();
    void classification();
    void titleRuns_data();
    void titleRuns();
    void currentLine_data();
    void currentLine();
    void stoppedLoopEndsTheParse_data();
    void stoppedLoopEndsTheParse();
};

// Each row gives raw text and the logical lines expected from it. Rows with fewer lines out than
// in show joining or dropping; rows with more show cutting.
void TestStatBlockLines::readingLines_data()
{
    // QFETCH finds a column by this name and checks its type, so name and type have to match the
    // partner function. The same holds for the other tables here.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("blank lines vanish")
        << "HP 30\n\n  \nSpeed 6\n" << QStringList{"HP 30", "Speed 6"};
    // CR, CRLF and LF each end a line, so one text with all three kinds gives four lines.
    QTest::newRow("every line end kind") << "aa\rbb\r\ncc\ndd"
                                         << QStringList{"aa", "bb", "cc", "dd"};
    // A comma at the end of a line pulls in the next one: three lines of text become two.
    QTest::newRow("comma continues")
        << "AC 16, Fortitude 13,\nReflex 15, Will 14\nSpeed 6"
        << QStringList{"AC 16, Fortitude 13, Reflex 15, Will 14", "Speed 6"};
    QTest::newRow("low-light vision") << "Senses low-light\nvision\nHP 3"
                                      << QStringList{"Senses low-light vision", "HP 3"};
    // A bullet at the end of a line waits for a usage or keyword. "AT-WILL" here and "fire" below
    // are pulled up, whatever their case, while "Teeth" further down is neither and stays a line
    // of its own.
    QTest::newRow("bullet before usage")
        << QString::fromUtf8("Claw \xe2\x80\xa2\nAT-WILL\nHit")
        << QStringList{QString::fromUtf8("Claw \xe2\x80\xa2 AT-WILL"), "Hit"};
    QTest::newRow("bullet before keyword")
        << "Bite *\nfire\nHit" << QStringList{"Bite * fire", "Hit"};
    QTest::newRow("bullet before other word")
        << "Bite *\nTeeth" << QStringList{"Bite *", "Teeth"};
    // A bullet or star straight after a period starts a new line and stays at its front. Without
    // the period, as after "(standard)" in the next row, it belongs to the line it stands in.
    QTest::newRow("bullets after periods cut")
        << QString::fromUtf8("Bite deals 5. \xe2\x80\xa2 Claw deals 3. * Tail deals 2.")
        << QStringList{"Bite deals 5.", QString::fromUtf8("\xe2\x80\xa2 Claw deals 3."),
                       "* Tail deals 2."};
    QTest::newRow("bullet without period stays")
        << QString::fromUtf8("Bite (standard) \xe2\x80\xa2 fire")
        << QStringList{QString::fromUtf8("Bite (standard) \xe2\x80\xa2 fire")};
    // Each table cell becomes a line and empty cells vanish, so three table rows give five lines.
    // The semicolon inside a cell does not cut. "Initiative+7" comes out with a blank because the
    // word and the number are separate tokens when joined.
    QTest::newRow("table cells")
        << "| HP 180; Bloodied 90 | Initiative+7 |\n| Speed 8 | |\nAC 5 | Will 3"
        << QStringList{"HP 180; Bloodied 90", "Initiative +7", "Speed 8", "AC 5", "Will 3"};
    // Dashes and bullets at the front go, and an icon letter in brackets loses the brackets: "[r]"
    // becomes "r". The "-" that opens the second line goes too, while "15/30" and "+7" inside it
    // are untouched.
    QTest::newRow("list marks")
        << QString::fromUtf8("- \xe2\x97\x8f [r] Shortbow (standard)\n- Ranged 15/30; +7 vs. AC")
        << QStringList{"r Shortbow (standard)", "Ranged 15/30; +7 vs. AC"};
    // Two lines hold nothing but marks. They have to be skipped, not handed out empty, or reading
    // would seem to end before "HP 5".
    QTest::newRow("marks alone are passed over")
        << QString::fromUtf8("- \xe2\x80\x94\n| |\nHP 5") << QStringList{"HP 5"};
    // Brackets around something other than an icon letter stay, even when left open. Joining puts
    // no blank before an opening bracket, hence "Wight[Level".
    QTest::newRow("brackets of no icon stay")
        << "Bog Wight [Level 2] [x" << QStringList{"Bog Wight[Level 2][x"};
}

void TestStatBlockLines::readingLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(text), lines);
}

// Joined without added blanks, so a blank in the result can come only from inside a token. "HP 5"
// turns into "HP5", while the portrait line keeps even its double blank, which shows that its file
// name is held as typed.
void TestStatBlockLines::portraitLineKeepsItsBlanks()
{
    QCOMPARE(linesOf(QStringLiteral("Title\n\nPortrait bog folk/old  wight.png,\nHP 5"), false),
             (QStringList{"Title", "Portrait bog folk/old  wight.png,", "HP5"}));
    // In the portrait line the dash, the bar and the bracketed letter are part of a file name, so
    // none of the rules for list marks, table cells or icons may touch them. The next line loses
    // its dash as usual.
    QCOMPARE(linesOf(QStringLiteral("Portrait - a|b [m].png\n  - HP 5"), false),
             (QStringList{"Portrait - a|b [m].png", "HP5"}));
}

// A trap whose header gives its XP after a bullet marks its lines with ">" or "*"; a line that
// was nothing but such a mark must not read as the end of the text.
void TestStatBlockLines::leadingMarksOfTrapLines()
{
    // Two of the four lines are bare marks. With the trap flags they disappear and "> Trigger"
    // loses its mark, leaving two lines; without the flags all four come out as they stand.
    const QString text = QStringLiteral("> Trigger\n*\n>\nit fires.");
    QCOMPARE(linesOf(text, true, true), (QStringList{"Trigger", "it fires."}));
    QCOMPARE(linesOf(text), (QStringList{"> Trigger", "*", ">", "it fires."}));
}

// Names are joined as typed: no blank where the text had none.
void TestStatBlockLines::joining_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("asTyped");

    // The line ends in a number, so there is no closing mark to drop and leaving keep at false
    // changes nothing.
    QTest::newRow("defences") << "AC 0; Fortitude 0, Reflex 0, Will 0" << false
                              << "AC 0; Fortitude 0, Reflex 0, Will 0"
                              << "AC 0; Fortitude 0, Reflex 0, Will 0";
    // Blanks just inside parentheses and before a comma are dropped by both ways of joining.
    QTest::newRow("parentheses") << "( one , two )" << true << "(one, two)" << "(one, two)";
    QTest::newRow("apostrophe") << QString::fromUtf8("wight\xe2\x80\x99s claw") << true
                                << QString::fromUtf8("wight\xe2\x80\x99s claw")
                                << QString::fromUtf8("wight\xe2\x80\x99s claw");
    // Just one closing mark goes: the semicolon is cut and the period before it stays.
    QTest::newRow("drops one mark") << "ends here.;" << false << "ends here." << "ends here.";
    QTest::newRow("keeps the mark") << "ends here." << true << "ends here." << "ends here.";
    // A number and the letters after it are two tokens. join therefore writes "3 rd", while
    // joinAsTyped remembers that the text had no blank there and writes "3rd".
    QTest::newRow("ordinals") << "Orc of the 3rd Legion, 2th Pit" << true
                              << "Orc of the 3 rd Legion, 2 th Pit"
                              << "Orc of the 3rd Legion, 2th Pit";
    // The double blank before "x" shrinks to one even as typed: joinAsTyped knows whether there
    // was a blank, not how many. Plain join sets "Mk 2" and "x- 2" apart.
    QTest::newRow("number after a word") << "Golem Mk2  x-2" << true << "Golem Mk 2 x- 2"
                                         << "Golem Mk2 x-2";
}

void TestStatBlockLines::joining()
{
    QFETCH(QString, text);
    QFETCH(bool, keep);
    QFETCH(QString, joined);
    QFETCH(QString, asTyped);
    StatBlockParser parser(true);
    // The same line is joined twice, so both columns describe one reading of the text.
    const StatBlockLine line = lineOf(parser, text);
    QCOMPARE(line.join(0, -1, true, keep), joined);
    QCOMPARE(line.joinAsTyped(0, -1, keep), asTyped);
}

// The type of a line depends on its words, on the type of the line before it, on whether the
// defences are still to come and on whether the block is a trap. splitAt is the number of tokens
// that stay in the line when it has to be cut, and 0 means no cut.
void TestStatBlockLines::classification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("beforeDefenses");
    QTest::addColumn<bool>("isTrap");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("splitAt");

    QTest::newRow("empty") << "" << int(P::POWER_DETAIL) << false << false << int(P::NO_LINE) << 0;
    // With HEADER_TITLE as the previous type, a line that starts with a size still counts as
    // title; a similar line after HEADER_LINE, two rows on, is a header line.
    QTest::newRow("first line") << "Medium beast" << int(P::HEADER_TITLE) << true << false
                                << int(P::HEADER_TITLE) << 0;
    // Hit points are a header line even after power text, so stats that follow a power find their
    // way back to the header.
    QTest::newRow("hit points after power text") << "HP 46; Bloodied 23" << int(P::POWER_DETAIL)
                                                 << false << false << int(P::HEADER_LINE) << 0;
    QTest::newRow("size") << "Medium natural humanoid" << int(P::HEADER_LINE) << true << false
                          << int(P::HEADER_LINE) << 0;
    QTest::newRow("footer line") << "Alignment Evil Languages Common" << int(P::HEADER_LINE)
                                 << false << false << int(P::FOOTER_LINE) << 0;
    QTest::newRow("equipment") << "Equipment club" << int(P::FOOTER_LINE) << false << false
                               << int(P::FOOTER_HEADER) << 0;
    QTest::newRow("source note") << QString::fromUtf8("\xc2\xa9 Someone") << int(P::POWER_DETAIL)
                                 << false << false << int(P::FOOTER_HEADER) << 0;
    // These words say nothing by themselves. It is the footer heading before them that makes them
    // footer text.
    QTest::newRow("footer detail") << "and a sack" << int(P::FOOTER_HEADER) << false << false
                                   << int(P::FOOTER_DETAIL) << 0;
    // A section heading has to fill its line: "Traits" alone is a section, "Traits of the bog" is
    // not. The standard actions rows check the same.
    QTest::newRow("traits") << "Traits" << int(P::HEADER_LINE) << false << false
                            << int(P::POWER_SECTION) << 0;
    QTest::newRow("traits and words") << "Traits of the bog" << int(P::POWER_DETAIL) << false
                                      << false << int(P::UNKNOWN_LINE) << 0;
    QTest::newRow("standard actions") << "Standard Actions" << int(P::POWER_DETAIL) << false
                                      << false << int(P::POWER_SECTION) << 0;
    QTest::newRow("standard actions and words")
        << "Standard Actions now" << int(P::POWER_DETAIL) << false << false
        << int(P::UNKNOWN_LINE) << 0;
    QTest::newRow("other powers") << "Other Powers" << int(P::POWER_DETAIL) << false << false
                                  << int(P::POWER_SECTION) << 0;
    // In a trap the heading may be followed by its first text; the cut after token 1 leaves
    // "Countermeasures" alone. The same words in a monster, in the next row, are no heading.
    QTest::newRow("countermeasures with words, trap")
        << "Countermeasures Disable it" << int(P::POWER_DETAIL) << false << true
        << int(P::POWER_SECTION) << 1;
    QTest::newRow("countermeasures with words, monster")
        << "Countermeasures Disable it" << int(P::POWER_DETAIL) << false << false
        << int(P::UNKNOWN_LINE) << 0;
    // A leading "A" is read by what follows it: before a lower-case word it is an article, before
    // a capitalised one, as in the next row, it is the icon of an area attack.
    QTest::newRow("article") << "A goblin attacks" << int(P::POWER_SECTION) << false << false
                             << int(P::UNKNOWN_LINE) << 0;
    QTest::newRow("area icon") << "A Flaming Sphere" << int(P::POWER_SECTION) << false << false
                               << int(P::POWER_HEADER) << 0;
    QTest::newRow("melee icon") << "m Bite (standard; at-will)" << int(P::HEADER_LINE) << false
                                << false << int(P::POWER_HEADER) << 0;
    QTest::newRow("bulleted") << QString::fromUtf8("Claw \xe2\x80\xa2 At-Will")
                              << int(P::POWER_DETAIL) << false << false
                              << int(P::POWER_HEADER_DOT) << 0;
    QTest::newRow("dice after power header") << "2d6 + 4 fire damage" << int(P::POWER_HEADER)
                                             << false << false << int(P::POWER_DETAIL) << 0;
    // This text and the one in the next row are equal, and so is the previous type. Only
    // beforeDefenses differs, and it decides between a trait among the stats and a power.
    QTest::newRow("header trait") << "Aura of Dread aura 2" << int(P::HEADER_LINE) << true
                                  << false << int(P::HEADER_TRAIT) << 0;
    QTest::newRow("name after defences") << "Aura of Dread aura 2" << int(P::HEADER_LINE)
                                         << false << false << int(P::POWER_HEADER) << 0;
    QTest::newRow("sentence") << "Goblin Archer attacks twice" << int(P::POWER_SECTION) << false
                              << false << int(P::UNKNOWN_LINE) << 0;
    QTest::newRow("sentence with period") << "the wight moans." << int(P::POWER_SECTION)
                                          << false << false << int(P::POWER_DETAIL) << 0;
    QTest::newRow("label") << "Hit: 2d6 damage." << int(P::POWER_HEADER) << false << false
                           << int(P::POWER_DETAIL_W_LABEL) << 0;
    QTest::newRow("secondary attack") << "Secondary Attack: +5 vs. Will" << int(P::POWER_DETAIL)
                                      << false << false << int(P::POWER_DETAIL_W_LABEL) << 0;
    // The parentheses between a label and its colon do not stop it from being a label.
    QTest::newRow("label in parentheses")
        << "Effect (Immediate Reaction): it slides" << int(P::POWER_DETAIL) << false << false
        << int(P::POWER_DETAIL_W_LABEL) << 0;
    QTest::newRow("dc") << "DC 15: the lock opens" << int(P::POWER_DETAIL) << false << false
                        << int(P::TRAP_DETAIL_DC) << 0;
    QTest::newRow("skill dc") << "Thievery DC 15: the lock opens" << int(P::POWER_DETAIL)
                              << false << false << int(P::TRAP_DETAIL_SKILL_DC) << 0;
    // The second DC has to start a line of its own. "DC", "15", ":" and "one" are the four tokens
    // before it, so the cut is 4.
    QTest::newRow("second dc cut") << "DC 15: one DC 20: two" << int(P::POWER_DETAIL) << false
                                   << false << int(P::TRAP_DETAIL_DC) << 4;
    QTest::newRow("trap skill") << "Perception" << int(P::POWER_DETAIL) << false << true
                                << int(P::TRAP_DETAIL_SKILL) << 0;
    // A chain of skills followed by a DC is one skill line and is not cut. When other words follow
    // instead, as in the next row, the chain becomes a heading and is cut after its three tokens
    // "Perception", "or" and "Thievery".
    QTest::newRow("trap skill chain with dc")
        << "Perception or Thievery DC 20: it opens" << int(P::POWER_DETAIL) << false << true
        << int(P::TRAP_DETAIL_SKILL_DC) << 0;
    QTest::newRow("trap skill chain heads text")
        << "Perception or Thievery to spot it" << int(P::POWER_DETAIL) << false << true
        << int(P::POWER_HEADER) << 3;
    QTest::newRow("trap label") << "Trap: a pit opens" << int(P::POWER_DETAIL) << false << true
                                << int(P::POWER_DETAIL_W_TRAP) << 0;
    // A number may follow "Attack" in a trap's heading; for a monster the same line, in the next
    // row, is unknown.
    QTest::newRow("trap trigger with number") << "Attack 2" << int(P::POWER_HEADER) << false
                                              << true << int(P::POWER_HEADER) << 0;
    QTest::newRow("monster trigger with number") << "Attack 2" << int(P::POWER_HEADER) << false
                                                 << false << int(P::UNKNOWN_LINE) << 0;
}

void TestStatBlockLines::classification()
{
    QFETCH(QString, text);
    QFETCH(int, previous);
    QFETCH(bool, beforeDefenses);
    QFETCH(bool, isTrap);
    QFETCH(int, type);
    QFETCH(int, splitAt);
    StatBlockParser parser(true);
    parser.data.isTrap = isTrap;
    // Starts at 0, so a row without a cut passes whether classifyLine writes 0 or leaves the
    // variable alone.
    int cut = 0;
    QCOMPARE(parser.classifyLine(lineOf(parser, text), previous, beforeDefenses, &cut), type);
    QCOMPARE(cut, splitAt);
}

// The expected end is the index of the first token after the run, so it also counts the tokens in
// it. isTitle says whether the run can stand as a name, which may be false although a run was
// found.
void TestStatBlockLines::titleRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("isTitle");

    QTest::newRow("two words") << "Bog Wight" << 2 << true;
    QTest::newRow("before parenthesis") << "Bog Wight (standard)" << 2 << true;
    // The colon after the parenthesis makes this a label with text. The run is as long as in the
    // row before, but it is no title.
    QTest::newRow("label in parentheses") << "Bog Wight (x): y" << 2 << false;
    QTest::newRow("of the") << "Lord of the Marsh" << 4 << true;
    // The apostrophe is a token, so "Wight", the apostrophe, "s" and "Grasp" make four.
    QTest::newRow("possessive") << QString::fromUtf8("Wight\xe2\x80\x99s Grasp") << 4 << true;
    // A short lower-case word may stand inside a name. A longer one such as "beneath" in the next
    // row ends the run after "Fire", and what is left is no title.
    QTest::newRow("short word") << "Fire and Ash" << 3 << true;
    QTest::newRow("long word ends") << "Fire beneath Ash" << 1 << false;
    QTest::newRow("usage word ends") << "Grave Chill Recharge 5" << 2 << true;
    // The capitalised "Aura" belongs to the name, the lower-case one after it starts the usage, so
    // the run ends at 2.
    QTest::newRow("aura before its usage") << "Frost Aura aura 2" << 2 << true;
    QTest::newRow("lower-case word after one") << "Claws rake" << 1 << false;
    // A lower-case word after the run suggests a sentence whose subject is its last capitalised
    // word, so "Claws" is given back and the run shrinks from 2 to 1.
    QTest::newRow("last word given up") << "Bone Claws rake twice" << 1 << false;
    QTest::newRow("not capitalised") << "claws" << 0 << false;
}

void TestStatBlockLines::titleRuns()
{
    QFETCH(QString, text);
    QFETCH(int, end);
    QFETCH(bool, isTitle);
    StatBlockParser parser(true);
    // Starts as the opposite of the expected answer, so the comparison below passes only if
    // titleRunEnd really writes its result.
    bool title = !isTitle;
    QCOMPARE(parser.titleRunEnd(lineOf(parser, text), 0, &title, 1), end);
    QCOMPARE(title, isTitle);
}

// Each text is classified line by line from the previous type given, with the trap flag and
// section given; the lines come out as "type|text" after cutting and merging.
void TestStatBlockLines::currentLine_data()
{
    // The number before the bar in the expected lines is the parser's lineType printed as it is,
    // so a change to the values of the line types changes these rows.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("isTrap");
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("lines");

    // An open parenthesis pulls in the next line, and merging stops once it is closed. The attack
    // line stays separate.
    QTest::newRow("power header closed on a later line")
        << QString::fromUtf8("Flame Lash (standard;\nat-will) \xe2\x80\xa2 Fire\n+7 vs. Reflex.")
        << int(P::POWER_SECTION) << false << 0
        << QStringList{QString::fromUtf8("5|Flame Lash (standard; at-will) \xe2\x80\xa2 Fire"),
                       "7|+7 vs. Reflex."};
    // The parenthesis closes only in the fourth line after the header. That is too far: nothing is
    // merged and all five lines come out one by one.
    QTest::newRow("power header never closed")
        << "Flame Lash (standard;\nfoo\nbar\nbaz\nqux)" << int(P::POWER_SECTION) << false << 0
        << QStringList{"5|Flame Lash (standard;", "7|foo", "7|bar", "7|baz", "7|qux)"};
    QTest::newRow("wrapped sentence")
        << "Hit: 2d6 fire damage and the\ntarget is pushed 2\nsquares.\nMiss: half damage."
        << int(P::POWER_HEADER) << false << 0
        << QStringList{"14|Hit: 2d6 fire damage and the target is pushed 2 squares.",
                       "14|Miss: half damage."};
    QTest::newRow("finished sentence not merged")
        << "Hit: 2d6 fire damage.\nthe target falls.\n" << int(P::POWER_HEADER) << false << 0
        << QStringList{"14|Hit: 2d6 fire damage.", "7|the target falls."};
    // From "it a" the period is thirteen lines away, so that line stays alone. From the first "uh"
    // it is twelve lines away, so the eleven other "uh" lines and "end." are merged into it.
    QTest::newRow("no period within twelve lines")
        << "it a" + QStringLiteral("\nuh").repeated(12) + "\nend." << int(P::POWER_HEADER)
        << false << 0
        << QStringList{"7|it a", "7|" + QStringLiteral("uh ").repeated(12) + "end."};
    // In this section a line without a period gets one and is not merged with the next, as each
    // countermeasure is an entry of its own.
    QTest::newRow("countermeasure gets its period")
        << "Smash the glyph\nScratch it out." << int(P::POWER_SECTION) << true << 10
        << QStringList{"7|Smash the glyph.", "7|Scratch it out."};
    QTest::newRow("trap opening lines")
        << "the mud boils\nand hisses" << int(P::HEADER_LINE) << true << 1
        << QStringList{"7|the mud boils", "7|and hisses"};
    // The bare "attack" right after the bare "trigger" gives no line of its own: the reading goes
    // from the trigger straight to the action line.
    QTest::newRow("trap trigger and attack")
        << "trigger\nattack\nStandard Action Melee 1" << int(P::POWER_DETAIL) << true << 3
        << QStringList{"5|trigger", "8|Standard Action Melee 1"};
    QTest::newRow("trap label run into its text")
        << "Trigger When a creature enters the square" << int(P::POWER_DETAIL) << true << 2
        << QStringList{"5|Trigger", "7|When a creature enters the square"};
    // One line is cut twice, before "Trigger" and after it, and gives a stat, a heading and a
    // text.
    QTest::newRow("trap initiative run into trigger")
        << "Initiative +3 and then Trigger\nit fires." << int(P::POWER_DETAIL) << true << 3
        << QStringList{"2|Initiative +3 and then", "5|Trigger", "7|it fires."};
    QTest::newRow("trap skill chain alone")
        << "Perception or Thievery\nDC 20: it is found.\nStealth DC 9: hidden."
        << int(P::POWER_DETAIL) << true << 3
        << QStringList{"5|Perception or Thievery", "13|DC 20: it is found.",
                       "12|Stealth DC 9: hidden."};
    QTest::newRow("trap free action")
        << "Free Action Melee 1\nTarget: one creature" << int(P::POWER_DETAIL) << true << 2
        << QStringList{"9|Free Action Melee 1", "14|Target: one creature"};
    // "Initiative" alone on its line takes the bonus from the next line, so the stat is read in
    // one piece.
    QTest::newRow("trap initiative on two lines")
        << "Initiative\n+3\nTrigger" << int(P::POWER_HEADER) << true << 3
        << QStringList{"2|Initiative +3", "5|Trigger"};
    QTest::newRow("trap label and number run into text")
        << "Attack 2 Ranged darts fly" << int(P::POWER_DETAIL) << true << 2
        << QStringList{"5|Attack 2", "7|Ranged darts fly"};
    QTest::newRow("trap portal effects")
        << "Portal Effects Teleport the creature" << int(P::POWER_DETAIL) << true << 2
        << QStringList{"5|Portal Effects", "7|Teleport the creature"};
    // A name with a parenthesis would head a power elsewhere; in this section it stays text.
    QTest::newRow("countermeasure written as a power")
        << "Smash It (with a hammer)." << int(P::POWER_SECTION) << true << 10
        << QStringList{"7|Smash It (with a hammer)."};
    // The first unknown line after the stats is taken as a power's name. Unknown lines after it
    // become its text, as the next rows show.
    QTest::newRow("unknown line after the stats")
        << "Grave stench" << int(P::HEADER_LINE) << false << 0 << QStringList{"5|Grave stench"};
    QTest::newRow("unknown line before a heading")
        << "Grave stench\nStandard Actions" << int(P::HEADER_LINE) << false << 0
        << QStringList{"5|Grave stench", "7|Standard Actions"};
    QTest::newRow("unknown lines after the stats")
        << "Grave stench\nit reeks\nof mud\nand bones" << int(P::HEADER_LINE) << false << 0
        << QStringList{"5|Grave stench", "7|it reeks", "7|of mud", "7|and bones"};
    QTest::newRow("unknown line after a heading")
        << "Tough hide\nthe troll shrugs" << int(P::POWER_SECTION) << false << 0
        << QStringList{"5|Tough hide", "7|the troll shrugs"};
    // Nothing follows that could close the parenthesis. The line has to come out unchanged instead
    // of being held back for more.
    QTest::newRow("power header open at the end")
        << "Flame Lash (standard;" << int(P::POWER_SECTION) << false << 0
        << QStringList{"5|Flame Lash (standard;"};
    // A label ends the merging even though the parenthesis is still open, so the power's text does
    // not end up in its header.
    QTest::newRow("power header merged up to a label")
        << "Flame Lash (standard;\nat-will\nHit: 5 damage." << int(P::POWER_SECTION) << false << 0
        << QStringList{"5|Flame Lash (standard; at-will", "14|Hit: 5 damage."};
    // Copies that lost their line breaks: each field starts a line where its keyword stands.
    QTest::newRow("stats run into powers")
        << QString::fromUtf8("Speed 6 Action Points 1 m Handaxe (standard; at-will) \xe2\x80\xa2 "
                             "Weapon +8 vs. AC; 1d6 damage. R Throwing Axe (standard; at-will) "
                             "Ranged 5/10; +8 vs. AC. Battle Roar (minor; encounter) Close burst 3; "
                             "+6 vs. Will.")
        << int(P::HEADER_LINE) << false << 0
        << QStringList{"2|Speed 6 Action Points 1",
                       QString::fromUtf8("5|m Handaxe (standard; at-will) \xe2\x80\xa2 Weapon"),
                       "7|+8 vs. AC; 1d6 damage.", "5|R Throwing Axe (standard; at-will)",
                       "7|Ranged 5/10; +8 vs. AC.", "5|Battle Roar (minor; encounter)",
                       "7|Close burst 3; +6 vs. Will."};
    QTest::newRow("stats run into the footer")
        << "Speed 6 Alignment Evil Languages Common Str 18 (+5) Equipment axe, shield"
        << int(P::HEADER_LINE) << false << 0
        << QStringList{"2|Speed 6", "16|Alignment Evil Languages Common Str 18 (+5)",
                       "17|Equipment axe, shield"};
    // The footer starts in the middle of a line here: the ability scores are cut off after the
    // period that closes the power's text.
    QTest::newRow("power text runs into the footer")
        << "Hit: 1d6 damage. Str 18 (+5) Dex 9" << int(P::POWER_HEADER) << false << 0
        << QStringList{"14|Hit: 1d6 damage.", "16|Str 18 (+5) Dex 9"};
    // The bullet and usage close the header, so the cut falls before "Attack:". "Hit:" follows
    // without a cut and stays in the same text line.
    QTest::newRow("labels stay in their power's text")
        << QString::fromUtf8("m Stone Club \xe2\x80\xa2 At-Will Attack: Melee 2; +12 vs. AC "
                             "Hit: 2d10 damage.")
        << int(P::POWER_SECTION) << false << 0
        << QStringList{QString::fromUtf8("5|m Stone Club \xe2\x80\xa2 At-Will"),
                       "14|Attack: Melee 2; +12 vs. AC Hit: 2d10 damage."};
    // A counterpart to the run-on rows above: the size after "aura" and the words behind it must
    // not cause a cut, so the line stays whole.
    QTest::newRow("an aura keeps its size")
        << "Ember Aura (Fire) aura 2; it burns. Claw (fire) Reach 2" << int(P::POWER_DETAIL)
        << false << 0 << QStringList{"5|Ember Aura (Fire) aura 2; it burns. Claw (fire) Reach 2"};
    QTest::newRow("a power keeps its recharge and keywords")
        << QString::fromUtf8("Claw (standard) \xe2\x80\xa2 Recharge 5 \xe2\x9a\x84 Fire, Zone")
        << int(P::POWER_DETAIL) << false << 0
        << QStringList{QString::fromUtf8("5|Claw (standard) \xe2\x80\xa2 Recharge 5 \xe2\x9a\x84 "
                                         "Fire, Zone")};
}

void TestStatBlockLines::currentLine()
{
    QFETCH(QString, text);
    QFETCH(int, previous);
    QFETCH(bool, isTrap);
    QFETCH(int, section);
    QFETCH(QStringList, lines);
    StatBlockParser parser(true);
    parser.data.isTrap = isTrap;
    // These members stand in for what earlier lines of a stat block would have left behind. The
    // defences count as read, so names are taken for powers and not for traits among the stats.
    parser.beforeDefenses = false;
    parser.section = section;
    parser.lineType = previous;
    start(parser, text);
    QStringList seen;
    // Each call leaves the line and its type in the parser, and that type is the previous one for
    // the next call. So only the first line depends on the row's own "previous".
    while (parser.nextClassifiedLine() != P::NO_LINE)
        seen << QStringLiteral("%1|%2").arg(parser.lineType).arg(joined(parser.line));
    QCOMPARE(seen, lines);
}

void TestStatBlockLines::stoppedLoopEndsTheParse_data()
{
    // A value from ReaderGuard::Along says what the guard watches; -1 makes the test pass its own
    // index to movedTo instead. The shown column is the first line as the warning prints it.
    QTest::addColumn<int>("along");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("shown");
    const QString name = QStringLiteral("Bog Wight Level 3");
    const QString words = QStringLiteral(" and more").repeated(10);
    QTest::newRow("tokens and lines") << int(ReaderGuard::Along::Tokens) << name << name;
    QTest::newRow("the text") << int(ReaderGuard::Along::Text) << name << name;
    QTest::newRow("an index of its own") << -1 << name << name;
    // The line has 107 characters, 17 for the name and 90 for the repeated words. The warning
    // shows the first 77 and three dots, 80 in all.
    QTest::newRow("a long line") << int(ReaderGuard::Along::Tokens) << name + words
                                 << (name + words).left(77) + QStringLiteral("...");
}

// A step planted in a loop moves the reading on twice, then no more: the loop ends after the
// round that did not move, and the parse with it, naming the line; then everything reads as the
// end of the text.
void TestStatBlockLines::stoppedLoopEndsTheParse()
{
    QFETCH(int, along);
    QFETCH(QString, firstLine);
    QFETCH(QString, shown);
    StatBlockParser parser(true);
    start(parser, firstLine + QStringLiteral("\nHP 40 Speed 6\nAC 17\nReflex 15"));
    // The warning names the creature by this field, so it has to be filled before the loop stalls.
    parser.data.group = QStringLiteral("Bog Wight");
    parser.advanceLine();
    // -1 is no value of Along, so the guard gets Tokens in that row, and the loop below calls
    // movedTo instead of movedOn.
    ReaderGuard guard(parser, "planted loop", along < 0 ? ReaderGuard::Along::Tokens
                                                        : ReaderGuard::Along(along));
    // Has to stand before the loop that sets off the warning. Qt Test fails the test if a message
    // announced this way never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Stat block \"Bog Wight\": the reader went round in "
                                            "circles at the line \""
                                            + QRegularExpression::escape(shown)
                                            + "\" \\(planted loop\\) and stopped there"));
    int rounds = 0;
    // The third round runs because the second one still moved; it stands still, and the next check
    // ends the loop. With the index the guard sees 0, 1, 2 and then 2 again. The continue skips
    // the moving but not the counting, hence three rounds.
    for (int index = 0; along < 0 ? guard.movedTo(index) : guard.movedOn(); ++rounds) {
        if (rounds >= 2)
            continue;
        ++index;
        // The position in the line and the position in the text both move, so a guard sees
        // progress whichever of the two it watches.
        parser.line.advance();
        parser.advanceToken(false);
    }
    QCOMPARE(rounds, 3);
    QVERIFY(parser.stalled);
    // 100 would be progress for a loop still running. Once the parse has stalled, the guard
    // refuses it all the same.
    QVERIFY(!guard.movedTo(100));
    // From here on tokens, lines looked at ahead and classified lines must all report the end of
    // the text, so that loops further out finish as well.
    QCOMPARE(parser.nextToken(false).type, int(StatBlockToken::EndOfText));
    QVERIFY(parser.peekLine(0).isEmpty());
    QCOMPARE(parser.nextClassifiedLine(), int(P::NO_LINE));
    QVERIFY(parser.line.isEmpty());
}

// Gives this test a main function of its own. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestStatBlockLines)
#include "tst_statblocklines.moc"
