#pragma once

class QLabel;
class QString;
class QWidget;

// Names come in any length (a monster's ID, an alias a player dictated), and a form that shows
// one must stay within the screen. A name gets at most a quarter of the screen's width; a longer
// one is cut short with an ellipsis, and the whole name is the tool tip of the widget showing it.

// The most width a name takes in the widget: a quarter of the width of its screen.
int nameRoom(const QWidget *widget);

// The name cut short in the widget's font where it is too wide, else the name itself.
QString elidedName(const QString &name, const QWidget *widget);

// The whole name as a tool tip shows it: as the text it is, whatever tags it holds (a tool tip
// reads a text with a tag in its first line as rich text, and a name comes from files).
QString nameToolTip(const QString &name);

// The label shows the text with the name, cut short as above, in place of %1; a rich-text label
// gets the name escaped. The label's tool tip is the whole name when it was cut short, and none
// when it was not.
void setNameText(QLabel *label, const QString &text, const QString &name);
