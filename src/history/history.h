#pragma once

#include "core/objecttracker.h"

#include <QObject>

// The undo/redo journal of the running encounter, bound to the history log file.
class History : public QObject
{
    Q_OBJECT

public:
    explicit History(QObject *parent = nullptr);

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
