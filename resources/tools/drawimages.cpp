// Draws the program's built-in images with QPainter and saves them as PNG or GIF files, by their
// names, into the folder given as the only argument (resources/images). Run it by hand after
// changing a drawing and commit the files it writes; the build only compiles it.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// The dark grey of the small marks. drawCheckBox repeats the same value in its own literals, so a
// change here does not reach the border of the box.
const QColor Ink(0x45, 0x4b, 0x55);

// Round caps and joins let a stroke reach half its width beyond its end points, so coordinates
// must keep that distance from the image edge. The 2.6 wide lines of drawCross start at 3.5 and so
// reach out to 2.2.
QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Drawn for 64 by 64 pixels. The circle has radius 29 and half of its 2 wide border lies outside
// that, so it fills 2 to 62.
void drawInfo(QPainter &painter)
{
    // The centre of the gradient lies up and left of the circle's centre, which gives the
    // highlight. The far rim is about 43 away from it, beyond the radius of 40, and there the last
    // colour simply continues.
    QRadialGradient fill(QPointF(24, 20), 40);
    fill.setColorAt(0, QColor(0x5d, 0x9c, 0xec));
    fill.setColorAt(1, QColor(0x1f, 0x5f, 0xb4));
    painter.setPen(roundPen(QColor(0x17, 0x48, 0x8a), 2));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(32, 32), 29, 29);

    // Without this the white dot and bar would get the dark blue border of the circle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(32, 17.5), 5, 5);
    painter.drawRoundedRect(QRectF(27, 26, 10, 25), 3, 3);
}

// Drawn for 64 by 64 pixels. The 5 wide pen does the rounding of the corners: it carries the
// triangle out by 2.5, from 4 to 1.5 at the left and from 57 to 59.5 at the bottom.
void drawAlert(QPainter &painter)
{
    const QPolygonF triangle({QPointF(32, 5), QPointF(60, 57), QPointF(4, 57)});
    QLinearGradient fill(QPointF(32, 5), QPointF(32, 57));
    fill.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    fill.setColorAt(1, QColor(0xf0, 0xa8, 0x10));
    painter.setPen(roundPen(QColor(0xa8, 0x72, 0x00), 5));
    painter.setBrush(fill);
    painter.drawPolygon(triangle);

    const QColor mark(0x3a, 0x2a, 0x00);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    // The stroke of the exclamation mark narrows from 7 at the top to 3 at y 42. The dot below
    // begins at 45.7, which leaves a clear gap.
    painter.drawPolygon(QPolygonF({QPointF(28.5, 21), QPointF(35.5, 21), QPointF(33.5, 42),
                                   QPointF(30.5, 42)}));
    painter.drawEllipse(QPointF(32, 49.5), 3.8, 3.8);
}

// A twenty-sided die seen face on: the outline is a hexagon, the front face a triangle showing
// "20", the faces around it shaded as lit from the upper left.
void drawD20(QPainter &painter)
{
    // The outer corners are mirrored about x 64, as are those of the front face. The faces below
    // share these points, so moving one moves the faces that meet there together and opens no gap;
    // faceTop alone is a corner of five.
    const QPointF top(64, 4), upperRight(117, 34), lowerRight(117, 94), bottom(64, 124),
        lowerLeft(11, 94), upperLeft(11, 34);
    const QPointF faceTop(64, 38), faceLeft(32, 92), faceRight(96, 92);

    // Ten triangles that together cover the hexagon. Each is filled and then outlined, so an edge
    // shared by two faces is drawn again over the second fill and stays whole.
    const struct {
        QPolygonF corners;
        QColor colour;
    } faces[] = {
        {{top, faceTop, upperLeft}, QColor(0xd9, 0x4c, 0x3d)},
        {{top, upperRight, faceTop}, QColor(0xb8, 0x33, 0x27)},
        {{upperLeft, faceTop, faceLeft}, QColor(0xc4, 0x3b, 0x2e)},
        {{upperRight, faceRight, faceTop}, QColor(0x96, 0x24, 0x1b)},
        {{upperLeft, faceLeft, lowerLeft}, QColor(0xa8, 0x2d, 0x22)},
        {{upperRight, lowerRight, faceRight}, QColor(0x7c, 0x1b, 0x14)},
        {{lowerLeft, faceLeft, bottom}, QColor(0x8c, 0x22, 0x19)},
        {{lowerRight, bottom, faceRight}, QColor(0x66, 0x14, 0x0f)},
        {{faceLeft, faceRight, bottom}, QColor(0x79, 0x1c, 0x15)},
        {{faceTop, faceLeft, faceRight}, QColor(0xe2, 0x5b, 0x4a)},
    };
    painter.setPen(roundPen(QColor(0x4a, 0x0e, 0x0a), 2.5));
    for (const auto &face : faces) {
        painter.setBrush(face.colour);
        painter.drawPolygon(face.corners);
    }

    // "20" drawn as strokes, so that the picture does not depend on the fonts installed.
    painter.setPen(roundPen(Qt::white, 5));
    // The brush of the last face in the list is still set here, and Qt fills an open path as if it
    // were closed. That brush has the front face's own colour, but another one would show inside
    // the digits if the list were reordered.
    painter.setBrush(Qt::NoBrush);
    QPainterPath two;
    two.moveTo(49, 66);
    two.cubicTo(49, 59, 61, 57, 62, 65);
    two.cubicTo(62.5, 70, 56, 74, 48, 84);
    two.lineTo(63, 84);
    painter.drawPath(two);
    // The zero stands on the same base line as the two, y 84. With the pen's 2.5 on either side
    // the digits span 45.5 to 83.5, which is centred on the die to within half a unit.
    painter.drawEllipse(QRectF(68, 58, 13, 26));
}

// Works in a 300 by 300 square. drawSelectPortrait scales that square into its frame by dividing
// by 300, so a change of size here must be made there too.
void drawBlankPortrait(QPainter &painter)
{
    QLinearGradient background(QPointF(0, 0), QPointF(0, 300));
    background.setColorAt(0, QColor(0xe1, 0xe4, 0xe8));
    background.setColorAt(1, QColor(0xb4, 0xba, 0xc3));
    // The background covers the whole square, so this picture has no transparent part.
    painter.fillRect(QRectF(0, 0, 300, 300), background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8b, 0x92, 0x9c));
    painter.drawEllipse(QPointF(150, 112), 56, 62);
    QPainterPath shoulders;
    // The shoulders start and end on the bottom edge, and closing the path runs along that edge.
    // Both ends are 112 from the middle at x 150.
    shoulders.moveTo(38, 300);
    shoulders.cubicTo(38, 222, 92, 190, 150, 190);
    shoulders.cubicTo(208, 190, 262, 222, 262, 300);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
}

void drawUp(QPainter &painter)
{
    painter.setPen(roundPen(Ink, 1.5));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(8, 3.5), QPointF(14, 12), QPointF(2, 12)}));
}

void drawDown(QPainter &painter)
{
    painter.setPen(roundPen(Ink, 1.5));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(14, 4), QPointF(8, 12.5)}));
}

void drawCross(QPainter &painter)
{
    painter.setPen(roundPen(QColor(0xb0, 0x2a, 0x2a), 2.6));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// The body runs from 2.5 to 21.5, so its middle is at 12, where the centre pip sits. The other
// four pips are 4.5 away from it in both directions.
void drawDice(QPainter &painter)
{
    painter.setPen(roundPen(QColor(0x30, 0x34, 0x3b), 1.5));
    painter.setBrush(QColor(0xfb, 0xfb, 0xf7));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 4.5, 4.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x23, 0x28));
    for (const QPointF pip : {QPointF(7.5, 7.5), QPointF(16.5, 7.5), QPointF(12, 12),
                              QPointF(7.5, 16.5), QPointF(16.5, 16.5)})
        painter.drawEllipse(pip, 1.9, 1.9);
}

