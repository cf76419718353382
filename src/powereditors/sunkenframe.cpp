/*
 * Lays widgets out in a framed row; adding them to the frame's layout makes the frame their
 * parent, so they are deleted with it.
 */
#include "powereditors/sunkenframe.h"

#include <QFrame>
#include <QHBoxLayout>

QFrame *sunkenFrame(const QList<QWidget *> &widgets, int spacing)
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(5, 5, 5, 5);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return frame;
}
