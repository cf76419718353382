#pragma once

#include <functional>

class Event;
class ObjectStream;

// Records one command's event the way every command does: the pending direct edits of the
// creatures become events first, then the event built with the history log is added. False,
// with the failure already shown, when there is no log or the log refused an event; the log may
// then have been reopened, so the caller records nothing more with a stream it held.
bool recordEvent(const std::function<Event *(ObjectStream *log)> &build);
