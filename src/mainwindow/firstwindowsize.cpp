#include "mainwindow/firstwindowsize.h"

#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <algorithm>

FirstWindowSize::FirstWindowSize(QMainWindow *window, QTableView *table,
                                 const QList<QDockWidget *> &sideDocks)
    : QObject(window)
    , m_window(window)
    , m_sideDocks(sideDocks)
    // Measured now: once shown, the last column stretches over whatever room there is.
    , m_tableWidth(tableWidth(table))
{
    window->installEventFilter(this);
}

// Qt sizes a window that nobody sized just before it sends the show event; a window that was
// sized (a stored geometry, a caller's resize) keeps its size.
bool FirstWindowSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        if (!m_window->testAttribute(Qt::WA_Resized))
            fit();
        m_window->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

void FirstWindowSize::fit()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the window is shown: the style's own stands in for it.
    const QStyle *style = m_window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_window);
    const QSize frame(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_window)
                                      + 2 * border);
    const QSize size = m_window->size().expandedTo(area.size() - frame);
    // Where it goes on the screen is the window manager's choice, which knows the frame.
    m_window->resize(size);

    // The side docks share what the table leaves, but no more than a quarter of the window
    // each, so that on a large screen the table keeps its half.
    const int separators = m_sideDocks.size()
        * style->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, m_window);
    const int share = (size.width() - m_tableWidth - separators) / std::max(1, int(m_sideDocks.size()));
    const int dockWidth = std::min(share, size.width() / 4);
    QList<int> widths;
    for (const QDockWidget *dock : std::as_const(m_sideDocks))
        widths << std::max(dockWidth, dock->sizeHint().width());
    m_window->resizeDocks(m_sideDocks, widths, Qt::Horizontal);
}

// The columns at the widths they start with, and room for a vertical scroll bar.
int FirstWindowSize::tableWidth(const QTableView *table)
{
    const QHeaderView *header = table->horizontalHeader();
    int width = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += header->sectionSize(column);
    }
    return width + 2 * table->frameWidth()
        + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}
