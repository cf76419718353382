#include "core/paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void installFolderOf_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bin goes up") << "skelmarch/bin" << "skelmarch";
        QTest::newRow("other name stays") << "skelmarch/app" << "skelmarch/app";
        QTest::newRow("only exactly bin") << "skelmarch/Bin" << "skelmarch/Bin";
        QTest::newRow("binaries stays") << "skelmarch/binaries" << "skelmarch/binaries";
    }

    void installFolderOf()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(programFolder));
        const QString base = root.path() + QLatin1Char('/');
        QCOMPARE(::installFolderOf(base + programFolder), QDir::toNativeSeparators(base + expected));
    }

    void libraryPathsOnlyWithPluginsFolder()
    {
        QTemporaryDir install;
        QVERIFY(install.isValid());
        QVERIFY(libraryPathsFor(install.path()).isEmpty());

        QVERIFY(QDir(install.path()).mkdir(QStringLiteral("plugins")));
        const QStringList expected{install.path(), install.path() + QStringLiteral("/lib"),
                                   install.path() + QStringLiteral("/plugins")};
        QCOMPARE(libraryPathsFor(install.path()), expected);
    }

    void noInstallFolderKeepsDefaults()
    {
        QVERIFY(libraryPathsFor(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
