/*
 * Lets the user move creatures between a pick list of candidates and the list of those chosen, for
 * one result (Hit, Miss or Effect) at a time. The choice itself is kept in the header; showList()
 * fills both views from it, and moveItems() then changes views and header together so that they
 * stay in step. After a move the choice is checked against the power's range, the prompt is
 * redrawn and the owner gets the message. The views stay empty until showList() is first called.
 * The selection in them is mirrored in the encounter's selection.
 */
#include "powerdialogs/targetpickerwidget.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "powerdialogs/creaturesorteritem.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/picklistinterface.h"
#include "powerdialogs/picklistwidget.h"
#include "powerdialogs/steplistwidget.h"
#include "powers/creaturepower.h"
#include "widgets/dynamiclabel.h"
#include "widgets/tabhandler.h"

#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using List = PowerProgram::List;

// Shared by all pickers and kept while the program runs, so a source chosen in one dialog still
// holds in the next.
MissSource sharedMissSource = MissSource::Targets;

// Target kinds of a range; the numbers are those of the stored power.
enum Who {
    Enemy = 2,
    Ally = 3,
    OtherAlly = 4,
    AllyAndSelf = 5,
    Self = 6,
    Current = 7,
    NoTarget = 9,
    NonTrackable = 10,
};

QString keyText(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// Gives the platform's primary binding of a standard key.
QString keyText(QKeySequence::StandardKey key)
{
    return keyText(QKeySequence(key));
}

// Monsters are on one side and everyone else is on the other, so a creature is also on its own
// side.
bool sameSide(const Creature *a, const Creature *b)
{
    return a->data().isMonster == b->data().isMonster;
}

// Can be null; the callers here check before they use it.
Encounter *encounter()
{
    return Globals::encounter;
}

} // namespace

TargetPickerWidget::TargetPickerWidget(PickListInterface *owner, EffectCreaturesHeader *header,
                                       CreaturePower *power)
    : m_owner(owner), m_header(header), m_power(power)
{
    m_pickList = createList(QStringLiteral("pickview"));
    m_targetList = createList(QStringLiteral("listview"));
    m_addButton = createMoveButton(tr("Add"), Qt::RightArrow);
    m_removeButton = createMoveButton(tr("Remove"), Qt::LeftArrow);
    m_addAllButton = createMoveButton(tr("Add All"), Qt::NoArrow);
    m_removeAllButton = createMoveButton(tr("Remove All"), Qt::NoArrow);
    m_promptLabel = dynamicLabel(QString(), QString(), 0);
    m_listLabel = label(QString());
    m_missSourceButton = toolButton(QStringLiteral("?"), 20, 12, Qt::DownArrow);
    m_missSourceButton->setToolTip(tr("Change the contents of the Miss pick list"));

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    for (QToolButton *button : {m_addButton, m_removeButton, m_addAllButton, m_removeAllButton})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(5);
    grid->addWidget(hBoxWidget(m_promptLabel, m_missSourceButton), 0, 0);
    grid->addWidget(m_pickList, 1, 0);
    grid->addWidget(layoutWidget(buttons), 1, 1);
    grid->addWidget(m_listLabel, 0, 2);
    grid->addWidget(m_targetList, 1, 2);
    // The two lists share the spare width equally, while the button column keeps its own.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);
    setContentsMargins(0, 0, 0, 0);

    connect(m_addButton, &QToolButton::clicked, this, &TargetPickerWidget::addToTargetClicked);
    connect(m_removeButton, &QToolButton::clicked, this, &TargetPickerWidget::removeFromTargetClicked);
    connect(m_addAllButton, &QToolButton::clicked, this, &TargetPickerWidget::addAllClicked);
    connect(m_removeAllButton, &QToolButton::clicked, this, &TargetPickerWidget::removeAllClicked);
    connect(m_pickList, &QListWidget::itemDoubleClicked, this,
            &TargetPickerWidget::pickerDoubleClicked);
    connect(m_targetList, &QListWidget::itemDoubleClicked, this,
            &TargetPickerWidget::targetDoubleClicked);
    connect(m_promptLabel, &DynamicLabel::clicked, this, &TargetPickerWidget::applyTextClicked);
    connect(m_missSourceButton, &QToolButton::clicked, this, &TargetPickerWidget::missSourceClicked);
    connect(m_pickList, &QListWidget::itemSelectionChanged, this,
            &TargetPickerWidget::selectionChanged);
    connect(m_targetList, &QListWidget::itemSelectionChanged, this,
            &TargetPickerWidget::selectionChanged);
    // This signal reports focus changes in the whole application, so the slot has to compare the
    // widget with its own lists.
    connect(qApp, &QApplication::focusChanged, this, &TargetPickerWidget::onFocusChanged);
}

