#include "model/creature.h"

#include "core/gamelimits.h"
#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "core/switchboard.h"
#include "core/textutil.h"
#include "creaturesection/creaturesection.h"
#include "model/characters.h"
#include "model/creaturelibrary.h"
#include "model/creaturenames.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int ResetActionPoints = 10000;
constexpr int DeathSavesToDie = 3;

// Tells in which order creatures were last hit by an attacker; never reset while the program runs.
int damageCounter = 0;

bool encounterIsRunning()
{
    return Globals::encounter && Globals::encounter->isRunning();
}

// The creatures whose announcements CreatureUpdateScopes hold back, and how many scopes are
// open. Plain pointers, made when first needed and never deleted, so that a creature deleted
// late at exit still finds them. A creature announced or deleted leaves a null behind: a
// listener may delete a creature that still waits, or end a scope of its own, which announces
// the rest.
int openUpdateScopes = 0;
std::vector<Creature *> *heldUpdates = nullptr;

// What the players were shown of whoever struck a creature's last blow, at that blow, and the
// blow's kill order: whether it was hidden from them, and the alias of a character going by one.
// Else they knew it by its display name, which the state keeps; a monster's alias leaves the
// short form of that name, its ID, as it is. Kept beside the states, not in them, since an event
// snapshots a state for every creature it changes.
struct SeenAttacker
{
    int killOrder = -1;
    bool hidden = false;
    QString alias;
};

SeenAttacker seenAttacker(int killOrder, const Creature &attacker)
{
    const bool alias = !attacker.data().isMonster && attacker.useAlias();
    return {killOrder, attacker.isHiddenFromPlayers(), alias ? attacker.alias() : QString()};
}

} // namespace

// A blow replayed reaches both creatures' records through their own pointers: no look-up.
struct Creature::Blows
{
    // The display name as the creatures this one damaged keep it. A long campaign leaves one in
    // the state and in the undo snapshot of every creature hit: kept here once, it is shared by
    // all of them, however the attackers take turns.
    QString nameAsAttacker;
    SeenAttacker lastAttacker;
};

// New creatures share one set of blank stats until they are given their own.
Creature::Creature(QObject *parent)
    : QObject(parent)
{
    static const QExplicitlySharedDataPointer<const SharedStats> blank(new SharedStats);
    m_stats = blank;
}

Creature::~Creature()
{
    // Deleted within a scope, it has nothing left to announce.
    if (m_held != Held::Nothing)
        std::replace(heldUpdates->begin(), heldUpdates->end(), this, static_cast<Creature *>(nullptr));
}

void Creature::setData(const CreatureData &data)
{
    setData(CreatureData(data));
}

void Creature::setData(CreatureData &&data)
{
    m_name = std::move(data.name);
    keepText(data.text);
    m_powers = std::move(data.powers);
    // Stats of this creature's alone are assigned in place: a caller holding a reference to one
    // of them across the change reads the new value, as it did before stats were shared.
    if (m_stats->ref.loadRelaxed() != 1)
        m_stats = new SharedStats;
    CreatureStats &stats = editData();
    stats = std::move(static_cast<CreatureStats &>(data));
    stats.vision = capitalizeFirst(stats.vision);
    notifyUpdated();
}

void Creature::copyFrom(const Creature &other)
{
    setData(other.dataCopy());
}

void Creature::shareData(const Creature &other, const QString &name)
{
    m_stats = other.m_stats;
    m_text = other.m_text;
    m_powers = other.m_powers;
    m_name = name;
    notifyUpdated();
}

CreatureStats &Creature::editData()
{
    if (m_stats->ref.loadRelaxed() != 1)
        m_stats = new SharedStats(*m_stats);
    return const_cast<SharedStats *>(m_stats.data())->stats;
}

void Creature::setState(const CreatureState &state)
{
    m_state = state;
    notifyValuesChanged();
}

