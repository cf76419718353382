/*
 * Constructs the library object, handing its parent on to QObject.
 */
#include "library/encounters.h"

Encounters::Encounters(QObject *parent)
    : QObject(parent)
{
}
