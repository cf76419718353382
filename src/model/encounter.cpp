/*
 * Holds the state of the fight in progress: the initiative order, the position whose turn it is,
 * the round, the creatures taken out while dead, and the selection. A position of -1 means that
 * the encounter is not running. The next turn is worked out as a TurnState by nextTurnState() and
 * takes effect through setTurnState(), which can just as well restore an earlier one. Changes of
 * the order end in emitOrderChanged(), except in removeCreature() and moveCreature(), which leave
 * the signal to their callers. The title and round labels are pushed to the main window from here.
 */
#include "model/encounter.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "model/creature.h"
#include "powers/creaturepower.h"

#include <algorithm>

namespace {

// Target kinds of a power's result lists.
enum TargetKind {
    NoKind = 0,
    AnyCreature = 1,
    Enemy = 2,
    Ally = 3,
    AllyOtherThanUser = 4,
    AlliesAndUser = 5,
    User = 6,
    CurrentCreature = 7,
};

// Sides are told apart by isMonster relative to the origin, so for a monster's power Enemy admits
// the characters. Without an origin the side kinds admit everyone, while User admits nobody. Ally
// includes the user itself; of the ally kinds only AllyOtherThanUser leaves it out.
// CurrentCreature matches nobody while the encounter is not running, since current is null then.
bool admitsTarget(int kind, const Creature *origin, const Creature *creature, const Creature *current)
{
    switch (kind) {
    case NoKind:
    case AnyCreature:
        return true;
    case Enemy:
        return !origin || creature->data().isMonster != origin->data().isMonster;
    case Ally:
    case AlliesAndUser:
        return !origin || creature->data().isMonster == origin->data().isMonster;
    case AllyOtherThanUser:
        return !origin || (creature != origin && creature->data().isMonster == origin->data().isMonster);
    case User:
        return creature == origin;
    case CurrentCreature:
        return creature == current;
    default:
        return false;
    }
}

// A monster the players saw fall: it leaves their list for the last kills.
bool isVisibleKill(const Creature *creature)
{
    return !creature->isHiddenFromPlayers() && creature->data().isMonster
        && creature->isDead(true);
}

} // namespace

Encounter::Encounter(QObject *parent)
    : QObject(parent)
{
}

Encounter::~Encounter()
{
    clear();
}

Creature *Encounter::currentCreature() const
{
    return isRunning() ? m_order.at(m_currentIndex) : nullptr;
}

int Encounter::nextIndex() const
{
    // Before the first turn the index is -1, which gives 0; in an order of five, 4 gives (4 + 1) %
    // 5 = 0 again. The empty order is answered first because a modulo by zero is undefined.
    return count() == 0 ? 0 : (m_currentIndex + 1) % count();
}

Creature *Encounter::nextCreature() const
{
    return m_order.at(nextIndex());
}

// Taking a creature out moves those behind it up by one. In A B C D, A (0) going before D (3)
// finds D at 2 by then and lands at 2; D going before B lands at 1, as nothing in front of B has
// changed.
int Encounter::indexBefore(int from, int to)
{
    return from < to ? to - 1 : to;
}

// The mirror case: D (3) going after A (0) lands at 1, while A going after C (2) lands at 2,
// because C has slipped to 1 by then.
int Encounter::indexAfter(int from, int to)
{
    return from > to ? to + 1 : to;
}

QString Encounter::typeTextAt(int index) const
{
    const Creature *creature = m_order.at(index);
    return creature ? creature->typeText() : QString();
}

QString Encounter::levelTextAt(int index) const
{
    const Creature *creature = m_order.at(index);
    return creature ? creature->levelText() : QString();
}

QString Encounter::playerNameAt(int index) const
{
    const Creature *creature = m_order.at(index);
    return creature ? creature->playerName() : QString();
}

