/*
 * Keeps a dialog's choice of origin, power and saved action, and carries out the commands on it.
 * The power or action is held by name and looked up again when needed, so no pointer to it
 * outlives a change of the lists. A user's pick reaches originTouched, powerSelected or
 * actionSelected, which set the names, bring the widgets in line through syncSelection and then
 * tell the owner. Additions, copies and edits go through the create power dialog and are stored
 * before the names change. m_busy is held meanwhile, so calls coming back into the guarded methods
 * are dropped.
 */
#include "powerdialogs/effectcreaturesheader.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "powerdialogs/createpowerdialog.h"
#include "powerdialogs/creatureinterface.h"
#include "powers/actions.h"
#include "powers/powerlist.h"
#include "widgets/disablecombobox.h"
#include "widgets/messagedialog.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace {

// The command entries of the power and action combos carry these values; the choices carry
// their position, from 0.
constexpr int AddValue = -1;
// Both values equal the enumerators of EffectCreaturesHeader::Command, which is why the handlers
// can cast a combo value to a Command; change them together.
constexpr int DuplicateValue = -2;
// The origin box is never narrower than this many characters.
constexpr int MinimumNameLength = 8;

// An empty entry, the choices with a name, and with commands the two command entries;
// "Duplicate" is grey when no choice is current. With markUsed a spent power is grey.
void fillChoices(DisableComboBox *combo, const QList<CreaturePower *> &choices,
                 const QString &chosen, bool markUsed, const QString &addText,
                 const QString &duplicateText)
{
    combo->clear();
    // Index 0 stands for no choice. selectName falls back to it and takes an index above 0 as a
    // match.
    combo->addItem(QString());
    bool matched = false;
    int value = 0;
    for (const CreaturePower *choice : choices) {
        if (choice->name.isEmpty())
            continue;
        // The value counts the named choices: with the names A, empty, B, entry A gets index 1 and
        // value 0, B index 2 and value 1. Values from 0 up cannot collide with the negative
        // command values.
        combo->addItem(choice->name, value++);
        const int index = combo->count() - 1;
        if (markUsed && choice->isExpended())
            combo->setItemEnabled(index, false);
        if (!matched && choice->name == chosen) {
            combo->setCurrentIndex(index);
            matched = true;
        }
    }
    if (addText.isEmpty())
        return;
    combo->addItem(addText, AddValue);
    combo->addItem(duplicateText, DuplicateValue);
    if (!matched)
        combo->setValueEnabled(DuplicateValue, false);
}

// "Duplicate" follows the choice, so that it is grey exactly when there is nothing to copy.
void selectName(DisableComboBox *combo, const QString &name, bool withCommands)
{
    if (!combo)
        return;
    // Going to the empty entry first keeps a name that is no longer listed from leaving the former
    // choice on show.
    combo->setCurrentIndex(0);
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index > 0)
        combo->setCurrentIndex(index);
    if (withCommands)
        combo->setValueEnabled(DuplicateValue, index > 0);
}

bool isCommand(int value)
{
    return value == AddValue || value == DuplicateValue;
}

} // namespace

// The owner is stored here but not called, so a dialog may pass itself while it is still being
// constructed, as EffectDialog does.
EffectCreaturesHeader::EffectCreaturesHeader(bool noSave, Creature *origin,
                                             const QString &powerName,
                                             const QString &actionName,
                                             const QList<Creature *> &targets,
                                             const QList<Creature *> &effected,
                                             CreatureInterface *owner)
    : m_creatures(noSave), m_owner(owner), m_powerName(powerName), m_actionName(actionName)
{
    m_creatures.setHitTargets(targets);
    m_creatures.setEffectedCreatures(effected);
    // Taken once: the origin combo is filled from this list in this order, and originTouched uses
    // the combo index to look up the creature in it.
    if (Globals::encounter)
        m_allCreatures = Globals::encounter->sortedCreatures();
    if (!origin && !targets.isEmpty())
        origin = targets.first();
    if (!origin && !m_allCreatures.isEmpty())
        origin = m_allCreatures.first();
    m_creatures.setOrigin(origin);
}

// A chosen power comes before a chosen action. When null is returned, isAction has been set to
// false but usageState keeps the caller's value, so give it a start value.
CreaturePower *EffectCreaturesHeader::currentPower(bool *isAction, int *usageState) const
{
    if (isAction)
        *isAction = false;
    Creature *owner = powerOwner();
    // The name must exist on both creatures: the power comes from its owner, while the usage state
    // is the origin's own. If either lacks it, the search goes on with the saved actions.
    if (!m_powerName.isEmpty() && owner && origin()) {
        CreaturePower *power = findPower(owner->powers(), m_powerName);
        const CreaturePower *own = findPower(origin()->powers(), m_powerName);
        if (power && own) {
            if (usageState)
                *usageState = own->usageState;
            return power;
        }
    }
    CreaturePower *action = Globals::actions ? Globals::actions->find(m_actionName) : nullptr;
    if (!action)
        return nullptr;
    if (usageState)
        *usageState = action->usageState;
    if (isAction)
        *isAction = true;
    return action;
}

