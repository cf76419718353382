/*
 * Adds one command's event to the history in a fixed order: get the log, commit pending edits,
 * then build, since building already writes.
 */
#include "history/recordevent.h"

#include "core/globals.h"
#include "history/event.h"
#include "history/history.h"
#include "model/encounter.h"

bool recordEvent(const EventBuilder &build)
{
    History *history = Globals::history;
    ObjectStream *log = history ? history->logStream(false) : nullptr;
    if (!log)
        return false;
    if (Globals::encounter && !Globals::encounter->commitPendingChanges(log))
        return false;
    return history->add(build(log), false);
}
