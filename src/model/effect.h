#pragma once

#include "core/objecttracker.h"
#include "powers/effectvocabulary.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class Creature;
class ObjectStream;

// What one effect is made of, as the dialogs and power steps describe it and the effect events
// record it.
struct EffectData
{
    Q_DECLARE_TR_FUNCTIONS(EffectData)

public:
    // The effect's name without its duration, such as "Ongoing 5 Damage (fire)".
    QString nameText() const;
    // The name as the players may read it: a mark names its origin as they know it, and not at
    // all when the origin is hidden from them.
    QString playerNameText() const;

    bool operator==(const EffectData &other) const;
    bool operator!=(const EffectData &other) const { return !(*this == other); }

private:
    QString nameWithOrigin(const QString &originName) const;

public:
    QString source;
    Creature *origin = nullptr;
    int kind = EffectKind::Custom;
    int duration = EffectDuration::Special;
    // The name of a free-text effect, the damage type of ongoing damage and resistances, or a
    // comment shown after the name.
    QString text;
    int amount = 0;
    StatFlags stats;
    int mode = EffectMode::ByKind;
    // Effects applied together by one power result share a non-zero id.
    int groupId = 0;
    bool sustainable = false;
};

// The stat flags' record in the history log: the flags as bits 0 (AC) to 6 (saving throws).
void writeStatFlags(const StatFlags &flags, ObjectStream &stream);
StatFlags readStatFlags(ObjectStream &stream);

// One condition or effect resting on one creature. The event that applies it owns it; the
// creature's effect list only refers to it while that event is in force. Nothing connects to an
// effect, so it is a plain object: a long campaign keeps one for each target of each effect event.
class Effect
{
    Q_DECLARE_TR_FUNCTIONS(Effect)
    Q_DISABLE_COPY_MOVE(Effect)

public:
    // Asks the game master for the amount of one tick of ongoing damage or regeneration; 0 when
    // the game master refuses. The windows provide it; without one the stored amount applies.
    using AmountQuestion = std::function<int(Creature *creature, Effect *effect)>;
    static void setAmountQuestion(const AmountQuestion &question);

    Effect(EffectData data, Creature *target);
    virtual ~Effect();

    const EffectData &data() const { return m_data; }
    int kind() const { return m_data.kind; }
    int duration() const { return m_data.duration; }
    int value() const { return m_data.amount; }
    QString customText() const { return m_data.text; }
    QString source() const { return m_data.source; }
    Creature *origin() const { return m_data.origin; }
    Creature *target() const { return m_target; }
    int groupId() const { return m_data.groupId; }
    // The turn count, of the creature whose turn ends the effect, from which on the effect may
    // end or be saved against.
    int expiry() const { return m_expiry; }

    // The name followed by the duration, such as "Dazed until end of my next turn".
    virtual QString text() const;
    virtual QString nameText() const;
    QString playerNameText() const;
    // As a group heading ("Until end of my next turn") or after a name (" until ...").
    virtual QString durationText(bool header) const;
    virtual bool isBeneficial() const;
    virtual bool isSustainable() const;
    // Whether the viewer would like the target to keep it.
    virtual bool isGoodFor(const Creature *target, const Creature *viewer) const;
    virtual bool endsAtEndOfTurn(const Creature *creature, bool onlyGood) const;
    virtual bool endsAtStartOfTurn(const Creature *creature) const;
    virtual bool needsSavingThrow(const Creature *creature) const;
    virtual bool hasDuration() const;
    // Record one tick in the history; the creature is the one whose turn starts.
    virtual void applyOngoingDamage(Creature *creature);
    virtual void applyRegeneration(Creature *creature);
    virtual void addDefenseModifiers(StatModifiers &modifiers) const;

private:
    void init();
    int askAmount(Creature *creature);

    EffectData m_data;
    Creature *m_target = nullptr;
    int m_expiry = 0;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};

// Stands for a dying character's death saving throw, so that it is listed with the save-ends
// effects at the end of the character's turn.
class DyingEffect : public Effect
{
    Q_DECLARE_TR_FUNCTIONS(DyingEffect)

public:
    explicit DyingEffect(Creature *target);

    QString nameText() const override;

    static QString deathSavingThrowText();
};

// One row of a creature's effect list, with the effects one power applied together under a
// heading row of their own.
struct EffectEntry
{
    enum Kind : int { Single = 0, Heading = 1, Member = 2 };

    QString text() const;
    QString namesText() const;
    Effect *firstEffect() const;
    bool isGroupMember() const { return kind == Member; }

    int kind = Single;
    int groupId = 0;
    // A heading lists every effect of its group; the other rows list exactly one.
    QList<Effect *> effects;
};
