/*
 * Checks the text format of key=value entries from both sides. The writer tests fix the exact
 * bytes and show that strings survive a trip through writer and reader. The reader tests fix which
 * lines count as entries and how next() and rewind() move the position. That movement matters most
 * to nested readers, where one reads until it meets a foreign key and then rewinds so that the
 * other can read it.
 */
#include "powers/keyvalue.h"

#include <QTest>

class TestKeyValue : public QObject
{
    Q_OBJECT

private slots:
    void writerForms();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void readerSkipsWhatIsNoEntry();
    void rewindReadsTheSameEntryAgain();
    void endStaysTheEnd();
    void recordReaderHandsOnTheKeyItDoesNotKnow();
};

void TestKeyValue::writerForms()
{
    // A line end other than "\n" shows that the one given here is used for the entries and for the
    // separator, which is a bare line end.
    KeyValueWriter writer("\r\n");
    writer.putSeparator();
    writer.putText("effect", "use-resource");
    // The break becomes a backslash and an n, and the single backslash is doubled so that the two
    // can be told apart when read.
    writer.putString("header", QStringLiteral("Reach\n2 \\ burst"));
    writer.putInt("action-points", -10000);
    writer.putBool("stabilize", true);
    writer.putBool("mass-heal", false);
    QCOMPARE(writer.text(), QByteArray("\r\neffect=use-resource\r\nheader=Reach\\n2 \\\\ burst\r\n"
                                       "action-points=-10000\r\nstabilize=yes\r\nmass-heal=no\r\n"));
}

void TestKeyValue::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird");
    // Holds a real backslash followed by n. If backslashes were not escaped, reading would turn
    // the pair into a line break.
    QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\n not a break");
    // Just the first equals sign separates key and value; the others belong to the value.
    QTest::newRow("equals signs") << QStringLiteral("a=b=c");
    QTest::newRow("non-ASCII") << QStringLiteral("Flammenstoß \u2014 \u00bd");
    // Qt compares a null and an empty string as equal, so this row does not say which of the two
    // comes back.
    QTest::newRow("empty") << QString();
}

void TestKeyValue::valuesRoundTrip()
{
    QFETCH(QString, value);
    KeyValueWriter writer("\n");
    writer.putString("flavor", value);
    // The one line end is the entry's own. A raw break inside the value would cut the entry in
    // two.
    QCOMPARE(writer.text().count('\n'), 1);
    KeyValueReader reader(writer.text());
    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("flavor"));
    QCOMPARE(reader.value(), value);
}

void TestKeyValue::readerSkipsWhatIsNoEntry()
{
    // Mixed line ends, comments, blanks around key and value, a line the splitter refuses, a
    // bare word and a last line without line end.
    const QByteArray text = "# comment\r\n\r\n   hp  =  12  \r=refused\n\n\t# indented comment\n"
                            "  \nsustainable\r\nwhen=minor";
    KeyValueReader reader(text);
    QStringList entries;
    while (reader.next())
        entries << reader.key() + QLatin1Char('|') + reader.value();
    // The lone carriage return after 12 ends that line, so "=refused" stands alone and is dropped
    // for its missing key. A bare word is kept as a key with an empty value.
    QCOMPARE(entries, QStringList({"hp|12", "sustainable|", "when|minor"}));
    QVERIFY(!KeyValueReader(QByteArray()).next());
}

void TestKeyValue::rewindReadsTheSameEntryAgain()
{
    KeyValueReader reader(QStringLiteral("a=1\n\n# skipped again\n\nb=2\n"));
    QVERIFY(reader.next());
    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("b"));
    // Goes back to where the last next() began. The comment and blank lines before b are skipped a
    // second time, and a is not read again.
    reader.rewind();
    QCOMPARE(reader.position(), reader.previousPosition());
    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("b"));
    QCOMPARE(reader.value(), QStringLiteral("2"));
    QVERIFY(!reader.next());

    // "a=1\n" takes 4 bytes, so offset 4 is the start of the second entry.
    KeyValueReader late(QByteArray("a=1\nb=2\n"), 4);
    QVERIFY(late.next());
    QCOMPARE(late.key(), QStringLiteral("b"));
}

void TestKeyValue::endStaysTheEnd()
{
    KeyValueReader reader(QByteArray("usage=daily\n\n"));
    QVERIFY(reader.next());
    QVERIFY(!reader.next());
    // A failed next() leaves the last key in place, so a caller must go by its result and not by
    // key().
    QCOMPARE(reader.key(), QStringLiteral("usage"));
    // After a failed next() there is no entry to give back: rewinding must not bring usage up
    // again, or a loop that ends at the end of the text and then rewinds would hand its last entry
    // on twice.
    reader.rewind();
    QVERIFY(!reader.next());
    QVERIFY(!reader.next());
}

// Two record readers in a row, as the power and its steps use them: the inner one stops at a
// key it does not know and the outer one reads that very entry next.
void TestKeyValue::recordReaderHandsOnTheKeyItDoesNotKnow()
{
    KeyValueReader reader(QByteArray("hp=5\n# note\nstabilize=yes\n\nresult=miss\nhp=7\n"));
    QStringList inner;
    // next() is tested first, because key() would still hold the old key at the end of the text.
    while (reader.next() && reader.key() != QLatin1String("result"))
        inner << reader.key();
    // Without this the result entry would be lost, as the loop has already consumed it.
    reader.rewind();
    QCOMPARE(inner, QStringList({"hp", "stabilize"}));

    QVERIFY(reader.next());
    QCOMPARE(reader.key(), QStringLiteral("result"));
    QCOMPARE(reader.value(), QStringLiteral("miss"));
    QVERIFY(reader.next());
    QCOMPARE(reader.value(), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(TestKeyValue)
#include "tst_keyvalue.moc"
