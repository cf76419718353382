/*
 * Signals before QLabel handles the event; Qt sends a press ahead of a double click, so
 * clicked(false) precedes clicked(true).
 */
#include "widgets/clickablelabel.h"

#include <QEvent>

ClickableLabel::ClickableLabel() = default;

bool ClickableLabel::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit clicked(false);
    else if (event->type() == QEvent::MouseButtonDblClick)
        emit clicked(true);
    return QLabel::event(event);
}
