/*
 * Filters the key presses of registered widgets and moves the focus along the order in which they
 * were added. Tab goes forwards and Backtab backwards, both wrapping round at the ends; other
 * events go on to the base class.
 */
#include "widgets/tabhandler.h"

#include <QKeyEvent>
#include <QWidget>

TabHandler::TabHandler() = default;

void TabHandler::add(QWidget *widget)
{
    widget->installEventFilter(this);
    m_widgets.append(widget);
}

bool TabHandler::contains(QWidget *widget) const
{
    return m_widgets.contains(widget);
}

void TabHandler::clear()
{
    m_widgets.clear();
}

bool TabHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const int start = m_widgets.indexOf(qobject_cast<QWidget *>(watched));
    if (start < 0 || (key != Qt::Key_Tab && key != Qt::Key_Backtab))
        return QObject::eventFilter(watched, event);

    // At most one round: a key sent to a widget that is itself hidden must not loop forever.
    const int count = m_widgets.size();
    // Going back is a step of count - 1, which avoids a negative remainder: with 4 widgets, index
    // 0 goes to 3 % 4 = 3.
    const int step = key == Qt::Key_Tab ? 1 : count - 1;
    int index = start;
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step) % count;
        const QWidget *candidate = m_widgets.at(index);
        if (candidate->isVisible() && candidate->isEnabled())
            break;
    }
    m_widgets.at(index)->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The key ends here, so the widget does not handle Tab itself.
    return true;
}
