/*
 * Pins down the text helpers: escaping for one-line records, parsing of "key=value" lines, line
 * ends, cutting at a separator, measuring and wrapping HTML, and reading numbers from text. Nearly
 * every helper has a _data slot whose rows hold an input and the exact result, and a slot of the
 * same stem that runs once per row. The parts build on each other in use: nextLine() yields a
 * line, parseKeyValueLine() splits it, and the value comes back unescaped. The tests share no
 * state, so rows can be added or moved freely.
 */
#include "core/textutil.h"

#include <QDir>
#include <QTest>

class TestTextUtil : public QObject
{
    Q_OBJECT

private slots:
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void unescapeOddSequences_data();
    void unescapeOddSequences();
    void parseKeyValueLine_data();
    void parseKeyValueLine();
    void isKeyValueLine_data();
    void isKeyValueLine();
    void lineEnds_data();
    void lineEnds();
    void nextLineSkipsLineEnds();
    void cutAtSeparator_data();
    void cutAtSeparator();
    void smallTextHelpers();
    void htmlTextLength_data();
    void htmlTextLength();
    void wrapHtml_data();
    void wrapHtml();
    void numberTexts_data();
    void numberTexts();
};

void TestTextUtil::escapeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("escaped");

    QTest::newRow("plain") << QStringLiteral("Goblin Cutthroat") << QByteArray("Goblin Cutthroat");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QByteArray("a\\\\b");
    // CR and LF are written as a backslash and a letter each, so CR LF becomes four bytes and the
    // kind of line end survives the round trip.
    QTest::newRow("line ends") << QStringLiteral("one\r\ntwo\nthree\r")
                               << QByteArray("one\\r\\ntwo\\nthree\\r");
    // Text that already looks like an escape has its backslashes doubled; otherwise "\new" would
    // come back as a line end followed by "ew".
    QTest::newRow("escape look-alike") << QStringLiteral("C:\\new\\rest\\")
                                       << QByteArray("C:\\\\new\\\\rest\\\\");
    // Characters beyond ASCII are not escaped; they pass as UTF-8.
    QTest::newRow("unicode") << QStringLiteral("Grüße ✓ 漢字") << QString("Grüße ✓ 漢字").toUtf8();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestTextUtil::escapeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, escaped);

    QCOMPARE(escapeLine(text), escaped);
    // None of the rows holds an equals sign, so keys and lines are expected to escape alike here.
    QCOMPARE(escapeKey(text), escaped);
    // A raw line end in the output would split one record into two when the text is read back by
    // lines.
    QVERIFY(!escapeLine(text).contains('\n'));
    QCOMPARE(unescapeLine(escapeLine(text)), text);
}

void TestTextUtil::unescapeOddSequences_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // A backslash before a letter with no meaning of its own is dropped and the letter stays.
    QTest::newRow("unknown escape") << QByteArray("\\t") << QStringLiteral("t");
    QTest::newRow("escaped equals") << QByteArray("a\\=b") << QStringLiteral("a=b");
    // A backslash with nothing after it is dropped too, so a record cut short still yields its
    // text.
    QTest::newRow("lone final backslash") << QByteArray("ab\\") << QStringLiteral("ab");
    // Pairs are taken from left to right: the first backslash uses up the second, and the n after
    // them is an ordinary letter. The result is a backslash and an n, not a line end.
    QTest::newRow("backslash then n") << QByteArray("\\\\n") << QStringLiteral("\\n");
    // The length is passed because a QByteArray made from a bare char pointer would stop at the
    // NUL and the row would test nothing.
    QTest::newRow("ends at NUL") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    // A backslash does not protect a NUL: the text ends there and the backslash is dropped.
    QTest::newRow("escaped NUL") << QByteArray("ab\\\0cd", 6) << QStringLiteral("ab");
}

void TestTextUtil::unescapeOddSequences()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(unescapeLine(bytes), text);
}

