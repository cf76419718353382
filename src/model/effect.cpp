/*
 * Names, times and weighs the effects resting on creatures, and words the rows of an effect list.
 * The constructor turns the duration into an expiry, a turn count of the creature whose turn ends
 * the effect, and the checks for the end of a turn and for saving throws compare that creature's
 * current count with it. Names are built from the plain data and a duration phrase is appended, so
 * the effect's text and the list rows share the same wording. The one state shared by all effects
 * is the amount question, which is set once for the whole program and falls back to the stored
 * amount.
 */
#include "model/effect.h"

#include "core/globals.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

constexpr int DefenseBonus = 2;

// The function-local static is constructed on first use, so the question can be set or read at any
// point of start-up. The reference lets setAmountQuestion() assign to it.
Effect::AmountQuestion &amountQuestion()
{
    static Effect::AmountQuestion question;
    return question;
}

// Reads both creatures, so neither may be null.
bool sameSide(const Creature *a, const Creature *b)
{
    return a->data().isMonster == b->data().isMonster;
}

} // namespace

QString EffectData::nameText() const
{
    return nameWithOrigin(origin ? origin->displayName() : QString());
}

QString EffectData::playerNameText() const
{
    return nameWithOrigin(origin ? origin->historyName(true) : QString());
}

QString EffectData::nameWithOrigin(const QString &originName) const
{
    // A kind without a name of its own is shown by its free text alone.
    const char *kindName = effectKindName(kind);
    if (!kindName)
        return text;

    QString name;
    switch (kind) {
    case EffectKind::Marked:
        // An empty origin name means either no origin or one the players may not know; both give
        // the bare name of the mark.
        name = originName.isEmpty() ? tr(kindName) : tr("Marked by %1").arg(originName);
        break;
    case EffectKind::OngoingDamage:
    case EffectKind::Regeneration:
    case EffectKind::Resist:
    case EffectKind::Vulnerable:
        name = tr(kindName).arg(amount);
        break;
    case EffectKind::Penalty:
        // Amounts are stored without a sign, which the wording supplies: a penalty of 2 on chosen
        // stats starts with "-2 to". Without stats the kind's general name carries the amount.
        name = statFlagsText(stats).isEmpty() ? tr(kindName).arg(amount)
                                              : tr("-%1 to %2").arg(amount).arg(statFlagsName(stats));
        break;
    case EffectKind::Bonus:
        name = statFlagsText(stats).isEmpty() ? tr(kindName).arg(amount)
                                              : tr("+%1 to %2").arg(amount).arg(statFlagsName(stats));
        break;
    default:
        name = tr(kindName);
        break;
    }
    // Both strings go into one arg() call, so a "%1" typed into the text is shown as it is and not
    // taken for a placeholder.
    return text.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, text);
}

// Compares every field, with the origin by identity. A field added to the data must be added here
// too, or effects differing only in it count as equal.
bool EffectData::operator==(const EffectData &other) const
{
    return source == other.source && origin == other.origin && kind == other.kind
        && duration == other.duration && text == other.text && amount == other.amount
        && stats == other.stats && mode == other.mode && groupId == other.groupId
        && sustainable == other.sustainable;
}

void writeStatFlags(const StatFlags &flags, ObjectStream &stream)
{
    stream.writeInt(ID_EFFECTED_ATTR_FLAGS, statFlagsBits(flags));
    stream.writeEmpty(ID_EFFECTED_ATTR_END);
}

StatFlags readStatFlags(ObjectStream &stream)
{
    int bits = 0;
    stream.readIntIfNext(ID_EFFECTED_ATTR_FLAGS, &bits);
    stream.findTag(ID_EFFECTED_ATTR_END);
    return statFlagsFromBits(bits);
}

void Effect::setAmountQuestion(const AmountQuestion &question)
{
    amountQuestion() = question;
}

Effect::Effect(EffectData data, Creature *target)
    : m_data(std::move(data))
    , m_target(target)
{
    // Must come after the data and the target are set, since the expiry is worked out from both.
    init();
}

Effect::~Effect() = default;

// An effect applied during the turn of the creature whose turn ends it lasts until the end of
// that creature's next turn, not the current one.
void Effect::init()
{
    Creature *current = Globals::encounter ? Globals::encounter->currentCreature() : nullptr;
    // Every duration except the end of the origin's next turn counts the target's turns, saves
    // included.
    const Creature *timer = m_data.duration == EffectDuration::EndOfOriginsNextTurn ? m_data.origin
                                                                                    : m_target;
    if (!timer)
        return;
    // With a turn count of 3, the expiry is 4 when the effect is applied during that creature's
    // own turn and 3 otherwise.
    m_expiry = timer->state().turnCount + (timer == current ? 1 : 0);
}

QString Effect::text() const
{
    return nameText() + durationText(false);
}

QString Effect::nameText() const
{
    return m_data.nameText();
}

// Only a mark names another creature, so only a mark reads otherwise for the players.
QString Effect::playerNameText() const
{
    return m_data.kind == EffectKind::Marked ? m_data.playerNameText() : nameText();
}

