#pragma once

#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <utility>

// Answers the next popup menu as a user would: notes its entries ("(off)" after a disabled one)
// and chooses the named entry, or none.
class MenuDriver : public QObject
{
public:
    explicit MenuDriver(QString choice = QString())
        : m_choice(std::move(choice))
    {
        connect(&m_timer, &QTimer::timeout, this, &MenuDriver::poll);
        m_timer.start(10);
    }

    QStringList entries;

private:
    void poll()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        m_timer.stop();
        QAction *chosen = nullptr;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == m_choice)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    }

    QString m_choice;
    QTimer m_timer;
};
