#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a small PNG picture, for portrait files; pictures of different widths differ.
inline QByteArray pngBytes(int width = 3)
{
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
