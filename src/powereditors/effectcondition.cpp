/*
 * Holds a condition code and a free text and lets the user edit them in a combo box and a line
 * edit. Both values can be set before the inputs exist; createWidgets() copies them into the
 * inputs, and the two slots copy later changes back and report them to the owner. The object
 * registers with the keyboard interface it was given and leaves it on destruction.
 */
#include "powereditors/effectcondition.h"

#include "powereditors/effectinterface.h"
#include "powers/effectchoices.h"
#include "widgets/disablecombobox.h"
#include "widgets/keylineedit.h"
#include "widgets/tabhandler.h"

EffectCondition::EffectCondition(EffectInterface *owner, KeyboardInterface *keys)
    : m_owner(owner), m_keys(keys)
{
    if (m_keys)
        m_keys->addUser(this);
}

EffectCondition::~EffectCondition()
{
    if (m_keys)
        m_keys->removeUser(this);
}

void EffectCondition::clearInterface()
{
    // With the pointer gone the destructor skips removeUser() and does not touch the interface
    // again.
    m_keys = nullptr;
}

void EffectCondition::createWidgets()
{
    m_conditionCombo = new DisableComboBox(m_keys);
    m_conditionCombo->setToolTip(tr("Select a standard condition"));
    for (const Choice &choice : conditionChoices())
        m_conditionCombo->addItem(choice.text, choice.value);

    m_commentEdit = new KeyLineEdit(m_keys);
    m_commentEdit->setToolTip(tr("Enter a custom condition or comment"));

    // Filled in before the connections are made, so that showing the stored values is not reported
    // to the owner as a change.
    m_conditionCombo->setCurrentValue(m_condition);
    m_commentEdit->setText(m_customText);
    connect(m_conditionCombo, &DisableComboBox::activated, this,
            &EffectCondition::conditionTouched);
    connect(m_commentEdit, &KeyLineEdit::textChanged, this, &EffectCondition::applyCommentTouched);
}

void EffectCondition::setFocus()
{
    if (!m_conditionCombo)
        return;
    if (m_condition == 0) {
        m_conditionCombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_commentEdit->selectAll();
    m_commentEdit->setFocus(Qt::OtherFocusReason);
}

void EffectCondition::addToTabHandler(TabHandler *handler)
{
    if (!m_conditionCombo)
        return;
    handler->add(m_conditionCombo);
    handler->add(m_commentEdit);
}

void EffectCondition::conditionTouched()
{
    // Stored before the owner is told, so that condition() already gives the new code inside
    // effectChanged().
    m_condition = m_conditionCombo->currentValue();
    if (m_owner)
        m_owner->effectChanged(EffectPart::Condition);
}

void EffectCondition::applyCommentTouched()
{
    m_customText = m_commentEdit->text();
    if (m_owner)
        m_owner->effectChanged(EffectPart::ConditionComment);
}
