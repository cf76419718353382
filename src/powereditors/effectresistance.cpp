/*
 * Edits a signed amount through a combo row for its kind and a box for its size. The shared input
 * object holds the amount; the slots let it take in a change before the owner hears of it. Focus
 * and tab requests are ignored until createWidgets() has built the inputs.
 */
#include "powereditors/effectresistance.h"

#include "powereditors/effectinterface.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

EffectResistance::EffectResistance(EffectInterface *owner)
    : m_owner(owner)
{
}

void EffectResistance::createWidgets()
{
    // The null interface means that no key presses are passed on; 200 is the largest amount.
    m_input.createWidgets(nullptr, resistanceChoices(), tr("Select resistance or vulnerability"),
                          tr("Specify the amount of resistance or vulnerability"), 200);
    connect(combo(), &DisableComboBox::activated, this, &EffectResistance::resVulTouched);
    connect(amountBox(), &KeySpinBox::valueChanged, this, &EffectResistance::resVulAmountTouched);
}

void EffectResistance::setFocus()
{
    if (combo())
        combo()->setFocus(Qt::OtherFocusReason);
}

void EffectResistance::addToTabHandler(TabHandler *handler)
{
    if (!combo())
        return;
    handler->add(combo());
    handler->add(amountBox());
}

void EffectResistance::resVulTouched()
{
    m_input.rowChosen();
    notifyOwner(EffectPart::ResistanceKind);
}

void EffectResistance::resVulAmountTouched()
{
    m_input.magnitudeChanged();
    notifyOwner(EffectPart::Value);
}

void EffectResistance::notifyOwner(EffectPart part)
{
    if (m_owner)
        m_owner->effectChanged(part);
}
