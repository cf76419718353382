#pragma once

#include "core/objecttracker.h"

#include <QFrame>

// A frame that shows its target widget only while the mouse is over it and reports a press with
// its value. The target is not owned.
class DynamicFrame : public QFrame
{
    Q_OBJECT

public:
    DynamicFrame(QWidget *target, int value);

signals:
    void clicked(int value);
    void doTestVisibility();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTestVisible();

private:
    QWidget *m_target;
    int m_value;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
