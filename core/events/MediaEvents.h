#pragma once

#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

// The events the closed media library makes through the exported entry points
// below (it creates the object from the exported class table, then calls the
// initialiser), and the extended key event of the same interface.

namespace Events {

// The code of a media status report (StatusEvent::Code). The media service
// says no more of 4, 9, 10, 12 and 13 than that its playback changed.
enum class MediaStatus : uint16_t {
    Refused = 1,  // an item refused or not decodable
    Paused = 2,   // playback paused
    Started = 3,  // playback started
    PlaybackChange4 = 4,
    Stopped = 5,  // playback stopped, or the end of the list
    PlaybackChange9 = 9,
    PlaybackChange10 = 10,
    Stepped = 11,  // a new current item after a step
    PlaybackChange12 = 12,
    PlaybackChange13 = 13,
    RepeatChanged = 14,     // the repeat mode changed
    Medium = 18,            // a removable medium came or went (SubCode0 a MediumChange)
    PlaybackStatus = 27,    // periodic playback status, or a new current item
    ShuffleChanged = 29,    // the shuffle mode changed
    SlideShowInterval = 30  // a slide show started or its interval changed (SubCode0 seconds)
};

// SubCode0 of a MediaStatus::Medium report.
enum class MediumChange : int32_t {
    Inserted = 4,
    Removed = 5,
};

// SubCode2 of a MediaStatus::Medium report: which removable medium.
enum RemovableMedium : int32_t {
    MediumUsbA = 242,
    MediumUsbB = 243,
    MediumUsbC = 244,
    MediumUsbD = 245,
    MediumMmc = 246,
};

// Code1 of a renderer report: the kind of media a controller pushes.
enum DmrKind : uint16_t {
    DmrMusic = 7,
    DmrPhoto = 10,
    DmrVideo = 11,
};

// Code2 of a renderer report: what became of the push.
enum DmrState : uint16_t {
    DmrStarted = 3,
    DmrStopRequested = 4,
    DmrStopped = 5,
};

// A status report of the media layer (also made by the slide-show animator).
class StatusEvent : public Core::Event {
    KIT_CLASS(Events, StatusEvent, Core::Event)
public:
    // Stores the (16-bit) code and the four sub-codes; returns the event.
    StatusEvent* Initialize(int32_t code, int32_t subCode0, int32_t subCode1, int32_t subCode2, int32_t subCode3);
    // The same for a report this program makes (the slide show's) by its
    // status's name.
    StatusEvent* Initialize(MediaStatus status, int32_t subCode0 = 0, int32_t subCode1 = 0, int32_t subCode2 = 0,
                            int32_t subCode3 = 0)
    {
        return Initialize(static_cast<int32_t>(status), subCode0, subCode1, subCode2, subCode3);
    }
    // A removable medium's report: `change` of `medium` (a RemovableMedium).
    StatusEvent* InitializeMedium(MediumChange change, int32_t medium)
    {
        return Initialize(MediaStatus::Medium, static_cast<int32_t>(change), 0, medium);
    }

    int32_t OnGetSubCode0() { return SubCode0; }
    void OnSetSubCode0(int32_t value) { SubCode0 = value; }
    int32_t OnGetSubCode1() { return SubCode1; }
    void OnSetSubCode1(int32_t value) { SubCode1 = value; }
    int32_t OnGetSubCode2() { return SubCode2; }
    void OnSetSubCode2(int32_t value) { SubCode2 = value; }
    int32_t OnGetSubCode3() { return SubCode3; }
    void OnSetSubCode3(int32_t value) { SubCode3 = value; }

    MediaStatus Status() const { return static_cast<MediaStatus>(Code); }
    // A removable medium's report of that change.
    bool IsMedium(MediumChange change) const
    {
        return Status() == MediaStatus::Medium && SubCode0 == static_cast<int32_t>(change);
    }

    uint16_t Code = 1;
    int32_t SubCode0 = 0;
    int32_t SubCode1 = 0;
    int32_t SubCode2 = 0;
    int32_t SubCode3 = 0;
};

// A status report of the media renderer.
class DMRStatusEvent : public Core::Event {
    KIT_CLASS(Events, DMRStatusEvent, Core::Event)
public:
    // Stores the (16-bit) codes and the text, and the 8-bit text (one byte per
    // character; null gives an empty string) as the second string.
    DMRStatusEvent* Initialize(int32_t code1, int32_t code2, const Kit::String& text, const char* ansiText);

    uint16_t Code1 = 0;
    uint16_t Code2 = 1;
    Kit::Ref<Kit::XObject> DataItem {this};  // the media data item the report is about
    Kit::String String0;
    Kit::String String1;
};

}  // namespace Events

namespace MainApp {

// A key event with three further values from the media layer; nothing in this
// program reads them.
class ExtKeyEvent : public Core::KeyEvent {
    KIT_CLASS(MainApp, ExtKeyEvent, Core::KeyEvent)
public:
    // Stores c, b and a in that order and initialises the key part.
    ExtKeyEvent* Initialize3(int code, bool down, int32_t a, int32_t b, int32_t c);

    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
};

}  // namespace MainApp

extern "C" {
// The initialisers the media library calls. Each answers the event; an object
// that is not of the initialiser's class is left alone (with a diagnostic line).
KitObject EventsStatusEvent__Initialize(KitObject event, int32_t code, int32_t subCode0, int32_t subCode1,
                                        int32_t subCode2, int32_t subCode3);
KitObject EventsDMRStatusEvent__Initialize(KitObject event, int32_t code1, int32_t code2, KitString text,
                                           const char* ansiText);
KitObject MainAppExtKeyEvent__Initialize3(KitObject event, int32_t code, int32_t down, int32_t a, int32_t b, int32_t c);
}
