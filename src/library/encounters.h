#pragma once

#include "core/objecttracker.h"

#include <QObject>

// The library of stored encounters.
class Encounters : public QObject
{
    Q_OBJECT

public:
    explicit Encounters(QObject *parent = nullptr);

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
