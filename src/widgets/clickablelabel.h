#pragma once

#include "core/objecttracker.h"

#include <QLabel>

// A label that reports mouse presses: clicked(false) for a press, clicked(true) for a double
// click.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    ClickableLabel();

signals:
    void clicked(bool doubleClick);

protected:
    bool event(QEvent *event) override;

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
