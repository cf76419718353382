/*
 * Edits a bonus or penalty: an amount, and the statistics it applies to. The flags in m_stats are
 * the record and the check boxes mirror them: attributeChecked copies the boxes into the flags,
 * while toggleGroup sets both sides itself. Each change by the user ends in notifyOwner. Until
 * createWidgets has run, combo() is tested where a call may come early.
 */
#include "powereditors/effectbonus.h"

#include "powereditors/effectinterface.h"
#include "widgets/checkboxlabel.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Returns a reference, so callers can both read and assign the flag: index 2 is reflex, for
// example. The order has to match StatKeys and the texts and tool tips below, and the index is not
// checked.
bool &flag(StatFlags &stats, int stat)
{
    bool *const flags[] = {&stats.armourClass, &stats.fortitude, &stats.reflex, &stats.will,
                           &stats.toHit, &stats.damage, &stats.savingThrows};
    return *flags[stat];
}

// The key that toggles each statistic, in the order of the statistics.
const int StatKeys[EffectBonus::StatCount] = {Qt::Key_A, Qt::Key_F, Qt::Key_R, Qt::Key_W,
                                              Qt::Key_H, Qt::Key_D, Qt::Key_S};

} // namespace

EffectBonus::EffectBonus(EffectInterface *owner)
    : m_owner(owner)
{
}

// The compact form changes only the texts and sizes of the two group buttons; all else is built
// alike.
void EffectBonus::createWidgets(bool compact)
{
    m_input.createWidgets(this, bonusChoices(), tr("Select a bonus or penalty amount"),
                          tr("Enter the amount of the bonus or penalty"), 100);
    if (compact) {
        m_defencesButton = toolButton(tr("All"), 20, 20);
        m_hitDamageButton = toolButton(tr("All"), 20, 20);
    } else {
        m_defencesButton = toolButton(tr("All Defenses"), 84, 24);
        // Qt reads a single ampersand in a button's text as a shortcut mark, so it is doubled to
        // appear once.
        m_hitDamageButton = toolButton(tr("Hit && Damage"), 84, 24);
    }
    const QString texts[StatCount] = {tr("AC"), tr("Fortitude"), tr("Reflex"), tr("Will"),
                                      tr("Hit"), tr("Damage"), tr("Saving Throws")};
    for (int stat = 0; stat < StatCount; ++stat) {
        m_statLabels[stat] = new CheckboxLabel(texts[stat]);
        // The flags are loaded before stateChanged is connected, so rebuilding the widgets reports
        // no change.
        m_statLabels[stat]->checkBox()->setChecked(flag(m_stats, stat));
        m_statLabels[stat]->checkBox()->setFocusPolicy(Qt::NoFocus);
        m_statLabels[stat]->setFocusPolicy(Qt::NoFocus);
    }
    m_defencesButton->setFocusPolicy(Qt::NoFocus);
    m_hitDamageButton->setFocusPolicy(Qt::NoFocus);
    updateEnabled();

    connect(combo(), &DisableComboBox::activated, this, &EffectBonus::effectTouched);
    connect(amountBox(), &KeySpinBox::valueChanged, this, &EffectBonus::effectAmountTouched);
    connect(m_defencesButton, &QToolButton::clicked, this, &EffectBonus::onAllDefensesClicked);
    connect(m_hitDamageButton, &QToolButton::clicked, this, &EffectBonus::onHitDamageClicked);
    for (CheckboxLabel *statLabel : m_statLabels)
        connect(statLabel->checkBox(), &QCheckBox::stateChanged, this,
                &EffectBonus::attributeChecked);
    updateKeyHints(false);
}

// With the combo's value at 0 there is no amount to apply, so the statistics cannot be clicked.
// Their flags are kept and count again when an amount is chosen.
void EffectBonus::updateEnabled()
{
    if (!combo())
        return;
    const bool enabled = combo()->currentValue() != 0;
    m_defencesButton->setEnabled(enabled);
    m_hitDamageButton->setEnabled(enabled);
    for (CheckboxLabel *statLabel : m_statLabels)
        statLabel->checkBox()->setEnabled(enabled);
}

void EffectBonus::setFocus()
{
    if (combo())
        combo()->setFocus(Qt::OtherFocusReason);
}

