#pragma once

#include "history/changestateevent.h"
#include "history/packedvitalitylist.h"
#include "model/creaturelist.h"
#include "model/creaturerecords.h"
#include "model/encounter.h"
#include "model/encounterentry.h"

#include <QList>
#include <QString>

#include <optional>

class Creature;
class ObjectStream;

// Brings creatures into the initiative order. The record names them with their rolls and
// vitality values, so that a replay rebuilds the same order; both orders are worked out once,
// and redo and undo swap them in whole. The hidden and taken-part flags that redo sets stay
// after an undo.
class AddCreaturesEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(AddCreaturesEvent)

public:
    void redo() override;
    void undo() override;

    QString name() const { return m_name; }
    bool isHidden() const { return m_hidden; }
    const QList<Creature *> &creatures() const { return m_creatures; }

protected:
    AddCreaturesEvent() = default;

    // Live events: the record of the creatures as they are now, then the set-up. oldItems are
    // the rolls the creatures had before the builder rolled for them.
    void init(int code, const QString &name, const CreatureList &creatures, bool hidden,
              const CreatureItemList &oldItems, ObjectStream *log);
    // Read events: the creatures take the recorded rolls, and their rolls before are kept.
    void read(int code, ObjectStream *log);
    // Works out the order the event makes and keeps what redo and undo need.
    virtual void setUp(int code, const QString &name, const CreatureList &creatures, bool hidden,
                       const CreatureItemList &oldItems);
    // Keeps the event's values, the order it makes and the one it replaces, with the vitality
    // values of the old order's creatures when undo is to put them back.
    void keep(const QString &name, const CreatureList &creatures, bool hidden,
              const CreatureItemList &oldItems, const CreatureList &newOrder,
              bool restoresVitalities);

private:
    QString m_name;
    bool m_hidden = false;
    QList<Creature *> m_creatures;
    CreatureItemList m_newItems;
    CreatureItemList m_oldItems;
    CreatureList m_newOrder;
    PackedVitalityList m_vitalities;
    CreatureList m_oldOrder;
    OrderVitalities m_oldVitalities;
};

// One monster, or a group of them, added to the order.
class AddMonsterEvent : public AddCreaturesEvent
{
    Q_DECLARE_TR_FUNCTIONS(AddMonsterEvent)

public:
    AddMonsterEvent(const CreatureList &creatures, bool hidden, const CreatureItemList &oldItems,
                    ObjectStream *log);
    explicit AddMonsterEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
};

// The monsters of a stored encounter added to the running one.
class AddMonstersEvent : public AddCreaturesEvent
{
    Q_DECLARE_TR_FUNCTIONS(AddMonstersEvent)

public:
    AddMonstersEvent(const QString &name, const CreatureList &creatures, bool hidden,
                     const CreatureItemList &oldItems, ObjectStream *log);
    explicit AddMonstersEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
};

// The party replaces every character of the order.
class SetPartyEvent : public AddCreaturesEvent
{
    Q_DECLARE_TR_FUNCTIONS(SetPartyEvent)

public:
    SetPartyEvent(const CreatureList &creatures, bool hidden, const CreatureItemList &oldItems,
                  ObjectStream *log);
    explicit SetPartyEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    bool isShownToPlayers() const override;

protected:
    void setUp(int code, const QString &name, const CreatureList &creatures, bool hidden,
               const CreatureItemList &oldItems) override;
};

// Further characters join the order.
class AddCharactersEvent : public AddCreaturesEvent
{
    Q_DECLARE_TR_FUNCTIONS(AddCharactersEvent)

public:
    AddCharactersEvent(const CreatureList &creatures, bool hidden,
                       const CreatureItemList &oldItems, ObjectStream *log);
    explicit AddCharactersEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    bool isShownToPlayers() const override;
};

// A stored encounter replaces the monsters of the order and gives the encounter its name,
// description, level and XP.
//
// Before the fight its creatures go to the end of the order. In a running fight they come with
// the initiative rolled for them (oldItems are their rolls from before, which undo puts back):
// the record says so, a replay gives them the recorded rolls, and they stand right after the
// current creature, which stays current. A record without that mark, as the program wrote them
// before, is read as it was then: its creatures go to the end and keep the rolls they have.
class SetEncounterEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(SetEncounterEvent)

public:
    SetEncounterEvent(const EncounterEntry &entry, const CreatureList &creatures, bool hidden,
                      ObjectStream *log);
    SetEncounterEvent(const EncounterEntry &entry, const CreatureList &creatures, bool hidden,
                      const CreatureItemList &oldItems, ObjectStream *log);
    explicit SetEncounterEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;
    void undo() override;

    const QList<Creature *> &creatures() const { return m_creatures; }

private:
    // The rolls before, when the creatures came with initiative rolled for a running fight.
    using OldRolls = std::optional<CreatureItemList>;

    void write(const EncounterEntry &entry, const CreatureList &creatures, bool hidden,
               const OldRolls &oldRolls, ObjectStream *log);
    void setUp(const EncounterEntry &entry, const CreatureList &creatures, bool hidden,
               const OldRolls &oldRolls);
    int joiningPlace(const CreatureList &survivors, int joining);

    bool m_hidden = false;
    bool m_rolled = false;
    QList<Creature *> m_creatures;
    // What the encounter keeps of the stored encounters (Encounter::entry): a long campaign
    // holds thousands of these events.
    EncounterInfo m_newEntry;
    CreatureList m_newOrder;
    EncounterInfo m_oldEntry;
    CreatureList m_oldOrder;
    PackedVitalityList m_vitalities;
    OrderVitalities m_oldVitalities;
    // Kept for a rolled event only.
    CreatureItemList m_newItems;
    CreatureItemList m_oldItems;
    TurnState m_newTurn;
    TurnState m_oldTurn;
};
