#pragma once

#include "widgets/iconbutton.h"

#include <QPixmap>
#include <QTimeLine>

// The pixmap turned about its centre by the degrees, in a transparent image of the same size;
// corners that turn outside it are cut off.
QPixmap rotatedPixmap(const QPixmap &pixmap, int degrees, bool clockwise);

// An icon button whose icon makes one full turn, fast at first and slowing down, each time
// startRotation() is called; the unturned icon comes back at the end.
class RotatingIconButton : public IconButton
{
    Q_OBJECT

public:
    RotatingIconButton(const QString &image, int width, int height, const QString &toolTip);

    // A turn still running starts again from the beginning.
    void startRotation();
    // Ends the turn at once, without rotationComplete().
    void stopRotation();

signals:
    void rotationChanged();
    void rotationComplete();

protected slots:
    void rotateIcon(int degrees);
    void rotationDone();

private:
    QTimeLine m_timeLine;
    QPixmap m_pixmap;
};
