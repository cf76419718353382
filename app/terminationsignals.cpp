#include "terminationsignals.h"

#include "core/diagnostics.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int CaughtSignals[] = {SIGTERM, SIGINT};

// [0] is read by the event loop, [1] written by the signal handler.
int signalSockets[2] = {-1, -1};

extern "C" void onTerminationSignal(int number)
{
    const char byte = char(number);
    // Nothing can be done from a signal handler when the write fails.
    const ssize_t written = ::write(signalSockets[1], &byte, 1);
    static_cast<void>(written);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : CaughtSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignalReceived);
    setHandler(onTerminationSignal);
}

void TerminationSignals::listen()
{
    if (m_notifier)
        m_notifier->setEnabled(true);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void TerminationSignals::onSignalReceived()
{
    char byte = 0;
    if (::read(signalSockets[0], &byte, 1) != 1)
        return;
    writeLogLine(QStringLiteral("Closing on signal %1.").arg(int(byte)));
    // Asks the windows to close, as their close buttons do; the event loop then ends, and main
    // tears the program down.
    QCoreApplication::quit();
}
