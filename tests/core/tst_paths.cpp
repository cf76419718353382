/*
 * Checks how folders are derived from where the program lies: the program's folder leads to the
 * installation folder, and that leads to the shipped files, the installed-layout answer and the
 * library search paths. Real folder trees are built under a temporary directory, because the last
 * three depend on which folders exist. Slots ending in _data supply the rows for the slot they are
 * named after. A null installation folder is tried on its own and must give empty or false
 * answers.
 */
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
        // The last folder is dropped when it is spelled exactly "bin"; case and the whole name
        // count, so "Bin" and "binaries" stay.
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
        // The leading :: reaches the free function, which this slot of the same name would
        // otherwise hide.
        QCOMPARE(::installFolderOf(base + programFolder), QDir::toNativeSeparators(base + expected));
    }

    // An installed layout's "share/skelmarch" wins over files beside the program; without one the
    // files lie in the installation folder itself.
    void shippedFilesFolderOf_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed") << QStringList{"bin", "share/skelmarch/demo-data"}
                                   << "/share/skelmarch";
        QTest::newRow("installed over an older layout")
            << QStringList{"bin", "demo-data", "share/skelmarch/demo-data"} << "/share/skelmarch";
        // An empty suffix makes the installation folder itself the expected answer and, below,
        // means that no installed layout is reported.
        QTest::newRow("build tree") << QStringList{"bin", "demo-data"} << "";
        QTest::newRow("another program's share") << QStringList{"bin", "share/other"} << "";
    }

    void shippedFilesFolderOf()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir install;
        for (const QString &folder : folders)
            QVERIFY(QDir(install.path()).mkpath(folder));
        QCOMPARE(::shippedFilesFolderOf(install.path()), QDir::toNativeSeparators(install.path() + expected));
        QCOMPARE(hasInstalledLayout(install.path()), !expected.isEmpty());
    }

    void noInstallFolderHasNoShippedFiles()
    {
        QVERIFY(::shippedFilesFolderOf(QString()).isEmpty());
        QVERIFY(!hasInstalledLayout(QString()));
    }

    void libraryPathsOnlyWithPluginsFolder()
    {
        QTemporaryDir install;
        QVERIFY(install.isValid());
        QVERIFY(libraryPathsFor(install.path()).isEmpty());

        // The same folder is asked twice: adding "plugins" turns the empty list into three paths,
        // and their order is compared as well.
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
