#pragma once

#include "powers/effectchoices.h"

#include <QList>
#include <QString>

class DisableComboBox;
class KeyboardInterface;
class KeySpinBox;

// The signed amount of an effect editor part such as a bonus or a resistance: a combo of rows
// whose values are signed amounts (a plain row of 1 or -1 names only the sign), and a box for the
// magnitude, which takes the sign of the row chosen last. The editor connects the two inputs to
// its own slots and calls rowChosen() and magnitudeChanged() from them.
class SignedAmountInput
{
public:
    int amount() const { return m_amount; }
    // Takes effect on the inputs when they are built.
    void setAmount(int amount) { m_amount = amount; }

    // Both inputs report to keys, which may be null.
    void createWidgets(KeyboardInterface *keys, const QList<Choice> &rows, const QString &comboTip,
                       const QString &boxTip, int maximum);
    DisableComboBox *combo() const { return m_combo; }
    KeySpinBox *amountBox() const { return m_amountBox; }

    void rowChosen();
    void magnitudeChanged();

private:
    void showMagnitude(int amount);
    // The row of the amount, else the plain row of its sign.
    void selectRowOf(int amount);

    int m_amount = 0;
    bool m_negative = true;
    DisableComboBox *m_combo = nullptr;
    KeySpinBox *m_amountBox = nullptr;
};
