#include "widgets/lazyicon.h"

#include <QFile>
#include <QPixmap>

QIcon lazyIcon(const QString &path)
{
    return QIcon(new LazyIconEngine(path));
}

LazyIconEngine::LazyIconEngine(const QString &path)
    : m_path(path)
{
}

// QPixmap reads through Qt's pixmap cache, so a picture shown by several icons is read once.
QIcon &LazyIconEngine::loaded()
{
    if (!m_loaded) {
        m_icon = QIcon(QPixmap(m_path));
        m_loaded = true;
    }
    return m_icon;
}

// The rectangle comes fitted to actualSize, so the picture's icon draws it as it stands.
void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

// The picture's size, made smaller to fit the size asked for, as an icon of one picture answers
// in every mode. QIcon::actualSize would add the screen's pixel ratio a second time.
QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QList<QSize> sizes = loaded().availableSizes();
    if (sizes.isEmpty())
        return QSize();
    QSize actual = sizes.first();
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, 1.0, mode, state);
}

// The size comes in device pixels; the picture's icon is asked in points at that scale.
QPixmap LazyIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                     qreal scale)
{
    return loaded().pixmap(size / scale, scale, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    loaded().addPixmap(pixmap, mode, state);
}

void LazyIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                             QIcon::State state)
{
    loaded().addFile(fileName, size, mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return loaded().availableSizes(mode, state);
}

// Asked while tool buttons and menus are laid out, before anything is drawn: whether the file is
// there answers it without reading the picture.
bool LazyIconEngine::isNull()
{
    return m_loaded ? m_icon.isNull() : !QFile::exists(m_path);
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}
