#pragma once

#include "history/event.h"
#include "history/sharedtext.h"
#include "model/creaturelist.h"
#include "model/creaturerecords.h"
#include "model/encounter.h"
#include "records/creaturedata.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// Creatures leave the initiative order; undo puts the whole order and the turn back.
class RemoveCreaturesEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(RemoveCreaturesEvent)

public:
    RemoveCreaturesEvent(const QList<Creature *> &creatures, ObjectStream *log);
    RemoveCreaturesEvent(Creature *creature, ObjectStream *log);
    explicit RemoveCreaturesEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

    const QList<Creature *> &creatures() const { return m_creatures; }

protected:
    RemoveCreaturesEvent() = default;

    void write(int code, const QList<Creature *> &creatures, ObjectStream *log);
    QList<Creature *> changedCreatures() const override { return m_creatures; }

private:
    void setUp(const QList<Creature *> &creatures);

    QList<Creature *> m_creatures;
    TurnState m_before;
    CreatureList m_orderBefore;
};

// The creature whose turn it is leaves the order.
class RemoveCurrentEvent : public RemoveCreaturesEvent
{
    Q_DECLARE_TR_FUNCTIONS(RemoveCurrentEvent)

public:
    RemoveCurrentEvent(Creature *creature, ObjectStream *log);
    explicit RemoveCurrentEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
};

// Moves creatures up (negative offset) or down the order, wrapping around its ends.
class AdjustInitiativeEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(AdjustInitiativeEvent)

public:
    AdjustInitiativeEvent(const QList<Creature *> &creatures, int offset, ObjectStream *log);
    explicit AdjustInitiativeEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

protected:
    QList<Creature *> changedCreatures() const override { return m_creatures; }

private:
    void setUp(const QList<Creature *> &creatures, int offset);

    QList<Creature *> m_creatures;
    int m_offset = 0;
    TurnState m_before;
    CreatureList m_orderBefore;
};

// Hides a creature from the player's display, or shows it again.
class ShowHideEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(ShowHideEvent)

public:
    ShowHideEvent(Creature *creature, bool hide, ObjectStream *log);
    explicit ShowHideEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    Creature *m_creature = nullptr;
    bool m_hide = false;
};

// Sets the alias the players see in place of a creature's name, and whether it is in use.
class SetAliasEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(SetAliasEvent)

public:
    SetAliasEvent(Creature *creature, bool shown, const QString &alias, ObjectStream *log);
    explicit SetAliasEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    void setUp(Creature *creature, bool shown, const QString &alias);

    Creature *m_creature = nullptr;
    bool m_shown = false;
    QString m_alias;
    bool m_shownBefore = false;
    QString m_aliasBefore;
};

// A creature's name changed, by display names. A character renamed in its editor already
// carries the new name, so the event records it; a replay renames the creature, or lets a
// placeholder made for the old name take over the library creature of the new one. Undo takes
// back exactly what redo did.
class RenameCreatureEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(RenameCreatureEvent)

public:
    RenameCreatureEvent(const QString &oldName, const QString &newName, ObjectStream *log);
    explicit RenameCreatureEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;
    // The text names the creature by its real names, which an alias keeps from the players.
    bool isShownToPlayers() const override;

protected:
    QList<Creature *> changedCreatures() const override { return {m_subject}; }

private:
    enum class Outcome { Nothing, LoggedName, Renamed, TookOver };

    // What the placeholder had before it took over the library creature, which left its library.
    struct TakeOver
    {
        Creature *holder = nullptr;
        QString fileName;
        CreatureData data;
        QString savedText;
        bool modified = false;
    };

    void setUp(const QString &oldName, const QString &newName);
    void takeOver(Creature *holder);
    void giveBack();

    QString m_oldName;
    QString m_newName;
    Outcome m_outcome = Outcome::Nothing;
    Creature *m_subject = nullptr;
    QString m_loggedNameBefore;
    TakeOver m_takeOver;
};

// New vitality values of a creature, which become its logged values too.
class SetVitalityEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(SetVitalityEvent)

public:
    SetVitalityEvent(const CreatureVitality &values, ObjectStream *log);
    explicit SetVitalityEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

protected:
    QList<Creature *> changedCreatures() const override { return {m_values.creature}; }

private:
    void setUp();

    CreatureVitality m_values;
    CreatureVitality m_valuesBefore;
    CreatureVitality m_loggedBefore;
};

// A power used, its use taken back, a recharge roll, or its usage reset.
class PowerUsageChangedEvent : public Event
{
    Q_DECLARE_TR_FUNCTIONS(PowerUsageChangedEvent)

public:
    enum Change { Used = 0, Unused = 1, FirstRoll = 2, LastRoll = 7, Reset = 8 };

    PowerUsageChangedEvent(Creature *creature, const QString &powerName, int change,
                           ObjectStream *log);
    PowerUsageChangedEvent(Creature *creature, const CreaturePower *power, int change,
                           ObjectStream *log);
    explicit PowerUsageChangedEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

private:
    void write(Creature *creature, const QString &powerName, int change, ObjectStream *log);
    void setUp(Creature *creature, const SharedText &powerName, int change);
    const CreaturePower *power() const;
    // The state the change leaves the power in.
    int stateAfter(const CreaturePower &power) const;
    // found is the power as power() gives it.
    void setState(const CreaturePower &found, int state) const;

    // Whether the creature had the power when the event was built.
    bool hadPower() const { return flag(); }

    Creature *m_creature = nullptr;
    SharedText m_powerName;
    int m_change = Used;
    int m_stateBefore = 0;
    int m_usesPerEncounter = 1;
    int m_rechargeNumber = 2;
};