QList<Creature *> Encounter::potentialTargets(const Creature *origin, int targetKind) const
{
    const Creature *current = currentCreature();
    QList<Creature *> targets;
    for (int i = 0; i < count(); ++i) {
        Creature *creature = m_order.at(i);
        if (admitsTarget(targetKind, origin, creature, current))
            targets.append(creature);
    }
    return targets;
}

// Characters by name, then monsters by display name; of two with the same text the later one in
// the order stays.
QList<Creature *> Encounter::sortedCreatures() const
{
    QMap<QString, Creature *> characters;
    QMap<QString, Creature *> monsters;
    for (int i = 0; i < count(); ++i) {
        Creature *creature = m_order.at(i);
        if (creature->data().isMonster)
            monsters.insert(creature->displayName(), creature);
        else
            characters.insert(creature->name(), creature);
    }
    // QMap hands out its values in key order and compares QString keys case-sensitively, so "Zed"
    // comes before "adam".
    return characters.values() + monsters.values();
}

PlayerViewRows Encounter::playerViewRows() const
{
    PlayerViewRows view;
    QSet<Creature *> defeated;
    for (int i = 0; i < count(); ++i) {
        Creature *creature = m_order.at(i);
        if (isListedForPlayers(creature)) {
            view.rows.append(i);
        } else if (isRunning() && isVisibleKill(creature)) {
            view.defeated.insert(creature->state().killOrder, creature);
            defeated.insert(creature);
        }
    }
    if (!isRunning())
        return view;
    // A dead monster that was taken out of the order is not met by the walk above, so the kills
    // remembered in m_removedDead are added here.
    m_removedDead.forEach([&](Creature *creature) {
        if (isVisibleKill(creature) && !defeated.contains(creature))
            view.defeated.insert(creature->state().killOrder, creature);
    });
    return view;
}

bool Encounter::isListedForPlayers(const Creature *creature) const
{
    if (!creature || creature->isHiddenFromPlayers())
        return false;
    if (!creature->data().isMonster)
        return true;
    return isRunning() && !creature->isDead(true);
}

EncounterInfo Encounter::entry() const
{
    EncounterInfo entry;
    entry.name = m_name;
    entry.description = m_description;
    entry.level = m_level;
    entry.xp = m_xp;
    return entry;
}

void Encounter::setEntry(const EncounterInfo &entry)
{
    m_name = entry.name;
    m_description = entry.description;
    m_level = entry.level;
    m_xp = entry.xp;
    updateTitleLabel();
}

TurnState Encounter::turnState() const
{
    return {m_round, m_currentIndex, m_removedDead};
}

// Works out the coming turn without applying it. Round 0 and index -1 give round 1 and index 0; in
// an order of three, index 2 of round 4 gives index 0 of round 5.
TurnState Encounter::nextTurnState() const
{
    TurnState state = turnState();
    state.currentIndex = nextIndex();
    if (state.currentIndex == 0)
        ++state.round;
    return state;
}

void Encounter::setCurrentIndex(int index)
{
    m_currentIndex = index;
    emitCurrentCreatureChanged();
}

void Encounter::setTurnState(const TurnState &state)
{
    m_round = state.round;
    m_currentIndex = state.currentIndex;
    m_removedDead = state.removedDead;
    // The label depends on both the round and the index, so it is updated after both are set.
    updateRoundLabel();
    emitCurrentCreatureChanged();
}

// A replay blocks the encounter's signals; an emit would find that out only after looking up the
// signal's connections, and a replay passes tens of thousands of turns.
void Encounter::emitCurrentCreatureChanged()
{
    if (!signalsBlocked())
        emit doCurrentCreatureChanged();
}

void Encounter::emitOrderChanged()
{
    if (signalsBlocked())
        return;
    // After a change of the order another creature may stand at the current index, so the turn is
    // announced together with the count.
    emit doCurrentCreatureChanged();
    emit doCreatureCountChanged();
}

void Encounter::setCreatureList(const CreatureList &list)
{
    m_order = list;
    emitOrderChanged();
}

