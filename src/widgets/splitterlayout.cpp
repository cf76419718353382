/*
 * Saves a window's geometry and its splitter's sizes in the application's default settings and
 * reads them back. Both directions build their keys with the same two helpers, so a stored layout
 * is found again only under the same group.
 */
#include "widgets/splitterlayout.h"

#include <QSettings>
#include <QSplitter>
#include <QVariantList>

namespace {

QString geometryKey(const QString &group)
{
    return group + QStringLiteral("/geometry");
}

QString splitterKey(const QString &group)
{
    return group + QStringLiteral("/splitterSizes");
}

} // namespace

void restoreSplitterLayout(QWidget *window, QSplitter *splitter, const QString &group)
{
    const QSettings settings;
    const QByteArray geometry = settings.value(geometryKey(group)).toByteArray();
    // A key that was never stored gives a null byte array.
    if (!geometry.isNull())
        window->restoreGeometry(geometry);
    const QVariantList sizes = settings.value(splitterKey(group)).toList();
    if (sizes.isEmpty())
        return;
    // The sizes are matched to the splitter's widgets by position, so the order of its widgets
    // must stay the same between storing and restoring.
    QList<int> splitterSizes;
    for (const QVariant &size : sizes)
        splitterSizes << size.toInt();
    splitter->setSizes(splitterSizes);
}

void storeSplitterLayout(const QWidget *window, const QSplitter *splitter, const QString &group)
{
    QSettings settings;
    settings.setValue(geometryKey(group), window->saveGeometry());
    QVariantList sizes;
    const QList<int> splitterSizes = splitter->sizes();
    for (int size : splitterSizes)
        sizes << size;
    settings.setValue(splitterKey(group), sizes);
}
