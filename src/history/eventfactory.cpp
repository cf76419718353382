/*
 * Turns the next record group of the log into an event object. The type code read from the log
 * picks a function from a table indexed by code, and that function runs the reading constructor of
 * the matching class. The constructor consumes the fields and ends in finishReading(), whose
 * length tells whether the group was complete. The position is then back at the group's first
 * byte, so the log has to be moved on with logForward() before the next event is read.
 */
#include "history/creaturesetevents.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/event.h"
#include "history/healevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/settemphpevent.h"
#include "history/turnevents.h"
#include "logstream/objectstream.h"

#include <algorithm>
#include <array>

namespace {

using ReadFunction = std::unique_ptr<Event> (*)(ObjectStream *log);

template<typename EventClass>
std::unique_ptr<Event> readEvent(ObjectStream *log)
{
    // Checked for each class instantiated here, because Event's operator new takes its memory from
    // EventMemory, which promises no stricter alignment.
    static_assert(alignof(EventClass) <= alignof(void *), "EventMemory aligns to a pointer");
    return std::make_unique<EventClass>(log);
}

struct EventReader
{
    int code;
    ReadFunction read;
};

// Every event class the log can hold, by its type code. A code without a line here is one this
// program does not know, and ends a replay.
constexpr EventReader Readers[] = {
    {EventCode::StartEncounter, readEvent<StartEncounterEvent>},
    {EventCode::NextTurn,
     [](ObjectStream *s) -> std::unique_ptr<Event> {
         // Needs its own function because readEvent() passes the log alone, while this constructor
         // is called with a second argument.
         return std::make_unique<NextTurnEvent>(s, true);
     }},
    {EventCode::StopEncounter,
     [](ObjectStream *s) -> std::unique_ptr<Event> {
         return std::make_unique<StopEncounterEvent>(s, true);
     }},
    {EventCode::Damage, readEvent<DamageEvent>},
    {EventCode::OnGoingDamage, readEvent<OnGoingDamageEvent>},
    {EventCode::Heal, readEvent<HealEvent>},
    {EventCode::Regeneration, readEvent<RegenerationEvent>},
    {EventCode::SetTempHP, readEvent<SetTempHPEvent>},
    {EventCode::Effect, readEvent<EffectEvent>},
    {EventCode::RemoveOnGoing, readEvent<RemoveOnGoingEvent>},
    {EventCode::RemoveAtEndOfTurn, readEvent<RemoveAtEndOfTurnEvent>},
    {EventCode::RemoveAtStartOfTurn, readEvent<RemoveAtStartOfTurnEvent>},
    {EventCode::RemoveOnSave, readEvent<RemoveOnSaveEvent>},
    {EventCode::RemoveAtEndOfEncounter, readEvent<RemoveAtEndOfEncounterEvent>},
    {EventCode::Delay, readEvent<DelayEvent>},
    {EventCode::JumpIn, readEvent<JumpInEvent>},
    {EventCode::Ready, readEvent<ReadyEvent>},
    {EventCode::EndReady, readEvent<EndReadyEvent>},
    {EventCode::Died, readEvent<DiedEvent>},
    {EventCode::TotalDefense, readEvent<TotalDefenseEvent>},
    {EventCode::SecondWind, readEvent<SecondWindEvent>},
    {EventCode::AdministerFirstAid, readEvent<AdministerFirstAidEvent>},
    {EventCode::GainHealingSurge, readEvent<GainHealingSurgeEvent>},
    {EventCode::FailedDeathSavingThrow, readEvent<FailedDeathSavingThrowEvent>},
    {EventCode::UseActionPoint, readEvent<UseActionPointEvent>},
    {EventCode::Stabilize, readEvent<StabilizeEvent>},
    {EventCode::ShortRest, readEvent<ShortRestEvent>},
    {EventCode::ExtendedRest, readEvent<ExtendedRestEvent>},
    {EventCode::SetEncounter, readEvent<SetEncounterEvent>},
    {EventCode::AddMonster, readEvent<AddMonsterEvent>},
    {EventCode::AddMonsters, readEvent<AddMonstersEvent>},
    {EventCode::SetParty, readEvent<SetPartyEvent>},
    {EventCode::AddCharacters, readEvent<AddCharactersEvent>},
    {EventCode::ShowHide, readEvent<ShowHideEvent>},
    {EventCode::SetVitality, readEvent<SetVitalityEvent>},
    {EventCode::RemoveCreatures, readEvent<RemoveCreaturesEvent>},
    {EventCode::RemoveCurrent, readEvent<RemoveCurrentEvent>},
    {EventCode::AdjustInitiative, readEvent<AdjustInitiativeEvent>},
    {EventCode::RenameCreature, readEvent<RenameCreatureEvent>},
    {EventCode::PowerUsageChanged, readEvent<PowerUsageChangedEvent>},
    {EventCode::SetAlias, readEvent<SetAliasEvent>},
    {EventCode::UseSecondWind, readEvent<UseSecondWindEvent>},
};

// The highest code in the list, at present 42 from UseSecondWind, which gives the table below 43
// slots. A reader with a higher code enlarges the table by itself.
constexpr int LastCode = [] {
    int last = 0;
    for (const EventReader &reader : Readers)
        last = std::max(last, reader.code);
    return last;
}();

// By code, looked up once for every event a replay reads: built by the compiler.
constexpr std::array<ReadFunction, LastCode + 1> ReadersByCode = [] {
    // The braces set every slot to null, so a code without a reader, such as 0, is found as null.
    // Should two lines share a code, the later one would win.
    std::array<ReadFunction, LastCode + 1> table{};
    for (const EventReader &reader : Readers)
        table[size_t(reader.code)] = reader.read;
    return table;
}();

ReadFunction readerFor(int code)
{
    // The code comes straight from the log and may be any int. Both bounds are tested before the
    // cast, as -1 would become a huge index; -1 and 43 both give null.
    return code >= 0 && code <= LastCode ? ReadersByCode[size_t(code)] : nullptr;
}

} // namespace

std::unique_ptr<Event> createEventFromStream(ObjectStream *log, bool *ok, bool *cut)
{
    // Has to precede the reading of the type record, which belongs to the group that
    // finishReading() measures and rewinds.
    log->mark();
    int code = 0;
    // Leaves both ok and cut untouched, so a caller that set them beforehand can tell the plain
    // end of the data from the two failures below.
    if (!log->skipToInt(ID_EVENT_TYPE, &code))
        return nullptr;

    const ReadFunction read = readerFor(code);
    // ok is only ever cleared here, never set to true, and unlike cut it must not be null.
    if (!read) {
        *ok = false;
        return nullptr;
    }
    std::unique_ptr<Event> event = read(log);
    // A reading constructor that did not call finishReading() would keep the initial length of 0
    // and be taken for a cut group.
    if (event->isRecorded())
        return event;
    if (cut)
        *cut = true;
    // The incomplete event is destroyed on return, without having been applied.
    return nullptr;
}