// The turn index stays as it is: in A B C D with the turn at 2 (C), inserting X at 1 leaves index
// 2 on B. A caller that wants the turn to stay with C must set the index too.
void Encounter::insertCreature(int index, Creature *creature)
{
    m_order.insert(index, creature);
    emitOrderChanged();
}

void Encounter::addCreatureSorted(Creature *creature)
{
    m_order.insertSorted(creature);
    emitOrderChanged();
}

void Encounter::moveCreature(int from, int to)
{
    m_order.move(from, to);
}

void Encounter::moveCreatures(const QList<Creature *> &creatures, int offset)
{
    const int n = count();
    if (n == 0)
        return;
    const Creature *current = currentCreature();
    // In C++ the remainder of a negative number is not positive, so the offset is made
    // non-negative first: with four creatures -1 becomes 3, and the creature at 0 goes to (3 + 0)
    // % 4 = 3.
    while (offset < 0)
        offset += n;
    // The goals are worked out before the first swap, since each swap displaces another creature.
    // In X A B Y with A and B moved by 1, the goals are 2 and 3: A is swapped with B, then B, now
    // at 1, with Y, which gives X Y A B.
    QMap<int, Creature *> targets;
    for (Creature *creature : creatures)
        targets.insert((offset + indexOf(creature)) % n, creature);
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        m_order.swap(indexOf(it.value()), it.key());
    // The swaps may have carried the creature whose turn it is elsewhere, so its position is
    // looked up again.
    m_currentIndex = current ? indexOf(current) : -1;
    emitOrderChanged();
}

void Encounter::removeCreature(Creature *creature)
{
    const int position = indexOf(creature);
    if (position >= 0) {
        m_order.removeAt(position);
        if (position == m_currentIndex) {
            // Stepping back from the first place means the last place of the round before. If
            // index 0 of four goes in round 3, the state becomes index 2 of round 2, and
            // nextTurnState() then gives index 0 of round 3, the creature that followed the
            // removed one.
            if (m_currentIndex == 0) {
                m_currentIndex = count() - 1;
                --m_round;
                updateRoundLabel();
            } else {
                --m_currentIndex;
            }
        } else if (position < m_currentIndex) {
            --m_currentIndex;
        }
        if (isRunning() && creature->isDead(false))
            m_removedDead.insert(creature);
    }
    removeFromSelection(creature);
}

void Encounter::removeCreatures(const QList<Creature *> &creatures)
{
    // Each call corrects the turn index for the creature it takes out, so the order is consistent
    // in between and one signal after the loop is enough.
    for (Creature *creature : creatures)
        removeCreature(creature);
    emitOrderChanged();
}

void Encounter::removeDeadCreature(Creature *creature)
{
    removeCreature(creature);
    emitOrderChanged();
}

// Each death may take creatures out of the order, so the walk goes backwards and stops once the
// order has shrunk below the next position.
void Encounter::checkDeaths(bool noAdvance)
{
    for (int i = count() - 1; i >= 0 && i < count(); --i)
        m_order.at(i)->checkDeath(noAdvance);
}

void Encounter::emitCreatureCountChanged()
{
    emit doCreatureCountChanged();
}

bool Encounter::isSelected(const Creature *creature) const
{
    return m_selection.contains(const_cast<Creature *>(creature));
}

Creature *Encounter::selectedCreature(bool onlyIfSingle) const
{
    if (m_selection.isEmpty() || (onlyIfSingle && m_selection.size() > 1))
        return nullptr;
    return m_selection.first();
}

