#include "widgets/resizablescrollarea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace {

int minimumWidthOf(const QWidget *content)
{
    return qMax(content->minimumWidth(), content->minimumSizeHint().width());
}

// How much height the widgets the layout placed in the rectangle lack of the least they need at
// their width, or need below it: a widget of a fixed height is not squeezed but pushed out.
int lackingHeight(const QLayout *layout, const QRect &rect)
{
    int lacking = 0;
    int bottom = rect.bottom();
    for (int i = 0; i < layout->count(); ++i) {
        const QLayoutItem *item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        const QRect shown = item->geometry();
        const int least = item->hasHeightForWidth() ? item->minimumHeightForWidth(shown.width())
                                                    : item->minimumSize().height();
        lacking += qMax(0, least - shown.height());
        bottom = qMax(bottom, shown.bottom());
    }
    return qMax(lacking, bottom - rect.bottom());
}

// A layout gives a widget whose height follows its width (wrapped text, a grid of buttons that
// flows into more rows) at least the height it prefers for that width, and squeezes the others
// for it, biggest first, below the least they need: a content fitted too low loses whole boxes.
// It grows by what its widgets lack until none lacks anything.
int unsqueezedHeight(const QWidget *content, int width, int height)
{
    QLayout *layout = content->layout();
    if (!layout)
        return height;
    for (int pass = 0; pass < layout->count(); ++pass) {
        const QRect rect = QRect(0, 0, width, height).marginsRemoved(content->contentsMargins());
        layout->setGeometry(rect);
        const int lacking = lackingHeight(layout, rect);
        if (lacking == 0)
            break;
        height += lacking;
    }
    return height;
}

} // namespace

ResizableScrollArea::ResizableScrollArea(bool fitHeight, bool hintFollowsWidget)
    : m_fitHeight(fitHeight), m_hintFollowsWidget(hintFollowsWidget)
{
}

// In fit-height mode a viewport lower than the least height the content needs leaves the content
// that height, and the vertical bar, which takes its width, scrolls to the rest.
void ResizableScrollArea::fitWidget()
{
    QWidget *content = widget();
    if (!content)
        return;
    const QSize viewport = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    // Kept at its minimum width only where the area can scroll sideways to the rest: without
    // the horizontal bar, a wider widget would be cut off at the viewport's edge unseen.
    const int least =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : minimumWidthOf(content);
    int width = qMax(viewport.width(), least);
    int height = fittedHeight(content, width, viewport.height());
    // A widget higher than the viewport gets the vertical bar, which takes its room; whether it
    // does follows from what the widget needs now, not from the bar an earlier content left.
    if (height > viewport.height()) {
        width = qMax(viewport.width() - barWidth, least);
        height = fittedHeight(content, width, viewport.height());
    }
    content->resize(width, height);
}

// Content that wraps into more rows when narrower needs its height for the width it gets.
int ResizableScrollArea::fittedHeight(const QWidget *content, int width, int viewportHeight) const
{
    const bool wraps = content->hasHeightForWidth();
    const int needed = wraps ? content->heightForWidth(width) : content->sizeHint().height();
    if (!m_fitHeight)
        return wraps ? needed : content->height();
    return unsqueezedHeight(content, width, qMin(viewportHeight, needed));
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

// Content fitted to the height is fitted again once its widgets are shown and whenever one of
// them asks for another size (a prompt that wraps into more lines), so that its layout does not
// squeeze the others for it. The layout has placed them anew by then.
bool ResizableScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    const bool refit = event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest;
    if (m_fitHeight && refit && watched == widget())
        fitWidget();
    return QScrollArea::eventFilter(watched, event);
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
