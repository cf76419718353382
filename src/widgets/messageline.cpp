/*
 * Sets up a word-wrapped label in dark red that starts hidden and shows only while it has text.
 */
#include "widgets/messageline.h"

MessageLine::MessageLine(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    QPalette shown = palette();
    shown.setColor(QPalette::WindowText, Qt::darkRed);
    setPalette(shown);
    hide();
}

void MessageLine::say(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}
