/*
 * Registers the line edit with its keyboard interface and passes keys and focus changes there
 * before the base class gets them.
 */
#include "widgets/keylineedit.h"

#include <QKeyEvent>

KeyLineEdit::KeyLineEdit(KeyboardInterface *keys)
    : m_keys(keys)
{
    if (m_keys)
        m_keys->addUser(this);
}

KeyLineEdit::~KeyLineEdit()
{
    if (m_keys)
        m_keys->removeUser(this);
}

void KeyLineEdit::clearInterface()
{
    // From here on the destructor no longer calls the interface, which may be gone by then.
    m_keys = nullptr;
}

void KeyLineEdit::keyPressEvent(QKeyEvent *event)
{
    // A key the interface has handled never reaches the text.
    if (m_keys && m_keys->keyPressed(event->key(), event->modifiers()))
        return;
    QLineEdit::keyPressEvent(event);
}

void KeyLineEdit::focusInEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(true);
    QLineEdit::focusInEvent(event);
}

void KeyLineEdit::focusOutEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(false);
    QLineEdit::focusOutEvent(event);
}
