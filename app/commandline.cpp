#include "commandline.h"

#include "core/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

bool asksForAnswer(int argc, char **argv)
{
    static const char *const options[] = {"-h", "--help", "-v", "--version"};
    for (int i = 1; i < argc; ++i) {
        for (const char *option : options) {
            if (qstrcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

void print(const QString &text)
{
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// The platform Qt will use: the -platform argument, else the environment's choice.
QString platformName(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// X11 and Wayland, Qt's choice when none is named, need a display; "offscreen", "minimal",
// "eglfs", "vnc" and the like do not.
bool needsDisplay(const QString &platform)
{
    const QStringList names = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        const QString plugin = name.section(QLatin1Char(':'), 0, 0).trimmed();
        if (plugin != u"xcb" && !plugin.startsWith(u"wayland"))
            return false;
    }
    return true;
}
#endif

} // namespace

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("The game master's tool for running one combat of a fantasy role-playing "
                       "game played by fourth-edition rules."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Shows these options and ends.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Shows the version and ends.")});
}

bool answerCommandLine(int argc, char **argv, int &exitCode)
{
    if (!asksForAnswer(argc, argv))
        return false;
    // A core application is enough to read the arguments, and needs no display.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own options are unknown here; they are checked when the real application is made.
    parser.parse(QCoreApplication::arguments());
    exitCode = 0;
    if (parser.isSet(QStringLiteral("help")))
        print(parser.helpText());
    else
        print(QCoreApplication::applicationName() + QLatin1Char(' ') + versionText()
              + QLatin1Char('\n'));
    return true;
}

QString missingDisplayReason(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!needsDisplay(platformName(argc, argv)))
        return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral(
        "Skelmarch cannot start: there is no display to show its window on (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).\nStart it in a desktop session, or without a screen with "
        "QT_QPA_PLATFORM=offscreen.\n");
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return QString();
#endif
}
