/*
 * Keeps track of which creature or creatures the panel shows and passes them to the display it
 * owns. Either the single creature or the list is in use, and the list wins when it has entries.
 * Selection changes, current creature changes and updates of a shown creature all end in handOver,
 * which gives the display its creatures again. Presses on powers come back from the display as a
 * signal and are carried out later from the event loop, ending in a history event or a call to the
 * host.
 */
#include "creaturepanel/creaturewidget.h"

#include "core/globals.h"
#include "core/switchboard.h"
#include "creaturepanel/creaturepanelhost.h"
#include "creaturepanel/effectlistmodel.h"
#include "history/history.h"
#include "history/rosterevents.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/monsters.h"
#include "powers/creaturepower.h"
#include "widgets/resizablescrollarea.h"

#include <QGridLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int MinimumWidth = 268;
// The target kind of a power whose use the program does not follow step by step.
constexpr int NonTrackableTargets = 10;

// A monster uses its template's version of the power; without a template, or without the power
// there, it uses its own.
CreaturePower *powerToUse(Creature *creature, CreaturePower *clicked)
{
    // The group of a monster's data serves as the name of its template, and the power is matched
    // there by name.
    if (!creature->data().isMonster || !Globals::monsters)
        return clicked;
    Creature *monsterTemplate = Globals::monsters->findByName(creature->data().group);
    if (!monsterTemplate)
        return clicked;
    CreaturePower *templatePower = findPower(monsterTemplate->powers(), clicked->name);
    return templatePower ? templatePower : clicked;
}

} // namespace

CreatureWidget::CreatureWidget(CreaturePanelHost *host, bool withEffects, QWidget *parent)
    : QWidget(parent), m_host(host), m_display(false, withEffects)
{
    m_display.setHost(host);

    QGridLayout *summary = m_display.layout();
    summary->setContentsMargins(0, 0, 0, 0);
    // rowCount() is the index just past the last row, so this empty row takes the spare height and
    // the summary rows stay at the top.
    summary->setRowStretch(summary->rowCount(), 2);
    auto *stack = new QStackedWidget;
    stack->addWidget(layoutWidget(summary));
    ResizableScrollArea *scrollArea = m_display.widget();
    scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *scrollBox = new QVBoxLayout;
    scrollBox->setContentsMargins(0, 0, 0, 0);
    scrollBox->addWidget(scrollArea);
    stack->addWidget(layoutWidget(scrollBox));
    // Page 0 is the summary and page 1 the scroll area with the stat block, which is the page
    // shown.
    stack->setCurrentIndex(1);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(stack);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumWidth(MinimumWidth);

    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, this,
            &CreatureWidget::currentDetailsChanged);
    connect(&m_display, &CreatureDisplay::doPowerClicked, this, &CreatureWidget::onPowerClicked);
}

void CreatureWidget::showCreature(Creature *creature)
{
    // The list must be emptied, because handOver would otherwise prefer it to the single creature.
    // The effect list is not told; only a selection change moves it.
    m_creatures.clear();
    m_creature = creature;
    handOver();
}

void CreatureWidget::handOver()
{
    if (m_creatures.isEmpty()) {
        m_display.setCreature(m_creature);
        return;
    }
    QList<Creature *> creatures;
    for (Creature *creature : qAsConst(m_creatures)) {
        // Entries of deleted creatures have become null and are skipped. If none is left, the
        // display gets a null creature instead of an empty list.
        if (creature)
            creatures << creature;
    }
    if (creatures.isEmpty())
        m_display.setCreature(nullptr);
    else
        m_display.setCreatures(creatures);
}

void CreatureWidget::currentCreatureChanged()
{
    showCreature(Globals::encounter ? Globals::encounter->currentCreature() : nullptr);
}

void CreatureWidget::creatureSelectionChanged()
{
    m_creature = nullptr;
    m_creatures.clear();
    const QList<Creature *> selection =
        Globals::encounter ? Globals::encounter->selection() : QList<Creature *>();
    // One selected creature goes into m_creature, several go into the list. With none or several,
    // m_creature stays null and the effect list is emptied.
    if (selection.size() == 1)
        m_creature = selection.first();
    else
        for (Creature *creature : selection)
            m_creatures << creature;
    handOver();
    if (m_effectList)
        m_effectList->setCreature(m_creature);
}

void CreatureWidget::currentDetailsChanged(Creature *creature)
{
    // The null test comes first because a null creature would equal an empty m_creature.
    if (creature && (creature == m_creature || m_creatures.contains(creature)))
        handOver();
}

// The press only schedules the use: what it starts may run a dialog, during which the panel is
// rebuilt and the pressed label deleted.
void CreatureWidget::onPowerClicked(Creature *creature, CreaturePower *power)
{
    if (!creature || !power)
        return;
    // Only a guarded creature pointer and the power's name are kept; usePower looks the power up
    // again, as either may be gone by then.
    const QPointer<Creature> target = creature;
    const QString powerName = power->name;
    // With this widget as the context object, the call is dropped if the widget is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, target, powerName] {
            if (target)
                usePower(target, powerName);
        },
        Qt::QueuedConnection);
}

void CreatureWidget::usePower(Creature *creature, const QString &powerName)
{
    CreaturePower *clicked = findPower(creature->powers(), powerName);
    if (!clicked || !Globals::history || !Globals::encounter)
        return;
    ObjectStream *log = Globals::history->logStream(false);
    if (!log)
        return;
    CreaturePower *found = powerToUse(creature, clicked);
    // Pending changes are committed before the use is recorded; if that fails, nothing further
    // happens.
    if (!Globals::encounter->commitPendingChanges(log))
        return;
    // Usage is read from and recorded on the creature's own power. The one found, possibly the
    // template's, decides the target kind and is what the host applies.
    if (clicked->isExpended()) {
        Globals::history->add(std::make_unique<PowerUsageChangedEvent>(
                                  creature, clicked, PowerUsageChangedEvent::Unused, log),
                              false);
        return;
    }
    // Such a power is only marked as used, and only if its use is limited; otherwise the press has
    // no effect.
    if (found->targetKind(PowerProgram::List::Hit) == NonTrackableTargets) {
        if (clicked->isLimitedUse())
            Globals::history->add(std::make_unique<PowerUsageChangedEvent>(
                                      creature, clicked, PowerUsageChangedEvent::Used, log),
                                  false);
        return;
    }
    m_host->applyEffectsOrPower(creature, clicked->name, found, QString());
}
