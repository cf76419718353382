#pragma once

#include "core/objecttracker.h"

#include <QLabel>

// A label that shows its hover text while the mouse is over it (when it has one) and reports a
// press with its value.
class DynamicLabel : public QLabel
{
    Q_OBJECT

public:
    DynamicLabel(const QString &text, const QString &hoverText, int value);

    void setTexts(const QString &text, const QString &hoverText);
    void swapTexts();

signals:
    void clicked(int value);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_text;
    QString m_hoverText;
    int m_value;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
