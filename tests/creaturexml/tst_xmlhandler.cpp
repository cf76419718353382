/*
 * Each test hands a short document to XmlHandlerDriver and compares what the handler was told with
 * an expected list of strings. RecordingHandler turns its callbacks into those strings and can
 * refuse one path, which makes the parse fail. In the expected calls an attribute's path ends in
 * its name, an element's text has a path ending in a slash, and a closing element gives "#end"
 * with an empty value. The tests check order and content for well-formed input, then failure for
 * broken, oversized or refused input.
 */
#include "creaturexml/xmlhandler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Writes down every call it gets, one line each.
class RecordingHandler : public XmlHandler
{
public:
    QStringList calls;
    // While unset it equals only an empty path, so values at all other paths are accepted.
    QString refusedPath;

protected:
    void begin() override { calls << QStringLiteral("begin"); }
    void end() override { calls << QStringLiteral("end"); }
    bool handleValue(const QString &path, const QString &value) override
    {
        // Noted before the answer is given, so a refused value still shows up as the last call.
        calls << path + QLatin1Char('=') + value;
        return path != refusedPath;
    }
};

// Uses a new handler for each document, so no calls carry over. The calls come back even when the
// parse fails; the verdict is stored only if the caller asks for it.
QStringList parsed(const QByteArray &document, bool *accepted = nullptr)
{
    RecordingHandler handler;
    const bool result = XmlHandlerDriver(handler).parse(document);
    if (accepted)
        *accepted = result;
    return handler.calls;
}

} // namespace

// Qt Test runs paths() and failedParses() once for each row of the _data slot of the same name.
class TestXmlHandler : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void pathIsEmptyAgainAfterTheDocument();
    void failedParses_data();
    void failedParses();
    void refusedValueStopsTheParse();
    void externalEntitiesAreNotRead();
    void declaredEncodingIsHonoured();
};

void TestXmlHandler::paths_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("element text and closes")
        << QByteArray("<Monster><Name>Orc</Name></Monster>")
        << QStringList{"begin", "/Monster/Name/=Orc", "/Monster/Name/#end=", "/Monster/#end=", "end"};
    QTest::newRow("attributes come before the content, in document order")
        << QByteArray("<D20Character><StatBlock><Stat value=\"18\" name=\"s\"><alias name=\"Strength\"/>"
                      "</Stat></StatBlock></D20Character>")
        << QStringList{"begin",
                       "/D20Character/StatBlock/Stat/value=18",
                       "/D20Character/StatBlock/Stat/name=s",
                       "/D20Character/StatBlock/Stat/alias/name=Strength",
                       "/D20Character/StatBlock/Stat/alias/#end=",
                       "/D20Character/StatBlock/Stat/#end=",
                       "/D20Character/StatBlock/#end=",
                       "/D20Character/#end=",
                       "end"};
    // The line break and two spaces are reported at the path of Powers before P is entered, not
    // dropped as blank.
    QTest::newRow("white space between elements belongs to the parent")
        << QByteArray("<Monster><Powers>\n  <P/></Powers></Monster>")
        << QStringList{"begin", "/Monster/Powers/=\n  ", "/Monster/Powers/P/#end=",
                       "/Monster/Powers/#end=", "/Monster/#end=", "end"};
    // Closing the inner element must take exactly one step off the path, so that "out" is reported
    // at /a/ and not at /a/a/.
    QTest::newRow("nested elements of one name")
        << QByteArray("<a><a>in</a>out</a>")
        << QStringList{"begin", "/a/a/=in", "/a/a/#end=", "/a/=out", "/a/#end=", "end"};
    // A CDATA section cannot contain its own end mark, so "]]>" is spread over two sections. The
    // pieces "Orc ", "&", " ", "Gob]]", ">lin" and "s" must arrive as one value, with the comment
    // neither ending the text nor adding to it.
    QTest::newRow("split text reaches the handler whole")
        << QByteArray("<a>Orc &amp; <![CDATA[Gob]]]]><![CDATA[>lin]]><!-- note -->s</a>")
        << QStringList{"begin", "/a/=Orc & Gob]]>lins", "/a/#end=", "end"};
    QTest::newRow("namespace declarations are no attributes; prefixes stay")
        << QByteArray("<Monster xmlns:xsi=\"urn:x\" xsi:type=\"Monster\"/>")
        << QStringList{"begin", "/Monster/xsi:type=Monster", "/Monster/#end=", "end"};
    QTest::newRow("undeclared prefix is accepted")
        << QByteArray("<Monster xsi:type=\"Monster\"/>")
        << QStringList{"begin", "/Monster/xsi:type=Monster", "/Monster/#end=", "end"};
}

