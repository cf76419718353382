/*
 * Checks that a SharedText gives back the text it was made from, that equal bytes lead to one
 * stored copy, and that handles keep their text through copies, moves and releases. Sharing is
 * judged with QString::isSharedWith, which compares the data behind two strings, so equal
 * characters in separate copies do not pass. The first test runs on rows of texts, the other two
 * on fixed sequences of handles.
 */
#include "history/sharedtext.h"

#include <QTest>

#include <memory>

class TestSharedText : public QObject
{
    Q_OBJECT

private slots:
    void textsComeBackAsTheirBytesSpell_data();
    void textsComeBackAsTheirBytesSpell();
    void handlesKeepTheirTextsAsOthersComeAndGo();
    void releaseForgetsOnlyTextsNothingHolds();
};

void TestSharedText::textsComeBackAsTheirBytesSpell_data()
{
    QTest::addColumn<QStringList>("texts");

    // Met in this order, each as UTF-8 bytes; texts of one length and last byte come in turns.
    QTest::newRow("alike in length and last byte")
        << QStringList{QStringLiteral("fire"), QStringLiteral("dire"), QStringLiteral("fire"),
                       QStringLiteral("dire")};
    QTest::newRow("one within another")
        << QStringList{QStringLiteral("Flaming Sphere"), QStringLiteral("Flaming"),
                       QStringLiteral("Flaming Sphere")};
    QTest::newRow("beyond ASCII")
        << QStringList{QStringLiteral("Ætherstrike"), QStringLiteral("Aetherstrike"),
                       QStringLiteral("Ætherstrike")};
}

void TestSharedText::textsComeBackAsTheirBytesSpell()
{
    QFETCH(QStringList, texts);
    QList<SharedText> met;
    for (const QString &text : texts) {
        const QByteArray bytes = text.toUtf8();
        met.append(SharedText::fromUtf8(bytes));
        QCOMPARE(met.last().text(), text);
    }
    // The same bytes give the one copy, however far apart they were met.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Index of the first equal text: for fire, dire, fire, dire the third is compared with the
        // first and the fourth with the second. A first occurrence is compared with itself.
        const qsizetype first = texts.indexOf(texts.at(i));
        QVERIFY(met.at(i).text().isSharedWith(met.at(first).text()));
    }
}

void TestSharedText::handlesKeepTheirTextsAsOthersComeAndGo()
{
    const QString fire = QStringLiteral("fire");
    const QString cold = QStringLiteral("cold");
    auto kept = std::make_unique<SharedText>(fire);
    SharedText copy = *kept;
    SharedText moved = std::move(copy);
    QVERIFY(copy.isEmpty());
    SharedText assigned(cold);
    assigned = moved;
    // A second name for assigned makes the next line a self-assignment, which must not drop the
    // text before taking it again.
    const SharedText &same = assigned;
    assigned = same;
    QCOMPARE(assigned.text(), fire);
    // The last handle of a text gone, a new text takes its place and leaves the others alone.
    SharedText gone(cold);
    gone = SharedText();
    const SharedText radiant(QStringLiteral("radiant"));
    kept.reset();
    const SharedText thunder(QStringLiteral("thunder"));
    QCOMPARE(moved.text(), fire);
    QCOMPARE(assigned.text(), fire);
    QCOMPARE(radiant.text(), QStringLiteral("radiant"));
    QCOMPARE(thunder.text(), QStringLiteral("thunder"));
    QVERIFY(gone.isEmpty());
    QVERIFY(gone.text().isNull());
    QVERIFY(SharedText(QString()).isEmpty());
}

void TestSharedText::releaseForgetsOnlyTextsNothingHolds()
{
    const QByteArray acid("acid");
    const QByteArray poison("poison");
    const QByteArray psychic("psychic");
    const SharedText held = SharedText::fromUtf8(acid);
    // The temporary handle dies at the end of this line, so from here on a plain QString is what
    // keeps the text in use.
    const QString copied = SharedText::fromUtf8(poison).text();
    // Held by nothing but the pool: forgotten, and met again afresh.
    SharedText::fromUtf8(psychic);
    SharedText::releaseUnused();
    QVERIFY(SharedText::fromUtf8(acid).text().isSharedWith(held.text()));
    QVERIFY(SharedText::fromUtf8(poison).text().isSharedWith(copied));
    // No earlier copy is left to compare with, so the characters are checked and not the sharing.
    QCOMPARE(SharedText::fromUtf8(psychic).text(), QStringLiteral("psychic"));
}

QTEST_GUILESS_MAIN(TestSharedText)
#include "tst_sharedtext.moc"
