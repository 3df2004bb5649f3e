#pragma once

#include "core/structures/Message.h"
#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

// The events the program makes for itself, those a platform library may send
// (consumers test for them, nothing here makes them), and the plain records
// of the unit that nothing makes or tests.

namespace Events {

// A message that waits until the screen allows it to be shown.
class USER_EVENT_CACHED_MESSAGE : public Core::Event {
    KIT_CLASS(Events, USER_EVENT_CACHED_MESSAGE, Core::Event)
public:
    bool Handled = false;
    Kit::Ref<Structures::Message> Message {this};
};

// The set woke up for a timer.
class USER_EVENT_TIMER_WAKEUP : public Core::Event {
    KIT_CLASS(Events, USER_EVENT_TIMER_WAKEUP, Core::Event)
public:
    uint8_t AlreadyAwake = 0;  // set when normal TV operation already runs
    bool Handled = false;
};

// A request to return to the last channel.
class USER_EVENT_LAST_CHANNEL : public Core::Event {
    KIT_CLASS(Events, USER_EVENT_LAST_CHANNEL, Core::Event)
public:
    bool Handled = false;
};

class VELK_EVENT_FACTORY_RESET : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_FACTORY_RESET, Core::Event)
public:
    int32_t Value = 0;
};

// Sent by platform libraries only.

class VELK_EVENT_DPMS : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_DPMS, Core::Event)
public:
    int32_t State = 0;
    int32_t Spare = 0;
};

class VELK_EVENT_SET_AGINGMODE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_SET_AGINGMODE, Core::Event)
public:
    uint8_t Mode = 0;
};

class VELK_EVENT_EMERGENCY_ALERT : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_EMERGENCY_ALERT, Core::Event)
public:
    uint8_t Start = 0;
};

class VELK_EVENT_TIMER_NOTIFY : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_TIMER_NOTIFY, Core::Event)
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
};

class USER_EVENT_CABLE_ON_OFF : public Core::Event {
    KIT_CLASS(Events, USER_EVENT_CABLE_ON_OFF, Core::Event)
public:
    bool Handled = false;
    int32_t Medium = 0;
};

class VELK_EVENT_UBN_MEDIA_INSERTED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_UBN_MEDIA_INSERTED, Core::Event)
public:
    bool Handled = false;
    Kit::String Text;
};

class VELK_EVENT_UBN_RESULT : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_UBN_RESULT, Core::Event)
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    Kit::String Text;
};

class VELK_EVENT_UBN_UPDATE_REMIND : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_UBN_UPDATE_REMIND, Core::Event)
public:
    bool Handled = false;
};

class MediaRemovedEvent : public Core::Event {
    KIT_CLASS(Events, MediaRemovedEvent, Core::Event)
};

// Plain records without fields or behaviour.

#define EVENTS_PLAIN_RECORD(Name)            \
    class Name : public Core::Event {        \
        KIT_CLASS(Events, Name, Core::Event) \
    };

EVENTS_PLAIN_RECORD(USER_EVENT_OSD_UPDATE)
EVENTS_PLAIN_RECORD(USER_EVENT_OSD_RESTART)
EVENTS_PLAIN_RECORD(VELK_EVENT_EPG_INFO_UPDATED)
EVENTS_PLAIN_RECORD(MediaScanProgressEvent)
EVENTS_PLAIN_RECORD(MediaScanDoneEvent)
EVENTS_PLAIN_RECORD(MediaScanFailedEvent)
EVENTS_PLAIN_RECORD(MediaInsertedEvent)
EVENTS_PLAIN_RECORD(MultipleMediaDetectedEvent)
EVENTS_PLAIN_RECORD(PhotoListFullEvent)
EVENTS_PLAIN_RECORD(PhotoRenderedEvent)
EVENTS_PLAIN_RECORD(PhotoUpdateEvent)
EVENTS_PLAIN_RECORD(MP3ListFullEvent)
EVENTS_PLAIN_RECORD(MP3PlaybackDoneEvent)
EVENTS_PLAIN_RECORD(MediaPlayDoneEvent)
EVENTS_PLAIN_RECORD(MediaNotSupport)
EVENTS_PLAIN_RECORD(TuneToMediaEvent)

#undef EVENTS_PLAIN_RECORD

}  // namespace Events
