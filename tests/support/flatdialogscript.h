#pragma once

#include "../powerdialogs/dialogscript.h"

#include "mainwindow/mainwindow.h"

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Answers the flat dialogs that a command opens in the main window, one step for each, in order.
// A step names the dialog it expects; when the other of the two apply dialogs opens first, the
// game master switches over to the one expected, as the window's button beside the title offers.
class FlatDialogScript : public QObject
{
public:
    template<class Dialog>
    FlatDialogScript &then(std::function<void(Dialog *)> step)
    {
        m_steps.enqueue([step](MainWindow *window) -> bool {
            Dialog *dialog = openDialog<Dialog>();
            if (!dialog)
                return false;
            step(dialog);
            // A check that failed inside the step left the dialog open: close it, don't hang.
            QTimer::singleShot(0, window, [dialog = QPointer<Dialog>(dialog)] {
                if (dialog)
                    dialog->reject();
            });
            return true;
        });
        return *this;
    }

    // Runs the command and answers its dialogs; every step must have been used.
    void run(MainWindow *window, const std::function<void()> &command)
    {
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [this, window] {
            if (!window->hasFlatDialog() || m_steps.isEmpty() || m_busy)
                return;
            m_busy = true;
            if (m_steps.head()(window))
                m_steps.dequeue();
            else
                switchDialog(window);
            m_busy = false;
        });
        poll.start(10);
        command();
        // A command may open its dialog from the event loop.
        QTRY_VERIFY2(m_steps.isEmpty(), "a dialog the game master expected never opened");
        QTRY_VERIFY(!window->hasFlatDialog());
    }

private:
    static void switchDialog(MainWindow *window)
    {
        const auto buttons = window->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (button->isVisible() && button->text().endsWith(QLatin1String("Dialog"))) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    QQueue<std::function<bool(MainWindow *)>> m_steps;
    bool m_busy = false;
};
