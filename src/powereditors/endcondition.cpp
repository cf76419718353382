/*
 * Keeps the duration code of an effect in step with a combo box whose rows can be disabled. The
 * code changes by a click, by a number key or when updateItemStates() adapts the rows to the
 * encounter and the selection; clicks and keys are reported to the owner, the adaptation is not.
 * Keys that choose no row, and focus changes, are passed to the parent interface. The selection is
 * given to createWidgets() and asked again on each update, so callers must update after it
 * changes.
 */
#include "powereditors/endcondition.h"

#include "core/globals.h"
#include "model/effect.h"
#include "model/encounter.h"
#include "powerapply/effectcreatures.h"
#include "powereditors/effectinterface.h"
#include "powers/effectchoices.h"
#include "widgets/disablecombobox.h"
#include "widgets/tabhandler.h"

EndCondition::EndCondition(EffectInterface *owner, KeyboardInterface *parentKeys, bool optional)
    : m_optional(optional),
      m_code(optional ? -1 : EffectDuration::Special),
      m_owner(owner),
      m_parentKeys(parentKeys)
{
    if (m_parentKeys)
        m_parentKeys->addUser(this);
}

EndCondition::~EndCondition()
{
    if (m_parentKeys)
        m_parentKeys->removeUser(this);
}

void EndCondition::clearInterface()
{
    m_parentKeys = nullptr;
}

DisableComboBox *EndCondition::createWidgets(EffectCreatures *selection)
{
    m_selection = selection;
    // The combo reports its keys to this object, which takes the number keys and hands on the
    // rest.
    m_combo = new DisableComboBox(this);
    m_combo->setToolTip(tr("Select the end condition"));
    for (const Choice &choice : endConditionChoices(m_optional))
        m_combo->addItem(choice.text, choice.value);
    updateTurnTexts();
    m_combo->setCurrentValue(m_code);
    // The row to return to if the first click lands on a disabled one.
    m_lastIndex = m_combo->currentIndex();
    connect(m_combo, &DisableComboBox::activated, this, &EndCondition::endConditionTouched);
    return m_combo;
}

void EndCondition::updateTurnTexts()
{
    if (!m_combo)
        return;
    // Without a selection or an origin the rows get the text made for an empty name.
    const Creature *origin = m_selection ? m_selection->origin() : nullptr;
    for (int code : {EffectDuration::EndOfOriginsNextTurn, EffectDuration::StartOfOriginsNextTurn})
        m_combo->setValueText(code, endConditionText(code, origin ? origin->displayName() : QString()));
}

void EndCondition::updateItemStates(bool hasEffect)
{
    if (!m_combo)
        return;
    using namespace EffectDuration;
    const QList<int> codes{Special, EndOfOriginsNextTurn, StartOfOriginsNextTurn, SaveEnds,
                           EndOfEncounter, EndOfTargetsNextTurn, StartOfTargetsNextTurn};
    // With no effect, the real durations are disabled and row 0 is taken; in the optional form
    // that is the empty row, so code() becomes -1.
    if (!hasEffect) {
        if (m_optional)
            m_combo->setValueEnabled(-1, true);
        for (int code : codes)
            m_combo->setValueEnabled(code, false);
        selectIndex(0);
        return;
    }

    if (m_optional)
        m_combo->setValueEnabled(-1, false);
    const Creature *origin = m_selection ? m_selection->origin() : nullptr;
    const Creature *single = m_selection ? m_selection->singleTarget() : nullptr;
    const bool running = Globals::encounter && Globals::encounter->isRunning();
    QList<int> enabled;
    // The current choice is kept where it still fits. With no origin and a single target, for
    // example, EndOfOriginsNextTurn becomes EndOfTargetsNextTurn, which is enabled; with several
    // targets it stays as it is, is found disabled below and gives way to row 1.
    int code = m_combo->currentValue();
    if (!running) {
        // Outside a running encounter there are no turns to wait for, so a choice such as SaveEnds
        // falls back to row 1.
        enabled = {Special, EndOfEncounter};
    } else if (!origin) {
        enabled = {Special, SaveEnds, EndOfEncounter, EndOfTargetsNextTurn, StartOfTargetsNextTurn};
        // Without an origin the effect can only end on the turn of its single target.
        if (single && code == EndOfOriginsNextTurn)
            code = EndOfTargetsNextTurn;
        else if (single && code == StartOfOriginsNextTurn)
            code = StartOfTargetsNextTurn;
    } else {
        enabled = {Special, EndOfOriginsNextTurn, StartOfOriginsNextTurn, SaveEnds, EndOfEncounter};
        if (single == origin) {
            // The origin's own turn and its target's turn are the same.
            if (code == EndOfTargetsNextTurn)
                code = EndOfOriginsNextTurn;
            else if (code == StartOfTargetsNextTurn)
                code = StartOfOriginsNextTurn;
        } else {
            // The target's turns are offered beside the origin's when they can differ, which
            // includes several targets, where singleTarget() does not equal the origin.
            enabled << EndOfTargetsNextTurn << StartOfTargetsNextTurn;
        }
    }
    for (int each : codes)
        m_combo->setValueEnabled(each, enabled.contains(each));
    m_combo->setCurrentValue(code);
    // Row 0 is the empty row of the optional form and cannot stand for an existing effect. The
    // states must be set before this point, because the test below reads them.
    int index = m_combo->currentIndex();
    if (index == 0)
        index = 1;
    if (!m_combo->isItemEnabled(index))
        index = 1;
    selectIndex(index);
}

void EndCondition::selectIndex(int index)
{
    // Moves the combo, the row to return to and the code together, without telling the owner.
    m_combo->setCurrentIndex(index);
    m_lastIndex = m_combo->currentIndex();
    m_code = m_combo->currentValue();
}

void EndCondition::setFocus()
{
    if (m_combo)
        m_combo->setFocus(Qt::OtherFocusReason);
}

void EndCondition::addToTabHandler(TabHandler *handler)
{
    if (m_combo)
        handler->add(m_combo);
}

// The number keys choose their rows whether enabled or not. Keys with a modifier go to the
// parent as they are, so that its Control shortcuts work from the combo too.
bool EndCondition::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // A modifier makes the code -1, so the key takes the same way to the parent as one that has no
    // row. The result is then the parent's answer, or false without a parent.
    const int code = modifiers == Qt::NoModifier ? endConditionCodeOfKey(key) : -1;
    if (code < 0)
        return m_parentKeys && m_parentKeys->keyPressed(key, modifiers);
    m_code = code;
    if (m_combo)
        m_combo->setCurrentValue(code);
    if (m_owner)
        m_owner->effectChanged(EffectPart::EndCondition);
    return true;
}

void EndCondition::focusChanged(bool focusIn)
{
    if (m_parentKeys)
        m_parentKeys->focusChanged(focusIn);
}

// A disabled row can be clicked but is not taken: the combo returns to the last row taken.
void EndCondition::endConditionTouched()
{
    const int index = m_combo->currentIndex();
    if (m_combo->isItemEnabled(index)) {
        m_lastIndex = index;
        m_code = m_combo->currentValue();
    } else {
        // m_code is left alone here, so it still matches the row that is restored.
        m_combo->setCurrentIndex(m_lastIndex);
    }
    if (m_owner)
        m_owner->effectChanged(EffectPart::EndCondition);
}
