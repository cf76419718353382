/*
 * Computes a size hint from all pages, shown or not, and the largest sizes earlier calls have
 * stored.
 */
#include "widgets/scalingtabwidget.h"

ScalingTabWidget::ScalingTabWidget() = default;

QSize ScalingTabWidget::sizeHint() const
{
    QSize largest = QTabWidget::sizeHint().expandedTo(QSize(m_largestWidth, m_largestHeight));
    for (int index = 0; index < count(); ++index) {
        const QWidget *page = widget(index);
        // The room the tab bar and frame take around a page.
        const QSize chrome = (size() - page->size()).expandedTo(QSize(0, 0));
        largest = largest.expandedTo(page->sizeHint() + chrome);
    }
    m_largestWidth = largest.width();
    m_largestHeight = largest.height();
    // A largest height of 190 gives 175 + 50 = 225; the room added is 26 to 50 pixels.
    return QSize(m_largestWidth, qMax(200, m_largestHeight / 25 * 25 + 50));
}
