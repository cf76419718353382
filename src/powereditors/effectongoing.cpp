/*
 * Edits one signed amount, shown as a combo row for the kind and a box for the size. The shared
 * input object holds the amount and both widgets; this class connects them, passes their changes
 * to that object and then informs the owner. Until createWidgets() has run there is no combo, and
 * focus and tab requests do nothing.
 */
#include "powereditors/effectongoing.h"

#include "powereditors/effectinterface.h"
#include "powers/ongoingstep.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

namespace {

constexpr int MaxAmount = 200;

} // namespace

EffectOngoing::EffectOngoing(EffectInterface *owner, KeyboardInterface *keys)
    : m_owner(owner), m_keys(keys)
{
    if (m_keys)
        m_keys->addUser(this);
}

EffectOngoing::~EffectOngoing()
{
    if (m_keys)
        m_keys->removeUser(this);
}

void EffectOngoing::clearInterface()
{
    // Keeps the destructor from calling removeUser() on an interface that has withdrawn.
    m_keys = nullptr;
}

void EffectOngoing::createWidgets()
{
    m_input.createWidgets(m_keys, ongoingChoices(),
                          tr("Select ongoing damage or regeneration"),
                          tr("Amount of ongoing damage or regeneration"), MaxAmount);
    connect(combo(), &DisableComboBox::activated, this, &EffectOngoing::ongoingTouched);
    connect(amountBox(), &KeySpinBox::valueChanged, this, &EffectOngoing::ongoingAmountTouched);
}

void EffectOngoing::setFocus()
{
    if (combo())
        combo()->setFocus(Qt::OtherFocusReason);
}

void EffectOngoing::addToTabHandler(TabHandler *handler)
{
    if (!combo())
        return;
    handler->add(combo());
    handler->add(amountBox());
}

void EffectOngoing::ongoingTouched()
{
    // The input handles the new row first, so that an owner calling amount() from effectChanged()
    // does not get ahead of it.
    m_input.rowChosen();
    notifyOwner(EffectPart::OngoingKind);
}

void EffectOngoing::ongoingAmountTouched()
{
    m_input.magnitudeChanged();
    notifyOwner(EffectPart::Value);
}

void EffectOngoing::notifyOwner(EffectPart part)
{
    if (m_owner)
        m_owner->effectChanged(part);
}
