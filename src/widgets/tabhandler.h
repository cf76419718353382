#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Moves the focus with Tab and Backtab through an ordered list of widgets, which may belong to
// several editor groups, skipping the hidden and disabled ones.
class TabHandler : public QObject
{
    Q_OBJECT

public:
    TabHandler();

    void add(QWidget *widget);
    bool contains(QWidget *widget) const;
    // The filters stay on the former widgets; their keys then pass through unchanged.
    void clear();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_widgets;
};
