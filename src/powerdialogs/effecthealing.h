#pragma once

#include "powerapply/effectcreatures.h"

#include <QCoreApplication>

class DisableComboBox;
class QSpinBox;

// The healing section of the classic Apply Conditions and Effects dialog: the healing-surge choice
// with the hit points of a surge, extra healing and temporary hit points. The choice offers only
// what every target can do: no gain beyond the smallest room left, no spending beyond the fewest
// surges left.
class EffectHealing
{
    Q_DECLARE_TR_FUNCTIONS(EffectHealing)

public:
    // The surge choice's value for "each target spends one surge at its own surge value".
    static constexpr int OwnSurgeValue = EffectCreatures::OwnSurgeValue;

    // The inputs, filled for the hit list of the selection; the caller lays them out.
    void createWidgets(const EffectCreatures &selection);
    // The spending entries name the hit points of the surge value now in the box.
    void updateTexts();

    // -1: no target, or a target without a surge value; 0: the targets' values differ; above 0
    // the surge value every target shares.
    int commonSurgeValue() const { return m_commonSurgeValue; }
    DisableComboBox *surgeCombo() const { return m_surgeCombo; }
    QSpinBox *surgeValueSpin() const { return m_surgeValueSpin; }
    QSpinBox *healingSpin() const { return m_healingSpin; }
    QSpinBox *temporarySpin() const { return m_temporarySpin; }

private:
    void fillSharedValue(int smallestRoom, int fewestLeft);
    void fillDifferentValues(const QList<int> &values, int smallestRoom, int fewestLeft);

    int m_commonSurgeValue = -1;
    DisableComboBox *m_surgeCombo = nullptr;
    QSpinBox *m_surgeValueSpin = nullptr;
    QSpinBox *m_healingSpin = nullptr;
    QSpinBox *m_temporarySpin = nullptr;
};
