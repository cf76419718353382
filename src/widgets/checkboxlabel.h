#pragma once

#include "core/objecttracker.h"

#include <QLabel>

class QCheckBox;

// A label that toggles its check box when pressed, as the check box's own text would. The owner
// places the check box next to the label; the label never deletes it.
class CheckboxLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CheckboxLabel(const QString &text, QWidget *parent = nullptr);
    CheckboxLabel(QCheckBox *checkBox, const QString &text, QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_checkBox; }
    // The label and the check box share the tool tip.
    void setToolTip(const QString &text);

signals:
    void clicked(bool checked);

protected:
    bool event(QEvent *event) override;

private:
    QCheckBox *m_checkBox;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
