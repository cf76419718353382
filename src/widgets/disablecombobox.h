#pragma once

#include "core/objecttracker.h"
#include "widgets/keyboardinterface.h"

#include <QComboBox>
#include <QSet>

// A combo box whose items carry an int code in Qt::UserRole and can be shown disabled. A
// disabled item keeps its flags, so the user can still choose it: the owner asks whether the
// chosen item is enabled and undoes the choice when it is not. Keys and focus changes go to the
// keyboard interface of the owner's editor group first. Whatever the length of its items (a
// creature's name in an end condition), the box asks for no more room than a name gets
// (nameRoom); a current text wider than the box is cut short with an ellipsis and shown whole
// in the tool tip.
class QStyleOptionComboBox;

class DisableComboBox : public QComboBox, public InterfaceUser
{
    Q_OBJECT

public:
    explicit DisableComboBox(KeyboardInterface *keys);
    ~DisableComboBox() override;

    void clearInterface() override;

    // Any position never disabled counts as enabled, -1 too.
    bool isItemEnabled(int index) const;
    // Enabling the current item makes item 0 current.
    void setItemEnabled(int index, bool enabled);

    int indexOfValue(int value) const;
    bool isValueEnabled(int value) const;
    // A value that no item carries is recorded as position -1.
    void setValueEnabled(int value, bool enabled);

    bool setCurrentValue(int value);
    int currentValue() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setValueText(int value, const QString &text);
    // The first item with exactly this text, else the last item with an empty text, else none.
    void setCurrentText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The current text as the box has room for it.
    QString shownText(const QStyleOptionComboBox &option) const;
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onModelReset();

    KeyboardInterface *m_keys;
    // Positions, kept in step with the items as they are inserted, removed or cleared.
    QSet<int> m_disabled;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
