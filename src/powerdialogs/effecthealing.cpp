/*
 * Fills the healing inputs from the hit targets: one pass finds whether they share a surge value
 * and how many surges all of them could gain or spend, then one of two fillers writes the matching
 * entries. An entry's data is signed, above 0 for surges gained and below 0 for surges spent, and
 * its text is only a label. That lets updateTexts() rewrite the labels from the data whenever the
 * surge value changes.
 */
#include "powerdialogs/effecthealing.h"

#include "model/creature.h"
#include "powerapply/effectcreatures.h"
#include "widgets/disablecombobox.h"

#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace {

constexpr int MaximumHealing = 500;
constexpr int MaximumSurgeValue = 99;
constexpr int MaximumTemporaryHitPoints = 99;

QSpinBox *amountSpin(int maximum)
{
    auto *spin = new QSpinBox;
    spin->setRange(0, maximum);
    // Setting the value writes the box's text, which a new box leaves empty.
    spin->setValue(0);
    spin->selectAll();
    return spin;
}

} // namespace

void EffectHealing::createWidgets(const EffectCreatures &selection)
{
    // The values in the order first met, each once.
    QList<int> values;
    int fewestLeft = INT_MAX;
    int smallestRoom = INT_MAX;
    m_commonSurgeValue = -1;
    const QList<Creature *> targets = selection.hitTargets();
    for (const Creature *target : targets) {
        const int left = target->state().surgesLeft;
        fewestLeft = std::min(fewestLeft, left);
        smallestRoom = std::min(smallestRoom, target->data().healingSurges - left);
        const int value = target->data().surgeValue;
        // One target without a surge value settles the matter: the choice then holds only the 0
        // entry and is disabled, so the remaining targets need no look.
        if (value <= 0) {
            m_commonSurgeValue = -1;
            break;
        }
        if (!values.contains(value))
            values.append(value);
        // -1 can only mean the first target here, as the break above leaves the loop. Values 7, 7,
        // 9 give 7, 7, 0, and 0 then stays, since no later value equals it.
        if (m_commonSurgeValue == -1)
            m_commonSurgeValue = value;
        else if (m_commonSurgeValue != value)
            m_commonSurgeValue = 0;
    }

    m_surgeCombo = new DisableComboBox(nullptr);
    m_surgeValueSpin = amountSpin(MaximumSurgeValue);
    if (m_commonSurgeValue > 0)
        fillSharedValue(smallestRoom, fewestLeft);
    else if (m_commonSurgeValue == 0)
        fillDifferentValues(values, smallestRoom, fewestLeft);
    else
        m_surgeCombo->addItem(QString(), 0);
    // Gains stand before the 0 entry, so it has to be looked up by value; each branch above adds
    // one.
    m_surgeCombo->setCurrentIndex(m_surgeCombo->indexOfValue(0));
    m_surgeCombo->setEnabled(m_commonSurgeValue != -1);
    m_surgeValueSpin->setEnabled(m_commonSurgeValue > 0);

    m_healingSpin = amountSpin(MaximumHealing);
    m_temporarySpin = amountSpin(MaximumTemporaryHitPoints);
}

void EffectHealing::fillSharedValue(int smallestRoom, int fewestLeft)
{
    m_surgeValueSpin->setValue(m_commonSurgeValue);
    m_surgeValueSpin->selectAll();
    // With room for 2 and 3 surges left the data runs 2, 1, 0, -1, -2, -3. The texts stay empty
    // until updateTexts() below.
    for (int gained = smallestRoom; gained >= 1; --gained)
        m_surgeCombo->addItem(QString(), gained);
    m_surgeCombo->addItem(QString(), 0);
    for (int spent = 1; spent <= fewestLeft; ++spent)
        m_surgeCombo->addItem(QString(), -spent);
    updateTexts();
}

void EffectHealing::fillDifferentValues(const QList<int> &values, int smallestRoom,
                                        int fewestLeft)
{
    // The values differ, so the list holds at least two: 7, 9 and 12 read "7, 9 or 12".
    QString valueText = QString::number(values.first());
    for (int i = 1; i < values.size(); ++i)
        valueText += (i == values.size() - 1 ? tr(" or ") : QStringLiteral(", "))
                     + QString::number(values.at(i));
    if (smallestRoom > 0)
        m_surgeCombo->addItem(tr("Gain %1").arg(1), 1);
    m_surgeCombo->addItem(QString(), 0);
    if (fewestLeft > 0) {
        // Both entries take one surge; OwnSurgeValue keeps the healing one apart from -1, the
        // plain loss.
        m_surgeCombo->addItem(tr("Use %1 (+%2 HP)").arg(1).arg(valueText), OwnSurgeValue);
        m_surgeCombo->addItem(tr("Lose %1").arg(1), -1);
    }
}

void EffectHealing::updateTexts()
{
    const int value = m_surgeValueSpin->value();
    for (int i = 0; i < m_surgeCombo->count(); ++i) {
        const int surges = m_surgeCombo->itemData(i).toInt();
        // At a surge value of 7, -2 reads "Use 2 (+14 HP)"; at 0 it reads "Lose 2". The 0 and
        // OwnSurgeValue entries keep the text they have.
        if (surges > 0)
            m_surgeCombo->setItemText(i, tr("Gain %1").arg(surges));
        else if (surges < 0 && surges != OwnSurgeValue)
            m_surgeCombo->setItemText(i, value != 0
                                             ? tr("Use %1 (+%2 HP)").arg(-surges).arg(-surges * value)
                                             : tr("Lose %1").arg(-surges));
    }
}
