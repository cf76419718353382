#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon of a picture file that is read when the icon is first drawn or measured, not when it is
// made. The main window makes some forty icons at start-up: those of the tool bars are drawn only
// after the window is mapped, those of the menus and of second states (Stop, Show, the grey Next
// Turn) often never in a run. Once read, it draws exactly as QIcon(path) does.
QIcon lazyIcon(const QString &path);

// The engine behind lazyIcon: it hands every question to the icon of the picture, made at the
// first question that needs the pixels.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine *clone() const override;

private:
    LazyIconEngine(const LazyIconEngine &other) = default;
    QIcon &loaded();

    QString m_path;
    QIcon m_icon;
    bool m_loaded = false;
};
