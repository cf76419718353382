#pragma once

#include "core/objecttracker.h"
#include "widgets/keyroutedwidget.h"

#include <QLineEdit>

// A line edit whose keys and focus changes go to its group's keyboard interface first.
class KeyLineEdit : public KeyRoutedWidget<QLineEdit>
{
    Q_OBJECT

public:
    using KeyRoutedWidget::KeyRoutedWidget;

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