// Three targets in a column; the arrow tells whether their separate amounts are shown.
void drawTargets(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb0, 0x2a, 0x2a));
    for (const qreal y : {3.5, 9.0, 14.5})
        painter.drawEllipse(QPointF(3.5, y), 2.2, 2.2);
    painter.setPen(roundPen(Ink, 1.8));
    for (const qreal y : {3.5, 9.0, 14.5})
        painter.drawLine(QPointF(7.5, y), QPointF(13, y));
}

// The closed state: the triangle points right, centred on the middle row. Its tip reaches x 23
// with the pen, inside the 24 pixels of width.
void drawMultiClosed(QPainter &painter)
{
    drawTargets(painter);
    painter.setPen(roundPen(Ink, 1));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(17, 4.5), QPointF(22.5, 9), QPointF(17, 13.5)}));
}

// The same rows as in the closed state, so the two images can take each other's place without the
// rows moving; the triangle now points down.
void drawMultiOpen(QPainter &painter)
{
    drawTargets(painter);
    painter.setPen(roundPen(Ink, 1));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(15.5, 6.5), QPointF(23, 6.5), QPointF(19.25, 12)}));
}

// The callers pass edges at half coordinates, such as 1.5 and 18.5. The pen is then centred on a
// row of pixels, which keeps the thin border sharp instead of spreading it evenly over two rows.
void drawField(QPainter &painter, const QRectF &field)
{
    painter.setPen(roundPen(QColor(0x6b, 0x72, 0x7c), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(field, 2, 2);
}

// A pencil pointing down to the left, its middle at the point.
void drawPencil(QPainter &painter, const QPointF &middle, qreal scale)
{
    // Qt applies the transformation set last to the points first: they are scaled, then turned,
    // then moved. With scale 1 and the middle at (12, 9) the tip at (-8, 0) lands near (6.3,
    // 14.7), down and to the left.
    painter.translate(middle);
    painter.rotate(-45);
    painter.scale(scale, scale);
    painter.setPen(roundPen(QColor(0x4a, 0x3a, 0x10), 0.9));
    painter.setBrush(QColor(0xf5, 0xc2, 0x2b));
    painter.drawRect(QRectF(-4, -2, 10, 4));
    painter.setBrush(QColor(0xe8, 0x8f, 0xa0));
    painter.drawRect(QRectF(6, -2, 2.5, 4));
    painter.setBrush(QColor(0xf1, 0xd9, 0xb0));
    painter.drawPolygon(QPolygonF({QPointF(-4, -2), QPointF(-4, 2), QPointF(-8, 0)}));
    painter.setBrush(Ink);
    painter.setPen(Qt::NoPen);
    // At x -6.5 the wooden cone reaches 0.75 to either side of the axis, and the 0.8 used here
    // just covers it.
    painter.drawPolygon(QPolygonF({QPointF(-6.5, -0.8), QPointF(-6.5, 0.8), QPointF(-8, 0)}));
}

// The pencil comes last because drawPencil leaves the painter turned. Its tip lands close to the
// end of the short line, at (7, 13.5), as if it had just written it.
void drawPencilField(QPainter &painter)
{
    drawField(painter, QRectF(1.5, 9.5, 17, 8));
    painter.setPen(roundPen(Ink, 1.2));
    painter.drawLine(QPointF(4, 13.5), QPointF(7, 13.5));
    drawPencil(painter, QPointF(12, 9), 1);
}

// The field is drawn first, since its white fill would cover the text line, the divider at x 12
// and the arrow to the right of it.
void drawComboPointer(QPainter &painter)
{
    drawField(painter, QRectF(1.5, 5.5, 17, 9));
    painter.setPen(roundPen(Ink, 1.2));
    painter.drawLine(QPointF(4, 10), QPointF(9, 10));
    painter.setPen(roundPen(QColor(0x6b, 0x72, 0x7c), 1));
    painter.drawLine(QPointF(12, 6), QPointF(12, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(13.2, 8.3), QPointF(17.8, 8.3), QPointF(15.5, 11.9)}));
}

// A die face of the recharge dice showing the given number of pips.
void drawDieFace(QPainter &painter, int pips)
{
    painter.setPen(roundPen(QColor(0x30, 0x34, 0x3b), 1));
    painter.setBrush(QColor(0xfb, 0xfb, 0xf7));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);

    // The face is centred on 7. Neighbouring spots in the six are 3 apart and 2.8 across, so there
    // is little room for larger pips.
    const qreal low = 4, middle = 7, high = 10;
    QList<QPointF> spots;
    if (pips % 2 == 1)
        spots << QPointF(middle, middle);
    if (pips >= 2)
        spots << QPointF(high, low) << QPointF(low, high);
    if (pips >= 4)
        spots << QPointF(low, low) << QPointF(high, high);
    // Six already has its four corners from the two tests above, and these two make it complete.
    if (pips == 6)
        spots << QPointF(low, middle) << QPointF(high, middle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x23, 0x28));
    for (const QPointF &spot : spots)
        painter.drawEllipse(spot, 1.4, 1.4);
}

// The history list's marker of the current event.
void drawArrowRight(QPainter &painter)
{
    QLinearGradient fill(QPointF(0, 20), QPointF(0, 108));
    fill.setColorAt(0, QColor(0x5c, 0xc0, 0x5a));
    fill.setColorAt(1, QColor(0x25, 0x86, 0x2f));
    painter.setPen(roundPen(QColor(0x1a, 0x5e, 0x21), 6));
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF({QPointF(12, 46), QPointF(62, 46), QPointF(62, 14),
                                   QPointF(116, 64), QPointF(62, 114), QPointF(62, 82),
                                   QPointF(12, 82)}));
}

// The effect list's remove button.
void drawTrashCan(QPainter &painter)
{
    const QColor edge(0x4a, 0x50, 0x5a);
    painter.setPen(roundPen(edge, 1.2));
    painter.setBrush(QColor(0xc9, 0xce, 0xd6));
    painter.drawPolygon(QPolygonF({QPointF(3.5, 5), QPointF(12.5, 5), QPointF(11.5, 14.5),
                                   QPointF(4.5, 14.5)}));
    painter.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
    painter.drawLine(QPointF(6.5, 3.5), QPointF(6.5, 1.5));
    painter.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
    painter.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 3.5));
    painter.setPen(roundPen(edge, 0.9));
    // The ribs lie 1.7 to either side of the middle at x 8.
    for (const qreal x : {6.3, 8.0, 9.7})
        painter.drawLine(QPointF(x, 7), QPointF(x, 12.5));
}

