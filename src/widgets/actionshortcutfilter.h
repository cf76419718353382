#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Hands every key that an enabled action of a window owns as its shortcut on to that action,
// also while a text or number box in the window has the focus. Such a box would otherwise keep
// keys like Ctrl+Z or Ctrl+A for its own editing, and the menu command would not run. Keys that
// no enabled action owns stay with the box.
class ActionShortcutFilter : public QObject
{
    Q_OBJECT

public:
    // Watches the key events of the window's widgets; the filter is the window's child.
    explicit ActionShortcutFilter(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnedByAction(const QKeySequence &keys) const;

    QPointer<QWidget> m_window;
};
