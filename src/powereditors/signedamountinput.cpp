/*
 * Keeps one signed amount in step with a combo and a magnitude box. The sign comes from the last
 * chosen row, the size from the row or the box, and each change updates the other input.
 */
#include "powereditors/signedamountinput.h"

#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"

#include <QSignalBlocker>

#include <cstdlib>

void SignedAmountInput::createWidgets(KeyboardInterface *keys, const QList<Choice> &rows,
                                      const QString &comboTip, const QString &boxTip, int maximum)
{
    m_combo = new DisableComboBox(keys);
    m_combo->setToolTip(comboTip);
    for (const Choice &row : rows)
        m_combo->addItem(row.text, row.value);
    m_combo->setCurrentValue(0);

    m_amountBox = new KeySpinBox(keys);
    m_amountBox->setToolTip(boxTip);
    m_amountBox->setRange(0, maximum);
    m_amountBox->selectAll();

    // An amount of 0 counts as negative, so a magnitude typed before any row is chosen becomes
    // negative.
    m_negative = m_amount <= 0;
    showMagnitude(m_amount);
    selectRowOf(m_amount);
}

// Choosing a plain row while the box holds a magnitude only changes the sign; any other row
// sets the amount.
void SignedAmountInput::rowChosen()
{
    const int chosen = m_combo->currentValue();
    m_negative = chosen < 1;
    const bool signOnly = chosen == 1 || chosen == -1;
    if (m_amountBox->value() == 0 || !signOnly || m_amount == 2 || m_amount == -2) {
        m_amount = chosen;
        showMagnitude(chosen);
        return;
    }
    // With 5 in the box, choosing the row -1 gives -5.
    m_amount = chosen < 0 ? -m_amountBox->value() : m_amountBox->value();
    m_combo->setCurrentValue(m_amount);
}

void SignedAmountInput::magnitudeChanged()
{
    const int value = m_negative ? -m_amountBox->value() : m_amountBox->value();
    selectRowOf(value);
    m_amount = value;
}

void SignedAmountInput::showMagnitude(int amount)
{
    // Blocked so that showing an amount is not taken for typing and sent back to
    // magnitudeChanged().
    const QSignalBlocker blocker(m_amountBox);
    m_amountBox->setValue(std::abs(amount));
}

void SignedAmountInput::selectRowOf(int amount)
{
    // An amount of 7 without its own row selects 1; 0 would fall to -1.
    if (!m_combo->setCurrentValue(amount))
        m_combo->setCurrentValue(amount < 1 ? -1 : 1);
}
