#pragma once

#include "core/objecttracker.h"
#include "widgets/keyroutedwidget.h"
#include "widgets/oneline.h"

#include <QLineEdit>

// A line edit whose keys and focus changes go to its group's keyboard interface first. Its text
// keeps one line.
class KeyLineEdit : public KeyRoutedWidget<QLineEdit>
{
    Q_OBJECT

public:
    explicit KeyLineEdit(KeyboardInterface *keys)
        : KeyRoutedWidget(keys)
    {
        keepOneLine(this);
    }

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
