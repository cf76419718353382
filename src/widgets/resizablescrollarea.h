#pragma once

#include "core/objecttracker.h"

#include <QPointer>
#include <QScrollArea>

// A scroll area that keeps its widget as wide as the viewport, though never narrower than the
// widget's minimum, and, in fit-height mode, no higher than the viewport or the widget's own
// size hint, though never lower than the least height the widget's layout needs. With the hint
// following the widget, the area asks for enough room to show the widget's whole size hint.
//
// As a QScrollArea, the area measures its widget for its own size hint once, at the first look
// after the widget was set; it measures it again after contentsReplaced() too, so that a widget
// that shows other contents in place sizes the area as a new widget would.
class ResizableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    ResizableScrollArea(bool fitHeight, bool hintFollowsWidget);

    void fitWidget();
    void setFitHeight(bool fitHeight);
    void fitWidgetToHint();
    void contentsReplaced();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int fittedHeight(const QWidget *content, int width, int viewportHeight) const;

    bool m_fitHeight;
    bool m_hintFollowsWidget;
    // The widget's size as measured for the size hint, and the widget it was measured for.
    mutable QSize m_contentSize;
    mutable QPointer<QWidget> m_measuredContent;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