// The lists go with the widget; nothing they or the focus report on the way may reach it.
TargetPickerWidget::~TargetPickerWidget()
{
    disconnect(qApp, nullptr, this, nullptr);
    m_pickList->blockSignals(true);
    m_targetList->blockSignals(true);
}

PickListWidget *TargetPickerWidget::createList(const QString &name)
{
    auto *list = new PickListWidget;
    list->setObjectName(name);
    list->setStyleSheet(QStringLiteral("#%1 { background-color: %2 }").arg(name, stripeColour(0)));
    // Sorted lists place a new item themselves, so a row number must not be kept across an
    // insertion.
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMaximumHeight(130);
    return list;
}

QToolButton *TargetPickerWidget::createMoveButton(const QString &text, Qt::ArrowType arrow)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setArrowType(arrow);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The focus stays in the list being worked on, so Left and Right go on working after a click.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

MissSource TargetPickerWidget::missSource()
{
    return sharedMissSource;
}

// Changes the shared value only; a picker already on screen follows at its next showList().
void TargetPickerWidget::setMissSource(MissSource source)
{
    sharedMissSource = source;
}

// Switches to the given list, or refreshes the current one when none is given, and returns the
// message of updatePrompt(). The owner is not notified from here, so the caller has to use the
// returned text.
QString TargetPickerWidget::showList(std::optional<PowerProgram::List> list)
{
    if (list)
        m_list = *list;
    for (PickListWidget *view : {m_pickList, m_targetList}) {
        // takeItem() gives up ownership, so each item must be deleted here. Going from the last
        // row to the first keeps the remaining row numbers valid.
        for (int row = view->count() - 1; row >= 0; --row)
            delete view->takeItem(row);
    }
    setToolTips();
    const QList<Creature *> chosen = m_header->creatures()->targets(m_list);
    const Creature *origin = m_header->origin();
    for (Creature *creature : candidates()) {
        if (!chosen.contains(creature))
            m_pickList->addItem(new CreatureSorterItem(creature, origin));
    }
    // The chosen creatures are shown even if they are no longer candidates, for example after the
    // power's range was changed. The user can then see and remove what the check complains about.
    for (Creature *creature : chosen)
        m_targetList->addItem(new CreatureSorterItem(creature, origin));
    return updatePrompt();
}