void TestTextUtil::parseKeyValueLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // This text is put in both outputs before the call. Rows that expect it back show that a
    // refused line changes neither output, while a comment or blank line is accepted and clears
    // both.
    const QString kept = QStringLiteral("kept");
    QTest::newRow("blanks around") << QByteArray("  \tname = Goblin   ") << true
                                   << QStringLiteral("name") << QStringLiteral("Goblin");
    QTest::newRow("line end left on") << QByteArray("hp=12\r\n") << true << QStringLiteral("hp")
                                      << QStringLiteral("12");
    QTest::newRow("comment") << QByteArray("   # name=Goblin") << true << QString() << QString();
    QTest::newRow("empty") << QByteArray() << true << QString() << QString();
    QTest::newRow("white space only") << QByteArray(" \t\v\f\r\n") << true << QString() << QString();
    // Without an equals sign the whole trimmed line is the key and the value is empty; the blank
    // inside the key stays.
    QTest::newRow("no equals") << QByteArray("  power Claw \r\n") << true
                               << QStringLiteral("power Claw") << QString();
    // The first equals sign splits the line; later ones belong to the value.
    QTest::newRow("equals in value") << QByteArray("a=b=c") << true << QStringLiteral("a")
                                     << QStringLiteral("b=c");
    QTest::newRow("empty value") << QByteArray("b=") << true << QStringLiteral("b") << QString();
    QTest::newRow("escaped value") << QByteArray("text=one\\ntwo \\\\ three") << true
                                   << QStringLiteral("text") << QStringLiteral("one\ntwo \\ three");
    // The split comes before unescaping. The line is cut at its first equals sign into "k\" and
    // "x=1", then the key loses its lone final backslash and becomes "k".
    QTest::newRow("escape cannot hide equals") << QByteArray("k\\=x=1") << true
                                               << QStringLiteral("k") << QStringLiteral("x=1");
    QTest::newRow("unicode") << QString("name=Grüße").toUtf8() << true << QStringLiteral("name")
                             << QStringLiteral("Grüße");
    // An equals sign with no key before it is refused, unlike a line that has no equals sign at
    // all.
    QTest::newRow("equals first") << QByteArray("=Goblin") << false << kept << kept;
    QTest::newRow("equals after blanks") << QByteArray("   =Goblin") << false << kept << kept;
    // 400 bytes is the longest key accepted; the next row has one byte more and is refused.
    QTest::newRow("key of 400 bytes") << QByteArray(400, 'k') + "=v" << true
                                      << QString(400, u'k') << QStringLiteral("v");
    QTest::newRow("key of 401 bytes") << QByteArray(401, 'k') + "=v" << false << kept << kept;
    // The limit applies before trailing blanks are trimmed: 399 letters and 2 blanks make 401
    // bytes, although the trimmed key would fit.
    QTest::newRow("trailing blanks count towards the limit")
        << QByteArray(399, 'k') + "  =v" << false << kept << kept;
}

void TestTextUtil::parseKeyValueLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QString, key);
    QFETCH(QString, value);

    QString parsedKey = QStringLiteral("kept");
    QString parsedValue = QStringLiteral("kept");
    QCOMPARE(::parseKeyValueLine(line, parsedKey, parsedValue), accepted);
    QCOMPARE(parsedKey, key);
    QCOMPARE(parsedValue, value);
}

// The check is stricter than parseKeyValueLine(): the rows accept lower-case letters, hyphens and
// slashes in a key, and refuse capitals, digits and a blank before the equals sign. A refused line
// is flagged as having no key.
void TestTextUtil::isKeyValueLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("blankOrComment");
    QTest::addColumn<bool>("noKey");

    QTest::newRow("own key") << QByteArray("hit-points=12") << true << false << false;
    QTest::newRow("key with slash") << QByteArray("  ranged/basic=yes") << true << false << false;
    QTest::newRow("upper case") << QByteArray("Hit=3") << false << false << true;
    QTest::newRow("digit") << QByteArray("level2=3") << false << false << true;
    QTest::newRow("blank before equals") << QByteArray("level =3") << false << false << true;
    QTest::newRow("equals first") << QByteArray(" =3") << false << false << true;
    QTest::newRow("no equals") << QByteArray("speed") << false << false << true;
    // Blank lines and comments pass the check, yet set both flags, so a caller that needs a key
    // must look at the flags and not just at the result.
    QTest::newRow("empty") << QByteArray() << true << true << true;
    QTest::newRow("comment") << QByteArray("\t# Level 3 Skirmisher") << true << true << true;
}

void TestTextUtil::isKeyValueLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, result);
    QFETCH(bool, blankOrComment);
    QFETCH(bool, noKey);

    bool blank = false;
    bool missingKey = false;
    QCOMPARE(::isKeyValueLine(line, blank, missingKey), result);
    QCOMPARE(blank, blankOrComment);
    QCOMPARE(missingKey, noKey);
}