QList<int> Encounter::selectedIndexes() const
{
    QList<int> indexes;
    for (const Creature *creature : m_selection) {
        const int index = indexOf(creature);
        if (index >= 0)
            indexes.append(index);
    }
    // The selection keeps the sequence in which creatures were added, not that of the initiative
    // order, so the positions are sorted.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void Encounter::toggleSelection(int index)
{
    Creature *creature = m_order.at(index);
    if (!creature)
        return;
    if (!m_selection.removeOne(creature))
        m_selection.append(creature);
    emit doCreatureSelectionChanged();
}

void Encounter::addToSelection(int index)
{
    Creature *creature = m_order.at(index);
    if (creature && !m_selection.contains(creature))
        m_selection.append(creature);
    emit doCreatureSelectionChanged();
}

void Encounter::removeFromSelection(Creature *creature)
{
    if (m_selection.removeOne(creature))
        emit doCreatureSelectionChanged();
}

void Encounter::setSelection(const QList<Creature *> &creatures)
{
    m_selection = creatures;
    emit doCreatureSelectionChanged();
}

void Encounter::clearSelection()
{
    m_selection.clear();
    emit doCreatureSelectionChanged();
}

void Encounter::pruneSelection()
{
    m_selection.removeIf([this](const Creature *creature) { return indexOf(creature) < 0; });
}

bool Encounter::commitPendingChanges(ObjectStream *log)
{
    if (!m_pendingEdits)
        return true;
    // Reset before the walk: a call made from inside it returns at once, and an edit marked
    // meanwhile raises the flag again.
    m_pendingEdits = false;
    // The events recorded here may change the order the walk would follow.
    CreatureList order = m_order;
    return order.commitEdits(log);
}

void Encounter::clearPreviews()
{
    for (int i = 0; i < count(); ++i)
        m_order.at(i)->clearPreview();
}

void Encounter::setPowerForGroup(const QString &group, const QString &powerName, const CreaturePower &power)
{
    // An empty name stands for no group; without this test every creature that has none would be
    // given the power.
    if (group.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        Creature *creature = m_order.at(i);
        if (creature->data().group == group)
            creature->setPower(powerName, power);
    }
}

void Encounter::removePowerFromGroup(const QString &group, const QString &powerName)
{
    if (group.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        Creature *creature = m_order.at(i);
        if (creature->data().group == group)
            creature->removePower(powerName);
    }
}

// Told on every turn; the text is formatted only when the round changes.
void Encounter::updateRoundLabel()
{
    if (!Globals::mainWindow || m_labelsHeld)
        return;
    // Round 0 stands for an empty label, shown before round 1 or without a current creature. The
    // cached text starts out empty with round 0, so the two agree from the beginning.
    const int shownRound = m_round >= 1 && m_currentIndex >= 0 ? m_round : 0;
    if (shownRound != m_roundTextRound) {
        m_roundTextRound = shownRound;
        m_roundText = shownRound ? tr("<b>Round</b> %1").arg(shownRound) : QString();
    }
    Globals::mainWindow->setRoundText(m_roundText);
}

// The name comes from encounter files and the log, so it is escaped for the rich-text label.
void Encounter::updateTitleLabel()
{
    if (m_labelsHeld)
        return;
    if (Globals::mainWindow) {
        Globals::mainWindow->setEncounterText(
            m_name.isEmpty() ? QString() : tr("<b> Encounter</b> %1").arg(m_name.toHtmlEscaped()));
    }
    updateRoundLabel();
}

void Encounter::setLabelsHeld(bool held)
{
    m_labelsHeld = held;
    if (!held)
        updateTitleLabel();
}

// The selection and the creatures removed while dead are emptied too: the creatures they point
// to may be deleted with the libraries right after.
void Encounter::clear()
{
    m_name.clear();
    m_description.clear();
    m_level = 0;
    m_xp = 0;
    m_round = 0;
    m_currentIndex = -1;
    m_order.clear();
    m_removedDead.clear();
    m_selection.clear();
    // The index is -1 by now, so this empties the round label as well. The signals follow once
    // everything above is reset, so a listener that asks back finds an empty encounter.
    updateTitleLabel();
    if (Globals::mainWindow)
        Globals::mainWindow->updateEncounterActions();
    emitOrderChanged();
    emit doCreatureSelectionChanged();
}