void TargetPickerWidget::setToolTips()
{
    const QString pick = keyText(QKeySequence(QStringLiteral("Ctrl+T")));
    const QString target = keyText(QKeySequence(QStringLiteral("Ctrl+S")));
    // These standard keys are plain Right and Left, and below them the same with Shift, which
    // keyPressEvent() handles.
    const QString add = keyText(QKeySequence::MoveToNextChar);
    const QString remove = keyText(QKeySequence::MoveToPreviousChar);
    const QString addAll = keyText(QKeySequence::SelectNextChar);
    const QString removeAll = keyText(QKeySequence::SelectPreviousChar);
    switch (m_list) {
    case List::Hit:
        m_pickList->setToolTip(tr("This is the list of all potential targets %1").arg(pick));
        m_targetList->setToolTip(tr("This is the list of targets for the attack %1").arg(target));
        m_addButton->setToolTip(tr("Add the selected creatures to the target list %1").arg(add));
        m_removeButton->setToolTip(
            tr("Remove the selected creatures from the target list %1").arg(remove));
        m_addAllButton->setToolTip(tr("Add all to targets %1").arg(addAll));
        m_removeAllButton->setToolTip(tr("Remove all from targets %1").arg(removeAll));
        // When misses are picked out of the targets and the power has steps for a miss, this page
        // collects everyone attacked, and the missed ones are moved out later on the Miss page.
        // Otherwise the list holds just those hit.
        m_listLabel->setText(picksMissedFromTargets() && hasMissSteps()
                                 ? tr("<b>Selected Targets:</b>")
                                 : tr("<b>Targets Hit:</b>"));
        return;
    case List::Miss:
        switch (missSource()) {
        case MissSource::Targets:
            m_pickList->setToolTip(tr("These targets were hit %1").arg(pick));
            break;
        case MissSource::PotentialTargets:
            m_pickList->setToolTip(tr("This is the list of all potential targets %1").arg(pick));
            break;
        case MissSource::AllCreatures:
            m_pickList->setToolTip(tr("This is the list of all creatures %1").arg(pick));
            break;
        }
        m_targetList->setToolTip(tr("These targets were missed %1").arg(target));
        m_addButton->setToolTip(tr("Add the selected creatures to the miss list %1").arg(add));
        m_removeButton->setToolTip(
            tr("Remove the selected creatures from the miss list %1").arg(remove));
        m_addAllButton->setToolTip(tr("Add all to the miss list %1").arg(addAll));
        m_removeAllButton->setToolTip(tr("Remove all from miss list %1").arg(removeAll));
        m_listLabel->setText(tr("<b>Targets Missed:</b>"));
        return;
    default:
        m_pickList->setToolTip(
            tr("This is the list of all potential effected creatures %1").arg(pick));
        m_targetList->setToolTip(tr("This is the list of effected creatures %1").arg(target));
        m_addButton->setToolTip(tr("Add the selected creatures to the effected list %1").arg(add));
        m_removeButton->setToolTip(
            tr("Remove the selected creatures from the effected list %1").arg(remove));
        m_addAllButton->setToolTip(tr("Add all to effected list %1").arg(addAll));
        m_removeAllButton->setToolTip(tr("Remove all from effected list %1").arg(removeAll));
        m_listLabel->setText(tr("<b>Effected Creatures:</b>"));
    }
}

// Finds the creatures that may be offered for the current list; showList() leaves out those
// already chosen. Empty without an encounter.
QList<Creature *> TargetPickerWidget::candidates() const
{
    if (!encounter())
        return {};
    const Creature *origin = m_header->origin();
    // Without a power the kind is 1, the same number that the all-creatures case passes.
    const auto who = [this](List list) { return m_power ? m_power->targetKind(list) : 1; };
    if (m_list == List::Miss) {
        switch (missSource()) {
        case MissSource::Targets:
            // Only creatures still counted as hit are offered, so each one moved to Miss also
            // leaves the candidates.
            return m_header->creatures()->hitTargets();
        case MissSource::PotentialTargets:
            break;
        case MissSource::AllCreatures:
            return encounter()->potentialTargets(nullptr, 1);
        }
    }
    // A miss has no range of its own: its potential targets are those of the Hit range.
    const List range = m_list == List::Effect ? List::Effect : List::Hit;
    return encounter()->potentialTargets(origin, who(range));
}

// Redraws the prompt and returns the message for the owner, empty when both ranges are satisfied.
// The encounter's selection is updated first, so that this happens even without a power.
QString TargetPickerWidget::updatePrompt()
{
    syncEncounterSelection();
    if (!m_power)
        return QString();
    QString message;
    const bool fits = validateTargets(m_list, &message);
    // Once the shown list fits, the other range is checked too, so the message can concern a page
    // that is not shown. The result is not stored in fits, because the red prompt stands for the
    // shown list alone.
    if (fits)
        validateTargets(m_list == List::Effect ? List::Hit : List::Effect, &message);

    const bool onMiss = m_list == List::Miss;
    m_missSourceButton->setVisible(onMiss);
    m_missSourceButton->setEnabled(onMiss);
    // For these two sources the power's range does not describe the pick list, so a plain heading
    // replaces it. Both texts are equal, without the underline that the range gets in its second
    // text.
    if (onMiss && missSource() != MissSource::PotentialTargets) {
        const QString heading = missSource() == MissSource::Targets ? tr("<b>Targets Hit:</b>")
                                                                    : tr("<b>All Creatures:</b>");
        m_promptLabel->setTexts(heading, heading);
        return message;
    }
    // Escaped because it is placed inside markup; a < in the text would otherwise be read as a
    // tag.
    QString description = m_power->targetText(m_list).toHtmlEscaped();
    if (!fits)
        description = QStringLiteral("<font color=red>%1</font>").arg(description);
    m_promptLabel->setTexts(tr("<b>Select:</b> %1").arg(description),
                            tr("<b>Select:</b> <u>%1</u>").arg(description));
    return message;
}

