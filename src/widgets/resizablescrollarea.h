#pragma once

#include "core/objecttracker.h"

#include <QScrollArea>

// A scroll area that keeps its widget as wide as the viewport, though never narrower than the
// widget's minimum, and, in fit-height mode, no higher than the viewport or the widget's own
// size hint, though never lower than the least height the widget's layout needs. With the hint
// following the widget, the area asks for enough room to show the widget's whole size hint.
class ResizableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    ResizableScrollArea(bool fitHeight, bool hintFollowsWidget);

    void fitWidget();
    void setFitHeight(bool fitHeight);
    void fitWidgetToHint();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int fittedHeight(const QWidget *content, int width, int viewportHeight) const;

    bool m_fitHeight;
    bool m_hintFollowsWidget;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
