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

#include <functional>

namespace {

const QColor Ink(0x45, 0x4b, 0x55);

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawInfo(QPainter &painter)
{
    QRadialGradient fill(QPointF(24, 20), 40);
    fill.setColorAt(0, QColor(0x5d, 0x9c, 0xec));
    fill.setColorAt(1, QColor(0x1f, 0x5f, 0xb4));
    painter.setPen(roundPen(QColor(0x17, 0x48, 0x8a), 2));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(32, 32), 29, 29);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(32, 17.5), 5, 5);
    painter.drawRoundedRect(QRectF(27, 26, 10, 25), 3, 3);
}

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
    painter.drawPolygon(QPolygonF({QPointF(28.5, 21), QPointF(35.5, 21), QPointF(33.5, 42),
                                   QPointF(30.5, 42)}));
    painter.drawEllipse(QPointF(32, 49.5), 3.8, 3.8);
}

// A twenty-sided die seen face on: the outline is a hexagon, the front face a triangle showing
// "20", the faces around it shaded as lit from the upper left.
void drawD20(QPainter &painter)
{
    const QPointF top(64, 4), upperRight(117, 34), lowerRight(117, 94), bottom(64, 124),
        lowerLeft(11, 94), upperLeft(11, 34);
    const QPointF faceTop(64, 38), faceLeft(32, 92), faceRight(96, 92);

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
    painter.setBrush(Qt::NoBrush);
    QPainterPath two;
    two.moveTo(49, 66);
    two.cubicTo(49, 59, 61, 57, 62, 65);
    two.cubicTo(62.5, 70, 56, 74, 48, 84);
    two.lineTo(63, 84);
    painter.drawPath(two);
    painter.drawEllipse(QRectF(68, 58, 13, 26));
}

void drawBlankPortrait(QPainter &painter)
{
    QLinearGradient background(QPointF(0, 0), QPointF(0, 300));
    background.setColorAt(0, QColor(0xe1, 0xe4, 0xe8));
    background.setColorAt(1, QColor(0xb4, 0xba, 0xc3));
    painter.fillRect(QRectF(0, 0, 300, 300), background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8b, 0x92, 0x9c));
    painter.drawEllipse(QPointF(150, 112), 56, 62);
    QPainterPath shoulders;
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

void drawMultiClosed(QPainter &painter)
{
    drawTargets(painter);
    painter.setPen(roundPen(Ink, 1));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(17, 4.5), QPointF(22.5, 9), QPointF(17, 13.5)}));
}

void drawMultiOpen(QPainter &painter)
{
    drawTargets(painter);
    painter.setPen(roundPen(Ink, 1));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({QPointF(15.5, 6.5), QPointF(23, 6.5), QPointF(19.25, 12)}));
}