// The form that follows a name starts with a space, so text() can join the two without a
// separator.
QString Effect::durationText(bool header) const
{
    const Creature *origin = m_data.origin;
    QString phrase;
    switch (m_data.duration) {
    case EffectDuration::Special:
        return header ? tr("End special") : tr(" end special");
    case EffectDuration::EndOfOriginsNextTurn:
        phrase = origin ? tr("end of %1's next turn").arg(origin->displayName())
                        : tr("end of origin's next turn");
        break;
    case EffectDuration::EndOfTargetsNextTurn:
        phrase = tr("end of my next turn");
        break;
    case EffectDuration::SaveEnds:
        if (header)
            return tr("Save ends all");
        phrase = tr("save ends");
        break;
    case EffectDuration::EndOfEncounter:
        phrase = tr("end of encounter");
        break;
    case EffectDuration::StartOfOriginsNextTurn:
        phrase = origin ? tr("start of %1's next turn").arg(origin->displayName())
                        : tr("start of origin's next turn");
        break;
    case EffectDuration::StartOfTargetsNextTurn:
        phrase = tr("start of my next turn");
        break;
    default:
        break;
    }
    return (header ? tr("Until ") : tr(" until ")) + phrase;
}

bool Effect::isBeneficial() const
{
    // An explicit mode overrides what the kind would suggest.
    if (m_data.mode == EffectMode::Beneficial)
        return true;
    if (m_data.mode == EffectMode::Harmful)
        return false;
    return effectKindIsBeneficial(m_data.kind);
}

bool Effect::isSustainable() const
{
    return m_data.sustainable;
}

// A harmful effect on an opponent is good for the viewer, and a beneficial one is not.
bool Effect::isGoodFor(const Creature *target, const Creature *viewer) const
{
    return sameSide(target, viewer) ? isBeneficial() : !isBeneficial();
}

bool Effect::endsAtEndOfTurn(const Creature *creature, bool onlyGood) const
{
    if (!creature)
        return false;
    // The creature matched here is the one whose turns init() counted, so its turn count can be
    // compared with the expiry.
    const bool endsNow =
        (m_data.duration == EffectDuration::EndOfOriginsNextTurn && creature == m_data.origin)
        || (m_data.duration == EffectDuration::EndOfTargetsNextTurn && creature == m_target);
    if (!endsNow || creature->state().turnCount < m_expiry)
        return false;
    // The creature whose turn ends is the viewer who judges whether the effect is good.
    return !onlyGood || isGoodFor(m_target, creature);
}

bool Effect::endsAtStartOfTurn(const Creature *creature) const
{
    if (!creature)
        return false;
    // The expiry plays no part: an effect applied during a turn first meets the start of a later
    // one.
    return (m_data.duration == EffectDuration::StartOfOriginsNextTurn && creature == m_data.origin)
        || (m_data.duration == EffectDuration::StartOfTargetsNextTurn && creature == m_target);
}

bool Effect::needsSavingThrow(const Creature *creature) const
{
    // An effect applied during the target's own turn has a later expiry, so no save is due at the
    // end of that same turn.
    return m_data.duration == EffectDuration::SaveEnds && creature && creature == m_target
        && m_target->state().turnCount >= m_expiry;
}

bool Effect::hasDuration() const
{
    return m_data.duration != EffectDuration::Special;
}

// Adds to the totals passed in, so calling it for several effects sums them.
void Effect::addDefenseModifiers(StatModifiers &modifiers) const
{
    switch (m_data.kind) {
    case EffectKind::SecondWind:
        // A second wind from another creature gives no defense bonus; one without an origin counts
        // as the target's own.
        if (m_data.origin && m_data.origin != m_target)
            return;
        Q_FALLTHROUGH();
    case EffectKind::TotalDefense:
        modifiers.armourClass += DefenseBonus;
        modifiers.fortitude += DefenseBonus;
        modifiers.reflex += DefenseBonus;
        modifiers.will += DefenseBonus;
        return;
    case EffectKind::Penalty:
    case EffectKind::Bonus: {
        const int change = m_data.kind == EffectKind::Bonus ? m_data.amount : -m_data.amount;
        addStatModifiers(m_data.stats, change, modifiers);
        return;
    }
    default:
        return;
    }
}

int Effect::askAmount(Creature *creature)
{
    const AmountQuestion &question = amountQuestion();
    // Calling an empty std::function throws, hence the test.
    return question ? question(creature, this) : m_data.amount;
}

// The default data has the special duration, so the inherited needsSavingThrow() answers false for
// this effect.
DyingEffect::DyingEffect(Creature *target)
    : Effect(EffectData(), target)
{
}

QString DyingEffect::nameText() const
{
    return deathSavingThrowText();
}

QString DyingEffect::deathSavingThrowText()
{
    return tr("Death Saving Throw");
}

QString EffectEntry::text() const
{
    const Effect *effect = firstEffect();
    if (!effect)
        return QString();
    switch (kind) {
    case Single:
        return effect->text();
    case Heading: {
        // The heading speaks for the whole group through its first effect, so the members should
        // share source and duration. A source "Web" gives "Web: Until end of my next turn:".
        const QString source = effect->source();
        const QString prefix = source.isEmpty() ? QString() : QStringLiteral("%1: ").arg(source);
        return prefix + QStringLiteral("%1:").arg(effect->durationText(true));
    }
    case Member:
        return effect->nameText();
    default:
        return QString();
    }
}

QString EffectEntry::namesText() const
{
    QStringList names;
    for (const Effect *effect : effects)
        names << effect->nameText();
    return names.join(QStringLiteral("; "));
}

Effect *EffectEntry::firstEffect() const
{
    // Null for an empty row, which text() turns into an empty string; the row does not own the
    // effect.
    return effects.isEmpty() ? nullptr : effects.first();
}
