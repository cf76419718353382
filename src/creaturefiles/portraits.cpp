/*
 * Answers portrait requests without touching the disk: lookups give a null or empty result, an
 * import returns its path unchanged.
 */
#include "creaturefiles/portraits.h"

QPixmap loadPortrait(const QString &, const QString &)
{
    return {};
}

QString findPortraitFile(const QString &, const QString &, const QString &)
{
    return {};
}

QString importPortraitFile(const QString &path, const QString &)
{
    return path;
}

void clearLastPortraitFolder()
{
}
