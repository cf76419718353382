#pragma once

#include <QLabel>

// A line beside a field that says why what was typed there was not taken, in the window where
// the user looks, without a dialog that would catch the next key typed. Hidden while it has
// nothing to say.
class MessageLine : public QLabel
{
    Q_OBJECT

public:
    explicit MessageLine(QWidget *parent = nullptr);

    // Rich text: outside values in it must be escaped. An empty text hides the line.
    void say(const QString &text);
};