// The marks of a power group's header: what a click will do to the group.
void drawGroupMark(QPainter &painter, bool open)
{
    painter.setPen(roundPen(QColor(0xf2, 0xf2, 0xf2), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPolygonF down({QPointF(4, 5.5), QPointF(10, 5.5), QPointF(7, 9.5)});
    const QPolygonF up({QPointF(4, 8.5), QPointF(10, 8.5), QPointF(7, 4.5)});
    painter.drawPolygon(open ? down : up);
}

// Drawn for 13 by 13 pixels. The box is the same in both states and the tick is laid over it, so
// the two images can be exchanged without the box moving.
void drawCheckBox(QPainter &painter, bool ticked)
{
    painter.setPen(roundPen(QColor(0x45, 0x4b, 0x55), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 10, 10), 1.5, 1.5);
    if (!ticked)
        return;
    painter.setPen(roundPen(QColor(0x1d, 0x7a, 0x2c), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(3.8, 6.6), QPointF(5.8, 9), QPointF(9.6, 3.8)}));
}

// At three quarters of its size the pencil just fits 13 by 13 pixels: the tip lands near (2.8,
// 10.7) and the other end near the upper right corner. The pen widths shrink by the same factor.
void drawEditMark(QPainter &painter)
{
    drawPencil(painter, QPointF(7, 6.5), 0.75);
}

// The portrait button of a creature without a portrait: the blank portrait in a frame, and a
// plus.
void drawSelectPortrait(QPainter &painter)
{
    const QRectF frame(10, 10, 76, 76);
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(frame, 6, 6);
    // The clip is read in the coordinates valid when it is set, so it must come before the
    // translation and the scaling. It cuts the square portrait to the rounded corners of the
    // frame.
    painter.setClipPath(clip);
    painter.translate(frame.topLeft());
    // The 300 units of the blank portrait become the 76 of the frame, a factor of about 0.25.
    painter.scale(frame.width() / 300, frame.height() / 300);
    drawBlankPortrait(painter);
    // This takes back the clip as well as the coordinates. With the clip still set, the outer half
    // of the frame's 3 wide line would be cut off, and so would the plus where it reaches past the
    // frame.
    painter.restore();
    painter.setPen(roundPen(QColor(0x8b, 0x92, 0x9c), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);
    painter.setPen(roundPen(QColor(0x1f, 0x5f, 0xb4), 5));
    painter.drawLine(QPointF(74, 62), QPointF(74, 86));
    painter.drawLine(QPointF(62, 74), QPointF(86, 74));
}

// Drawn for 96 by 96 pixels and mirrored about x 48. The field colour is reached at the lower
// right, and a lighter shade of it starts at the upper left. The pen and the gradient brush stay
// set, so the two callers choose their own before adding their sign.
void drawShield(QPainter &painter, const QColor &field, const QColor &rim)
{
    QPainterPath shield;
    shield.moveTo(48, 8);
    shield.cubicTo(62, 16, 76, 18, 84, 18);
    shield.cubicTo(84, 52, 74, 76, 48, 90);
    shield.cubicTo(22, 76, 12, 52, 12, 18);
    shield.cubicTo(20, 18, 34, 16, 48, 8);
    QLinearGradient fill(QPointF(20, 10), QPointF(76, 88));
    fill.setColorAt(0, field.lighter(135));
    fill.setColorAt(1, field);
    painter.setPen(roundPen(rim, 4));
    painter.setBrush(fill);
    painter.drawPath(shield);
}

// The portrait of a monster without one: a dark shield with fangs.
void drawMonsterShield(QPainter &painter)
{
    drawShield(painter, QColor(0x4a, 0x4f, 0x57), QColor(0x22, 0x25, 0x2a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xec, 0xe0));
    painter.drawPolygon(QPolygonF({QPointF(34, 34), QPointF(42, 34), QPointF(38, 58)}));
    painter.drawPolygon(QPolygonF({QPointF(54, 34), QPointF(62, 34), QPointF(58, 58)}));
}

// The portrait of a character without one: a blue shield with a cross.
void drawHeroShield(QPainter &painter)
{
    drawShield(painter, QColor(0x1c, 0x3f, 0x9e), QColor(0x0d, 0x1f, 0x55));
    painter.setPen(roundPen(QColor(0xf3, 0xd3, 0x6b), 7));
    painter.drawLine(QPointF(48, 22), QPointF(48, 76));
    painter.drawLine(QPointF(28, 42), QPointF(68, 42));
}

// The attack-type marks before a power's name. A basic attack shows its mark in a circle, any
// other attack in a square.
void drawAttackBackground(QPainter &painter, bool basic)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x2f, 0x36));
    if (basic)
        painter.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    else
        painter.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 2, 2);
}

// The second line is the guard. It crosses the blade at a right angle at (4.75, 9.25), which is
// the guard's own middle.
void drawSword(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.6));
    painter.drawLine(QPointF(3.5, 10.5), QPointF(10.5, 3.5));
    painter.drawLine(QPointF(3, 7.5), QPointF(6.5, 11));
}

// The shaft ends inside the head, so its round cap does not show. The head is mirrored about the
// diagonal on which the shaft lies.
void drawArrow(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.4));
    painter.drawLine(QPointF(3, 11), QPointF(10.5, 3.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(11.5, 2.5), QPointF(11, 7), QPointF(7, 3)}));
}

void drawBlast(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(11, 3), QPointF(11, 11)}));
}

void drawBurst(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(7, 7), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(7, 7), 1.6, 1.6);
}

// Drawn with dark lines straight on the transparent ground, without drawAttackBackground.
void drawAura(QPainter &painter)
{
    painter.setPen(roundPen(QColor(0x2b, 0x2f, 0x36), 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(7, 7), 6, 6);
    painter.drawEllipse(QPointF(7, 7), 3.3, 3.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x2f, 0x36));
    painter.drawEllipse(QPointF(7, 7), 1.3, 1.3);
}

// main uses this one directly and not through attackMark, so it draws its own square background
// first.
void drawMeleeOrRanged(QPainter &painter)
{
    drawAttackBackground(painter, false);
    painter.setPen(roundPen(Qt::white, 1.3));
    painter.drawLine(QPointF(3, 3), QPointF(11, 11));
    painter.drawLine(QPointF(3, 11), QPointF(11, 3));
}

// Puts background and mark together into one function for the table in main. Both arguments are
// copied into the returned function, so it stays valid after this call. The mark must be a plain
// function or a lambda without captures, as it is passed as a function pointer; a result of scaled
// would not fit.
std::function<void(QPainter &)> attackMark(bool basic, void (*mark)(QPainter &))
{
    return [basic, mark](QPainter &painter) {
        drawAttackBackground(painter, basic);
        mark(painter);
    };
}

// The main window's command icons, drawn on a 32 by 32 grid; the initiative table's markers are
// the same drawings scaled.

const QColor Outline(0x2b, 0x30, 0x38);
// These are base colours: fillShape derives the lighter top, the darker bottom and the rim from
// the one it is given. A change here alters several icons at once.
const QColor Green(0x3f, 0xa3, 0x4d);
const QColor Red(0xc8, 0x32, 0x2b);
const QColor Blue(0x2f, 0x6f, 0xc4);
const QColor Gold(0xe8, 0xa9, 0x1c);
const QColor Grey(0x9a, 0xa0, 0xa8);
constexpr qreal Pi = 3.14159265358979323846;

// lighter(135) multiplies the brightness by 1.35 and darker(115) divides it by 1.15. For Grey,
// whose brightness is 168, the shading runs from about 227 at the top to 146 at the bottom.
QLinearGradient downwards(const QColor &colour, qreal top, qreal bottom)
{
    QLinearGradient fill(QPointF(0, top), QPointF(0, bottom));
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(115));
    return fill;
}

// The gradient is fitted to the bounds of the shape, so shapes of different heights each get the
// full range from light to dark. The rim's pen and the gradient stay set on the painter, and what
// is drawn next must replace them.
void fillShape(QPainter &painter, const QPainterPath &shape, const QColor &colour)
{
    const QRectF box = shape.boundingRect();
    painter.setPen(roundPen(colour.darker(170), 1.5));
    painter.setBrush(downwards(colour, box.top(), box.bottom()));
    painter.drawPath(shape);
}

void fillPolygon(QPainter &painter, const QPolygonF &polygon, const QColor &colour)
{
    QPainterPath shape;
    shape.addPolygon(polygon);
    // addPolygon leaves the path open, and the edge from the last point back to the first would be
    // filled but get no rim. In drawPlay that would be the whole left side.
    shape.closeSubpath();
    fillShape(painter, shape, colour);
}

void drawPlay(QPainter &painter)
{
    fillPolygon(painter, QPolygonF({QPointF(8, 4), QPointF(28, 16), QPointF(8, 28)}), Green);
}

void drawStop(QPainter &painter)
{
    QPainterPath square;
    square.addRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
    fillShape(painter, square, Red);
}

// The triangle and the bar both run from y 5 to 27, so their gradients match although they are
// filled one after the other. main writes a blue and a grey version.
void drawNextTurnIn(QPainter &painter, const QColor &colour)
{
    fillPolygon(painter, QPolygonF({QPointF(4, 5), QPointF(20, 16), QPointF(4, 27)}), colour);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(22, 5, 6, 22), 2, 2);
    fillShape(painter, bar, colour);
}

