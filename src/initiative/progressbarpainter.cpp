#include "initiative/progressbarpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStaticText>
#include <QtMath>

void ProgressBarPainter::paintBar(QPainter *painter, int percent, const QRect &rect, int marginX,
                                  int marginY, bool faded, const QStaticText &text,
                                  const QString &backgroundColour)
{
    painter->save();
    // A share above 100 runs past the frame; it must not run into the next cell.
    painter->setClipRect(rect, Qt::IntersectClip);
    const QColor outline = faded ? QColor(Qt::gray) : QColor(76, 76, 76);
    painter->setPen(outline);
    if (!backgroundColour.isEmpty())
        painter->fillRect(rect, QColor(backgroundColour));

    const QRect inner = rect.adjusted(marginX, marginY, -marginX, -marginY);
    painter->fillRect(inner, Qt::white);

    const qreal width = inner.width() * qreal(percent) / 100;
    const qreal left = percent >= 0 ? inner.left() : inner.left() + inner.width() + width;
    const QRectF bar(left, inner.top(), qAbs(width), inner.height());
    // Only a band of the gradient falls inside the bar; the faded one is longer, so its band is
    // paler.
    const qreal reach = faded ? 6 : 3;
    QLinearGradient gradient(QPointF(bar.left(), bar.top() - bar.height()),
                             QPointF(bar.left(), bar.top() + reach * bar.height()));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.7, percent > 50 ? QColor(Qt::gray) : QColor(Qt::red));
    gradient.setColorAt(1, Qt::black);
    painter->fillRect(bar, gradient);

    painter->drawRect(inner);

    if (!text.text().isEmpty()) {
        if (!faded)
            painter->setPen(Qt::black);
        // On whole pixels, as text placed in a centred rectangle falls.
        const QSizeF size = text.size();
        painter->drawStaticText(QPoint(inner.left() + qFloor((inner.width() - size.width()) / 2),
                                       inner.top() + qFloor((inner.height() - size.height()) / 2) + 1),
                                text);
    }
    painter->restore();
}