// The logged copies follow the reset values: the reset is recorded by the event that made it,
// and a later direct edit must not find a difference the log already knows about.
void Creature::reset(ResetParts parts)
{
    CreatureState fresh;
    fresh.hitPoints = data().maxHitPoints;
    fresh.surgesLeft = data().healingSurges;
    fresh.actionPointsLeft = data().actionPoints;
    fresh.actionPointsSpent = 0;
    fresh.loggedHitPoints = fresh.hitPoints;
    fresh.loggedSurgesLeft = fresh.surgesLeft;
    fresh.loggedActionPointsLeft = fresh.actionPointsLeft;
    m_state = fresh;

    if (parts.testFlag(ResetPart::Effects)) {
        m_effects.clear();
        m_effectEntries.reset();
    }
    if (parts.testFlag(ResetPart::PowerUses)) {
        // Read first: powers shared with the template are copied only when one was used.
        const PowerList &powers = m_powers;
        for (int i = 0; i < powers.count(); ++i) {
            if (powers.at(i)->usesSpent() > 0)
                m_powers.at(i)->resetUsage();
        }
    }
    notifyValuesChanged();
}

CreatureVitality Creature::vitality() const
{
    return {const_cast<Creature *>(this), data().initiativeBonus, data().maxHitPoints,
            m_state.hitPoints, data().healingSurges, m_state.surgesLeft, data().surgeValue,
            data().actionPoints, m_state.actionPointsLeft};
}

CreatureVitality Creature::loggedVitality() const
{
    return {const_cast<Creature *>(this), m_loggedInitiativeBonus, m_loggedMaxHitPoints,
            m_state.loggedHitPoints, m_loggedHealingSurges, m_state.loggedSurgesLeft,
            m_loggedSurgeValue, m_loggedActionPoints, m_state.loggedActionPointsLeft};
}

void Creature::setLoggedVitality(int initiativeBonus, int maxHitPoints, int hitPoints,
                                 int healingSurges, int surgesLeft, int surgeValue,
                                 int actionPoints, int actionPointsLeft)
{
    m_loggedInitiativeBonus = initiativeBonus;
    m_loggedMaxHitPoints = maxHitPoints;
    m_state.loggedHitPoints = hitPoints;
    m_loggedHealingSurges = healingSurges;
    m_state.loggedSurgesLeft = surgesLeft;
    m_loggedSurgeValue = surgeValue;
    m_loggedActionPoints = actionPoints;
    m_state.loggedActionPointsLeft = actionPointsLeft;
}

// The stored stats among the values appear in the text; the current ones do not. A replay
// sets every creature's values at each encounter's start, mostly to the stats it has: the text
// is rendered again only when a stat changed.
void Creature::setVitality(const CreatureVitality &vitality)
{
    const bool statsChanged = data().initiativeBonus != vitality.initiativeBonus
        || data().maxHitPoints != vitality.maxHitPoints
        || data().healingSurges != vitality.healingSurges
        || data().surgeValue != vitality.surgeValue || data().actionPoints != vitality.actionPoints;
    m_state.hitPoints = vitality.hitPoints;
    m_state.surgesLeft = vitality.surgesLeft;
    m_state.actionPointsLeft = vitality.actionPointsLeft;
    if (statsChanged) {
        CreatureStats &stats = editData();
        stats.initiativeBonus = vitality.initiativeBonus;
        stats.maxHitPoints = vitality.maxHitPoints;
        stats.healingSurges = vitality.healingSurges;
        stats.surgeValue = vitality.surgeValue;
        stats.actionPoints = vitality.actionPoints;
        keepText(renderText(false));
    }
    updateModified();
    notifyValuesChanged();
}

CreatureItem Creature::creatureItem() const
{
    return {const_cast<Creature *>(this), m_initiativeRoll, m_initiativeRandom};
}