// The control points at y 2 and 30 are not reached: at the middle the curves pass through 9 and
// 23. That leaves 7 to either side of y 16, just enough for the iris of radius 6 in drawEye.
QPainterPath eyeShape()
{
    QPainterPath eye;
    eye.moveTo(2, 16);
    eye.quadTo(16, 2, 30, 16);
    eye.quadTo(16, 30, 2, 16);
    return eye;
}

// Painted from the outside inwards, white, iris, pupil, as each covers the middle of the one
// before.
void drawEye(QPainter &painter, const QColor &iris)
{
    painter.setPen(roundPen(Outline, 1.6));
    painter.setBrush(Qt::white);
    painter.drawPath(eyeShape());
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    painter.drawEllipse(QPointF(16, 16), 6, 6);
    painter.setBrush(Outline);
    painter.drawEllipse(QPointF(16, 16), 2.6, 2.6);
}

void drawShow(QPainter &painter)
{
    drawEye(painter, Blue);
}

void drawHide(QPainter &painter)
{
    drawEye(painter, Grey);
    painter.setPen(roundPen(Red, 3.2));
    painter.drawLine(QPointF(5, 27), QPointF(27, 5));
}

// Shown over a creature the players cannot see: the eye, pale.
void drawFadedEye(QPainter &painter)
{
    painter.setOpacity(0.45);
    drawEye(painter, Grey);
}

// Starts and ends at the lower tip, with the notch at (16, 10). The control points are mirrored
// about x 16 and must be moved in pairs to keep the heart even.
QPainterPath heartShape()
{
    QPainterPath heart;
    heart.moveTo(16, 28);
    heart.cubicTo(3, 19, 1, 11, 5, 7);
    heart.cubicTo(9, 3, 14, 5, 16, 10);
    heart.cubicTo(18, 5, 23, 3, 27, 7);
    heart.cubicTo(31, 11, 29, 19, 16, 28);
    return heart;
}

// The three lines meet at (16, 10), where their round caps merge into the tip of an arrow pointing
// up.
void drawHealingSurge(QPainter &painter)
{
    fillShape(painter, heartShape(), QColor(0xd8, 0x3a, 0x5a));
    painter.setPen(roundPen(Qt::white, 2.6));
    painter.drawLine(QPointF(16, 21), QPointF(16, 10));
    painter.drawLine(QPointF(12, 14), QPointF(16, 10));
    painter.drawLine(QPointF(20, 14), QPointF(16, 10));
}

// The surge is in the HP box: the heart carries a one.
void drawHealingSurgeOnce(QPainter &painter)
{
    fillShape(painter, heartShape(), QColor(0xd8, 0x3a, 0x5a));
    painter.setPen(roundPen(Qt::white, 2.8));
    painter.drawLine(QPointF(16, 22), QPointF(16, 9));
    painter.drawLine(QPointF(16, 9), QPointF(12.5, 12.5));
}

// Must be drawn before the contents, as it fills the window. The area below y 9.75 is free for
// them.
void drawWindowFrame(QPainter &painter)
{
    painter.setPen(roundPen(Outline, 1.5));
    painter.setBrush(QColor(0xf4, 0xf6, 0xf9));
    painter.drawRoundedRect(QRectF(2, 4, 28, 24), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5b, 0x79, 0xa8));
    // The title bar is set in by 0.75, half the frame's pen, so it touches the inner side of the
    // border and does not paint over it.
    painter.drawRect(QRectF(2.75, 4.75, 26.5, 5));
}

void drawPerson(QPainter &painter, const QPointF &head, qreal size, const QColor &colour)
{
    painter.setPen(roundPen(colour.darker(160), 1));
    painter.setBrush(colour);
    painter.drawEllipse(head, size * 0.32, size * 0.32);
    QPainterPath body;
    const qreal top = head.y() + size * 0.4;
    body.moveTo(head.x() - size * 0.55, top + size * 0.75);
    body.quadTo(head.x() - size * 0.55, top, head.x(), top);
    body.quadTo(head.x() + size * 0.55, top, head.x() + size * 0.55, top + size * 0.75);
    body.closeSubpath();
    painter.drawPath(body);
}

// The two images differ in the badge alone: a green one with a plus when open is true, a red one
// with a cross otherwise. Centred on (26, 25) with radius 5, the badge stays inside the image
// together with its rim.
void drawPlayersWindow(QPainter &painter, bool open)
{
    drawWindowFrame(painter);
    drawPerson(painter, QPointF(11, 15), 9, Blue);
    drawPerson(painter, QPointF(20, 15), 9, Blue.lighter(130));
    const QColor mark = open ? Green : Red;
    painter.setPen(roundPen(mark.darker(150), 1));
    painter.setBrush(mark);
    painter.drawEllipse(QPointF(26, 25), 5, 5);
    painter.setPen(roundPen(Qt::white, 1.8));
    if (open) {
        painter.drawLine(QPointF(26, 22.5), QPointF(26, 27.5));
        painter.drawLine(QPointF(23.5, 25), QPointF(28.5, 25));
    } else {
        painter.drawLine(QPointF(24, 23), QPointF(28, 27));
        painter.drawLine(QPointF(28, 23), QPointF(24, 27));
    }
}

void drawDmsWindow(QPainter &painter)
{
    drawWindowFrame(painter);
    fillPolygon(painter, QPolygonF({QPointF(16, 11), QPointF(23, 25), QPointF(9, 25)}), Red);
}

// Relative to centre the head reaches 0.7 of size upwards, 0.45 downwards and 0.6 to either side.
// A caller can check with this that it fits: in drawAddMonster size 20 at (13, 17) gives 1 to 25
// across and 3 to 26 down.
QPainterPath monsterHead(const QPointF &centre, qreal size)
{
    QPainterPath head;
    head.addEllipse(centre, size * 0.5, size * 0.45);
    QPainterPath horns;
    horns.addPolygon(QPolygonF({centre + QPointF(-size * 0.45, -size * 0.15),
                                centre + QPointF(-size * 0.6, -size * 0.7),
                                centre + QPointF(-size * 0.15, -size * 0.4)}));
    horns.addPolygon(QPolygonF({centre + QPointF(size * 0.45, -size * 0.15),
                                centre + QPointF(size * 0.6, -size * 0.7),
                                centre + QPointF(size * 0.15, -size * 0.4)}));
    // United into one outline, so the rim runs round head and horns without lines where they meet.
    return head.united(horns);
}

// Eyes and mouth grow with size, but the rim from fillShape stays 1.5 wide. At size 10 the mouth
// is 0.6 wide, much thinner than the rim.
void drawMonsterFace(QPainter &painter, const QPointF &centre, qreal size)
{
    fillShape(painter, monsterHead(centre, size), QColor(0x5c, 0x9a, 0x3a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe0, 0x40));
    painter.drawEllipse(centre + QPointF(-size * 0.18, -size * 0.05), size * 0.09, size * 0.09);
    painter.drawEllipse(centre + QPointF(size * 0.18, -size * 0.05), size * 0.09, size * 0.09);
    painter.setPen(roundPen(Outline, size * 0.06));
    painter.drawLine(centre + QPointF(-size * 0.2, size * 0.2), centre + QPointF(size * 0.2, size * 0.2));
}

// The horns end at about y 11.1, which keeps them below the title bar.
void drawMonsterWindow(QPainter &painter)
{
    drawWindowFrame(painter);
    drawMonsterFace(painter, QPointF(16, 19.5), 12);
}

QPainterPath shieldShape(const QRectF &box)
{
    QPainterPath shield;
    shield.moveTo(box.left(), box.top());
    shield.lineTo(box.right(), box.top());
    shield.lineTo(box.right(), box.top() + box.height() * 0.45);
    shield.quadTo(box.right(), box.bottom() - box.height() * 0.15, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - box.height() * 0.15, box.left(),
                  box.top() + box.height() * 0.45);
    shield.closeSubpath();
    return shield;
}

