/*
 * Checks how damage types pass between free text, lists of numeric codes and the lines of a power
 * record. A DamageType can be filled with picked codes or with text, and a custom flag decides
 * under which key it is written and read back.
 */
#include "powers/damagetype.h"
#include "powers/keyvalue.h"

#include <QTest>

class TestDamageType : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void join_data();
    void join();
    void typedTextStaysAsTyped();
    void recordForms_data();
    void recordForms();
};

void TestDamageType::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("codes");

    // Codes follow the order of the words in the text, not their numbers: fire is 3 and cold is 2.
    QTest::newRow("order of appearance") << "fire and cold" << QList<int>{3, 2};
    QTest::newRow("any case") << "Fire, COLD" << QList<int>{3, 2};
    QTest::newRow("force and radiant") << "radiant or force" << QList<int>{9, 4};
    QTest::newRow("psychic") << "psychic" << QList<int>{8};
    QTest::newRow("every name") << "acid cold fire force lightning necrotic poison psychic "
                                   "radiant thunder"
                                << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("each code once") << "fire, then fire again" << QList<int>{3};
    // Matching on the first three letters alone would find force in "for".
    QTest::newRow("the word for is no force") << "ongoing 5 for a round" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestDamageType::parse()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, codes);
    QCOMPARE(DamageType::parse(text), codes);
}

void TestDamageType::join_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("text");

    QTest::newRow("two") << QList<int>{1, 3} << "acid, fire";
    QTest::newRow("a name once") << QList<int>{1, 1} << "acid";
    // Codes run from 1 to 10, so 0, 11 and -1 add no name and only 10 is left.
    QTest::newRow("codes outside the table") << QList<int>{0, 11, 10, -1} << "thunder";
    QTest::newRow("none") << QList<int>{} << "";
}

void TestDamageType::join()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, text);
    QCOMPARE(DamageType::join(codes), text);

    DamageType type;
    type.setTypes(codes);
    // The codes come back exactly as set, with repeats and unknown ones. Only the text drops them,
    // so {1, 1} still reads "acid".
    QCOMPARE(type.types(), codes);
    QCOMPARE(type.text(), text);
}

void TestDamageType::typedTextStaysAsTyped()
{
    DamageType type;
    type.setText(QStringLiteral("Fire and cold"), true);
    QVERIFY(type.isCustom());
    QCOMPARE(type.text(), QStringLiteral("Fire and cold"));
    QCOMPARE(type.types(), (QList<int>{3, 2}));

    // Clearing the flag does not rewrite the text as "fire, cold"; wording and codes stay.
    type.setCustom(false);
    QCOMPARE(type.text(), QStringLiteral("Fire and cold"));
    QCOMPARE(type.types(), (QList<int>{3, 2}));
}

void TestDamageType::recordForms_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("picked") << false << "acid, fire" << QByteArray("damage-types=acid, fire\n");
    // The line break is written as a backslash and an n, which keeps the value on one line of the
    // record.
    QTest::newRow("typed") << true << "fire\nline" << QByteArray("custom-text=fire\\nline\n");
}

void TestDamageType::recordForms()
{
    QFETCH(bool, custom);
    QFETCH(QString, text);
    QFETCH(QByteArray, record);

    DamageType type;
    type.setText(text, custom);
    KeyValueWriter writer("\n");
    type.write(writer);
    QCOMPARE(writer.text(), record);

    KeyValueReader reader(record + "hp=4\n");
    DamageType read;
    QVERIFY(reader.next());
    QVERIFY(read.readKey(reader.key(), reader.value()));
    QCOMPARE(read.isCustom(), custom);
    QCOMPARE(read.text(), text);
    QVERIFY(reader.next());
    // A key of another kind is refused and leaves the type unchanged, so the caller can try it
    // elsewhere.
    QVERIFY(!read.readKey(reader.key(), reader.value()));
    QCOMPARE(read.text(), text);
}

QTEST_GUILESS_MAIN(TestDamageType)
#include "tst_damagetype.moc"