void Creature::takeDamage(int amount, Creature *attacker)
{
    if (m_state.temporaryHitPoints != 0) {
        if (amount < m_state.temporaryHitPoints) {
            m_state.temporaryHitPoints -= amount;
            amount = 0;
        } else {
            amount -= m_state.temporaryHitPoints;
            m_state.temporaryHitPoints = 0;
        }
    }
    // Each amount is bounded where it is read; the bounds on the values it changes keep a long
    // or hostile log from adding them up past what an int holds.
    m_state.hitPoints = qMax(m_state.hitPoints - amount, -GameLimit::Points);
    if (m_state.hitPoints <= 0)
        m_state.stable = false;
    if (attacker) {
        m_state.damagedBy = attacker->nameAsAttacker();
        m_state.killOrder = damageCounter++;
        editBlows().lastAttacker = seenAttacker(m_state.killOrder, *attacker);
    }
    m_state.damageTally = qMin(m_state.damageTally, GameLimit::Total - amount) + amount;
    m_state.loggedHitPoints = m_state.hitPoints;
    notifyValuesChanged();
}

Creature::Blows &Creature::editBlows()
{
    if (!m_blows)
        m_blows = std::make_unique<Blows>();
    return *m_blows;
}

// The display name, the kept text when it still reads the same. A replayed blow then costs a
// comparison instead of a name built.
const QString &Creature::nameAsAttacker()
{
    QString &kept = editBlows().nameAsAttacker;
    if (kept.isNull() || !hasDisplayName(kept))
        kept = displayName();
    return kept;
}

QString Creature::attackerNameForPlayers() const
{
    const SeenAttacker seen = m_blows ? m_blows->lastAttacker : SeenAttacker();
    if (seen.killOrder != m_state.killOrder || m_state.damagedBy.isEmpty() || seen.hidden)
        return QString();
    return shortDisplayName(seen.alias.isNull() ? m_state.damagedBy : seen.alias);
}

void Creature::heal(int hitPoints, int surgesUsed)
{
    ++m_state.healTally;
    if (m_state.hitPoints < 0)
        m_state.hitPoints = 0;
    m_state.hitPoints = qMin(m_state.hitPoints + hitPoints, data().maxHitPoints);
    m_state.surgesLeft = qBound(0, m_state.surgesLeft - surgesUsed, data().healingSurges);
    if (m_state.hitPoints > 0)
        m_state.stable = true;
    m_state.loggedHitPoints = m_state.hitPoints;
    m_state.loggedSurgesLeft = m_state.surgesLeft;
    notifyValuesChanged();
}

void Creature::shortRest(int hitPoints, int surgesUsed, bool addActionPoint)
{
    heal(hitPoints, surgesUsed);
    if (addActionPoint) {
        m_state.actionPointsLeft = qMin(m_state.actionPointsLeft + 1, GameLimit::Count);
        m_state.loggedActionPointsLeft = m_state.actionPointsLeft;
    }
    notifyValuesChanged();
}

// Temporary hit points do not add up: only a greater value replaces the current one.
void Creature::setTempHP(int value)
{
    if (value <= m_state.temporaryHitPoints)
        return;
    m_state.temporaryHitPoints = value;
    notifyValuesChanged();
}

void Creature::gainActionPoints(int n)
{
    if (n == ResetActionPoints) {
        m_state.actionPointsLeft = data().actionPoints;
        m_state.actionPointsSpent = 0;
    } else {
        m_state.actionPointsLeft = qMin(m_state.actionPointsLeft + n, GameLimit::Count);
    }
    m_state.loggedActionPointsLeft = m_state.actionPointsLeft;
    notifyValuesChanged();
}

void Creature::spendActionPoints(int n)
{
    const int spent = n == ResetActionPoints || n > m_state.actionPointsLeft
        ? m_state.actionPointsLeft : n;
    m_state.actionPointsLeft -= spent;
    if (encounterIsRunning())
        m_state.actionPointsSpent += spent;
    m_state.loggedActionPointsLeft = m_state.actionPointsLeft;
    notifyValuesChanged();
}

void Creature::setFailedDeathSaves(int count)
{
    m_state.failedDeathSaves = count;
    notifyValuesChanged();
}

void Creature::setStable(bool stable)
{
    m_state.stable = stable;
    notifyValuesChanged();
}

void Creature::setSecondWindUsed(bool used)
{
    m_state.secondWindUsed = used;
}

