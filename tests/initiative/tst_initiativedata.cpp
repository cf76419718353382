#include "../support/testglobals.h"

#include "core/dice.h"
#include "initiative/initiativedata.h"
#include "model/creature.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Creatures of one test; monsters of a group share their group's template when it is filed.
class Creatures
{
public:
    Creature *character(const QString &name, int bonus)
    {
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.initiativeBonus = bonus;
        return make(data);
    }

    Creature *monster(const QString &group, const QString &id, int bonus, bool isTrap = false)
    {
        CreatureData data;
        data.group = group;
        data.name = id;
        data.initiativeBonus = bonus;
        data.isTrap = isTrap;
        return make(data);
    }

    // The library's template of a group.
    void fileTemplate(const QString &group, int bonus)
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.group = group;
        data.initiativeBonus = bonus;
        creature->setData(data);
        Globals::monsters->add(std::move(creature));
    }

private:
    Creature *make(const CreatureData &data)
    {
        m_creatures.push_back(std::make_unique<Creature>());
        m_creatures.back()->setData(data);
        return m_creatures.back().get();
    }

    ModelGlobals m_globals;
    std::vector<std::unique_ptr<Creature>> m_creatures;
};

QStringList records(const QList<CreatureInit> &rolls)
{
    QStringList texts;
    for (const CreatureInit &roll : rolls)
        texts << QStringLiteral("%1 %2").arg(roll.name).arg(roll.roll);
    return texts;
}

QStringList texts(const QWidget *cell)
{
    QStringList shown;
    const auto labels = cell->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        shown << label->text();
    const auto boxes = cell->findChildren<QSpinBox *>();
    for (const QSpinBox *box : boxes)
        shown << box->text();
    return shown;
}

// Sets a box as the game master does, by typing into it.
void type(QSpinBox *box, int value)
{
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

} // namespace

