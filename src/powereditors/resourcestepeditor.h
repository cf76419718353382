/*
 * Declares an editor with two combos, each with a slot that stores the choice in the step.
 */
#pragma once

#include "powereditors/stepeditor.h"

class QComboBox;
class ResourceStep;

// The editor of a resource step: the changes of action points and second wind.
class ResourceStepEditor : public StepEditor
{
    Q_OBJECT

public:
    explicit ResourceStepEditor(ResourceStep *step, QObject *parent = nullptr);

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;

    QComboBox *actionPointsCombo() const { return m_actionPointsCombo; }
    QComboBox *secondWindCombo() const { return m_secondWindCombo; }

private slots:
    void actionPointsChanged();
    void useSecondWindTouched();

private:
    // May return null, so callers check it before use.
    ResourceStep *resourceStep() const;

    // Both combos are null until createWidgets() runs; the accessors return them as they are.
    QComboBox *m_actionPointsCombo = nullptr;
    QComboBox *m_secondWindCombo = nullptr;
};
