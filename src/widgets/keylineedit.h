#pragma once

#include "core/objecttracker.h"
#include "widgets/keyboardinterface.h"

#include <QLineEdit>

// A line edit that offers every key press to its group's keyboard interface first and tells it
// when it gains or loses the focus. Without an interface it is a plain line edit.
class KeyLineEdit : public QLineEdit, public InterfaceUser
{
    Q_OBJECT

public:
    explicit KeyLineEdit(KeyboardInterface *keys);
    ~KeyLineEdit() override;

    void clearInterface() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    KeyboardInterface *m_keys;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