// A long name is cut short in the box rather than widening the dialog; the list shows it whole.
DisableComboBox *EffectCreaturesHeader::createOriginCombo()
{
    m_originCombo = new DisableComboBox(nullptr);
    m_originCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_originCombo->setMinimumContentsLength(MinimumNameLength);
    // Forced, since without a single target m_shownSingleTarget already matches and the new combo
    // would stay empty.
    refreshOriginCombo(true);
    // activated comes from the user's picks, not from setCurrentIndex, so refilling a combo does
    // not start a handler.
    connect(m_originCombo, &QComboBox::activated, this, &EffectCreaturesHeader::originTouched);
    return m_originCombo;
}

DisableComboBox *EffectCreaturesHeader::createPowerCombo(bool withCommands)
{
    m_withCommands = withCommands;
    m_powerCombo = new DisableComboBox(nullptr);
    fillPowerCombo();
    connect(m_powerCombo, &QComboBox::activated, this, &EffectCreaturesHeader::powerSelected);
    return m_powerCombo;
}

DisableComboBox *EffectCreaturesHeader::createActionCombo()
{
    m_actionCombo = new DisableComboBox(nullptr);
    fillActionCombo();
    connect(m_actionCombo, &QComboBox::activated, this, &EffectCreaturesHeader::actionSelected);
    return m_actionCombo;
}

QPushButton *EffectCreaturesHeader::createAddPowerButton()
{
    return makeButton(m_addPowerButton, tr("Add Power..."), &EffectCreaturesHeader::onAddPower);
}

QPushButton *EffectCreaturesHeader::createDuplicatePowerButton()
{
    return makeButton(m_duplicatePowerButton, tr("Duplicate Power..."),
                      &EffectCreaturesHeader::onDuplicatePower);
}

QPushButton *EffectCreaturesHeader::createEditButton()
{
    return makeButton(m_editButton, tr("Edit"), &EffectCreaturesHeader::onEditHeader);
}

QPushButton *EffectCreaturesHeader::createDeleteButton()
{
    return makeButton(m_deleteButton, tr("Delete"), &EffectCreaturesHeader::onDeletePower);
}

QPushButton *EffectCreaturesHeader::makeButton(QPointer<QPushButton> &button,
                                               const QString &text,
                                               void (EffectCreaturesHeader::*slot)())
{
    button = new QPushButton(text);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(button, &QPushButton::clicked, this, slot);
    updateButtons();
    return button;
}

void EffectCreaturesHeader::setOriginAndPower(Creature *origin, const QString &powerName)
{
    // An owner that calls this while it is being notified, for instance from originChanged,
    // changes nothing, because the handler still holds m_busy.
    if (m_busy)
        return;
    m_creatures.setOrigin(origin);
    m_powerName = powerName;
    fillPowerCombo();
    updateButtons();
}

void EffectCreaturesHeader::addToList(PowerProgram::List list, Creature *creature)
{
    m_creatures.addToList(list, creature);
    // Not forced: the lists affect the marks through the single target alone, so other changes
    // need no refill.
    refreshOriginCombo(false);
}

void EffectCreaturesHeader::removeFromList(PowerProgram::List list, Creature *creature)
{
    m_creatures.removeFromList(list, creature);
    refreshOriginCombo(false);
}

// The single target is marked " [Self]"; the list is rebuilt only when it changes.
void EffectCreaturesHeader::refreshOriginCombo(bool force)
{
    if (!m_originCombo)
        return;
    Creature *single = m_creatures.singleTarget();
    if (!force && single == m_shownSingleTarget)
        return;
    m_shownSingleTarget = single;
    m_originCombo->clear();
    const Creature *current = Globals::encounter ? Globals::encounter->currentCreature() : nullptr;
    for (Creature *creature : std::as_const(m_allCreatures)) {
        QString text = creature->displayName();
        if (creature == single)
            text += tr(" [Self]");
        else if (creature == current)
            text += tr(" [Current]");
        m_originCombo->addItem(text);
        // Greyed rather than left out, so that combo positions keep matching m_allCreatures.
        if (creature->isDead(false))
            m_originCombo->setItemEnabled(m_originCombo->count() - 1, false);
    }
    // An origin that is null or not in the list gives -1, which is raised to 0, so the box shows
    // its first entry; the origin itself is not changed.
    m_originCombo->setCurrentIndex(qMax(int(m_allCreatures.indexOf(origin())), 0));
}