void drawHerosWindow(QPainter &painter)
{
    drawWindowFrame(painter);
    fillShape(painter, shieldShape(QRectF(10, 11.5, 12, 14)), Blue);
}

// The two at the back are painted first, so the larger figure in front covers them where they
// overlap.
void drawPickParty(QPainter &painter)
{
    drawPerson(painter, QPointF(8, 10), 11, Blue.lighter(130));
    drawPerson(painter, QPointF(24, 10), 11, Blue.lighter(130));
    drawPerson(painter, QPointF(16, 13), 13, Blue);
}

void drawLoadEncounter(QPainter &painter)
{
    QPainterPath folder;
    folder.moveTo(2, 8);
    folder.lineTo(11, 8);
    folder.lineTo(13, 11);
    folder.lineTo(30, 11);
    folder.lineTo(30, 27);
    folder.lineTo(2, 27);
    folder.closeSubpath();
    fillShape(painter, folder, Gold);
    drawMonsterFace(painter, QPointF(16, 20), 10);
}

// The circle reaches 6.5 from the centre with its rim. On the 32 by 32 grid the centre can
// therefore be at most 25.5 to the right or down.
void drawPlusBadge(QPainter &painter, const QPointF &centre)
{
    painter.setPen(roundPen(Green.darker(150), 1));
    painter.setBrush(Green);
    painter.drawEllipse(centre, 6, 6);
    painter.setPen(roundPen(Qt::white, 2.2));
    painter.drawLine(centre + QPointF(0, -3.2), centre + QPointF(0, 3.2));
    painter.drawLine(centre + QPointF(-3.2, 0), centre + QPointF(3.2, 0));
}

void drawAddMonster(QPainter &painter)
{
    drawMonsterFace(painter, QPointF(13, 17), 20);
    drawPlusBadge(painter, QPointF(25, 25));
}

// The outline lies centred on (16, 16), from 3 to 29 in length and 5 to 27 in height. That is why
// drawBack and the initiative arrows can mirror or turn it within the 32 by 32 square and still
// have it centred.
QPolygonF arrowRight()
{
    return QPolygonF({QPointF(3, 12), QPointF(17, 12), QPointF(17, 5), QPointF(29, 16),
                      QPointF(17, 27), QPointF(17, 20), QPointF(3, 20)});
}

void drawForward(QPainter &painter)
{
    fillPolygon(painter, arrowRight(), Blue);
}

void drawBack(QPainter &painter)
{
    // Together the two calls turn x into 32 - x, so the tip at 29 moves to 3. The shading runs
    // from top to bottom and is not changed by this.
    painter.translate(32, 0);
    painter.scale(-1, 1);
    drawForward(painter);
}

void drawInitiativeUp(QPainter &painter)
{
    // A point (x, y) ends up at (y, 32 - x), so the tip (29, 16) moves to (16, 3). The gradient
    // turns with the shape and has its light side at the left.
    painter.translate(0, 32);
    painter.rotate(-90);
    fillPolygon(painter, arrowRight(), Green);
}

void drawInitiativeDown(QPainter &painter)
{
    // A point (x, y) ends up at (32 - y, x), so the tip (29, 16) moves to (16, 29). Here the light
    // side of the gradient is at the right.
    painter.translate(32, 0);
    painter.rotate(90);
    fillPolygon(painter, arrowRight(), QColor(0xd0, 0x7a, 0x1c));
}

void drawConditionsEffects(QPainter &painter)
{
    QPolygonF star;
    // Ten points, 36 degrees apart, alternate between the outer radius 14 and the inner 6 and give
    // five spikes. The first points straight up: the sine is subtracted because y grows downwards,
    // which puts it at (16, 3).
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 14 : 6;
        const qreal angle = Pi / 2 + i * Pi / 5;
        // The centre is at y 17 and not 16 because the lowest spikes reach less far than the top
        // one: the star then runs from 3 to about 28.3.
        star << QPointF(16 + radius * std::cos(angle), 17 - radius * std::sin(angle));
    }
    fillPolygon(painter, star, QColor(0x8a, 0x4f, 0xc9));
}

void drawAlias(QPainter &painter)
{
    QPainterPath mask;
    mask.moveTo(2, 11);
    mask.cubicTo(8, 7, 24, 7, 30, 11);
    mask.cubicTo(30, 20, 24, 24, 19, 22);
    mask.quadTo(16, 18, 13, 22);
    mask.cubicTo(8, 24, 2, 20, 2, 11);
    mask.addEllipse(QPointF(10, 14), 3.5, 2.5);
    mask.addEllipse(QPointF(22, 14), 3.5, 2.5);
    // A point within an eye lies inside two outlines, and with the odd-even rule an even number
    // counts as outside. So the eyes stay transparent, and the rim is drawn round them too.
    mask.setFillRule(Qt::OddEvenFill);
    fillShape(painter, mask, Outline.lighter(160));
}

// The lid is drawn last and lies over the upper rim of the can.
void drawTrash(QPainter &painter)
{
    QPainterPath can;
    can.moveTo(7, 10);
    can.lineTo(25, 10);
    can.lineTo(23, 29);
    can.lineTo(9, 29);
    can.closeSubpath();
    fillShape(painter, can, Grey);
    painter.setPen(roundPen(Outline, 1.4));
    for (const qreal x : {12.5, 16.0, 19.5})
        painter.drawLine(QPointF(x, 13), QPointF(x, 26));
    QPainterPath lid;
    // The lid and its handle overlap between y 6 and 6.5. The 1.5 wide rims drawn on both edges
    // cover that strip.
    lid.addRoundedRect(QRectF(5, 6, 22, 3.5), 1.5, 1.5);
    lid.addRoundedRect(QRectF(13, 3, 6, 3.5), 1.2, 1.2);
    fillShape(painter, lid, Grey);
}

// The glass comes first, the sand over it and the two wooden bars last, so that they cover the
// ends of the glass. main uses it at 32 pixels and, through scaled, at 16.
void drawHourglass(QPainter &painter)
{
    painter.setPen(roundPen(Outline, 1.5));
    painter.setBrush(QColor(0xf1, 0xea, 0xd8));
    painter.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(24, 5), QPointF(17.5, 16),
                                   QPointF(24, 27), QPointF(8, 27), QPointF(14.5, 16)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawPolygon(QPolygonF({QPointF(11.5, 10), QPointF(20.5, 10), QPointF(16, 15)}));
    painter.drawPolygon(QPolygonF({QPointF(16, 20), QPointF(22, 26), QPointF(10, 26)}));
    painter.setPen(roundPen(QColor(0x7a, 0x52, 0x28), 3));
    painter.drawLine(QPointF(6, 4), QPointF(26, 4));
    painter.drawLine(QPointF(6, 28), QPointF(26, 28));
}

void drawTarget(QPainter &painter)
{
    painter.setPen(roundPen(Red.darker(150), 1.2));
    // The largest disc must come first, as each smaller one is painted on top of it. The first
    // pair names the element type of the list, and the others are converted to it.
    for (const auto &[radius, colour] : {std::pair<qreal, QColor>(13, Red), {9, Qt::white}, {5, Red}}) {
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(16, 16), radius, radius);
    }
    painter.setPen(roundPen(Outline, 1.6));
    // The four lines stick out 2 beyond the rings and stop 8 before the middle, which leaves the
    // centre disc clear.
    painter.drawLine(QPointF(16, 1), QPointF(16, 8));
    painter.drawLine(QPointF(16, 24), QPointF(16, 31));
    painter.drawLine(QPointF(1, 16), QPointF(8, 16));
    painter.drawLine(QPointF(24, 16), QPointF(31, 16));
}

