#pragma once

#include "powereditors/damagetypeeditor.h"
#include "powereditors/effectbonus.h"
#include "powereditors/stepeditor.h"
#include "powers/damagetype.h"

#include <memory>

class BonusStep;

// The editor of a bonus step: the bonus or penalty with its statistics, and the damage types it
// is against.
class BonusStepEditor : public StepEditor
{
    Q_OBJECT

public:
    explicit BonusStepEditor(BonusStep *step, QObject *parent = nullptr);
    ~BonusStepEditor() override;

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void effectChanged(EffectPart part) override;

    const EffectBonus &bonus() const { return m_bonus; }
    DamageTypeEditor *damageTypeEditor() const { return m_damageTypeEditor.get(); }

private:
    BonusStep *bonusStep() const;
    // The damage types count only with a bonus or penalty.
    void updateEnabled();

    EffectBonus m_bonus{this};
    DamageType m_damageType;
    std::unique_ptr<DamageTypeEditor> m_damageTypeEditor;
};