void EffectCreaturesHeader::fillPowerCombo()
{
    if (!m_powerCombo)
        return;
    if (!origin()) {
        fillChoices(m_powerCombo, {}, QString(), false, QString(), QString());
        return;
    }
    const QList<CreaturePower *> powers = copyPowerList(origin()->powers(), true);
    // Expended powers of the origin are grey here; an empty command text makes fillChoices leave
    // out both commands.
    fillChoices(m_powerCombo, powers, m_powerName, true,
                m_withCommands ? tr("Add Power...") : QString(), tr("Duplicate Power..."));
}

void EffectCreaturesHeader::fillActionCombo()
{
    if (!m_actionCombo)
        return;
    const QList<CreaturePower *> actions =
        Globals::actions ? Globals::actions->list(true) : QList<CreaturePower *>();
    fillChoices(m_actionCombo, actions, m_actionName, false, tr("Add Action..."),
                tr("Duplicate Action..."));
}

void EffectCreaturesHeader::syncSelection()
{
    // Without an origin fillPowerCombo added no commands, so there is no Duplicate value to
    // switch.
    selectName(m_powerCombo, m_powerName, m_withCommands && origin());
    selectName(m_actionCombo, m_actionName, true);
    updateButtons();
}

void EffectCreaturesHeader::updateButtons()
{
    if (m_addPowerButton)
        m_addPowerButton->setEnabled(origin() != nullptr);
    if (m_duplicatePowerButton)
        m_duplicatePowerButton->setEnabled(hasChoice());
    if (m_editButton)
        m_editButton->setEnabled(hasChoice());
    // Delete needs more than a choice: the name must still lead to a power or action, and its
    // status must be UserPower.
    if (m_deleteButton) {
        const CreaturePower *power = currentPower(nullptr, nullptr);
        m_deleteButton->setEnabled(hasChoice() && power
                                   && power->status == CreaturePower::UserPower);
    }
}

CreaturePower *EffectCreaturesHeader::ownersCurrentPower() const
{
    return m_owner ? m_owner->currentPower() : nullptr;
}

void EffectCreaturesHeader::notifyPowerChanged(bool full)
{
    if (m_owner)
        m_owner->powerChanged(full);
}

void EffectCreaturesHeader::originTouched(int index)
{
    if (m_busy)
        return;
    // Restored on each return below, so no early exit can leave the header locked.
    const QScopedValueRollback<bool> busy(m_busy, true);
    Creature *chosen = m_allCreatures.value(index);
    if (chosen == origin())
        return;
    m_creatures.setOrigin(chosen);
    // The power name belongs to the old origin. The chosen action stays, as it is not tied to a
    // creature.
    m_powerName.clear();
    fillPowerCombo();
    syncSelection();
    // Told last, so that the owner finds the new origin and an updated header when it reads back.
    if (m_owner)
        m_owner->originChanged(chosen);
}

void EffectCreaturesHeader::powerSelected(int index)
{
    if (m_busy || !m_powerCombo)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    QString chosen = m_powerCombo->itemText(index);
    const int value = m_powerCombo->itemData(index).toInt();
    if (isCommand(value)) {
        chosen.clear();
        // A command that is grey or has no power owner falls through with an empty name and so
        // ends as no choice. If createPower fails, the old choice stands and the owner is not
        // told.
        if (powerOwner() && m_powerCombo->isItemEnabled(index)) {
            if (!createPower(Command(value)))
                return;
            chosen = m_powerName;
        }
    }
    m_powerName = chosen;
    // A power and an action exclude each other; clearing the other name keeps currentPower and the
    // buttons on the new choice.
    m_actionName.clear();
    syncSelection();
    notifyPowerChanged(true);
}

void EffectCreaturesHeader::actionSelected(int index)
{
    if (m_busy || !m_actionCombo)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    QString chosen = m_actionCombo->itemText(index);
    const int value = m_actionCombo->itemData(index).toInt();
    if (isCommand(value)) {
        if (!createAction(Command(value)))
            return;
        chosen = m_actionName;
    }
    m_actionName = chosen;
    m_powerName.clear();
    syncSelection();
    notifyPowerChanged(true);
}

bool EffectCreaturesHeader::createPower(Command command)
{
    Creature *owner = powerOwner();
    if (!owner)
        return false;
    const bool adding = command == Command::Add;
    // With nothing chosen, the power the owner is working on becomes the starting point, so steps
    // made without a name can be kept under one.
    const CreaturePower *source = adding && !hasChoice() ? ownersCurrentPower() : nullptr;
    CreatePowerDialog dialog(owner, adding ? QString() : m_powerName, source,
                             CreatePowerDialog::Fields::All, false, true);
    // The combo may still show the command entry; syncSelection returns it to the former choice.
    if (dialog.exec() != QDialog::Accepted) {
        syncSelection();
        return false;
    }
    CreaturePower power = dialog.power();
    // Adding a power while an action is chosen turns the action's steps into the new power.
    const CreaturePower *current = ownersCurrentPower();
    // The test is on the power name alone, so it also holds with neither power nor action chosen.
    // With a power chosen, the program from the dialog is kept.
    if (adding && m_powerName.isEmpty() && current)
        power.program = current->program;
    if (!storePower(owner, power.name, power)) {
        syncSelection();
        return false;
    }
    m_powerName = power.name;
    fillPowerCombo();
    return true;
}