void TestXmlHandler::paths()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, calls);
    bool accepted = false;
    QCOMPARE(parsed(document, &accepted), calls);
    QVERIFY(accepted);
}

void TestXmlHandler::pathIsEmptyAgainAfterTheDocument()
{
    RecordingHandler handler;
    QVERIFY(XmlHandlerDriver(handler).parse("<a><b x=\"1\">t</b></a>"));
    QCOMPARE(handler.currentPath(), QString());
}

void TestXmlHandler::failedParses_data()
{
    QTest::addColumn<QByteArray>("document");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("name=Orc\nlevel=3\n");
    QTest::newRow("unclosed element") << QByteArray("<Monster><Name>Orc</Name>");
    QTest::newRow("crossed elements") << QByteArray("<a><b></a></b>");
    // Well-formed, so only a limit on depth can make this parse fail.
    QTest::newRow("nesting beyond any creature file")
        << QByteArray("<a>").repeated(3000) + QByteArray("</a>").repeated(3000);
    // Each reference stays under the parser's own limit per entity; together they would fill
    // the memory.
    QByteArray expansion = "<!DOCTYPE a [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]><a>";
    // 9000 references of 4000 characters make 36 million characters from a document of about
    // 49,000 bytes.
    QTest::newRow("entity expansion beyond the allowance")
        << expansion + QByteArray("&big;").repeated(9000) + QByteArray("</a>");
}

// What the handler was told before the failure does not matter: the caller drops it. The end
// of the document is never announced.
void TestXmlHandler::failedParses()
{
    QFETCH(QByteArray, document);
    // Starts as the opposite of the expected verdict.
    bool accepted = true;
    const QStringList calls = parsed(document, &accepted);
    QVERIFY(!accepted);
    QVERIFY(!calls.contains(QStringLiteral("end")));
}

void TestXmlHandler::refusedValueStopsTheParse()
{
    // The refused attribute comes before the text of b, its close and the element c, so none of
    // these may be recorded, nor "end".
    RecordingHandler handler;
    handler.refusedPath = QStringLiteral("/a/b/x");
    QVERIFY(!XmlHandlerDriver(handler).parse("<a><b x=\"1\">t</b><c/></a>"));
    QCOMPARE(handler.calls, (QStringList{"begin", "/a/b/x=1"}));
}

void TestXmlHandler::externalEntitiesAreNotRead()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString secretPath = folder.filePath(QStringLiteral("secret.txt"));
    QFile secret(secretPath);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("hidden words");
    secret.close();

    // The entity names a file that exists and holds known words, so their absence is not due to a
    // missing file. Whether the parse succeeds is left open. The encoded URL keeps the system
    // identifier valid if the path has spaces.
    const QByteArray document = "<!DOCTYPE Monster [<!ENTITY leak SYSTEM \""
        + QUrl::fromLocalFile(secretPath).toEncoded() + "\">]><Monster><Name>&leak;</Name></Monster>";
    const QStringList calls = parsed(document);
    QVERIFY(!calls.join(QLatin1Char('|')).contains(QStringLiteral("hidden")));
}

void TestXmlHandler::declaredEncodingIsHonoured()
{
    // Byte 0x80 is the euro sign in windows-1252 but a control character in Latin-1, so it tells
    // the two apart. The space and the "<" end the hexadecimal escapes.
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Caf\xe9 \x80</a>";
    // Entry 0 is "begin". value() gives an empty string if the list is too short, so the
    // comparison fails instead of the index going out of range.
    QCOMPARE(parsed(document).value(1), QStringLiteral("/a/=Caf\u00e9 \u20ac"));
}

QTEST_GUILESS_MAIN(TestXmlHandler)
#include "tst_xmlhandler.moc"
