#include "commandline.h"
#include "startupwarmup.h"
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
#include <QPointer>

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

// Holds the library caches' writes until the window is first painted, so that writing them
// comes after the paint; or until it goes, should the window never be painted.
class CacheWritesUntilPainted : public QObject
{
public:
    explicit CacheWritesUntilPainted(QWidget *window)
        : m_window(window)
    {
        LibraryCache::holdWrites();
        m_window->installEventFilter(this);
    }
    ~CacheWritesUntilPainted() override { release(); }
    CacheWritesUntilPainted(const CacheWritesUntilPainted &) = delete;
    CacheWritesUntilPainted &operator=(const CacheWritesUntilPainted &) = delete;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            release();
        return false;
    }

private:
    void release()
    {
        if (!m_held)
            return;
        m_held = false;
        if (m_window)
            m_window->removeEventFilter(this);
        LibraryCache::releaseWrites();
    }

    QPointer<QWidget> m_window;
    bool m_held = true;
};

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
        // Meanwhile the application connects to its display.
        StartUpWarmUp warmUp;
        QApplication application(argc, argv);
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(application);
        auto terminationSignals = std::make_unique<TerminationSignals>();

        const QStringList libraryPaths = libraryPathsFor(installFolder());
        if (!libraryPaths.isEmpty())
            QCoreApplication::setLibraryPaths(libraryPaths);
        // The warm-up loads plugins: from the folders the program's own come from.
        warmUp.applicationMade();
        initStartupResources();

        // The stored folder's libraries are read while the window is made.
        std::unique_ptr<StoredFolderRead> storedRead = StoredFolderRead::start();
        warmUp.waitForFonts();
        auto *window = new MainWindow;
        warmUp.wait();
        // The readers may emit messages meanwhile: the handler that holds theirs stays in front.
        if (!ReadMessagesHeld::passOnTo(logWindowMessageHandler()))
            installLogWindowHandler();
        DataFolderDialogs questions;
        // The window is shown first: writing the caches the load filled waits for it. A quit
        // before they were written writes them on the way out, so the next start is quick.
        auto cacheWrites = std::make_unique<CacheWritesUntilPainted>(window);
        findDataFolder(questions, std::move(storedRead));
        window->setVisible(true);
        terminationSignals->listen();
        result = application.exec();
        terminationSignals.reset();
        cacheWrites.reset();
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