bool EffectCreaturesHeader::createAction(Command command)
{
    const bool adding = command == Command::Add;
    const CreaturePower *source = adding && !hasChoice() ? ownersCurrentPower() : nullptr;
    CreatePowerDialog dialog(nullptr, adding ? QString() : m_actionName, source,
                             CreatePowerDialog::Fields::All, true, true);
    if (dialog.exec() != QDialog::Accepted) {
        syncSelection();
        return false;
    }
    const CreaturePower action = dialog.power();
    if (!Globals::actions || !Globals::actions->store(action.name, action)) {
        syncSelection();
        return false;
    }
    // Set before the fill, which picks the current entry by this name.
    m_actionName = action.name;
    fillActionCombo();
    return true;
}

// The owner first: the creatures of its group take the power only once it is stored.
bool EffectCreaturesHeader::storePower(Creature *owner, const QString &oldName,
                                       const CreaturePower &power)
{
    // A failure here stops before the group is touched, so the group does not get a power its
    // owner failed to store.
    if (!owner->setPowerAndSave(oldName, power, m_creatures.editOnly()))
        return false;
    if (Globals::encounter)
        Globals::encounter->setPowerForGroup(owner->data().group, oldName, power);
    return true;
}

bool EffectCreaturesHeader::editPowerHeader(CreatePowerDialog::Fields fields)
{
    Creature *owner = nullptr;
    const bool isAction = m_powerName.isEmpty();
    const QString name = isAction ? m_actionName : m_powerName;
    if (!isAction) {
        owner = powerOwner();
        if (!owner)
            return false;
    }
    if (name.isEmpty() || m_busy)
        return false;
    const QScopedValueRollback<bool> busy(m_busy, true);
    CreatePowerDialog dialog(owner, name, nullptr, fields, isAction, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const CreaturePower power = dialog.power();
    if (isAction) {
        if (!Globals::actions || !Globals::actions->store(name, power)) {
            syncSelection();
            return false;
        }
        m_actionName = power.name;
        if (power.name != name)
            fillActionCombo();
    } else {
        // The old name finds the entry to replace and the power carries the new one: renaming A to
        // B passes A and a power named B, and m_powerName then becomes B.
        if (!storePower(owner, name, power)) {
            syncSelection();
            return false;
        }
        m_powerName = power.name;
        if (power.name != name)
            fillPowerCombo();
    }
    syncSelection();
    // False tells the owner that the header alone changed, so it need not load the power again.
    notifyPowerChanged(false);
    return true;
}

void EffectCreaturesHeader::onEditHeader()
{
    editPowerHeader(CreatePowerDialog::Fields::All);
}

void EffectCreaturesHeader::onAddPower()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    createPower(Command::Add);
    notifyPowerChanged(true);
}

void EffectCreaturesHeader::onDuplicatePower()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    createPower(Command::Duplicate);
    notifyPowerChanged(true);
}

void EffectCreaturesHeader::onDeletePower()
{
    const bool isAction = m_powerName.isEmpty();
    const QString name = isAction ? m_actionName : m_powerName;
    if (name.isEmpty() || m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    const QString kind = isAction ? tr("Action") : tr("Power");
    // The name is escaped because the question is written as HTML; a name such as A<B could
    // otherwise be read as markup.
    const bool confirmed = MessageDialog().confirm(
        tr("Delete %1").arg(kind),
        tr("Do you really want to delete <b>%1</b>?").arg(name.toHtmlEscaped()));
    if (confirmed && isAction && Globals::actions && Globals::actions->remove(name)) {
        m_actionName.clear();
        fillActionCombo();
    } else if (confirmed && !isAction && deleteChosenPower()) {
        m_powerName.clear();
        fillPowerCombo();
    }
    // Also run after a refusal or a failure, so the buttons and the owner match whatever the lists
    // now hold.
    syncSelection();
    notifyPowerChanged(true);
}

// Without a power owner there is nothing to delete, and the choice is simply dropped.
bool EffectCreaturesHeader::deleteChosenPower()
{
    Creature *owner = powerOwner();
    if (!owner)
        return true;
    if (!owner->deletePower(m_powerName))
        return false;
    if (Globals::encounter)
        Globals::encounter->removePowerFromGroup(owner->data().group, m_powerName);
    return true;
}
