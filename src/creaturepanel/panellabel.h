#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QSizePolicy>

// A text label of the creature panels. The panels show the same texts again and again: a
// creature shown before, a hit-point line back at a value it had, the same power in another
// monster's block. Each new text costs a dozen layouts of it for the size hints, nearly all of
// what showing another creature costs, so the hints measured for a text are kept for every
// panel label set up and styled alike. The frame around a label colours and pads itself: only
// the label's own font, margins and style sheet size it.
class PanelLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // What sizes a label besides its text.
    struct Setting
    {
        bool wordWrap = false;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        Qt::TextFormat format = Qt::AutoText;
        QSizePolicy policy;
        QSize minimumSize;
        QSize maximumSize;
        QMargins contentsMargins;
        int frameWidth = 0;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QString styleSheet;

        bool operator==(const Setting &other) const;
    };

    struct Hints
    {
        QSize size;
        QSize minimum;
        QHash<int, int> heights;
    };

private:
    // The hints kept for the text shown; null for a label that shows a picture or nothing.
    Hints *keptHints() const;
    Setting setting() const;
};
