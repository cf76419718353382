#pragma once

#include "widgets/preparedtexts.h"

class QPainter;
class QStyleOptionViewItem;

// Paints a view's item on one line as the style's item delegate does, but keeps the line laid
// out: shaping the texts again for every cell in sight at every repaint was most of what a
// repaint of a list or table cost. The style draws the item without its text (background,
// icon), and the kept line goes where the style would put it. The style measures the text to
// place it, so it is given a stand-in: in a cell of fixed size the text's place does not depend
// on the text. Texts that wrap, or that stand elsewhere than at the left of the item, are not
// for it.
class ItemLinePainter
{
public:
    explicit ItemLinePainter(int capacity);

    // The item's options as the delegate's initStyleOption filled them in.
    void paint(QPainter *painter, const QStyleOptionViewItem &item) const;

private:
    // The text as it fits the width, cut short as the item's elide mode says.
    const QStaticText &preparedText(const QStyleOptionViewItem &item, int width) const;

    mutable PreparedTexts m_texts;
};
