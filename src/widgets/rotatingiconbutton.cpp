/*
 * Animates a button's icon through a full circle. Starting a turn stores the pixmap for the
 * button's checked state and starts the time line, whose frame numbers serve as angles for
 * redrawing the icon. When the time line ends by itself, checkedChanged() runs first and
 * completion is signalled after it.
 */
#include "widgets/rotatingiconbutton.h"

#include <QEasingCurve>
#include <QIcon>
#include <QImage>
#include <QPainter>

QPixmap rotatedPixmap(const QPixmap &pixmap, int degrees, bool clockwise)
{
    QImage image(pixmap.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int halfWidth = image.width() / 2;
    const int halfHeight = image.height() / 2;
    // The painter applies these from the last to the first: the centre moves to the origin, the
    // turn happens there, and the centre moves back.
    painter.translate(halfWidth, halfHeight);
    painter.rotate(clockwise ? degrees : -degrees);
    painter.translate(-halfWidth, -halfHeight);
    painter.drawPixmap(image.rect(), pixmap);
    painter.end();
    return QPixmap::fromImage(image);
}

RotatingIconButton::RotatingIconButton(const QString &image, int width, int height,
                                       const QString &toolTip)
    : IconButton(image, width, height, toolTip)
{
    m_timeLine.setDuration(1000);
    m_timeLine.setFrameRange(0, 360);
    m_timeLine.setUpdateInterval(80);
    m_timeLine.setLoopCount(1);
    m_timeLine.setEasingCurve(QEasingCurve::OutCurve);
    connect(&m_timeLine, &QTimeLine::frameChanged, this, &RotatingIconButton::rotateIcon);
    connect(&m_timeLine, &QTimeLine::finished, this, &RotatingIconButton::rotationDone);
}

void RotatingIconButton::startRotation()
{
    // QTimeLine ignores start() while running, with a warning that would open the log window.
    m_timeLine.stop();
    m_pixmap = QPixmap(isChecked() ? checkedImage() : image());
    m_timeLine.start();
}

void RotatingIconButton::stopRotation()
{
    // stop() does not emit finished(), so rotationDone() does not run and checkedChanged() has to
    // be called here.
    m_timeLine.stop();
    checkedChanged();
}

void RotatingIconButton::rotateIcon(int degrees)
{
    // Each frame turns the stored pixmap, not the last icon, so smoothing losses and cut corners
    // do not add up.
    setIcon(QIcon(rotatedPixmap(m_pixmap, degrees, true)));
    emit rotationChanged();
}

void RotatingIconButton::rotationDone()
{
    checkedChanged();
    emit rotationComplete();
}