void drawField(QPainter &painter, const QRectF &field)
{
    painter.setPen(roundPen(QColor(0x6b, 0x72, 0x7c), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(field, 2, 2);
}

// A pencil pointing down to the left, its middle at the point.
void drawPencil(QPainter &painter, const QPointF &middle, qreal scale)
{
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
    painter.drawPolygon(QPolygonF({QPointF(-6.5, -0.8), QPointF(-6.5, 0.8), QPointF(-8, 0)}));
}

void drawPencilField(QPainter &painter)
{
    drawField(painter, QRectF(1.5, 9.5, 17, 8));
    painter.setPen(roundPen(Ink, 1.2));
    painter.drawLine(QPointF(4, 13.5), QPointF(7, 13.5));
    drawPencil(painter, QPointF(12, 9), 1);
}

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

    const qreal low = 4, middle = 7, high = 10;
    QList<QPointF> spots;
    if (pips % 2 == 1)
        spots << QPointF(middle, middle);
    if (pips >= 2)
        spots << QPointF(high, low) << QPointF(low, high);
    if (pips >= 4)
        spots << QPointF(low, low) << QPointF(high, high);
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
    painter.setClipPath(clip);
    painter.translate(frame.topLeft());
    painter.scale(frame.width() / 300, frame.height() / 300);
    drawBlankPortrait(painter);
    painter.restore();
    painter.setPen(roundPen(QColor(0x8b, 0x92, 0x9c), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);
    painter.setPen(roundPen(QColor(0x1f, 0x5f, 0xb4), 5));
    painter.drawLine(QPointF(74, 62), QPointF(74, 86));
    painter.drawLine(QPointF(62, 74), QPointF(86, 74));
}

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

void drawSword(QPainter &painter)
{
    painter.setPen(roundPen(Qt::white, 1.6));
    painter.drawLine(QPointF(3.5, 10.5), QPointF(10.5, 3.5));
    painter.drawLine(QPointF(3, 7.5), QPointF(6.5, 11));
}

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

void drawMeleeOrRanged(QPainter &painter)
{
    drawAttackBackground(painter, false);
    painter.setPen(roundPen(Qt::white, 1.3));
    painter.drawLine(QPointF(3, 3), QPointF(11, 11));
    painter.drawLine(QPointF(3, 11), QPointF(11, 3));
}

std::function<void(QPainter &)> attackMark(bool basic, void (*mark)(QPainter &))
{
    return [basic, mark](QPainter &painter) {
        drawAttackBackground(painter, basic);
        mark(painter);
    };
}

struct Drawing
{
    const char *fileName;
    int width;
    int height;
    std::function<void(QPainter &)> draw;
};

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
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    constexpr int Transparent = 0;
    QList<QRgb> palette{qRgb(0, 0, 0)};
    QByteArray indexes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                indexes += char(Transparent);
                continue;
            }
            const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            qsizetype index = palette.indexOf(colour);
            if (index < 0) {
                if (palette.size() == 256)
                    return false;
                index = palette.size();
                palette.append(colour);
            }
            indexes += char(index);
        }
    }

    constexpr int CodeBits = 9;
    constexpr int ClearCode = 256;
    constexpr int EndCode = 257;
    constexpr int CodesPerRun = 250;
    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        bits |= quint32(code) << bitCount;
        for (bitCount += CodeBits; bitCount >= 8; bitCount -= 8, bits >>= 8)
            codes += char(bits & 0xff);
    };
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (i % CodesPerRun == 0)
            putCode(ClearCode);
        putCode(uchar(indexes.at(i)));
    }
    putCode(EndCode);
    if (bitCount > 0)
        codes += char(bits & 0xff);

    QByteArray gif("GIF89a");
    appendShort(gif, image.width());
    appendShort(gif, image.height());
    gif += char(0xf7); // a colour table of 256 entries follows
    gif += char(0);    // background colour
    gif += char(0);    // no aspect ratio
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    for (const int byte : {0x21, 0xf9, 4, 1, 0, 0, Transparent, 0}) // transparent colour
        gif += char(byte);
    gif += char(0x2c); // the image, at 0, 0, not interlaced
    appendShort(gif, 0);
    appendShort(gif, 0);
    appendShort(gif, image.width());
    appendShort(gif, image.height());
    gif += char(0);
    gif += char(CodeBits - 1);
    for (qsizetype start = 0; start < codes.size(); start += 255) {
        const QByteArray block = codes.mid(start, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += char(0x3b);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}

bool save(const QDir &folder, const Drawing &drawing)
{
    QImage image(drawing.width, drawing.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.draw(painter);
    painter.end();
    const QString path = folder.filePath(QString::fromLatin1(drawing.fileName));
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (path.endsWith(QLatin1String(".gif")))
        return saveGif(image, path);
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: skm_drawimages <images folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }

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
    };
    int failures = 0;
    for (const Drawing &drawing : drawings) {
        if (!save(folder, drawing)) {
            err << "cannot write " << drawing.fileName << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