void Creature::setHP(int hitPoints)
{
    if (m_state.hitPoints == hitPoints)
        return;
    m_state.hitPoints = hitPoints;
    notifyValuesChanged();
}

void Creature::setSurgesLeft(int surgesLeft)
{
    if (m_state.surgesLeft == surgesLeft)
        return;
    m_state.surgesLeft = surgesLeft;
    notifyValuesChanged();
}

void Creature::setActionPointsLeft(int actionPointsLeft)
{
    if (m_state.actionPointsLeft == actionPointsLeft)
        return;
    m_state.actionPointsLeft = actionPointsLeft;
    notifyValuesChanged();
}

bool Creature::isDead(bool ignorePreview) const
{
    if (data().isMonster) {
        const int hitPoints = ignorePreview ? m_state.hitPoints - hitPointPreview() : m_state.hitPoints;
        if (hitPoints > 0)
            return false;
        // A monster without hit points (a trap, say) is only dead once damaged.
        return data().maxHitPoints != 0 || hitPoints < 0;
    }
    return m_state.hitPoints <= -(data().maxHitPoints / 2)
        || (m_state.hitPoints <= 0 && m_state.failedDeathSaves >= DeathSavesToDie);
}

bool Creature::isDying() const
{
    return !data().isMonster && m_state.hitPoints <= 0 && !isDead(false);
}

bool Creature::isBloodied() const
{
    return data().maxHitPoints > 0 && m_state.hitPoints <= bloodiedValue();
}

int Creature::bloodiedValue() const
{
    return data().maxHitPoints / 2;
}

int Creature::healthPercent() const
{
    const int maximum = data().maxHitPoints;
    if (maximum == 0)
        return 0;
    const int percent = qMin((std::abs(m_state.hitPoints) * 100 + maximum - 1) / maximum, 100);
    if (m_state.hitPoints >= 0)
        return percent;
    return data().isMonster ? 0 : -percent;
}

int Creature::shownHealthPercent() const
{
    if (!data().isMonster)
        return healthPercent();
    const int maximum = data().maxHitPoints;
    const int hitPoints = m_state.hitPoints - hitPointPreview();
    if (maximum == 0 || hitPoints <= 0)
        return 0;
    if (hitPoints <= maximum / 2)
        return 50;
    return hitPoints < maximum ? 90 : 100;
}

bool Creature::needsReset() const
{
    return m_state.actionPointsLeft != data().actionPoints
        || m_state.hitPoints != data().maxHitPoints
        || m_state.surgesLeft != data().healingSurges
        || m_state.damageTally > 0 || m_state.healTally > 0;
}

// The stable flag follows a move of the hit points across 0.
void Creature::moveHitPoints(int change)
{
    m_state.hitPoints = hitPointsAfter(change);
}

int Creature::hitPointsAfter(int change)
{
    const int before = m_state.hitPoints;
    const int after = before + change;
    if (before <= 0 && after > 0)
        m_state.stable = true;
    else if (before > 0 && after <= 0)
        m_state.stable = false;
    return after;
}

Creature::SeldomSet &Creature::editSeldom()
{
    if (!m_seldom)
        m_seldom = std::make_unique<SeldomSet>();
    return *m_seldom;
}

Creature::StoredFile &Creature::editStoredFile()
{
    if (!m_file)
        m_file = std::make_unique<StoredFile>();
    return *m_file;
}

void Creature::setPreview(int hitPoints, int temporaryHitPoints, int surges)
{
    const SeldomSet &shown = seldom();
    if (hitPoints == shown.hitPointPreview && temporaryHitPoints == shown.temporaryHitPointPreview
        && surges == shown.surgePreview)
        return;
    SeldomSet &preview = editSeldom();
    if (hitPoints != preview.hitPointPreview) {
        if (preview.hitPointPreview == 0)
            preview.stableBeforePreview = m_state.stable;
        moveHitPoints(-preview.hitPointPreview);
        preview.hitPointPreview = hitPoints;
        moveHitPoints(hitPoints);
        if (hitPoints == 0)
            m_state.stable = preview.stableBeforePreview;
    }
    m_state.temporaryHitPoints += temporaryHitPoints - preview.temporaryHitPointPreview;
    preview.temporaryHitPointPreview = temporaryHitPoints;
    m_state.surgesLeft += surges - preview.surgePreview;
    preview.surgePreview = surges;
    notifyUpdated();
}

