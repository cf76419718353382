#include "widgets/actionshortcutfilter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

ActionShortcutFilter::ActionShortcutFilter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // The focus widget is asked first whether it keeps a key; only the application sees that
    // question for every widget of the window.
    qApp->installEventFilter(this);
}

bool ActionShortcutFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_window)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isOwnedByAction(QKeySequence(key->keyCombination())))
        return false;
    // Unanswered, the question lets the shortcut run.
    event->ignore();
    return true;
}

bool ActionShortcutFilter::isOwnedByAction(const QKeySequence &keys) const
{
    const QList<QAction *> actions = m_window->findChildren<QAction *>();
    return std::any_of(actions.cbegin(), actions.cend(), [&keys](const QAction *action) {
        return action->isEnabled() && action->shortcuts().contains(keys);
    });
}
