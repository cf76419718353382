#include "widgets/resizablescrollarea.h"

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

QSize ResizableScrollArea::sizeHint() const
{
    const QSize hint = QScrollArea::sizeHint();
    const QWidget *content = widget();
    if (!m_hintFollowsWidget || !content)
        return hint;
    return hint.expandedTo(size() + content->sizeHint() - maximumViewportSize());
}

void ResizableScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitWidget();
}
