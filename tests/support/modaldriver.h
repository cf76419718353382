/*
 * Gets a test past dialogs that block in their own event loop. A 10 ms timer, which goes on firing
 * inside that loop, looks for the active modal widget, notes its window title and label texts, and
 * hands it to an answer function, by default a click on OK. The driver must therefore exist before
 * the code that opens the dialog is called.
 */
#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every modal dialog that comes up, as a user would, and notes its title and text.
class ModalDriver : public QObject
{
public:
    using Answer = std::function<void(QWidget *dialog)>;

    explicit ModalDriver(const Answer &answer = clickOk) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(10);
    }

    static void clickOk(QWidget *dialog) { click(dialog, QDialogButtonBox::Ok); }
    static void clickCancel(QWidget *dialog) { click(dialog, QDialogButtonBox::Cancel); }

    static void click(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        // Dismissed whichever button was asked for, so the code that opened it gets no file.
        if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog)) {
            fileDialog->reject();
            return;
        }
        QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(which);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the button that bears the text.
    static void clickText(QWidget *dialog, const QString &text)
    {
        const auto buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("No button reads \"%1\"").arg(text)));
    }

    static QString buttonText(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(which)->text();
    }

    static QString messageText(QWidget *dialog)
    {
        QStringList texts;
        const auto labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            texts << label->text();
        return texts.join(QLatin1Char('\n'));
    }

    QStringList titles;
    QStringList texts;

private:
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || dialog == m_answered)
            return;
        // Set before the answer runs: an answer may spin the event loop, and the timer would then
        // answer the same dialog twice.
        m_answered = dialog;
        titles << dialog->windowTitle();
        texts << messageText(dialog);
        m_answer(dialog);
    }

    Answer m_answer;
    QTimer m_timer;
    // Clears itself when the dialog is deleted, so a new dialog at the same address still gets an
    // answer.
    QPointer<QWidget> m_answered;
};
