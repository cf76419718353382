/*
 * Answers one modal message dialog from inside the event loop that the dialog itself runs. A
 * driver has to be built before the call that opens the dialog, because that call blocks until the
 * dialog closes. From then on a timer polls for the active modal widget, records that it came up
 * and the text of its OK button, and runs the chosen action on it. The recorded values are read
 * once the blocking call has returned.
 */
#pragma once

#include "widgets/messagedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

enum class Answer { Ok, Cancel, SelectFolder, Escape, Close, CheckAndOk, CheckAndCancel };

// Waits for the message dialog to come up modally and answers it as a user would.
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(Answer answer) : DialogDriver([answer](MessageDialog *d) { give(d, answer); }) {}
    explicit DialogDriver(std::function<void(MessageDialog *)> action) : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
        m_timer.start(10);
    }

    bool wasShown() const { return m_shown; }
    QString okText() const { return m_okText; }

    // Compares the whole text exactly as the button holds it, and returns null when no button
    // matches.
    static QPushButton *button(MessageDialog *dialog, const QString &text)
    {
        const auto buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
        for (QAbstractButton *button : buttons) {
            if (button->text() == text)
                return static_cast<QPushButton *>(button);
        }
        return nullptr;
    }

    static void give(MessageDialog *dialog, Answer answer)
    {
        auto *box = dialog->findChild<QDialogButtonBox *>();
        // The box is ticked first, because the click on OK or Cancel that follows ends the dialog.
        if (answer == Answer::CheckAndOk || answer == Answer::CheckAndCancel)
            QTest::mouseClick(dialog->findChild<QCheckBox *>(), Qt::LeftButton);
        switch (answer) {
        case Answer::Ok:
        case Answer::CheckAndOk:
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        case Answer::Cancel:
        case Answer::CheckAndCancel:
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case Answer::SelectFolder:
            QTest::mouseClick(button(dialog, QStringLiteral("Select Folder...")), Qt::LeftButton);
            break;
        case Answer::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Answer::Close:
            dialog->close();
            break;
        }
    }

private:
    void poll()
    {
        auto *dialog = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the action, which can run an event loop of its own and would otherwise be
        // polled again. One driver therefore answers one dialog.
        m_timer.stop();
        m_shown = true;
        if (auto *box = dialog->findChild<QDialogButtonBox *>(); box && box->button(QDialogButtonBox::Ok))
            m_okText = box->button(QDialogButtonBox::Ok)->text();
        // The action can close or even delete the dialog; the guard turns null in the second case,
        // so it is tested before use.
        const QPointer<MessageDialog> guard(dialog);
        m_action(dialog);
        // A check that failed inside the action returned early: close the dialog, don't hang.
        if (guard && guard->isVisible())
            guard->reject();
    }

    std::function<void(MessageDialog *)> m_action;
    QTimer m_timer;
    bool m_shown = false;
    QString m_okText;
};