// A tentative spend (a negative preview) shows as points spent while the encounter runs.
void Creature::setActionPointPreview(int actionPoints)
{
    if (actionPoints == actionPointPreview())
        return;
    SeldomSet &preview = editSeldom();
    const bool running = encounterIsRunning();
    m_state.actionPointsLeft -= preview.actionPointPreview;
    if (running)
        m_state.actionPointsSpent += preview.actionPointPreview;
    preview.actionPointPreview = actionPoints;
    m_state.actionPointsLeft += actionPoints;
    if (running)
        m_state.actionPointsSpent -= actionPoints;
    notifyUpdated();
}

void Creature::clearPreview()
{
    if (hitPointPreview() == 0 && temporaryHitPointPreview() == 0 && surgePreview() == 0
        && actionPointPreview() == 0)
        return;
    SeldomSet &preview = *m_seldom;
    if (preview.hitPointPreview != 0) {
        moveHitPoints(-preview.hitPointPreview);
        m_state.stable = preview.stableBeforePreview;
    }
    m_state.temporaryHitPoints -= preview.temporaryHitPointPreview;
    m_state.surgesLeft -= preview.surgePreview;
    m_state.actionPointsLeft -= preview.actionPointPreview;
    if (encounterIsRunning())
        m_state.actionPointsSpent += preview.actionPointPreview;
    preview.hitPointPreview = 0;
    preview.temporaryHitPointPreview = 0;
    preview.surgePreview = 0;
    preview.actionPointPreview = 0;
    notifyUpdated();
}

void Creature::setInitiativeRoll(int roll)
{
    if (m_initiativeRoll == roll)
        return;
    m_initiativeRoll = roll;
    notifyValuesChanged();
}

void Creature::setInitiativeRandom(int random)
{
    if (m_initiativeRandom == random)
        return;
    m_initiativeRandom = random;
    notifyValuesChanged();
}

void Creature::setInitiative(const CreatureItem &item)
{
    if (m_initiativeRoll == item.roll && m_initiativeRandom == item.random)
        return;
    m_initiativeRoll = item.roll;
    m_initiativeRandom = item.random;
    notifyValuesChanged();
}

int Creature::initiativeBonus(bool zeroIfUnset) const
{
    if (zeroIfUnset && data().initiativeBonus == Unset::Number)
        return 0;
    return data().initiativeBonus;
}

void Creature::setTurnCount(int count)
{
    m_state.turnCount = count;
}

void Creature::setTakenPart(bool takenPart)
{
    m_takenPart = takenPart;
}

void Creature::setMissing(bool missing)
{
    if (missing != data().missing)
        editData().missing = missing;
}

void Creature::setDelayed(bool delayed)
{
    m_state.delayed = delayed;
    if (Globals::mainWindow)
        Globals::mainWindow->updateJumpInAction();
    notifyValuesChanged();
}

void Creature::setReadied(bool readied)
{
    m_state.readied = readied;
    if (Globals::mainWindow)
        Globals::mainWindow->updateJumpInAction();
    notifyValuesChanged();
}

void Creature::setHidden(bool hidden)
{
    m_hidden = hidden;
    if (Globals::mainWindow)
        Globals::mainWindow->updateSelectionActions();
    notifyValuesChanged();
}

void Creature::setAlias(const QString &alias)
{
    editSeldom().alias = alias;
    if (Globals::mainWindow)
        Globals::mainWindow->updateSelectionActions();
    notifyUpdated();
}

void Creature::setUseAlias(bool useAlias)
{
    m_useAlias = useAlias;
    if (Globals::mainWindow)
        Globals::mainWindow->updateSelectionActions();
    notifyUpdated();
}

