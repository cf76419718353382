#include "widgets/resizablescrollarea.h"

#include <QEvent>
#include <QScrollBar>

namespace {

int minimumWidthOf(const QWidget *content)
{
    return qMax(content->minimumWidth(), content->minimumSizeHint().width());
}

} // namespace

ResizableScrollArea::ResizableScrollArea(bool fitHeight, bool hintFollowsWidget)
    : m_fitHeight(fitHeight), m_hintFollowsWidget(hintFollowsWidget)
{
}

void ResizableScrollArea::fitWidget()
{
    QWidget *content = widget();
    if (!content)
        return;
    const QSize viewport = maximumViewportSize();
    int width = viewport.width();
    // A widget higher than the viewport is about to get the vertical bar, which takes its room.
    if (verticalScrollBar()->isVisible() || content->height() > viewport.height())
        width -= verticalScrollBar()->sizeHint().width();
    width = qMax(width, minimumWidthOf(content));
    // Content that wraps into more rows when narrower needs its height for the width it gets.
    const bool wraps = content->hasHeightForWidth();
    const int needed = wraps ? content->heightForWidth(width) : content->sizeHint().height();
    const int height = m_fitHeight ? qMin(viewport.height(), needed)
                                   : (wraps ? needed : content->height());
    content->resize(width, height);
}

void ResizableScrollArea::setFitHeight(bool fitHeight)
{
    m_fitHeight = fitHeight;
    fitWidget();
}

void ResizableScrollArea::fitWidgetToHint()
{
    if (QWidget *content = widget())
        content->resize(content->sizeHint());
}

void ResizableScrollArea::contentsReplaced()
{
    m_contentSize = QSize();
}

// QScrollArea's own measure, with its widget measured again after contentsReplaced().
QSize ResizableScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    QSize hint(frame, frame);
    const int line = fontMetrics().height();
    QWidget *content = widget();
    if (content) {
        if (content != m_measuredContent || !m_contentSize.isValid()) {
            m_measuredContent = content;
            m_contentSize = widgetResizable() ? content->sizeHint() : content->size();
        }
        hint += m_contentSize;
    } else {
        hint += QSize(12 * line, 8 * line);
    }
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        hint.rwidth() += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        hint.rheight() += horizontalScrollBar()->sizeHint().height();
    hint = hint.boundedTo(QSize(36 * line, 24 * line));
    if (!m_hintFollowsWidget || !content)
        return hint;
    return hint.expandedTo(size() + content->sizeHint() - maximumViewportSize());
}

void ResizableScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitWidget();
}

// A widget set again is measured again, as QScrollArea measures it.
bool ResizableScrollArea::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        contentsReplaced();
    return QScrollArea::viewportEvent(event);
}