void drawJumpIn(QPainter &painter)
{
    painter.setPen(roundPen(Outline, 2));
    for (const qreal y : {8.0, 16.0, 24.0})
        painter.drawLine(QPointF(18, y), QPointF(30, y));
    QPainterPath jump;
    jump.moveTo(3, 27);
    jump.cubicTo(3, 10, 8, 6, 14, 12);
    painter.setPen(roundPen(Blue, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(jump);
    // Painted after the curve, so that the head covers its round end at (14, 12).
    fillPolygon(painter, QPolygonF({QPointF(11, 16), QPointF(18, 16), QPointF(17, 9)}), Blue);
}

void drawShortRest(QPainter &painter)
{
    QPainterPath mug;
    mug.addRoundedRect(QRectF(5, 11, 17, 17), 3, 3);
    fillShape(painter, mug, QColor(0xb5, 0x6b, 0x3a));
    painter.setPen(roundPen(QColor(0x6e, 0x3c, 0x1c), 3));
    // The steam below is drawn as open paths, which would otherwise be filled with the gradient
    // left by fillShape.
    painter.setBrush(Qt::NoBrush);
    // Qt counts these angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // -90 over 180 degrees is the right half of the circle, and its ends at x 23 are joined to the
    // mug's side at 22 by the wide pen.
    painter.drawArc(QRectF(18, 14, 10, 10), -90 * 16, 180 * 16);
    painter.setPen(roundPen(Grey, 1.6));
    for (const qreal x : {10.0, 16.0}) {
        QPainterPath steam;
        steam.moveTo(x, 9);
        steam.cubicTo(x - 3, 7, x + 3, 5, x, 2);
        painter.drawPath(steam);
    }
}

void drawExtendedRest(QPainter &painter)
{
    QPainterPath moon;
    moon.addEllipse(QPointF(15, 17), 12, 12);
    QPainterPath bite;
    bite.addEllipse(QPointF(21, 12), 10, 10);
    // Cutting one circle out of the other gives a single outline, so gradient and rim follow the
    // crescent. Painting over the bite instead would not leave it transparent.
    fillShape(painter, moon.subtracted(bite), Gold);
    painter.setPen(roundPen(Gold.darker(140), 1.4));
    for (const QPointF point : {QPointF(25, 21), QPointF(28, 8)}) {
        painter.drawLine(point + QPointF(-2.5, 0), point + QPointF(2.5, 0));
        painter.drawLine(point + QPointF(0, -2.5), point + QPointF(0, 2.5));
    }
}

void drawHit(QPainter &painter)
{
    QPolygonF burst;
    // Sixteen points, 22.5 degrees apart, alternate between radius 15 and 7 and give eight spikes.
    // The first is at (31, 16), so with its rim the shape nearly fills the image.
    for (int i = 0; i < 16; ++i) {
        const qreal radius = i % 2 == 0 ? 15 : 7;
        const qreal angle = i * Pi / 8;
        burst << QPointF(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
    }
    fillPolygon(painter, burst, Red);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd0, 0x40));
    painter.drawEllipse(QPointF(16, 16), 5, 5);
}

void drawHeal(QPainter &painter)
{
    QPainterPath cross;
    cross.addRoundedRect(QRectF(11, 3, 10, 26), 2, 2);
    cross.addRoundedRect(QRectF(3, 11, 26, 10), 2, 2);
    // simplified merges the two bars into one outline. Without it the square where they cross,
    // from 11 to 21, would lie inside both and stay empty under the path's odd-even rule, and rims
    // would run through the middle.
    fillShape(painter, cross.simplified(), Green);
}

void drawTemporaryHp(QPainter &painter)
{
    fillShape(painter, shieldShape(QRectF(5, 3, 22, 26)), QColor(0x3d, 0x9c, 0xc4));
    painter.setPen(roundPen(Qt::white, 3));
    painter.drawLine(QPointF(16, 10), QPointF(16, 21));
    painter.drawLine(QPointF(10.5, 15.5), QPointF(21.5, 15.5));
}

void drawSkullAndBones(QPainter &painter)
{
    // Both bones are drawn wide and dark first, then narrower and pale, which leaves a dark edge
    // of 0.7 on either side. Finishing one bone before the other would lay the second one's edge
    // across the first.
    painter.setPen(roundPen(Outline, 3.4));
    painter.drawLine(QPointF(5, 20), QPointF(27, 30));
    painter.drawLine(QPointF(27, 20), QPointF(5, 30));
    painter.setPen(roundPen(QColor(0xf2, 0xee, 0xe4), 2));
    painter.drawLine(QPointF(5, 20), QPointF(27, 30));
    painter.drawLine(QPointF(27, 20), QPointF(5, 30));
    QPainterPath skull;
    skull.addEllipse(QPointF(16, 12), 10, 9.5);
    skull.addRoundedRect(QRectF(10.5, 15, 11, 9), 2, 2);
    painter.setPen(roundPen(Outline, 1.4));
    painter.setBrush(QColor(0xf2, 0xee, 0xe4));
    // Merged for the same reason as the cross in drawHeal: the jaw overlaps the skull from y 15
    // on, and that part would otherwise not be filled.
    painter.drawPath(skull.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Outline);
    painter.drawEllipse(QPointF(12, 12.5), 2.8, 3);
    painter.drawEllipse(QPointF(20, 12.5), 2.8, 3);
    painter.drawPolygon(QPolygonF({QPointF(16, 16), QPointF(14.5, 19), QPointF(17.5, 19)}));
}

// A drawing made on the 32 by 32 grid, drawn at another size.
std::function<void(QPainter &)> scaled(qreal factor, void (*draw)(QPainter &))
{
    return [factor, draw](QPainter &painter) {
        painter.scale(factor, factor);
        draw(painter);
    };
}

// The import browser's marks, drawn at 32 pixels. A page with a folded corner; a monster file
// shows fangs on it; a green tick tells the file is in the library as it stands, an orange dot
// that it changed since it was imported.
void drawFolder(QPainter &painter)
{
    const QColor rim(0xa8, 0x7a, 0x12);
    painter.setPen(roundPen(rim, 1.5));
    painter.setBrush(QColor(0xe8, 0xb8, 0x3a));
    // The back with its tab is drawn first; the slanted front then covers it from y 14 down.
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(29, 11);
    back.lineTo(29, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    painter.drawPath(back);
    QLinearGradient front(QPointF(0, 13), QPointF(0, 27));
    front.setColorAt(0, QColor(0xff, 0xdc, 0x6e));
    front.setColorAt(1, QColor(0xf2, 0xc0, 0x44));
    painter.setBrush(front);
    painter.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(6, 14), QPointF(31, 14),
                                   QPointF(28, 26)}));
}

// The page leaves out its upper right corner, and the grey triangle is the fold, which shares the
// slanted edge. What is drawn on the page should stay below the fold, which ends at y 9.5.
void drawPage(QPainter &painter)
{
    const QColor rim(0x6b, 0x72, 0x7c);
    painter.setPen(roundPen(rim, 1.3));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(6, 2.5), QPointF(19, 2.5), QPointF(26, 9.5),
                                   QPointF(26, 29.5), QPointF(6, 29.5)}));
    painter.setBrush(QColor(0xdd, 0xe1, 0xe6));
    painter.drawPolygon(QPolygonF({QPointF(19, 2.5), QPointF(19, 9.5), QPointF(26, 9.5)}));
}

void drawTextLines(QPainter &painter)
{
    painter.setPen(roundPen(QColor(0xa9, 0xb0, 0xb9), 1.3));
    for (const qreal y : {13.0, 17.0, 21.0, 25.0})
        painter.drawLine(QPointF(9.5, y), QPointF(22.5, y));
}

