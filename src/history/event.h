#pragma once

#include "history/eventmemory.h"
#include "history/sharedtext.h"
#include "model/creaturenames.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>

class Creature;
class ObjectStream;

// The type code that opens an event's record group (record ID_EVENT_TYPE) and names its class.
namespace EventCode {
enum : int {
    StartEncounter = 1,
    NextTurn = 2,
    StopEncounter = 3,
    Damage = 4,
    OnGoingDamage = 5,
    Heal = 6,
    Regeneration = 7,
    SetTempHP = 8,
    Effect = 9,
    RemoveOnGoing = 10,
    RemoveAtEndOfTurn = 11,
    RemoveAtStartOfTurn = 12,
    RemoveOnSave = 13,
    RemoveAtEndOfEncounter = 14,
    Delay = 15,
    JumpIn = 16,
    Ready = 17,
    EndReady = 18,
    Died = 19,
    FailedDeathSavingThrow = 20,
    UseActionPoint = 21,
    TotalDefense = 22,
    SecondWind = 23,
    Stabilize = 24,
    ShortRest = 25,
    ExtendedRest = 26,
    SetEncounter = 27,
    AddMonster = 28,
    AddMonsters = 29,
    SetParty = 30,
    AddCharacters = 31,
    ShowHide = 32,
    AdministerFirstAid = 33,
    GainHealingSurge = 34,
    SetVitality = 35,
    RemoveCreatures = 36,
    RemoveCurrent = 37,
    AdjustInitiative = 38,
    RenameCreature = 39,
    PowerUsageChanged = 40,
    SetAlias = 41,
    UseSecondWind = 42,
};
} // namespace EventCode

// One change of the running encounter, as the history keeps it: applied by redo(), reverted by
// undo(), and recorded in the history log as one record group (the type record, the class's
// fields, an empty record with the class's end tag).
//
// A live event writes its group at the log position in its constructor, between startRecord()
// and finishRecord(), and takes what it needs for undo before anything is applied. A read event
// is built by createEventFromStream() from its group, ends with finishReading(), and takes the
// same undo data, since the replay applies each event before the next one is read.
//
// The history owns every event, and nothing connects to one, so an event is a plain object: a
// long campaign holds a hundred thousand of them. Each class translates its texts in its own
// context, named after it.
class Event
{
    Q_DISABLE_COPY_MOVE(Event)

public:
    virtual ~Event();

    // Events take their memory from EventMemory; none is aligned beyond a pointer.
    static void *operator new(std::size_t size) { return EventMemory::allocate(size); }
    static void operator delete(void *memory, std::size_t size)
    {
        EventMemory::release(memory, size);
    }

    // The line of the history list, or of the player's display when forPlayers is set.
    virtual QString text(bool forPlayers) const = 0;
    virtual void redo() = 0;
    // Leaves the encounter and its creatures as they were before redo().
    virtual void undo() = 0;
    // Move the log position over the event's record group; nothing without a log.
    virtual void logForward(ObjectStream *log);
    virtual void logBack(ObjectStream *log);
    virtual bool isShownToPlayers() const;
    // Whether the players' ticker lists the event: its class shows it to the players, and it
    // changes a creature they may see, or none at all. Its text for the players leaves out the
    // creatures hidden from them.
    bool isForPlayers() const;
    virtual bool isEncounterStart() const;

    // The byte length of the record group: the type record up to the end-tag record. -1 when
    // the group could not be written, or the data ended before its end tag when it was read.
    qint64 recordLength() const { return m_recordLength; }
    // Whether the group is complete in the log; only such an event may enter the history.
    bool isRecorded() const { return m_recordLength > 0; }

    // Forgets the shared texts that no event holds any more.
    static void releaseSharedTexts();

protected:
    Event()
        : m_recordLength(0)
        , m_shownToPlayers(false)
        , m_flag(false)
    {
    }

    // Live events: mark the log position and write the type record; the fields follow.
    static void startRecord(ObjectStream *log, int code);
    // Live events: write the end tag and keep the group's length (the position goes back to
    // the group's first byte).
    void finishRecord(ObjectStream *log, int endTag);
    // Read events: move past the end tag and keep the group's length (the position goes back
    // to the group's first byte).
    void finishReading(ObjectStream *log, int endTag);

    // The creatures the event changes, as the players' ticker judges it.
    virtual QList<Creature *> changedCreatures() const { return {}; }

    // A list of creature references, without the references that name no creature (a damaged
    // log), which no event can act on.
    static QList<Creature *> readCreatures(ObjectStream *log);
    // The same on the stack, for a reader that keeps the creatures in a form of its own.
    static CreatureRefList readCreatureRefs(ObjectStream *log);
    // A text record whose text many events repeat (a power's name, a damage type), which the
    // writer leaves out when it is empty: the events read from one log share one copy of each
    // distinct text. Read when it is the next record, and text left as it is otherwise; an
    // empty record reads as an empty text, never a null one.
    static void readSharedTextIfNext(ObjectStream *log, int id, QString *text);
    // The same for an event that keeps the text itself: none when it is not the next record.
    static SharedText readTextHandleIfNext(ObjectStream *log, int id);

    // The shown-to-players rules. None clears the flag except showIfAllCharacters().
    void setShownToPlayers(bool shown) { m_shownToPlayers = shown; }
    void showIfCharacter(const Creature *creature);
    void showIfCharacter(const Creature *first, const Creature *second);
    void showIfNotHidden(const Creature *creature);
    void showIfAllCharacters(const QList<Creature *> &creatures);
    void showIfAnyCharacter(const Creature *actor, const QList<Creature *> &creatures);
    void showIfAnyCharacter(const Creature *actor, const CreatureRefList &creatures);

    // One yes-or-no of the subclass's own, kept in the word of the fields above: a member of
    // its own would take a word more in many a small event.
    bool flag() const { return m_flag; }
    void setFlag(bool on) { m_flag = on; }

private:
    // One word for these, so that a subclass's members start right after them: a long campaign
    // holds a hundred thousand events. No log comes near 2^61 bytes.
    qint64 m_recordLength : 62;
    bool m_shownToPlayers : 1;
    bool m_flag : 1;
};

// Builds the next event from the log position. Null at the end of the data.
// On a type code that no event class reads, *ok is cleared and null returned, the position just
// behind the type record. When the data ends inside a record group (a log cut short while it
// was written), *cut is set when given and null returned; the position is then on the unfinished
// group's first byte, where the next event belongs.
std::unique_ptr<Event> createEventFromStream(ObjectStream *log, bool *ok, bool *cut = nullptr);

// The characters of the initiative order that are not dead, in order.
QList<Creature *> livingCharacters();
