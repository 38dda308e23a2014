#pragma once
// The start of an event ladder's next level: the level start panel of the level the event's
// progress has reached, as the ladder windows open it.
class EventData;

// False, with a logged error, when the event has no such level.
bool StartEventLevel(const EventData& e);
