#include "history/sharedtext.h"

#include <QTest>

class TestSharedText : public QObject
{
    Q_OBJECT

private slots:
    void textsComeBackAsTheirBytesSpell_data();
    void textsComeBackAsTheirBytesSpell();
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
        const qsizetype first = texts.indexOf(texts.at(i));
        QVERIFY(met.at(i).text().isSharedWith(met.at(first).text()));
    }
}

QTEST_GUILESS_MAIN(TestSharedText)
#include "tst_sharedtext.moc"