// Uses the colours of drawMonsterShield, repeated here as literals, so both must be changed to
// keep them alike.
void drawMonsterPage(QPainter &painter)
{
    drawPage(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4a, 0x4f, 0x57));
    painter.drawRoundedRect(QRectF(9, 12, 14, 13), 3, 3);
    painter.setBrush(QColor(0xf0, 0xec, 0xe0));
    painter.drawPolygon(QPolygonF({QPointF(11.5, 14), QPointF(14.5, 14), QPointF(13, 21)}));
    painter.drawPolygon(QPolygonF({QPointF(17.5, 14), QPointF(20.5, 14), QPointF(19, 21)}));
}

void drawBlankPage(QPainter &painter)
{
    drawPage(painter);
    drawTextLines(painter);
}

// Lies over the lower right corner of the page, and the white rim sets it off from the page's
// border. With the rim it reaches to 31.75. drawChangedMark uses the same circle, so the two marks
// appear in the same place.
void drawImportedMark(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.5));
    painter.setBrush(QColor(0x2f, 0x9a, 0x3c));
    painter.drawEllipse(QPointF(24, 24), 7, 7);
    painter.setPen(roundPen(Qt::white, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(20.5, 24), QPointF(23, 27), QPointF(27.5, 21)}));
}

void drawChangedMark(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xe8, 0x8a, 0x12));
    painter.drawEllipse(QPointF(24, 24), 7, 7);
    painter.setPen(roundPen(Qt::white, 2.2));
    painter.drawLine(QPointF(24, 20), QPointF(24, 24.5));
    // With a round cap a single point becomes a dot as wide as the pen, 2.2, the lower part of the
    // exclamation mark.
    painter.drawPoint(QPointF(24, 28));
}

// The page must come first, since its white fill would cover the mark. Both functions are kept as
// copied pointers, as in attackMark.
std::function<void(QPainter &)> markedPage(void (*page)(QPainter &), void (*mark)(QPainter &))
{
    return [page, mark](QPainter &painter) {
        page(painter);
        mark(painter);
    };
}

