#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every modal dialog that comes up while it lives, as a user would, and notes each
// one's title and the texts of its labels. A dialog the answer leaves open is cancelled, so a
// check that failed inside the answer never hangs the test.
class ModalAnswer : public QObject
{
public:
    using Answer = std::function<void(QDialog *dialog)>;

    explicit ModalAnswer(Answer answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
        m_timer.start(10);
    }

    QStringList titles;
    QStringList texts;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_answered)
            return;
        m_answered = dialog;
        titles << dialog->windowTitle();
        QStringList labels;
        const auto children = dialog->findChildren<QLabel *>();
        for (const QLabel *label : children)
            labels << label->text();
        texts << labels.join(QLatin1Char('\n'));
        m_answer(dialog);
        if (m_answered && m_answered->isVisible())
            m_answered->reject();
    }

    Answer m_answer;
    QTimer m_timer;
    QPointer<QDialog> m_answered;
};
