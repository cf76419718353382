#pragma once

#include "core/objecttracker.h"
#include "widgets/keyroutedwidget.h"

#include <QSpinBox>

// A spin box whose keys and focus changes go to its group's keyboard interface first.
class KeySpinBox : public KeyRoutedWidget<QSpinBox>
{
    Q_OBJECT

public:
    using KeyRoutedWidget::KeyRoutedWidget;

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
