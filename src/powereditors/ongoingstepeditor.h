#pragma once

#include "powereditors/effectongoing.h"
#include "powereditors/stepeditor.h"
#include "powers/damagetype.h"
#include "widgets/keyboardinterface.h"

#include <memory>

class DamageTypeEditor;
class OnGoingStep;
class QCheckBox;

// The editor of an ongoing damage or regeneration step: the kind and amount, the damage types
// and whether each tick asks the game master first. Control+X toggles the question while one of
// its inputs has the focus.
class OnGoingStepEditor : public StepEditor, public KeyboardInterface
{
    Q_OBJECT

public:
    explicit OnGoingStepEditor(OnGoingStep *step, QObject *parent = nullptr);
    ~OnGoingStepEditor() override;

    QLayout *createWidgets(EffectCreatures *creatures) override;
    void setFocus() override;
    void addToTabHandler(TabHandler *handler) override;
    void effectChanged(EffectPart part) override;

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;

    const EffectOngoing &ongoing() const { return m_ongoing; }
    DamageTypeEditor *damageTypeEditor() const { return m_damageTypeEditor.get(); }
    QCheckBox *promptBox() const { return m_promptBox; }

private slots:
    void promptTouched();

private:
    OnGoingStep *ongoingStep() const;
    // The damage types and the question count only with ongoing damage or regeneration.
    void updateEnabled();

    EffectOngoing m_ongoing{this, this};
    DamageType m_damageType;
    std::unique_ptr<DamageTypeEditor> m_damageTypeEditor;
    QCheckBox *m_promptBox = nullptr;
};
