#pragma once

#include <functional>
#include <memory>

class Event;
class ObjectStream;

// Makes a command's event, writing its record group to the log it is given.
using EventBuilder = std::function<std::unique_ptr<Event>(ObjectStream *log)>;

// Records one command's event the way every command does: the pending direct edits of the
// creatures become events first, then the event built with the history log is added. False,
// with the failure already shown, when there is no log or the log refused an event; the log may
// then have been reopened, so the caller records nothing more with a stream it held.
bool recordEvent(const EventBuilder &build);
