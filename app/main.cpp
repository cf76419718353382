#include "commandline.h"
#include "terminationsignals.h"

#include "core/dice.h"
#include "core/diagnostics.h"
#include "core/globals.h"
#include "core/objecttracker.h"
#include "core/paths.h"
#include "core/translation.h"
#include "core/version.h"
#include "creaturepanel/panelstyles.h"
#include "datafolder/datafolder.h"
#include "datafolder/datafolderquestions.h"
#include "librarycache/librarycache.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The web domain of the maker; with the two names it fixes where the settings store lives.
const char OrganisationDomain[] = "orvenhall.example.org";

void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvenhall"));
    QCoreApplication::setOrganizationDomain(QLatin1String(OrganisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("Skelmarch"));
    QCoreApplication::setApplicationVersion(versionNumber());
}

void initStartupResources()
{
    initColourSchemes();
    seedRandomFromClock();
    Globals::translation = new Translation;
    Globals::translation->load();
}

void deleteTranslation()
{
    delete Globals::translation;
    Globals::translation = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    installLogFileHandler();
    setIdentity();
    int result = 0;
    if (answerCommandLine(argc, argv, result))
        return result;
    markLogStart();
    if (const QString reason = missingDisplayReason(argc, argv); !reason.isEmpty()) {
        writeLogLine(reason.trimmed());
        std::fputs(qPrintable(reason), stderr);
        return EXIT_FAILURE;
    }
    {
        QApplication application(argc, argv);
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(application);
        auto terminationSignals = std::make_unique<TerminationSignals>();

        const QStringList libraryPaths = libraryPathsFor(installFolder());
        if (!libraryPaths.isEmpty())
            QCoreApplication::setLibraryPaths(libraryPaths);
        initStartupResources();

        auto *window = new MainWindow;
        installLogWindowHandler();
        DataFolderDialogs questions;
        // The window is shown first: writing the caches the load filled waits for the event
        // loop. A quit before it ran writes them on the way out, so the next start is quick.
        LibraryCache::holdWrites();
        findDataFolder(questions);
        window->setVisible(true);
        LibraryCache::releaseWrites();
        terminationSignals->listen();
        result = application.exec();
        terminationSignals.reset();
        LibraryCache::writeHeld();

        window->shutdown();
        // The window's log view goes with it: later messages, the tracker's report among them,
        // must reach the log file instead.
        installLogFileHandler();
        delete window;
        deleteTranslation();
        ObjectTracker::reportLeaks();
        closeLogFile();
    }
    return result;
}
