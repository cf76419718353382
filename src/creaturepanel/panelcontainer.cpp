#include "creaturepanel/panelcontainer.h"

#include "widgets/resizablescrollarea.h"

PanelContainer::PanelContainer(ResizableScrollArea *area)
    : QWidget(area->viewport()), m_area(area)
{
}

// A new height may bring or take away the area's scroll bar, and with it some width: the area
// fits the container once more.
void PanelContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int needed = heightForWidth(width());
    if (needed <= 0 || needed == height())
        return;
    resize(width(), needed);
    if (m_area && m_area->widget() == this)
        m_area->fitWidget();
}
