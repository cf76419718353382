// The main window's hooks that report to the user.
#include "mainwindow/mainwindow.h"

#include "widgets/messagedialog.h"

#include <QStatusBar>
#include <QTextEdit>

void MainWindow::appendLog(const QString &text)
{
    m_logView->append(text);
    m_logView->setVisible(true);
}

void MainWindow::showMessage(const QString &title, const QString &text)
{
    MessageDialog dialog;
    dialog.showAlert(title, text);
}

void MainWindow::showStatus(const QString &text)
{
    statusBar()->showMessage(text);
}
