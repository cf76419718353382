#pragma once

#include "core/objecttracker.h"

#include <QTabWidget>

// A tab widget whose size hint only grows, so that the dialog around it does not jump when a
// smaller page comes up. The height hint moves in steps of 25 pixels, 200 at least.
class ScalingTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    ScalingTabWidget();

    QSize sizeHint() const override;

private:
    mutable int m_largestWidth = 0;
    mutable int m_largestHeight = 0;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
