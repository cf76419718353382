/*
 * Switches the shown text between two stored strings as the mouse enters and leaves, and emits the
 * value before QLabel handles a press.
 */
#include "widgets/dynamiclabel.h"

DynamicLabel::DynamicLabel(const QString &text, const QString &hoverText, int value)
    : QLabel(text), m_text(text), m_hoverText(hoverText), m_value(value)
{
}

void DynamicLabel::setTexts(const QString &text, const QString &hoverText)
{
    m_text = text;
    m_hoverText = hoverText;
    setText(m_text);
}

void DynamicLabel::swapTexts()
{
    // Under the mouse a swap changes nothing visible: the hover text on show becomes the normal
    // text.
    std::swap(m_text, m_hoverText);
    setText(m_text);
}

void DynamicLabel::enterEvent(QEnterEvent *event)
{
    if (!m_hoverText.isEmpty())
        setText(m_hoverText);
    QLabel::enterEvent(event);
}

void DynamicLabel::leaveEvent(QEvent *event)
{
    if (!m_hoverText.isEmpty())
        setText(m_text);
    QLabel::leaveEvent(event);
}

void DynamicLabel::mousePressEvent(QMouseEvent *event)
{
    emit clicked(m_value);
    QLabel::mousePressEvent(event);
}