void TestTextUtil::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("crLf");
    QTest::addColumn<QByteArray>("lf");

    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\n") << QByteArray("a\r\nb\r\nc\r\n")
                           << QByteArray("a\nb\nc\n");
    // CR LF counts as one end and a lone CR or LF as one each. The six bytes are thus read as CR,
    // CR LF, LF, LF, CR: five ends, so five come out in either form.
    QTest::newRow("runs") << QByteArray("\r\r\n\n\n\r") << QByteArray("\r\n\r\n\r\n\r\n\r\n")
                          << QByteArray("\n\n\n\n\n");
    // Only CR followed by LF forms a pair. In the opposite order each byte ends a line, which
    // leaves an empty line between x and y.
    QTest::newRow("LF CR is two ends") << QByteArray("x\n\ry") << QByteArray("x\r\n\r\ny")
                                       << QByteArray("x\n\ny");
    QTest::newRow("none") << QByteArray("plain") << QByteArray("plain") << QByteArray("plain");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
}

void TestTextUtil::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, crLf);
    QFETCH(QByteArray, lf);

    QCOMPARE(toCrLf(bytes), crLf);
    QCOMPARE(toLf(bytes), lf);
    // Converting twice must change nothing more; a pair that is already CR LF must not gain a
    // second CR.
    QCOMPARE(toCrLf(toCrLf(bytes)), crLf);
}

// Line ends are skipped before a line is read, not after it, so empty lines are not returned and
// an empty result means that the bytes are used up.
void TestTextUtil::nextLineSkipsLineEnds()
{
    const QByteArray bytes("\n\nab\r\n\r\nc");
    int position = 0;
    QCOMPARE(nextLine(bytes, position), QByteArray("ab"));
    // The two leading LFs take positions 0 and 1 and "ab" takes 2 and 3, so the position rests on
    // the CR at 4. The next call skips the four line end bytes from 4 to 7 and reads "c".
    QCOMPARE(position, 4);
    QCOMPARE(nextLine(bytes, position), QByteArray("c"));
    QCOMPARE(position, bytes.size());
    // Asking again at the end is harmless: the result is empty and the position does not move.
    QCOMPARE(nextLine(bytes, position), QByteArray());
    QCOMPARE(position, bytes.size());

    int trailing = 0;
    QCOMPARE(nextLine("last\r\n", trailing), QByteArray("last"));
    // A line end at the very end of the bytes does not produce one more line.
    QCOMPARE(nextLine("last\r\n", trailing), QByteArray());
}

void TestTextUtil::cutAtSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("afterLast");
    QTest::addColumn<QString>("beforeFirst");
    QTest::addColumn<QString>("afterFirst");
    QTest::addColumn<QString>("beforeLast");

    QTest::newRow("path") << QStringLiteral("C:/data/Skelmarch Data") << QStringLiteral("/")
                          << QStringLiteral("Skelmarch Data") << QStringLiteral("C:")
                          << QStringLiteral("data/Skelmarch Data") << QStringLiteral("C:/data");
    // Without a separator the text counts as one piece: afterLast and beforeFirst give all of it,
    // the other two give nothing.
    QTest::newRow("absent") << QStringLiteral("Skelmarch") << QStringLiteral("/")
                            << QStringLiteral("Skelmarch") << QStringLiteral("Skelmarch")
                            << QString() << QString();
    // The cut removes the whole separator, not just its first character: what follows the first
    // "::" is "b::c".
    QTest::newRow("long separator") << QStringLiteral("a::b::c") << QStringLiteral("::")
                                    << QStringLiteral("c") << QStringLiteral("a")
                                    << QStringLiteral("b::c") << QStringLiteral("a::b");
    QTest::newRow("case-sensitive") << QStringLiteral("xABx") << QStringLiteral("ab")
                                    << QStringLiteral("xABx") << QStringLiteral("xABx")
                                    << QString() << QString();
    // With separators at both edges the outer pieces are empty, which differs from an absent
    // separator, where they are the whole text.
    QTest::newRow("at the edges") << QStringLiteral("-mid-") << QStringLiteral("-") << QString()
                                  << QString() << QStringLiteral("mid-") << QStringLiteral("-mid");
}

void TestTextUtil::cutAtSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, afterLast);
    QFETCH(QString, beforeFirst);
    QFETCH(QString, afterFirst);
    QFETCH(QString, beforeLast);

    QCOMPARE(textAfterLast(text, separator), afterLast);
    QCOMPARE(textBeforeFirst(text, separator), beforeFirst);
    QCOMPARE(textAfterFirst(text, separator), afterFirst);
    QCOMPARE(textBeforeLast(text, separator), beforeLast);
}

