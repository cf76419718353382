#include "modeltestsupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList namesOf(const Characters &characters)
{
    QStringList names;
    for (int i = 0; i < characters.count(); ++i)
        names << characters.at(i)->name();
    return names;
}

void addAll(Characters &characters, const QStringList &names)
{
    for (const QString &name : names)
        characters.add(makeCharacter(name));
}

} // namespace

class TestCharacters : public QObject
{
    Q_OBJECT

private slots:
    void renameKeepsNameOrder_data();
    void renameKeepsNameOrder();
    void updateWithoutRenameLeavesThePlace();
};

void TestCharacters::renameKeepsNameOrder_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("newName");
    // A reload gives the character its whole data anew, the name with it.
    QTest::addColumn<bool>("reload");
    QTest::addColumn<QStringList>("order");
    // From and to, or none when the character keeps its row.
    QTest::addColumn<QList<int>>("move");

    QTest::newRow("to the end") << "Bob" << "Zed" << false
                                << QStringList{"Ada", "Carl", "Dora", "Zed"} << QList<int>{1, 3};
    QTest::newRow("to the front, lower case")
        << "Dora" << "aaron" << false << QStringList{"aaron", "Ada", "Bob", "Carl"}
        << QList<int>{3, 0};
    QTest::newRow("one row down") << "Ada" << "Bz" << false
                                  << QStringList{"Bob", "Bz", "Carl", "Dora"} << QList<int>{0, 1};
    QTest::newRow("by a reload") << "Carl" << "Abe" << true
                                 << QStringList{"Abe", "Ada", "Bob", "Dora"} << QList<int>{2, 0};
    QTest::newRow("between the same neighbours")
        << "Bob" << "Bz" << false << QStringList{"Ada", "Bz", "Carl", "Dora"} << QList<int>();
    QTest::newRow("in case only") << "Bob" << "BOB" << false
                                  << QStringList{"Ada", "BOB", "Carl", "Dora"} << QList<int>();
}

// The signals bracket the move as a list model's beginMoveRows() and endMoveRows() do: before,
// the character is still at its old row; after, at its new one, and found by its new name.
void TestCharacters::renameKeepsNameOrder()
{
    QFETCH(QString, renamed);
    QFETCH(QString, newName);
    QFETCH(bool, reload);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, move);
    Characters characters;
    addAll(characters, {"Ada", "Bob", "Carl", "Dora"});
    Creature *creature = characters.findByName(renamed);
    QList<int> aboutToMove;
    QList<int> moved;
    connect(&characters, &Characters::doCharacterAboutToMove, this, [&](int from, int to) {
        QCOMPARE(characters.at(from), creature);
        aboutToMove << from << to;
    });
    connect(&characters, &Characters::doCharacterMoved, this, [&](int from, int to) {
        QCOMPARE(characters.at(to), creature);
        moved << from << to;
    });

    if (reload) {
        CreatureData data = creature->dataCopy();
        data.name = newName;
        creature->setData(data);
    } else {
        creature->setName(newName);
    }
    QCOMPARE(namesOf(characters), order);
    QCOMPARE(aboutToMove, move);
    QCOMPARE(moved, move);
    QCOMPARE(characters.findByName(newName.toLower()), creature);
}

// Two names equal but for case are the one order that the place check itself would change:
// filed after its namesake, the second one would go before it. Only a new name is checked, so a
// fight's changes leave both where they are.
void TestCharacters::updateWithoutRenameLeavesThePlace()
{
    Characters characters;
    addAll(characters, {"Ada", "Bob", "bob"});
    Creature *second = characters.at(2);
    QSignalSpy moves(&characters, &Characters::doCharacterAboutToMove);
    second->takeDamage(5, nullptr);
    second->setName(QString(second->name()));
    QCOMPARE(characters.at(2), second);
    QCOMPARE(moves.count(), 0);

    // The same name in another string is no rename either.
    second->setName(QStringLiteral("bob"));
    QCOMPARE(characters.at(2), second);
    QCOMPARE(moves.count(), 0);
}

QTEST_GUILESS_MAIN(TestCharacters)
#include "tst_characters.moc"