// A character killed by failed death saves must stay dead once the saves are cleared, so its
// hit points are lowered to the threshold that kills without them.
void Creature::resetAfterEncounter()
{
    const int deathThreshold = -(data().maxHitPoints / 2);
    if (!data().isMonster && isDead(false) && m_state.hitPoints > deathThreshold)
        m_state.hitPoints = deathThreshold;
    m_state.actionPointsSpent = 0;
    m_state.temporaryHitPoints = 0;
    m_state.stable = true;
    m_state.delayed = false;
    m_state.readied = false;
    m_state.secondWindUsed = false;
    m_state.failedDeathSaves = 0;
    notifyValuesChanged();
}

void Creature::removeFromLibrary()
{
    if (data().isMonster) {
        if (Globals::monsters)
            Globals::monsters->removeInstance(this);
    } else if (Globals::characters) {
        Globals::characters->remove(this);
    }
}

// The windows hear of the change first, then the library that files the creature, then those
// connected to the creature itself.
void Creature::notifyUpdated()
{
    if (openUpdateScopes > 0) {
        if (m_library)
            m_library->onCreatureUpdated(this);
        holdUpdate();
        return;
    }
    emit SwitchBoard::instance()->doCreatureUpdated(this);
    if (m_library)
        m_library->onCreatureUpdated(this);
    emit doCreatureUpdated(this);
}

// The library files the creature by its names, which none of the values that change in play
// touches: within a scope, a change of those has no one to reach before the scope's end. A replay
// changes them by the hundred thousand.
void Creature::notifyValuesChanged()
{
    if (openUpdateScopes == 0) {
        notifyUpdated();
        return;
    }
    holdUpdate();
}

void Creature::holdUpdate()
{
    if (m_held != Held::Nothing)
        return;
    m_held = Held::Update;
    heldUpdates->push_back(this);
}

// The library heard of every change as it came. A listener to the effects may delete the
// creature: then nothing more is said of it.
void Creature::announceHeldUpdate(Held held)
{
    if (held == Held::UpdateAndEffects) {
        const QPointer<Creature> self(this);
        emit SwitchBoard::instance()->doCreatureEffectsChanged(this);
        if (self)
            emit doCreatureEffectsChanged(this);
        if (!self)
            return;
    }
    emit SwitchBoard::instance()->doCreatureUpdated(this);
    emit doCreatureUpdated(this);
}

CreatureUpdateScope::CreatureUpdateScope()
{
    if (!heldUpdates)
        heldUpdates = new std::vector<Creature *>;
    ++openUpdateScopes;
}

CreatureUpdateScope::~CreatureUpdateScope()
{
    if (--openUpdateScopes > 0)
        return;
    // Taken from the list one by one, by index: the list may grow, or be emptied by a listener's
    // own scope, while the creatures are announced.
    for (size_t i = 0; i < heldUpdates->size(); ++i) {
        Creature *creature = std::exchange((*heldUpdates)[i], nullptr);
        if (!creature)
            continue;
        creature->announceHeldUpdate(std::exchange(creature->m_held, Creature::Held::Nothing));
    }
    // A replay holds back every creature it makes or changes: that room is given back.
    std::vector<Creature *>().swap(*heldUpdates);
}

// Every change of the effects is followed by notifyUpdated(): within a scope, both wait for its
// end, when the effects are announced first.
void Creature::notifyEffectsChanged()
{
    if (openUpdateScopes > 0) {
        holdUpdate();
        m_held = Held::UpdateAndEffects;
        return;
    }
    emit SwitchBoard::instance()->doCreatureEffectsChanged(this);
    emit doCreatureEffectsChanged(this);
}

QString Creature::displayName() const
{
    if (!data().isMonster)
        return m_name;
    if (data().group.isEmpty())
        return m_name;
    if (m_name.isEmpty())
        return data().group;
    // Asked for by every reference the history log writes or reads: built in one allocation.
    QString name;
    name.reserve(data().group.size() + m_name.size() + 3);
    name.append(data().group).append(QLatin1String(" (")).append(m_name).append(QLatin1Char(')'));
    return name;
}