void TestTextUtil::smallTextHelpers()
{
    QCOMPARE(ensureEndsWith(QStringLiteral("data"), u'/'), QStringLiteral("data/"));
    QCOMPARE(ensureEndsWith(QStringLiteral("data/"), u'/'), QStringLiteral("data/"));
    // An empty text does not end with the character either, so it gains one.
    QCOMPARE(ensureEndsWith(QString(), u'/'), QStringLiteral("/"));

    QCOMPARE(capitalizeFirst(QStringLiteral("darkvision")), QStringLiteral("Darkvision"));
    // The first letter may lie outside ASCII; a first character without case, as in "1st level",
    // stays as it is.
    QCOMPARE(capitalizeFirst(QStringLiteral("élan")), QStringLiteral("Élan"));
    QCOMPARE(capitalizeFirst(QStringLiteral("Blind")), QStringLiteral("Blind"));
    QCOMPARE(capitalizeFirst(QStringLiteral("1st level")), QStringLiteral("1st level"));
    QCOMPARE(capitalizeFirst(QString()), QString());
    QCOMPARE(lowerFirst(QStringLiteral("Low-light vision")), QStringLiteral("low-light vision"));
}

void TestTextUtil::htmlTextLength_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("length");

    QTest::newRow("tags") << QStringLiteral("<b>Bold</b> text") << 9;
    // An entity is counted as written, not as the one character it shows: "&amp;" gives 5, and
    // with two letters and two blanks the length is 9. wrapHtml() counts it as one column instead.
    QTest::newRow("entity counts per character") << QStringLiteral("a &amp; b") << 9;
    QTest::newRow("tag with attributes") << QStringLiteral("<img src='x.png'>ok<br>") << 2;
    // From a "<" that is not closed, nothing more is counted, so just "ab" remains.
    QTest::newRow("unclosed tag") << QStringLiteral("ab<i") << 2;
    QTest::newRow("empty") << QString() << 0;
}

void TestTextUtil::htmlTextLength()
{
    QFETCH(QString, html);
    QFETCH(int, length);

    QCOMPARE(::htmlTextLength(html), length);
}

