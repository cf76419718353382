#pragma once

#include "core/mainwindowinterface.h"

#include <QStringList>

// A main window that records what reaches the user, and the display hooks the history drives.
class RecordingMainWindow : public MainWindowInterface
{
public:
    void appendLog(const QString &text) override { logLines << text; }
    void showMessage(const QString &title, const QString &text) override
    {
        messages << title;
        texts << text;
    }
    void showStatus(const QString &text) override { statuses << text; }

    void updateHistoryActions() override { ++historyActionUpdates; }
    void setInitiativeListFrozen(bool on) override
    {
        calls << (on ? QStringLiteral("freeze") : QStringLiteral("unfreeze"));
    }
    void suspendDisplays() override { calls << QStringLiteral("suspend"); }
    void resumeDisplays() override { calls << QStringLiteral("resume"); }

    // The titles of the message boxes, and their texts.
    QStringList messages;
    QStringList texts;
    QStringList logLines;
    QStringList statuses;
    QStringList calls;
    int historyActionUpdates = 0;
};