class TestInitiativeData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().remove(QStringLiteral("initiativeDialog/expandAll")); }

    // Every roll is d20 + bonus; a group rolls once with its first monster's bonus, and each
    // monster once more on its own. Traps without initiative come last with no roll.
    void rollsOfSections()
    {
        Creatures made;
        made.fileTemplate(QStringLiteral("Goblin"), 2);
        InitiativeData section;
        seedRandom(7);
        const int die[] = {rollDie(20), rollDie(20), rollDie(20), rollDie(20), rollDie(20)};
        seedRandom(7);
        section.addCreature(made.monster(QStringLiteral("Goblin"), QStringLiteral("1"), 2));
        section.addCreature(made.monster(QStringLiteral("Snare"), QStringLiteral("1"), Unset::Number, true));
        section.addCreature(made.monster(QStringLiteral("Goblin"), QStringLiteral("2"), 5));
        section.addCreature(made.monster(QStringLiteral("Bat"), QString(), Unset::Number));
        QCOMPARE(section.groupCount(), 2);
        QCOMPARE(records(section.rolls()),
                 (QStringList{QStringLiteral("Goblin %1").arg(die[0] + 2),
                              QStringLiteral("Bat %1").arg(die[4]), "Snare (1) 1000"}));
        QCOMPARE(section.rolls().last().random, 0);

        section.setAllExpanded(true);
        QCOMPARE(records(section.rolls()),
                 (QStringList{QStringLiteral("Goblin (1) %1").arg(die[0] + 2),
                              QStringLiteral("Goblin (2) %1").arg(die[3] + 5),
                              QStringLiteral("Bat %1").arg(die[4]), "Snare (1) 1000"}));

        InitiativeData heroes;
        heroes.addCreature(made.character(QStringLiteral("Ash"), 1));
        heroes.addCreature(made.character(QStringLiteral("Ash"), 3));
        QCOMPARE(heroes.groupCount(), 2);
        QCOMPARE(heroes.rolls().at(0).name, heroes.rolls().at(1).name);
    }

    // A closed group shows its count and one box; opened, one box per monster. The group's roll
    // and the first monster's follow each other as the group opens and closes.
    void openAndClose()
    {
        Creatures made;
        made.fileTemplate(QStringLiteral("Goblin"), 2);
        InitiativeData section;
        QSignalSpy opened(&section, &InitiativeData::doOpenCloseClicked);
        section.addCreature(made.monster(QStringLiteral("Goblin"), QStringLiteral("1"), 2));
        section.addCreature(made.monster(QStringLiteral("Goblin"), QStringLiteral("2"), 2));
        const int secondRoll = section.group(0).members.at(1).roll;

        std::unique_ptr<QWidget> cell(section.cellWidget(0));
        QCOMPARE(cell->findChildren<QSpinBox *>().size(), 1);
        QVERIFY(texts(cell.get()).contains(QStringLiteral("x 2")));
        QVERIFY(texts(cell.get()).contains(QStringLiteral("Goblin (+2)")));
        type(cell->findChild<QSpinBox *>(), 17);
        QCOMPARE(section.group(0).row.roll, 17);

        cell->findChild<QToolButton *>()->click();
        QCOMPARE(opened.count(), 1);
        QVERIFY(section.group(0).expanded);
        cell.reset(section.cellWidget(0));
        const QList<QSpinBox *> boxes = cell->findChildren<QSpinBox *>();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0)->value(), 17);
        QCOMPARE(boxes.at(1)->value(), qBound(1, secondRoll, 100));
        QVERIFY(!section.group(0).row.spinBox);

        type(boxes.at(0), 9);
        cell->findChild<QToolButton *>()->click();
        QCOMPARE(section.group(0).row.roll, 9);
        QCOMPARE(section.group(0).members.at(1).roll, secondRoll);
        QCOMPARE(records(section.rolls()), QStringList{"Goblin 9"});
    }

    // New groups start as the last dialog's expand-all box was left.
    void newGroupsFollowTheSetting()
    {
        Creatures made;
        QSettings().setValue(QStringLiteral("initiativeDialog/expandAll"), true);
        InitiativeData section;
        section.addCreature(made.monster(QStringLiteral("Goblin"), QStringLiteral("1"), 2));
        QVERIFY(section.group(0).expanded);
    }

    // A box shows the roll clamped to its range without changing it; an edit changes it and is
    // reported with the row's creature.
    void boxesKeepRollsUntilEdited()
    {
        Creatures made;
        InitiativeData section;
        QSignalSpy changed(&section, &InitiativeData::doInitValueChanged);
        Creature *weak = made.character(QStringLiteral("Weak"), -40);
        section.addCreature(weak);
        const int rolled = section.group(0).row.roll;
        std::unique_ptr<QWidget> cell(section.cellWidget(0));
        QCOMPARE(cell->findChild<QSpinBox *>()->value(), 1);
        QCOMPARE(section.rolls().first().roll, rolled);
        QCOMPARE(changed.count(), 0);

        type(cell->findChild<QSpinBox *>(), 12);
        QCOMPARE(section.rolls().first().roll, 12);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<Creature *>(), weak);
    }

    // Rows are found by their place, so boxes still reach their rows after the section has grown
    // (and its lists have moved).
    void boxesReachTheirRowsAfterGrowth()
    {
        Creatures made;
        InitiativeData section;
        section.addCreature(made.character(QStringLiteral("First"), 0));
        std::unique_ptr<QWidget> cell(section.cellWidget(0));
        for (int i = 0; i < 50; ++i)
            section.addCreature(made.character(QStringLiteral("Hero %1").arg(i), 0));
        type(cell->findChild<QSpinBox *>(), 15);
        QCOMPARE(section.group(0).row.roll, 15);
        QCOMPARE(section.rolls().first().name, QStringLiteral("First"));
    }

    // Without a template a group is headed by its first monster, and a row without a creature
    // presents the first monster; names are shown as text, not markup.
    void groupWithoutTemplateAndEscapedNames()
    {
        Creatures made;
        InitiativeData section;
        Creature *first = made.monster(QStringLiteral("Lost <i>one</i>"), QStringLiteral("1"), 4);
        section.addCreature(first);
        std::unique_ptr<QWidget> cell(section.cellWidget(0));
        QVERIFY(texts(cell.get()).contains(QStringLiteral("Lost &lt;i&gt;one&lt;/i&gt; (+4)")));
        const std::optional<InitiativeRowIndex> row
            = section.rowBySpinBox(cell->findChild<QSpinBox *>());
        QVERIFY(row);
        QCOMPARE(section.shownCreature(*row), first);
    }
};

QTEST_MAIN(TestInitiativeData)
#include "tst_initiativedata.moc"
