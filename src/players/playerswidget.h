#pragma once

#include <QWidget>

// The base of the player's display's panels: a widget whose font keeps a pixel size from 14 to
// 28, so that it stays readable across the table.
class PlayersWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlayersWidget(QWidget *parent = nullptr);

    int fontSize() const { return m_fontSize; }
    // Bounded to 14..28 and applied at once.
    void setFontSize(int size);

private:
    int m_fontSize = 0;
};

class Creature;
class QLabel;
class QPixmap;

namespace PlayersPanel {
// The creature's portrait, or the blank portrait when it has none.
QPixmap portraitOf(const Creature *creature);
QPixmap blankPortrait();
// A sunken frame that scales its picture to its size, on the base colour.
QLabel *portraitLabel(int smallest);
// A label for the program's own markup; texts from files in it must be escaped.
QLabel *richLabel();
// Set the picture or the text unless the label shows it already: setting it again repaints the
// label and lays the panel out anew, after every command of the fight.
void showPixmap(QLabel *label, const QPixmap &pixmap);
void showText(QLabel *label, const QString &text);
} // namespace PlayersPanel