// Two arrows chasing each other round a circle.
void drawRefresh(QPainter &painter)
{
    const QColor blue(0x1f, 0x6f, 0xc4);
    painter.setPen(roundPen(blue, 3));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(6, 6, 20, 20);
    // The arcs run counter-clockwise from 30 to 160 and from 210 to 340 degrees, which leaves two
    // gaps of 50 degrees.
    painter.drawArc(circle, 30 * 16, 130 * 16);
    painter.drawArc(circle, 210 * 16, 130 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    // The heads sit at the starting ends of the arcs, at 30 and 210 degrees, so the arrows run
    // clockwise. The second head is the first turned by half a circle: (x, y) becomes (32 - x, 32
    // - y).
    painter.drawPolygon(QPolygonF({QPointF(25.5, 4), QPointF(27.5, 13.5), QPointF(18.5, 11)}));
    painter.drawPolygon(QPolygonF({QPointF(6.5, 28), QPointF(4.5, 18.5), QPointF(13.5, 21)}));
}

// One image to write. save paints it with a fresh painter on a clear image of this size, so draw
// finds Qt's default pen, no brush and untouched coordinates, whatever the drawing before it has
// set.
struct Drawing
{
    // Relative to the output folder and possibly with a subfolder, which save creates. The ending
    // decides the format: .gif goes to saveGif, others are written as PNG.
    const char *fileName;
    int width;
    int height;
    std::function<void(QPainter &)> draw;
};

// GIF stores its numbers with the low byte first: 300 becomes 0x2c, 0x01. Bits above the sixteenth
// are dropped.
void appendShort(QByteArray &bytes, int value)
{
    bytes += char(value & 0xff);
    bytes += char(value >> 8 & 0xff);
}

// Qt reads GIF files but does not write them. This writes a GIF89a file of up to 255 colours,
// and transparent where the drawing is less than half opaque. The compressed stream starts over
// before its codes grow past nine bits: a few bytes more, and no code table to keep.
bool saveGif(const QImage &drawn, const QString &path)
{
    // In this format the colours are not multiplied by their alpha, so an edge pixel that is made
    // fully opaque below keeps its true colour and does not turn darker.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    constexpr int Transparent = 0;
    QList<QRgb> palette{qRgb(0, 0, 0)};
    QByteArray indexes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A GIF pixel is either there or not, so the soft edges are cut here: alpha 127
            // becomes transparent, 128 fully opaque.
            if (qAlpha(pixel) < 128) {
                indexes += char(Transparent);
                continue;
            }
            const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            qsizetype index = palette.indexOf(colour);
            if (index < 0) {
                // The transparent entry takes one of the 256 places, so the 256th colour no longer
                // fits. The function gives up before it opens the file, and a file already there
                // stays as it was. Blended edge pixels count as colours too.
                if (palette.size() == 256)
                    return false;
                index = palette.size();
                palette.append(colour);
            }
            indexes += char(index);
        }
    }

    // The code for starting over and the end code are the first two after the 256 indexes. Codes
    // up to 257 need nine bits, and this width is kept throughout.
    constexpr int CodeBits = 9;
    constexpr int ClearCode = 256;
    constexpr int EndCode = 257;
    // After a clear code the reader's table starts at 258 and gains an entry with each code but
    // the first. After 250 codes the last entry is 506, short of 511, at which the reader would go
    // on with ten bits and misread what follows.
    constexpr int CodesPerRun = 250;
    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    // Packs codes with the lowest bits first. Fewer than eight bits are left over from the call
    // before, so at most 16 are held here. A first code 256 writes the byte 0 and keeps one bit, a
    // 1; index 5 after it gives 1 + 5 * 2 = 11 as the next byte and leaves two bits.
    const auto putCode = [&](int code) {
        bits |= quint32(code) << bitCount;
        for (bitCount += CodeBits; bitCount >= 8; bitCount -= 8, bits >>= 8)
            codes += char(bits & 0xff);
    };
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        // True for the first pixel too, so the stream begins with a clear code.
        if (i % CodesPerRun == 0)
            putCode(ClearCode);
        // Indexes from 128 on are negative where char is signed; without uchar they would set bits
        // far outside the nine of the code.
        putCode(uchar(indexes.at(i)));
    }
    putCode(EndCode);
    // The last bits rarely fill a byte; the rest of it stays zero. A 14 by 14 image gives 198
    // codes with the clear and end codes, 1782 bits, and so 223 bytes.
    if (bitCount > 0)
        codes += char(bits & 0xff);

    QByteArray gif("GIF89a");
    appendShort(gif, image.width());
    appendShort(gif, image.height());
    gif += char(0xf7); // a colour table of 256 entries follows
    gif += char(0);    // background colour
    gif += char(0);    // no aspect ratio
    // The header has announced 256 entries, so the table is filled up with black; a shorter one
    // would make the reader take image data for colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    // Must stand before the image it applies to. Four bytes of data follow the length 4: the flag
    // that a transparent index is given, two bytes of delay, and the index itself.
    for (const int byte : {0x21, 0xf9, 4, 1, 0, 0, Transparent, 0}) // transparent colour
        gif += char(byte);
    gif += char(0x2c); // the image, at 0, 0, not interlaced
    appendShort(gif, 0);
    appendShort(gif, 0);
    appendShort(gif, image.width());
    appendShort(gif, image.height());
    gif += char(0);
    // The reader is told the width of the plain indexes, 8, and starts with codes one bit wider.
    gif += char(CodeBits - 1);
    // The data goes out in blocks with their length in one byte, hence 255 at most: 600 bytes
    // would become blocks of 255, 255 and 90. A block of length 0 ends the data, which is what the
    // zero after the loop is for.
    for (qsizetype start = 0; start < codes.size(); start += 255) {
        const QByteArray block = codes.mid(start, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += char(0x3b);

    QFile file(path);
    // write returns the number of bytes taken, or -1, so a short write counts as a failure as
    // well.
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}

// Paints one drawing and writes it, returning false if the folder cannot be made, a GIF has too
// many colours or writing fails. An existing file of that name is replaced.
bool save(const QDir &folder, const Drawing &drawing)
{
    QImage image(drawing.width, drawing.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawings rely on a transparent ground.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.draw(painter);
    // The painter must be finished before the image is read for saving.
    painter.end();
    const QString path = folder.filePath(QString::fromLatin1(drawing.fileName));
    // Makes subfolders such as stats when they are missing, and succeeds if they are there
    // already.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (path.endsWith(QLatin1String(".gif")))
        return saveGif(image, path);
    return image.save(path, "PNG");
}

} // namespace

// Returns 2 for a wrong call, 1 if the folder is missing or an image could not be written, and 0
// otherwise. No QGuiApplication is created, and Qt needs one for fonts, so drawings must make
// their letters and digits from lines.
int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: skm_drawimages <images folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The folder itself is not created, unlike its subfolders, so a mistyped path ends here
    // instead of filling a new folder.
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }

    // A row takes a plain function, a lambda that supplies the extra argument, or the result of
    // scaled, attackMark or markedPage. Width and height must fit the coordinates the drawing
    // uses, as nothing is scaled to them: a drawing on the 32 by 32 grid would be cut off at 16
    // without scaled.
    const Drawing drawings[] = {
        {"skmh-info.png", 64, 64, drawInfo},
        {"skmh-alert.png", 64, 64, drawAlert},
        {"d20-logo-128.png", 128, 128, drawD20},
        {"blank-portrait-300.png", 300, 300, drawBlankPortrait},
        {"up16.png", 16, 16, drawUp},
        {"down16.png", 16, 16, drawDown},
        {"x16.png", 16, 16, drawCross},
        {"dice24.png", 24, 24, drawDice},
        {"multi-close24.png", 24, 18, drawMultiClosed},
        {"multi-open24.png", 24, 18, drawMultiOpen},
        {"pencil-field20.png", 20, 20, drawPencilField},
        {"combo-pointer20.png", 20, 20, drawComboPointer},
        {"arrow-right128.png", 128, 128, drawArrowRight},
        // Left clear: it keeps the rows without the marker in line with the one that has it.
        {"no-icon.png", 128, 128, [](QPainter &) {}},
        {"play32.png", 32, 32, drawPlay},
        {"stop32.png", 32, 32, drawStop},
        {"next-turn32.png", 32, 32, [](QPainter &painter) { drawNextTurnIn(painter, Blue); }},
        {"next-turn-grey32.png", 32, 32, [](QPainter &painter) { drawNextTurnIn(painter, Grey); }},
        {"hide32.png", 32, 32, drawHide},
        {"show32.png", 32, 32, drawShow},
        {"healing-surge32.png", 32, 32, drawHealingSurge},
        {"healing-surge-x1-32.png", 32, 32, drawHealingSurgeOnce},
        {"players-window-open32.png", 32, 32, [](QPainter &painter) { drawPlayersWindow(painter, true); }},
        {"players-window-close32.png", 32, 32, [](QPainter &painter) { drawPlayersWindow(painter, false); }},
        {"dms-window32.png", 32, 32, drawDmsWindow},
        {"monster-window32.png", 32, 32, drawMonsterWindow},
        {"heros-window32.png", 32, 32, drawHerosWindow},
        {"pick-party32.png", 32, 32, drawPickParty},
        {"load-encounter32.png", 32, 32, drawLoadEncounter},
        {"add-monster32.png", 32, 32, drawAddMonster},
        {"back32.png", 32, 32, drawBack},
        {"forward32.png", 32, 32, drawForward},
        {"conditions-effects32.png", 32, 32, drawConditionsEffects},
        {"alias32.png", 32, 32, drawAlias},
        {"trash32.png", 32, 32, drawTrash},
        {"delay-turn32.png", 32, 32, drawHourglass},
        {"ready-action32.png", 32, 32, drawTarget},
        {"jump-in32.png", 32, 32, drawJumpIn},
        {"initiative-up32.png", 32, 32, drawInitiativeUp},
        {"initiative-down32.png", 32, 32, drawInitiativeDown},
        {"short-rest32.png", 32, 32, drawShortRest},
        {"ext-rest32.png", 32, 32, drawExtendedRest},
        {"hit32.png", 32, 32, drawHit},
        {"heal32.png", 32, 32, drawHeal},
        {"temporary-hp32.png", 32, 32, drawTemporaryHp},
        {"arrow-right-green128.png", 128, 128, drawArrowRight},
        {"delay-turn16.png", 16, 16, scaled(0.5, drawHourglass)},
        {"ready-action16.png", 16, 16, scaled(0.5, drawTarget)},
        {"faided-eye128.png", 128, 128, scaled(4, drawFadedEye)},
        {"skull-xbones16.png", 16, 16, scaled(0.5, drawSkullAndBones)},
        {"stats/2a.gif", 14, 14, [](QPainter &painter) { drawDieFace(painter, 2); }},
        {"stats/3a.gif", 14, 14, [](QPainter &painter) { drawDieFace(painter, 3); }},
        {"stats/4a.gif", 14, 14, [](QPainter &painter) { drawDieFace(painter, 4); }},
        {"stats/5a.gif", 14, 14, [](QPainter &painter) { drawDieFace(painter, 5); }},
        {"stats/6a.gif", 14, 14, [](QPainter &painter) { drawDieFace(painter, 6); }},
        {"trash-can16.png", 16, 16, drawTrashCan},
        {"open14.png", 14, 14, [](QPainter &painter) { drawGroupMark(painter, true); }},
        {"close14.png", 14, 14, [](QPainter &painter) { drawGroupMark(painter, false); }},
        {"select-portrait.png", 96, 96, drawSelectPortrait},
        {"monster-shield.png", 96, 96, drawMonsterShield},
        {"hero-shield.png", 96, 96, drawHeroShield},
        {"stats/tick.png", 13, 13, [](QPainter &painter) { drawCheckBox(painter, true); }},
        {"stats/untick.png", 13, 13, [](QPainter &painter) { drawCheckBox(painter, false); }},
        {"stats/edit.png", 13, 13, drawEditMark},
        // Left clear: it holds the edit mark's place while the mark is not shown.
        {"stats/blank.png", 13, 13, [](QPainter &) {}},
        {"stats/S1.gif", 14, 14, attackMark(true, drawBlast)},
        {"stats/S2.gif", 14, 14, attackMark(true, drawSword)},
        {"stats/S3.gif", 14, 14, attackMark(true, drawArrow)},
        {"stats/S4.gif", 14, 14, attackMark(true, drawBurst)},
        {"stats/Z1a.gif", 14, 14, attackMark(false, drawBlast)},
        {"stats/Z2a.gif", 14, 14, attackMark(false, drawSword)},
        {"stats/Z3a.gif", 14, 14, attackMark(false, drawArrow)},
        {"stats/Z4a.gif", 14, 14, attackMark(false, drawBurst)},
        {"stats/aura.png", 14, 14, drawAura},
        {"stats/M_R.png", 14, 14, drawMeleeOrRanged},
        {"folder.png", 32, 32, drawFolder},
        {"blank-doc.png", 32, 32, drawBlankPage},
        {"blank-import-doc.png", 32, 32, markedPage(drawBlankPage, drawImportedMark)},
        {"blank-import-mod-doc.png", 32, 32, markedPage(drawBlankPage, drawChangedMark)},
        {"monster-doc.png", 32, 32, drawMonsterPage},
        {"imported-doc.png", 32, 32, markedPage(drawMonsterPage, drawImportedMark)},
        {"imported-doc-mod.png", 32, 32, markedPage(drawMonsterPage, drawChangedMark)},
        {"refresh.png", 32, 32, drawRefresh},
    };
    int failures = 0;
    // A failed image is reported and the rest are still written, so one run names all that could
    // not be saved.
    for (const Drawing &drawing : drawings) {
        if (!save(folder, drawing)) {
            err << "cannot write " << drawing.fileName << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
