#include "history/history.h"

History::History(QObject *parent)
    : QObject(parent)
{
}