// Checks the number of chosen creatures first and their kind second, against the range of the
// list. Without a power everything fits. message is cleared on every call, but tooFew is written
// only when the check fails, so the caller must initialise it.
bool TargetPickerWidget::validateTargets(PowerProgram::List list, QString *message,
                                         bool *tooFew) const
{
    if (message)
        message->clear();
    if (!m_power)
        return true;
    const bool targets = list != List::Effect;
    const List range = targets ? List::Hit : List::Effect;
    const EffectCreatures *creatures = m_header->creatures();
    // Hit and missed creatures were all targeted, so they count together: two hit and one missed
    // are three targets, whichever of the two pages is shown.
    const QList<Creature *> chosen = targets
        ? creatures->hitTargets() + creatures->missedTargets()
        : creatures->effectedCreatures();
    const int count = int(chosen.size());
    int min = m_power->requiredTargets(range);
    int max = m_power->maxTargets(range);
    const Creature *origin = m_header->origin();
    bool kindFits = true;
    switch (m_power->current.range(range).who) {
    case Enemy:
        // Without an origin there is no side to compare with, so only the number counts. The same
        // holds for the two ally kinds below.
        kindFits = !origin
            || std::none_of(chosen.begin(), chosen.end(),
                            [origin](const Creature *c) { return sameSide(c, origin); });
        break;
    case Ally:
        kindFits = !origin
            || std::all_of(chosen.begin(), chosen.end(),
                           [origin](const Creature *c) { return sameSide(c, origin); });
        break;
    case OtherAlly:
        kindFits = !origin
            || std::all_of(chosen.begin(), chosen.end(), [origin](const Creature *c) {
                   return c != origin && sameSide(c, origin);
               });
        break;
    case AllyAndSelf:
        // Here the origin must be among the chosen, so a missing origin does not fit.
        kindFits = origin && chosen.contains(origin)
            && std::all_of(chosen.begin(), chosen.end(),
                           [origin](const Creature *c) { return sameSide(c, origin); });
        // The origin comes on top of the range's number: a range of 2 asks for 3 creatures. Values
        // from TargetRange::Many up are left as they are.
        min = min >= TargetRange::Many ? min : min + 1;
        max = max >= TargetRange::Many ? max : max + 1;
        break;
    case Self:
        max = 1;
        // The creature is compared only when there is exactly one. Two or more exceed the maximum
        // of 1 and are reported by number, and first() is never called on an empty list.
        kindFits = count != 1 || chosen.first() == origin;
        break;
    case Current:
        max = 1;
        // A single creature cannot be confirmed as the current one without an encounter, so it
        // does not fit then.
        kindFits = count != 1
            || (encounter() && chosen.first() == encounter()->currentCreature());
        break;
    case NoTarget:
    case NonTrackable:
        // With both limits at 0, a single chosen creature is already too many.
        min = 0;
        max = 0;
        break;
    default:
        break;
    }

    const QString key = keyText(QKeySequence(QStringLiteral("Ctrl+G")));
    QString text;
    bool few = false;
    // The order decides the message: three creatures of the wrong kind for a range of one are
    // reported as too many, not as incorrect.
    if (count < min) {
        few = true;
        text = targets ? tr("Too few targets selected, use %1 to go to fields that need input")
                       : tr("Too few effected creatures, use %1 to go to fields that need input");
    } else if (count > max) {
        text = targets ? tr("Too many targets selected, use %1 to go to fields that need input")
                       : tr("Too many effected creatures, use %1 to go to fields that need input");
    } else if (!kindFits) {
        text = targets ? tr("Incorrect target creatures, use %1 to go to fields that need input")
                       : tr("Incorrect effected creatures, use %1 to go to fields that need input");
    } else {
        return true;
    }
    if (message)
        *message = text.arg(key);
    if (tooFew)
        *tooFew = few;
    return false;
}

// Focus on the picker itself does not count, only focus on a widget inside it.
bool TargetPickerWidget::containsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

