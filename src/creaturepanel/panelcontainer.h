#pragma once

#include <QPointer>
#include <QWidget>

class ResizableScrollArea;

// The widget that holds the rows of one build of the creature panel. The scroll area keeps it as
// wide as its view and leaves its height alone; the container takes the height its rows need at
// that width, so that a wrapped line is never cut when the width changes. It is made in the
// area's viewport: the scroll area then finds it where it goes and does not style all its rows
// a second time on the move.
class PanelContainer : public QWidget
{
    Q_OBJECT

public:
    explicit PanelContainer(ResizableScrollArea *area);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ResizableScrollArea> m_area;
};
