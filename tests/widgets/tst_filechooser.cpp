#include "core/readlimit.h"
#include "datafiles/portraits.h"
#include "widgets/filechooser.h"

#include "../creaturefiles/testdatafolder.h"
#include "fakefilechooser.h"
#include "modalanswer.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

QString writeImage(const QString &path, int width)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(path, "PNG");
    return path;
}

void clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void portraitChoice();
    void importChoice_data();
    void importChoice();
};

void TestFileChooser::portraitChoice()
{
    TestDataFolder data;
    QTemporaryDir outside;
    clearLastPortraitFolder();
    FakeFileChooser chooser;

    // Cancelled: nothing taken, and the dialog opened in the portraits folder.
    QCOMPARE(choosePortraitFile(chooser), QString());
    QCOMPARE(chooser.titles, QStringList{"Select Portrait Image"});
    QCOMPARE(chooser.folders.constLast(), data.filePath(QStringLiteral("Portraits/")));

    // An image from elsewhere is copied in, and the next choice opens where it came from.
    chooser.answers << writeImage(outside.filePath(QStringLiteral("faces/goblin.png")), 5);
    QCOMPARE(choosePortraitFile(chooser), QStringLiteral("goblin.png"));
    QCOMPARE(loadPortrait(QStringLiteral("goblin.png"), QString()).width(), 5);
    QCOMPARE(choosePortraitFile(chooser), QString());
    QCOMPARE(chooser.folders.constLast(), outside.filePath(QStringLiteral("faces/")));

    // A file that is no image is refused with a word, and moves nothing.
    const QString notImage = outside.filePath(QStringLiteral("notes/goblin.png"));
    QDir().mkpath(QFileInfo(notImage).path());
    QFile file(notImage);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("text") == 4);
    file.close();
    chooser.answers << notImage;
    {
        ModalAnswer answer(clickOk);
        QCOMPARE(choosePortraitFile(chooser), QString());
        QCOMPARE(answer.titles, QStringList{"Not a Picture"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("<b>goblin.png</b>")));
        QCOMPARE(choosePortraitFile(chooser), QString());
        QCOMPARE(answer.titles.size(), 1);
    }
    QCOMPARE(chooser.folders.constLast(), outside.filePath(QStringLiteral("faces/")));

    {
        // An image too large to read is refused with a message naming it and the limit.
        const QString huge = writeImage(outside.filePath(QStringLiteral("big/ogre.png")), 6);
        QVERIFY(QFile::resize(huge, MaxReadFileSize + 1));
        chooser.answers << huge;
        ModalAnswer answer(clickOk);
        QCOMPARE(choosePortraitFile(chooser), QString());
        QCOMPARE(answer.titles, QStringList{"Cannot Import"});
        QVERIFY2(answer.texts.constFirst().contains(QLatin1String("8&nbsp;MB")),
                 qPrintable(answer.texts.constFirst()));
        QVERIFY(!data.exists(QStringLiteral("Portraits/ogre.png")));
        QCOMPARE(chooser.folders.constLast(), outside.filePath(QStringLiteral("faces/")));
    }

    {
        // A picture that cannot be copied in says why.
        QVERIFY(QDir(data.filePath(QStringLiteral("Portraits"))).removeRecursively());
        chooser.answers << writeImage(outside.filePath(QStringLiteral("faces/orc.png")), 6);
        ModalAnswer answer(clickOk);
        QCOMPARE(choosePortraitFile(chooser), QString());
        QCOMPARE(answer.titles, QStringList{"Portrait Not Copied"});
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("no <b>Portraits</b> folder")));
    }
}

void TestFileChooser::importChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QString>("result");

    QTest::newRow("outside") << "elsewhere/Kobold.monster" << false << "*";
    QTest::newRow("in the data folder") << "Monsters/Kobold.monster" << true
                                        << "Monsters/Kobold.monster";
    QTest::newRow("a library character") << "Characters/Ayla.dnd4e" << true << "";
    QTest::newRow("a character by a detour") << "Monsters/../Characters/Ayla.dnd4e" << true << "";
}

// An outside file keeps its absolute path; one in the data folder becomes relative to it; the
// library's own characters are refused with a message, yet the next choice opens beside them.
void TestFileChooser::importChoice()
{
    QFETCH(QString, chosen);
    QFETCH(bool, inData);
    QFETCH(QString, result);

    TestDataFolder data;
    QTemporaryDir outside;
    setLastImportFolder(QString());
    const QString path = inData ? data.filePath(chosen) : outside.filePath(chosen);
    if (result == QLatin1String("*"))
        result = path;

    FakeFileChooser chooser;
    chooser.answers << path;
    ModalAnswer answer(clickOk);
    QCOMPARE(chooseImportFile(chooser), result);
    QCOMPARE(chooser.titles, QStringList{"Select Character Builder or Monster File"});
    QCOMPARE(chooser.folders.constFirst(), data.path() + QLatin1Char('/'));
    QCOMPARE(answer.titles, result.isEmpty() ? QStringList{"Already Imported"} : QStringList());
    if (result.isEmpty())
        QVERIFY(answer.texts.constFirst().contains(QLatin1String("'Ayla.dnd4e'")));
    QCOMPARE(chooseImportFile(chooser), QString());
    QCOMPARE(chooser.folders.constLast(), QFileInfo(QDir::cleanPath(path)).path() + QLatin1Char('/'));
}

QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