// The check boxes and group buttons take no focus, so they are left out; keyPressed covers them.
void EffectBonus::addToTabHandler(TabHandler *handler)
{
    if (!combo())
        return;
    handler->add(combo());
    handler->add(amountBox());
}

bool EffectBonus::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::NoModifier || !combo())
        return false;
    for (int stat = 0; stat < StatCount; ++stat) {
        if (key == StatKeys[stat]) {
            // toggle emits stateChanged, so attributeChecked stores the flag and notifies the
            // owner. The group keys below call their slots directly.
            m_statLabels[stat]->checkBox()->toggle();
            return true;
        }
    }
    if (key == Qt::Key_V) {
        onAllDefensesClicked();
        return true;
    }
    if (key == Qt::Key_X) {
        onHitDamageClicked();
        return true;
    }
    return false;
}

void EffectBonus::focusChanged(bool focusIn)
{
    updateKeyHints(focusIn);
}

// m_input takes the choice before updateEnabled reads the combo. The owner is told BonusKind here,
// whereas the other changes are reported as Value.
void EffectBonus::effectTouched()
{
    m_input.rowChosen();
    updateEnabled();
    notifyOwner(EffectPart::BonusKind);
}

void EffectBonus::effectAmountTouched()
{
    m_input.magnitudeChanged();
    // Evaluated again once m_input has taken the amount, because the result depends on the combo's
    // current value.
    updateEnabled();
    notifyOwner(EffectPart::Value);
}

void EffectBonus::onAllDefensesClicked()
{
    toggleGroup({ArmourClass, Fortitude, Reflex, Will});
}

void EffectBonus::onHitDamageClicked()
{
    toggleGroup({ToHit, Damage});
}

// The signal does not say which box changed, so all of them are read. This requires the boxes to
// agree with m_stats beforehand, or flags would be lost.
void EffectBonus::attributeChecked()
{
    for (int stat = 0; stat < StatCount; ++stat)
        flag(m_stats, stat) = m_statLabels[stat]->checkBox()->isChecked();
    notifyOwner(EffectPart::Value);
}

// Sets every statistic of the group when none was set, otherwise clears them all.
void EffectBonus::toggleGroup(const QList<int> &stats)
{
    // With only Fortitude set, the first press of V clears all four defenses and the second sets
    // all four.
    bool noneSet = true;
    for (int stat : stats)
        noneSet = noneSet && !flag(m_stats, stat);
    for (int stat : stats) {
        flag(m_stats, stat) = noneSet;
        QCheckBox *box = m_statLabels[stat]->checkBox();
        // Without the blocker, each box would run attributeChecked and the owner would hear of a
        // half-changed group several times instead of once at the end.
        const QSignalBlocker blocker(box);
        box->setChecked(noneSet);
    }
    notifyOwner(EffectPart::Value);
}

void EffectBonus::updateKeyHints(bool show)
{
    // Each text carries a %1 that is replaced by the key or by nothing, so "Will%1" reads "Will
    // (W)" or just "Will".
    const auto hint = [show](const QString &text, const char *key) {
        return text.arg(show ? QString::fromLatin1(key) : QString());
    };
    m_defencesButton->setToolTip(hint(tr("Select all defenses%1"), " (V)"));
    m_hitDamageButton->setToolTip(hint(tr("Select hit and damage%1"), " (X)"));
    amountBox()->setToolTip(tr("Bonus or penalty amount"));
    // The tips follow the order of the statistics, as each is assigned by index.
    const QString tips[StatCount] = {
        hint(tr("Armor Class%1"), " (A)"), hint(tr("Fortitude%1"), " (F)"),
        hint(tr("Reflex%1"), " (R)"),      hint(tr("Will%1"), " (W)"),
        hint(tr("To Hit%1"), " (H)"),      hint(tr("To Damage%1"), " (D)"),
        hint(tr("Saving Throws%1"), " (S)")};
    for (int stat = 0; stat < StatCount; ++stat)
        m_statLabels[stat]->setToolTip(tips[stat]);
}

void EffectBonus::notifyOwner(EffectPart part)
{
    // An editor without an owner still works; its changes are just not reported.
    if (m_owner)
        m_owner->effectChanged(part);
}
