#pragma once

#include <QList>
#include <QWidget>

class EffectCreatures;
class PowerStep;
class PowerStepList;
class StepEditor;

// The column of one result list's step editors, alternately striped, through which the steps
// report their move, remove and value changes. The editors belong to it.
class StepListWidget : public QWidget
{
    Q_OBJECT

public:
    StepListWidget(const PowerStepList &steps, EffectCreatures *creatures);

    // In list order.
    QList<StepEditor *> editors() const { return m_editors; }
    StepEditor *editorOf(const PowerStep *step) const;

signals:
    void doPowerStepUp(PowerStep *step);
    void doPowerStepDown(PowerStep *step);
    void doDeletePowerStep(PowerStep *step);
    void doUpdatePowerStep(PowerStep *step);

private:
    QList<StepEditor *> m_editors;
};

// "#eef3fe" for an odd n, "#fcfcfc" for an even one: the stripes of step lists and pick lists.
QString stripeColour(int n);
