#include "creaturefiles/creatureloader.h"

#include "../manager/managerfixture.h"
#include "gamemasterview.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRegularExpression>

// Stat blocks reach the program through the monster manager's "New && Paste": these tests paste
// them there as a game master copies them from a web page.

namespace {

// A paste made to send a reader round in circles or keep it busy: brackets and pipes with
// nothing between, marks of lists with no item, parentheses never closed, lines that go on
// for ever after a comma, and stats, powers and footer words run together by the thousand.
QString hostilePaste()
{
    QString text = QStringLiteral("Hostile Paste Level 1 Brute\n");
    text += QStringLiteral("HP 10; Bloodied 5 ")
        + QStringLiteral("Aa Bb (standard; at-will) m Dd Ee rFf GgAt-Will ").repeated(2000)
        + QLatin1Char('\n');
    text += QStringLiteral("| ").repeated(2000) + QLatin1Char('\n');
    text += QStringLiteral("- \u25cf [m] [r] [[[ ]]] \u2014 ").repeated(2000) + QLatin1Char('\n');
    text += QStringLiteral("Standard Actions\n") + QStringLiteral("Claw (standard;\n").repeated(500);
    text += QStringLiteral(",\n").repeated(2000) + QStringLiteral("Xx. ").repeated(2000);
    text += QStringLiteral("\nTraits\n") + QStringLiteral("Aura (Aura (aura ( ").repeated(2000);
    text += QStringLiteral("\n") + QStringLiteral("Str 1 Alignment Languages Equipment ").repeated(2000);
    return text;
}

// The texts of the labels the manager shows.
QString shownTexts(const ManagerFixture &f)
{
    QStringList texts;
    for (const QLabel *label : f.window->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class TestStatBlockPaste : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("round in circles"))); }
    void pastedPageBecomesItsMonster_data();
    void pastedPageBecomesItsMonster();
    void hostilePasteEndsWithATemplate();
};

void TestStatBlockPaste::pastedPageBecomesItsMonster_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("powers");
    QTest::newRow("wiki table")
        << "mixed-wiki-table.txt" << "Ashen Wight of the 2th Pit"
        << QStringList{"Grave Chill", "Frozen Touch", "Wail of the Barrow", "Grave Step"};
    QTest::newRow("forum post") << "mixed-forum-post.txt" << "Sunken Brute of the 1st Tide"
                                << QStringList{"Crushing Claw", "Tidal Roar"};
    QTest::newRow("lost line breaks") << "run-on-lines.txt" << "Cinderfang Orc"
                                      << QStringList{"Handaxe", "Throwing Axe", "Battle Roar"};
}

// The template takes the name as typed and what a game master reads in the block, shows its
// powers, and reads the same from its file once saved.
void TestStatBlockPaste::pastedPageBecomesItsMonster()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QStringList, powers);
    const QString text = QString::fromUtf8(pastedBlock(file));
    CreatureData read;
    QVERIFY(loadCreatureText(true, text, read, QString(), QString(), true));
    const QStringList view = gameMasterView(read);
    QCOMPARE(read.powers.count(), powers.size());

    ManagerFixture f;
    QApplication::clipboard()->setText(text);
    f.click(QStringLiteral("New && Paste"));
    QCOMPARE(f.selectedName(), name);
    QVERIFY(f.listed().contains(name + QLatin1Char('*')));
    const Creature *pasted = Globals::monsters->findByName(name);
    QVERIFY(pasted);
    QCOMPARE(gameMasterView(pasted->dataCopy()), view);
    for (const QString &power : powers)
        QTRY_VERIFY2(shownTexts(f).contains(power), qPrintable(power));

    f.click(QStringLiteral("Save All"));
    CreatureData saved;
    QVERIFY(loadCreatureFile(true, QStringLiteral("Monsters/") + pasted->fileName(), saved,
                             f.data.path(), false));
    QCOMPARE(gameMasterView(saved), view);
}

// However the paste is made, the window comes back with a template named by its first line,
// and the text stays as pasted.
void TestStatBlockPaste::hostilePasteEndsWithATemplate()
{
    ManagerFixture f;
    const QString text = hostilePaste();
    QApplication::clipboard()->setText(text);
    f.click(QStringLiteral("New && Paste"));
    QCOMPARE(f.selectedName(), QStringLiteral("Hostile Paste"));
    const Creature *pasted = Globals::monsters->findByName(QStringLiteral("Hostile Paste"));
    QVERIFY(pasted);
    QCOMPARE(pasted->data().level, 1);
    QCOMPARE(pasted->data().maxHitPoints, 10);
    QCOMPARE(f.statBlockEdit()->toPlainText(), text);
}

QTEST_MAIN(TestStatBlockPaste)
#include "tst_statblockpaste.moc"
