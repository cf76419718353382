#pragma once

#include "powereditors/damagetypeeditor.h"
#include "powereditors/effectresistance.h"
#include "powereditors/stepeditor.h"
#include "powers/damagetype.h"

#include <memory>

class ResistanceStep;

// The editor of a resistance step: the resistance or vulnerability and the damage types it
// applies to.
class ResistanceStepEditor : public StepEditor
{
    Q_OBJECT

public:
    explicit ResistanceStepEditor(ResistanceStep *step, QObject *parent = nullptr);
    ~ResistanceStepEditor() override;

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void effectChanged(EffectPart part) override;

    const EffectResistance &resistance() const { return m_resistance; }
    DamageTypeEditor *damageTypeEditor() const { return m_damageTypeEditor.get(); }

private:
    ResistanceStep *resistanceStep() const;
    // The damage types count only with a resistance or vulnerability.
    void updateEnabled();

    EffectResistance m_resistance{this};
    DamageType m_damageType;
    std::unique_ptr<DamageTypeEditor> m_damageTypeEditor;
};