// True also when the choice already fits. With both lists filled, it is false only for too many
// creatures or the wrong kind. An empty target list always asks for more, even if there is nobody
// to pick.
bool TargetPickerWidget::wantsMoreTargets(PowerProgram::List list)
{
    if (m_targetList->count() == 0)
        return true;
    if (m_pickList->count() == 0)
        return false;
    bool tooFew = false;
    // The left side must run first, as it is what sets tooFew.
    return validateTargets(list, nullptr, &tooFew) || tooFew;
}

void TargetPickerWidget::focusList(bool pickList)
{
    (pickList ? m_pickList : m_targetList)->setFocus(Qt::OtherFocusReason);
}

void TargetPickerWidget::selectFirstRowIfNone(bool pickList)
{
    PickListWidget *view = pickList ? m_pickList : m_targetList;
    // ClearAndSelect makes the first row both current and selected, so the arrow keys have
    // something to act on. An existing selection is left alone.
    if (view->count() > 0 && view->selectedItems().isEmpty())
        view->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

bool TargetPickerWidget::picksMissedFromTargets() const
{
    return missSource() == MissSource::Targets;
}

// Views that do not belong to this picker are ignored, so the caller may pass one of either kind.
void TargetPickerWidget::clearSelectionOf(QAbstractItemView *view)
{
    if (view == m_pickList || view == m_targetList)
        view->clearSelection();
}

void TargetPickerWidget::addStages(PowerStages *stages)
{
    const std::optional<List> list = PowerProgram::listAt(stages->tab());
    // Also the kind used when the tab has no list.
    PowerStages::Kind kind = PowerStages::Kind::HitTargets;
    if (list == List::Miss)
        kind = PowerStages::Kind::MissTargets;
    else if (list == List::Effect)
        kind = PowerStages::Kind::EffectTargets;
    stages->addStage(this, m_pickList, kind);
}

void TargetPickerWidget::addToTabHandler(TabHandler *handler)
{
    handler->add(m_pickList);
    handler->add(m_targetList);
}

// Right and Left reach the picker from the lists, which have no use for them.
void TargetPickerWidget::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Right:
        shift ? addAllClicked() : addToTargetClicked();
        // Returning without the base class leaves the event accepted, so it does not travel on to
        // the parent.
        return;
    case Qt::Key_Left:
        shift ? removeAllClicked() : removeFromTargetClicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TargetPickerWidget::addToTargetClicked()
{
    moveItems(m_pickList->selectedItems(), true);
}

void TargetPickerWidget::removeFromTargetClicked()
{
    moveItems(m_targetList->selectedItems(), false);
}

// Selects every row and then takes the same path as a selection made by hand.
void TargetPickerWidget::addAllClicked()
{
    m_pickList->selectAll();
    addToTargetClicked();
}

void TargetPickerWidget::removeAllClicked()
{
    m_targetList->selectAll();
    removeFromTargetClicked();
}

void TargetPickerWidget::pickerDoubleClicked(QListWidgetItem *item)
{
    // Moves just the item clicked, whatever else is selected.
    moveItems({item}, true);
}

void TargetPickerWidget::targetDoubleClicked(QListWidgetItem *item)
{
    moveItems({item}, false);
}

// The items themselves move, with the labels they were built with.
void TargetPickerWidget::moveItems(const QList<QListWidgetItem *> &items, bool toTargets)
{
    PickListWidget *from = toTargets ? m_pickList : m_targetList;
    PickListWidget *to = toTargets ? m_targetList : m_pickList;
    QList<QListWidgetItem *> taken;
    for (QListWidgetItem *item : items) {
        // The row is looked up anew for each item, as every removal shifts the rows after it.
        // takeItem() returns null for an item that is not in this list, which is then skipped.
        // Until addItem() below, the taken items belong to no list.
        if (QListWidgetItem *took = from->takeItem(from->row(item)))
            taken << took;
    }
    for (QListWidgetItem *item : taken) {
        to->addItem(item);
        // Without this a moved item could stay selected, and the opposite button would then send
        // it straight back.
        item->setSelected(false);
        // The cast holds because showList() puts only CreatureSorterItem objects into either list.
        Creature *creature = static_cast<CreatureSorterItem *>(item)->creature();
        toTargets ? addToCurrentList(creature) : removeFromCurrentList(creature);
    }
    // Runs once for the whole batch, so the owner does not see counts from halfway through a move.
    afterMove();
}

// A target is either hit or missed, so adding it to one list takes it out of the other. The Effect
// list is independent: a creature can be hit and affected as well.
void TargetPickerWidget::addToCurrentList(Creature *creature)
{
    switch (m_list) {
    case List::Hit:
        m_header->removeFromList(List::Miss, creature);
        m_header->addToList(List::Hit, creature);
        return;
    case List::Miss:
        m_header->removeFromList(List::Hit, creature);
        m_header->addToList(List::Miss, creature);
        return;
    default:
        m_header->addToList(List::Effect, creature);
    }
}

void TargetPickerWidget::removeFromCurrentList(Creature *creature)
{
    switch (m_list) {
    case List::Hit:
        m_header->removeFromList(List::Hit, creature);
        return;
    case List::Miss:
        m_header->removeFromList(List::Miss, creature);
        // With this source the pick list shows the hit targets, so a creature moved back into it
        // must count as hit again. With the other sources it ends up in neither list.
        if (picksMissedFromTargets())
            m_header->addToList(List::Hit, creature);
        return;
    default:
        m_header->removeFromList(List::Effect, creature);
    }
}

void TargetPickerWidget::afterMove()
{
    const QString message = updatePrompt();
    if (m_owner)
        m_owner->pickListChanged(message);
}

// A click on the prompt opens the power's header at the matching target field. The Miss page has
// no such field and offers the source menu instead.
void TargetPickerWidget::applyTextClicked()
{
    if (m_list == List::Miss)
        missSourceClicked();
    else
        m_header->editPowerHeader(m_list == List::Hit ? CreatePowerDialog::Fields::HitTargets
                                                      : CreatePowerDialog::Fields::EffectTargets);
}

void TargetPickerWidget::missSourceClicked()
{
    QMenu menu;
    auto *group = new QActionGroup(&menu);
    const QList<QPair<QString, MissSource>> entries = {
        {tr("Select from Targets"), MissSource::Targets},
        {tr("Select from all potential Targets"), MissSource::PotentialTargets},
        {tr("Select from all Creatures"), MissSource::AllCreatures},
    };
    // The lambdas below hold a reference to this local. That works because the menu and its
    // actions live in this function too and exec() blocks until the menu closes.
    bool chosen = false;
    for (const auto &entry : entries) {
        QAction *action = menu.addAction(entry.first);
        action->setCheckable(true);
        action->setChecked(entry.second == missSource());
        group->addAction(action);
        const MissSource source = entry.second;
        connect(action, &QAction::triggered, this, [source, &chosen] {
            setMissSource(source);
            chosen = true;
        });
    }
    menu.exec(QCursor::pos());
    // Nothing was triggered, so the menu was dismissed and the lists stay as they are.
    if (!chosen)
        return;
    showList(m_list);
    // Only the candidates have changed and not the chosen creatures, so the owner is asked for a
    // new stage prompt and pickListChanged() is not called.
    if (m_owner)
        m_owner->updateStagePrompt();
}

void TargetPickerWidget::selectionChanged()
{
    syncEncounterSelection();
}

// Entering one list clears the other, so the selection to be mirrored is never split between the
// two. Focus that moves anywhere else leaves both selections alone.
void TargetPickerWidget::onFocusChanged(QWidget *, QWidget *now)
{
    if (now == m_targetList)
        m_pickList->clearSelection();
    else if (now == m_pickList)
        m_targetList->clearSelection();
}

// While the game master looks through candidates they are marked in the main window's displays;
// otherwise the creatures already chosen are.
void TargetPickerWidget::syncEncounterSelection()
{
    if (!encounter())
        return;
    // A selection in the pick list wins over one in the target list; with neither, all creatures
    // chosen for the current result are used.
    QList<QListWidgetItem *> items = m_pickList->selectedItems();
    if (items.isEmpty())
        items = m_targetList->selectedItems();
    if (items.isEmpty()) {
        encounter()->setSelection(m_header->creatures()->targets(m_list));
        return;
    }
    QList<Creature *> creatures;
    for (QListWidgetItem *item : items)
        creatures << static_cast<CreatureSorterItem *>(item)->creature();
    encounter()->setSelection(creatures);
}

bool TargetPickerWidget::hasMissSteps() const
{
    return m_power && m_power->program.stepCount(List::Miss) > 0;
}
