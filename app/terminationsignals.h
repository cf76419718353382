#pragma once

#include <QObject>

class QSocketNotifier;

// While it lives, SIGTERM and SIGINT close the program as the window's close button does, so the
// usual tear-down runs instead of the program vanishing mid-write. A signal handler may do next
// to nothing: it writes the signal's number into a socket pair, whose other end the event loop
// watches. Once the object is gone, the two signals end the program at once again.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Signals are caught from here on, but wait until listen().
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Called when the application's event loop is about to run: only that loop can be ended.
    void listen();

private:
    void onSignalReceived();

    QSocketNotifier *m_notifier = nullptr;
};
