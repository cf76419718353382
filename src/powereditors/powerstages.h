#pragma once

#include <QList>

class PowerStep;
class QWidget;

// One field of the power dialog that still needs an entry: where the focus goes for it and
// which tab shows it.
struct PowerStage
{
    PowerStep *step = nullptr;
    QWidget *picker = nullptr;
    QWidget *focus = nullptr;
    QWidget *secondFocus = nullptr;
    int tab = 0;
    int kind = 0;
};

// The power dialog's walk through the fields that need an entry, in the order the steps add
// them.
class PowerStages
{
public:
    enum Kind { DamagePerTargetStage = 4, DamageStage = 5, HealingStage = 6 };

    void setCurrentTab(int tab) { m_currentTab = tab; }
    // A stage of the step on the current tab, focusing the widget.
    void addStepStage(PowerStep *step, QWidget *focus, int kind)
    {
        m_stages.append({step, nullptr, focus, focus, m_currentTab, kind});
    }
    QList<PowerStage> stages() const { return m_stages; }

private:
    int m_currentTab = 0;
    QList<PowerStage> m_stages;
};
