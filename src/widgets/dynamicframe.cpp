#include "widgets/dynamicframe.h"

#include <QCursor>

DynamicFrame::DynamicFrame(QWidget *target, int value)
    : m_target(target), m_value(value)
{
    // Queued, so that showing the target never happens inside a paint event.
    connect(this, &DynamicFrame::doTestVisibility, this, &DynamicFrame::onTestVisible,
            Qt::QueuedConnection);
}

void DynamicFrame::enterEvent(QEnterEvent *event)
{
    m_target->show();
    QFrame::enterEvent(event);
}

void DynamicFrame::leaveEvent(QEvent *event)
{
    m_target->hide();
    QFrame::leaveEvent(event);
}

void DynamicFrame::mousePressEvent(QMouseEvent *event)
{
    emit clicked(m_value);
    QFrame::mousePressEvent(event);
}

// A frame painted under a resting cursor gets no enter event; the paint is the only hint.
void DynamicFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    emit doTestVisibility();
}

void DynamicFrame::onTestVisible()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        m_target->show();
}
