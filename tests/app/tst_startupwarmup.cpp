#include "startupwarmup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>

class TestStartUpWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void endsWithoutApplication();
    void readiesFontsForTheApplication();
};

// A start that ends before its application is made (a command-line answer, a refused display)
// ends the thread without its touching Qt's font database, which needs the application.
void TestStartUpWarmUp::endsWithoutApplication()
{
    StartUpWarmUp warmUp;
    warmUp.wait();
}

void TestStartUpWarmUp::readiesFontsForTheApplication()
{
    StartUpWarmUp warmUp;
    int argc = 1;
    char name[] = "tst_startupwarmup";
    char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    warmUp.applicationMade();
    warmUp.waitForFonts();
    QVERIFY(!QFontDatabase::families().isEmpty());
    warmUp.wait();
    QVERIFY(QImageReader::supportedImageFormats().contains("png"));
}

QTEST_APPLESS_MAIN(TestStartUpWarmUp)
#include "tst_startupwarmup.moc"
