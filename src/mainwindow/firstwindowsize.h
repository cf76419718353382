#pragma once

#include <QList>
#include <QObject>

class QDockWidget;
class QMainWindow;
class QTableView;

// The main window's size the first time it is shown, when nothing has sized it (no stored
// geometry): it takes the screen's available area, so that the initiative table shows all its
// columns, and the side docks share what the table leaves, so that their stat blocks' header
// lines are not cut off by their scroll bars. It never makes the window smaller than Qt would,
// and goes once the window has been shown.
class FirstWindowSize : public QObject
{
    Q_OBJECT

public:
    FirstWindowSize(QMainWindow *window, QTableView *table, const QList<QDockWidget *> &sideDocks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    static int tableWidth(const QTableView *table);

    QMainWindow *m_window;
    QList<QDockWidget *> m_sideDocks;
    int m_tableWidth;
};
