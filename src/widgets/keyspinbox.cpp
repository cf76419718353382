/*
 * Offers each key press to the keyboard interface, leaving QSpinBox only the keys it does not
 * take, while focus changes are reported to it and still passed on.
 */
#include "widgets/keyspinbox.h"

#include <QKeyEvent>

KeySpinBox::KeySpinBox(KeyboardInterface *keys)
    : m_keys(keys)
{
    if (m_keys)
        m_keys->addUser(this);
}

KeySpinBox::~KeySpinBox()
{
    if (m_keys)
        m_keys->removeUser(this);
}

void KeySpinBox::clearInterface()
{
    // After this, the destructor makes no removeUser call.
    m_keys = nullptr;
}

void KeySpinBox::keyPressEvent(QKeyEvent *event)
{
    if (m_keys && m_keys->keyPressed(event->key(), event->modifiers()))
        return;
    QSpinBox::keyPressEvent(event);
}

void KeySpinBox::focusInEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(true);
    QSpinBox::focusInEvent(event);
}

void KeySpinBox::focusOutEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(false);
    QSpinBox::focusOutEvent(event);
}
