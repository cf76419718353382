/*
 * Checks that dice rolls stay within their faces and that a seed fixes the sequence. Both tests
 * seed first, because rollDie() and randomNumber() draw on shared generator state.
 */
#include "core/dice.h"

#include <QSet>
#include <QTest>

class TestDice : public QObject
{
    Q_OBJECT

private slots:
    void rollsStayOnTheDie_data();
    void rollsStayOnTheDie();
    void seedRepeatsRolls();
};

void TestDice::rollsStayOnTheDie_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("highest");

    QTest::newRow("d1") << 1 << 1;
    QTest::newRow("d4") << 4 << 4;
    QTest::newRow("d20") << 20 << 20;
    // A die without sides is rolled like a one-sided one: the result is 1.
    QTest::newRow("no sides") << 0 << 1;
}

void TestDice::rollsStayOnTheDie()
{
    QFETCH(int, sides);
    QFETCH(int, highest);

    seedRandom(7);
    QSet<int> faces;
    for (int roll = 0; roll < 2000; ++roll) {
        const int face = rollDie(sides);
        QVERIFY2(face >= 1 && face <= highest, qPrintable(QString::number(face)));
        faces.insert(face);
    }
    // Every face must turn up too. With 2000 rolls a missing face is very unlikely even on a d20,
    // and the fixed seed makes the outcome repeat.
    QCOMPARE(faces.size(), highest);
}

void TestDice::seedRepeatsRolls()
{
    const auto rolls = [] {
        QList<int> values;
        for (int roll = 0; roll < 50; ++roll)
            values << rollDie(20) << randomNumber();
        return values;
    };
    seedRandom(42);
    const QList<int> first = rolls();
    seedRandom(42);
    QCOMPARE(rolls(), first);
    seedRandom(43);
    QVERIFY(rolls() != first);

    for (int draw = 0; draw < 5000; ++draw) {
        const int number = randomNumber();
        QVERIFY(number >= 0 && number <= 32767);
    }
}

QTEST_GUILESS_MAIN(TestDice)
#include "tst_dice.moc"
