#include "powers/actions.h"

Actions::Actions(QObject *parent)
    : QObject(parent)
{
}