void TestTextUtil::wrapHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("wrapped");

    // The width is a target, and the break goes where the line comes closest to it. Blanks stand
    // at columns 4, 9 and 14; for a width of 10, 9 is off by one and 14 by four.
    QTest::newRow("earlier blank is closer") << QStringLiteral("aaaa bbbb cccc dddd") << 10
                                             << QStringLiteral("aaaa bbbb<br>cccc dddd");
    // Blanks at columns 9 and 11 are equally far from 10, and the later one wins. A line may
    // therefore be longer than the width asked for.
    QTest::newRow("tie keeps the longer line") << QStringLiteral("a b c d e f g h i j k l") << 10
                                               << QStringLiteral("a b c d e f<br>g h i j k l");
    // A slash is a place to break, but unlike a blank it is kept and starts the next line. The
    // slashes at columns 7 and 13 are both three away from 10, so the later one is taken.
    QTest::newRow("breaks before a slash") << QStringLiteral("one/two/three/four/five") << 10
                                           << QStringLiteral("one/two/three<br>/four/five");
    // The bold text shows nine columns, so the break falls at the blank after it, behind the
    // closing tag, just as it would without tags.
    QTest::newRow("tags take no columns") << QStringLiteral("<b>aaaa bbbb</b> cccc dddd") << 10
                                          << QStringLiteral("<b>aaaa bbbb</b><br>cccc dddd");
    QTest::newRow("short text with tags") << QStringLiteral("<b>aaaa</b> <i>bbbb</i>") << 10
                                          << QStringLiteral("<b>aaaa</b> <i>bbbb</i>");
    // Each entity is one column, which makes the text 12 columns long. Its end is two away from 10
    // and the blank at 7 is three away, so no break is made. Counted as five columns each, the
    // entities would put a blank exactly at 10.
    QTest::newRow("entity takes one column") << QStringLiteral("&amp;&amp; bbbb cccc") << 10
                                             << QStringLiteral("&amp;&amp; bbbb cccc");
    // The paragraph tag is kept, unlike an old <br>, and no break is added although the visible
    // text has 23 characters.
    QTest::newRow("paragraph restarts the count")
        << QStringLiteral("aaaa bbbb<p>cccc dddd eeee") << 10
        << QStringLiteral("aaaa bbbb<p>cccc dddd eeee");
    // Earlier breaks are taken out first, so text that was already wrapped can be wrapped again to
    // another width.
    QTest::newRow("old breaks become blanks") << QStringLiteral("aaaa<br>bbbb") << 20
                                              << QStringLiteral("aaaa bbbb");
    QTest::newRow("white space collapses") << QStringLiteral("a \t b\n c") << 20
                                           << QStringLiteral("a b c");
    // With no blank or slash in it a word is not cut, however far it exceeds the width.
    QTest::newRow("long word alone") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << 10
                                     << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("long word gets its own line")
        << QStringLiteral("ab abcdefghijklmnopqrstuvwxyz cd") << 10
        << QStringLiteral("ab<br>abcdefghijklmnopqrstuvwxyz<br>cd");
    // The slashes stand at columns 9 and 30, so the first line ends at 9. The long middle part
    // then has no nearer place to break than its own end.
    QTest::newRow("long part between slashes")
        << QStringLiteral("aaaaaaaaa/bbbbbbbbbbbbbbbbbbbb/c") << 10
        << QStringLiteral("aaaaaaaaa<br>/bbbbbbbbbbbbbbbbbbbb<br>/c");
    // With a width of zero every blank and slash becomes a break, but each line still holds some
    // text, so the wrapping comes to an end.
    QTest::newRow("no room at all") << QStringLiteral("a b/c") << 0
                                    << QStringLiteral("a<br>b<br>/c");
    // The unclosed tag is kept as it is and adds no columns: "bbbb" and its blank take exactly
    // five, so no second break is needed.
    QTest::newRow("unclosed tag") << QStringLiteral("aaaa bbbb <b") << 5
                                  << QStringLiteral("aaaa<br>bbbb <b");
    // A path as messages show it breaks before its separators only, never inside a name.
    QTest::newRow("path with blanks in its names")
        << QStringLiteral("Open ") + htmlPath(QStringLiteral("/gm/My Data/a <b>.dnd4e")) + " now"
        << 10 << QStringLiteral("Open /gm<br>/My&nbsp;Data<br>/a&nbsp;&lt;b&gt;.dnd4e<br>now");
    // The row applies where "/" is the separator, since there a backslash is an ordinary character
    // of a file name. It is expected as an entity, and the line does not break at it.
    if (QDir::separator() == u'/')
        QTest::newRow("backslash in a name")
            << htmlPath(QStringLiteral("/gm/a\\b c\\d.dnd4e")) << 3
            << QStringLiteral("/gm<br>/a&#92;b&nbsp;c&#92;d.dnd4e");
}

void TestTextUtil::wrapHtml()
{
    QFETCH(QString, html);
    QFETCH(int, columns);
    QFETCH(QString, wrapped);

    QCOMPARE(::wrapHtml(html, columns), wrapped);
}

void TestTextUtil::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("leading");

    QTest::newRow("digits") << QStringLiteral("12") << true << 12;
    // isNumberText() looks at which characters occur, while leadingInt() reads a value and stops
    // at the first character that does not fit, here the comma after -1.
    QTest::newRow("formatted") << QStringLiteral("-1,000.5") << true << -1;
    QTest::newRow("plus") << QStringLiteral("+7") << true << 7;
    // An empty text counts as a number text, with the value 0.
    QTest::newRow("empty") << QString() << true << 0;
    // leadingInt() skips white space at the front and ignores what follows the digits;
    // isNumberText() accepts neither.
    QTest::newRow("blank then digits") << QStringLiteral(" 12abc") << false << 12;
    QTest::newRow("tab") << QStringLiteral("\t42") << false << 42;
    QTest::newRow("negative with words") << QStringLiteral("-3 foes") << false << -3;
    // The order of the characters is not checked, so two signs pass as a number text although no
    // value can be read and the result is 0. A sign alone behaves the same.
    QTest::newRow("two signs") << QStringLiteral("+-4") << true << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0;
    QTest::newRow("sign only") << QStringLiteral("-") << true << 0;
    // The value exceeds the largest 32-bit int, 2147483647; the result is then 0, not the nearest
    // limit.
    QTest::newRow("out of range") << QStringLiteral("99999999999") << true << 0;
}

void TestTextUtil::numberTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, leading);

    QCOMPARE(isNumberText(text), isNumber);
    QCOMPARE(leadingInt(text), leading);
}

QTEST_GUILESS_MAIN(TestTextUtil)
#include "tst_textutil.moc"
