#pragma once

#include "widgets/keyboardinterface.h"

#include <QKeyEvent>

// An input widget that offers every key press to its group's keyboard interface first and tells
// it when it gains or loses the focus. Without an interface it is the plain widget.
template <typename Widget>
class KeyRoutedWidget : public Widget, public InterfaceUser
{
public:
    explicit KeyRoutedWidget(KeyboardInterface *keys)
        : m_keys(keys)
    {
        if (m_keys)
            m_keys->addUser(this);
    }

    ~KeyRoutedWidget() override
    {
        if (m_keys)
            m_keys->removeUser(this);
    }

    void clearInterface() override { m_keys = nullptr; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_keys && m_keys->keyPressed(event->key(), event->modifiers()))
            return;
        Widget::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        if (m_keys)
            m_keys->focusChanged(true);
        Widget::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        if (m_keys)
            m_keys->focusChanged(false);
        Widget::focusOutEvent(event);
    }

private:
    KeyboardInterface *m_keys;
};