bool Creature::hasDisplayName(QStringView text) const
{
    const QString &group = data().group;
    if (!data().isMonster || group.isEmpty())
        return text == m_name;
    if (m_name.isEmpty())
        return text == group;
    if (text.size() != group.size() + m_name.size() + 3)
        return false;
    // Every blow replayed asks this of its attacker: the marks are compared as characters, and
    // only the two names as texts.
    const qsizetype open = group.size();
    return text[open] == u' ' && text[open + 1] == u'(' && text.back() == u')'
        && text.first(open) == group && text.sliced(open + 2, m_name.size()) == m_name;
}

QString Creature::playerName() const
{
    if (data().isMonster)
        return QStringLiteral("%1 (%2)").arg(m_useAlias ? seldom().alias : data().group, m_name);
    return m_useAlias ? seldom().alias : m_name;
}

QString Creature::historyName(bool forPlayers) const
{
    if (forPlayers && isHiddenFromPlayers())
        return QString();
    if (forPlayers && m_useAlias)
        return QStringLiteral("\"%1\"").arg(seldom().alias);
    return displayName();
}

bool Creature::isHiddenFromPlayers() const
{
    return m_hidden || data().isTrap;
}

void Creature::makeUniqueName(CreatureData &data, bool isMonster, Monsters *monsters,
                              Characters *characters) const
{
    QString &key = isMonster ? data.group : data.name;
    const QString givenKey = key;
    auto takenByOther = [&]() -> bool {
        if (isMonster) {
            if (!monsters)
                return false;
            const Creature *found = monsters->findByName(key);
            return found && found != this;
        }
        return characters && characters->findByName(key, this);
    };
    for (int counter = 2; takenByOther(); ++counter)
        key = QStringLiteral("%1 %2").arg(givenKey).arg(counter);
}

bool Creature::isInvalid() const
{
    const QString &key = data().isMonster ? data().group : m_name;
    return key.contains(tr("Invalid Stat Block")) || key == storedFile().name;
}

void Creature::setName(const QString &name)
{
    m_name = name;
    keepText(renderText(false));
    updateModified();
    notifyUpdated();
}

// The new character's text is its saved text, so it does not start out modified.
void Creature::initNewCharacter(const QString &name)
{
    CreatureStats &stats = editData();
    stats.isMonster = false;
    stats.isTrap = false;
    m_name = name;
    stats.level = 1;
    stats.actionPoints = 1;
    keepText(renderText(false));
    keepSavedText();
}

void Creature::updateFlagCount(bool &flag, bool value, int ChangeCounts::*count)
{
    if (m_changeCounts && flag != value)
        m_changeCounts->*count += value ? 1 : -1;
    flag = value;
}

void Creature::setNew(bool isNew)
{
    updateFlagCount(m_isNew, isNew, &ChangeCounts::newCount);
}

void Creature::setModified(bool isModified)
{
    updateFlagCount(m_isModified, isModified, &ChangeCounts::modifiedCount);
}

void Creature::setDeleted(bool isDeleted)
{
    updateFlagCount(m_isDeleted, isDeleted, &ChangeCounts::deletedCount);
}

// A new creature counts as new until it is saved, never as modified.
void Creature::updateModified()
{
    if (!m_isNew)
        setModified(m_text != storedFile().savedText);
    if (Globals::encounter)
        Globals::encounter->setPendingEdits();
}

QString Creature::textWithSection(const QString &text, bool sectionOnly) const
{
    return embedKeyValueSection(text, creatureKeyValueSection(data(), m_name, m_powers), sectionOnly);
}

QString Creature::renderText(bool sectionOnly) const
{
    return textWithSection(text(), sectionOnly);
}

void Creature::refreshText()
{
    keepText(renderText(false));
    notifyUpdated();
}

bool Creature::sectionFlag(int key) const
{
    return seldom().sectionFlags.value(key, !data().isMonster);
}

bool Creature::powerSectionFlag(const CreaturePower &power) const
{
    return sectionFlag(power.current.action);
}

void Creature::toggleSectionFlag(int key)
{
    editSeldom().sectionFlags.insert(key, !sectionFlag(key));
}
