#pragma once

#include "powerapply/effectcreatures.h"
#include "powerdialogs/creatureinterface.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/effecthealing.h"
#include "powereditors/effectbonus.h"
#include "powereditors/effectcondition.h"
#include "powereditors/effectinterface.h"
#include "powereditors/effectongoing.h"
#include "powereditors/effectresistance.h"
#include "powereditors/endcondition.h"
#include "widgets/flatdialog.h"

#include <QList>

class Creature;
class DisableComboBox;
class QGroupBox;
class QSpinBox;

// The classic Apply Conditions and Effects dialog: damage, healing, healing surges, temporary hit
// points, a condition or comment, ongoing damage or regeneration, a bonus or penalty, a
// resistance or vulnerability with their duration, and one special action, for one origin
// against the creatures chosen in the main window. It changes nothing itself: while it runs the
// creatures preview their hit points, surges and action points, and once it is accepted the main
// window reads the values below and records them.
class EffectDialog : public FlatDialog, public EffectInterface, public CreatureInterface
{
    Q_OBJECT

public:
    // The results of exec().
    enum Result { Cancelled = 0, Accepted = 1, SwitchToPowerDialog = 5 };

    EffectDialog(Creature *origin, const QList<Creature *> &targets,
                 const QList<Creature *> &effected);

    // The origin and the creatures the values apply to (the hit targets).
    EffectCreatures *creatures() { return m_header.creatures(); }

    int damage() const;
    // n > 0 gains n surges; n < 0 spends -n surges worth healingSurgeValue() each;
    // EffectHealing::OwnSurgeValue spends one surge of each target's own value; 0 none.
    int healingSurgeChoice() const;
    int healingSurgeValue() const;
    int healing() const;
    int temporaryHitPoints() const;
    QString customText() const { return m_condition.customText(); }
    int conditionKind() const { return m_condition.condition(); }
    int ongoingAmount() const { return m_ongoing.amount(); }
    int bonusAmount() const { return m_bonus.amount(); }
    StatFlags bonusAttributes() const { return m_bonus.attributes(); }
    int resistAmount() const { return m_resistance.amount(); }
    // The end condition's code; none chosen reads 0.
    int duration() const;
    SpecialAction actionChoice() const;

    DisableComboBox *actionCombo() const { return m_actionCombo; }
    const EffectHealing &healingPart() const { return m_healing; }

    void setupSwitchButton(QAbstractButton *button) override;
    // Shows the origin in the current creature panel while the dialog runs; every preview is
    // gone when it returns.
    int exec() override;

    void effectChanged(EffectPart part) override;
    void originChanged(Creature *origin) override;

private slots:
    void damageTouched();
    void healingSurgeValueTouched();
    void healingTouched();
    void actionTouched();
    void toggleDialogClicked();

private:
    void createWidgets();
    QLayout *createLayout();
    QGroupBox *bonusGroup();
    void updateActionStates();
    void refreshPreview();
    int surgesAfter(const Creature *creature) const;
    QString actionsTitle() const;

    EffectCreaturesHeader m_header;
    int m_actionIndex = 0;
    DisableComboBox *m_originCombo = nullptr;
    QGroupBox *m_actionGroup = nullptr;
    QSpinBox *m_damageSpin = nullptr;
    DisableComboBox *m_actionCombo = nullptr;
    EffectHealing m_healing;
    EffectCondition m_condition;
    EffectOngoing m_ongoing;
    EffectBonus m_bonus;
    EffectResistance m_resistance;
    EndCondition m_endCondition;
    // The origin whose own preview was last shown, to take it back when another is chosen.
    Creature *m_previewedOrigin = nullptr;
};
