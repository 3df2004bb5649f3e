#pragma once

#include "core/structures/LocalTime.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

namespace ListForm {

// One timer in conflict, 780 x 27: tuner, channel number, name, start time,
// duration, start-early and end-delay margins, repeat type and active mark.
// Its courier is the scheduled list's.
class ConflictTimerListItem : public ListItem {
    KIT_CLASS(ListForm, ConflictTimerListItem, ListItem)
public:
    ConflictTimerListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows a schedule courier; anything else shows "No Information
    // Available" and is refused (null).
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The columns after one another; they follow the caption's look.
    void Refresh() override;

    bool OnGetActive() { return Active; }
    void OnSetActive(bool value);
    Structures::LocalTime* OnGetRecordStartTime() { return RecordStartTime; }
    // Shows the start time; null leaves the text as it is.
    void OnSetRecordStartTime(Structures::LocalTime* value);
    int32_t OnGetTunerId() { return TunerId; }
    void OnSetTunerId(int32_t value);
    int32_t OnGetMapId() { return MapId; }
    void OnSetMapId(int32_t value) { MapId = value; }
    int32_t OnGetTimesType() { return TimesType; }
    void OnSetTimesType(int32_t value);
    int32_t OnGetSourceType() { return SourceType; }
    void OnSetSourceType(int32_t value) { SourceType = value; }
    int32_t OnGetStatus() { return Status; }
    void OnSetStatus(int32_t value) { Status = value; }
    int32_t OnGetRecordDuration() { return RecordDuration; }
    void OnSetRecordDuration(int32_t value);
    int32_t OnGetStartEarly() { return StartEarly; }
    void OnSetStartEarly(int32_t value);
    int32_t OnGetEndDelay() { return EndDelay; }
    void OnSetEndDelay(int32_t value);

    bool Active = false;
    Kit::Ref<Structures::LocalTime> RecordStartTime {this};
    int32_t TunerId = 0;
    int32_t MapId = 0;
    int32_t TimesType = 0;
    int32_t SourceType = 1;
    int32_t Status = 0;
    int32_t RecordDuration = 0;
    int32_t StartEarly = 0;
    int32_t EndDelay = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    int32_t TimerId = 0;

    Kit::Ref<Views::Image> TunerImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelNumberText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DurationText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StartEarlyText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> EndDelayText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> RepeatImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ActiveImage {this, Kit::New<Views::Image>()};
};

// The timers the timer being saved conflicts with, three rows at a time,
// from the settings object's conflict list. The list is passive: its owner
// forwards the up, down and page keys and decides the active marks.
class ConflictTimerList : public ListClass {
    KIT_CLASS(ListForm, ConflictTimerList, ListClass)
public:
    ConflictTimerList();

    // Loads the conflict list from the middleware (made on first use and
    // kept by the settings object), then the base's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the bottom right.
    void Refresh() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
