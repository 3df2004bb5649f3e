#pragma once

#include "core/structures/LocalTime.h"
#include "facade/listform/ListCourier.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

namespace ListForm {

// One schedule entry (or, in the conflict list, one conflicting timer) on its
// way to a row: the entry's channel name in Text, its timer's settings and
// the entry's status.
class ScheduledRecordListCourier : public ListCourier {
    KIT_CLASS(ListForm, ScheduledRecordListCourier, ListCourier)
public:
    bool Active = false;
    Kit::Ref<Structures::LocalTime> RecordStartTime {this};
    int32_t RecordDuration = 0;  // seconds
    int32_t RecordId = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    int32_t TunerId = 0;  // 0 the first tuner, 1 the second
    int32_t MapId = 0;
    int32_t TimesType = 0;
    int32_t SourceType = 1;  // 1 manual timer, 2 guide timer
    int32_t Status = 0;
    int32_t TimerId = 0;
    Kit::String Title;
    int32_t StartEarly = 0;  // seconds
    int32_t EndDelay = 0;    // seconds
};

// What the rows of the schedule list and the conflict list share: a timer's
// fields, taken from and given back as a schedule courier, and the tuner,
// channel number, time, duration, repeat and active columns that show them.
// Each row adds its own columns and layout, and the texts of the fields only
// it shows.
class ScheduleRowItem : public ListItem {
    KIT_CLASS(ListForm, ScheduleRowItem, ListItem)
public:
    // Every field of the row, after the base's, into `data` (a new schedule
    // courier when it is not one).
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows a schedule courier; anything else shows "No Information
    // Available" and is refused (null).
    Kit::XObject* SetData(Kit::XObject* data) override;

    bool OnGetActive() { return Active; }
    void OnSetActive(bool value);
    Structures::LocalTime* OnGetRecordStartTime() { return RecordStartTime; }
    // Shows the start time; null leaves the text as it is.
    virtual void OnSetRecordStartTime(Structures::LocalTime* value);
    int32_t OnGetTunerId() { return TunerId; }
    void OnSetTunerId(int32_t value);
    int32_t OnGetMapId() { return MapId; }
    void OnSetMapId(int32_t value) { MapId = value; }
    int32_t OnGetTimesType() { return TimesType; }
    // Shows the repeat icon; a type outside 0 to 5 keeps the icon shown.
    void OnSetTimesType(int32_t value);
    int32_t OnGetSourceType() { return SourceType; }
    void OnSetSourceType(int32_t value) { SourceType = value; }
    int32_t OnGetStatus() { return Status; }
    virtual void OnSetStatus(int32_t value) { Status = value; }
    int32_t OnGetRecordDuration() { return RecordDuration; }
    void OnSetRecordDuration(int32_t value);
    int32_t OnGetStartEarly() { return StartEarly; }
    virtual void OnSetStartEarly(int32_t value) { StartEarly = value; }
    int32_t OnGetEndDelay() { return EndDelay; }
    virtual void OnSetEndDelay(int32_t value) { EndDelay = value; }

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
    Kit::Ref<Views::Image> RepeatImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ActiveImage {this, Kit::New<Views::Image>()};

protected:
    // The channel number text of ChannelMajor and ChannelMinor.
    void ShowChannelNumber();
};

// One row of the upcoming schedules, 890 x 27: tuner, channel number and
// name, start date and time, duration, status, repeat type and active mark.
class ScheduledRecordListItem : public ScheduleRowItem {
    KIT_CLASS(ListForm, ScheduledRecordListItem, ScheduleRowItem)
public:
    ScheduledRecordListItem();

    // The shared fields, then the record id and title.
    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The columns after one another; they follow the caption's look.
    void Refresh() override;
    // Reads the row again from the settings object's active timer record,
    // and gives the entry of the schedule list its new start.
    void UpdateSettings();

    // Shows the date and time; null leaves both texts as they are.
    void OnSetRecordStartTime(Structures::LocalTime* value) override;
    // Shows the status icon.
    void OnSetStatus(int32_t value) override;

    int32_t RecordId = 0;
    Kit::String Title;

    Kit::Ref<Views::Text> DateText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StatusText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> StatusImage {this, Kit::New<Views::Image>()};
};

// The upcoming recording schedules, seven rows at a time, from the settings
// object's schedule list. Moving the focus copies the focused row for the
// owner and tells it when idle; OK opens the timer editor of the row's
// schedule.
class ScheduledRecordList : public ListClass {
    KIT_CLASS(ListForm, ScheduledRecordList, ListClass)
public:
    // The schedule list holds this many entries.
    static constexpr int32_t MaxSchedules = 40;

    ScheduledRecordList();

    // Loads the schedule list (made on first use and kept by the settings
    // object), then the base's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the scroll arrows at the bottom right.
    void Refresh() override;
    // A saved timer updates the focused row at once; both schedule messages
    // reload the schedule list and the rows. Other messages are ignored.
    void HandleMessage(Structures::Message* message) override;
    // The base's reload, then DoFocus at once.
    void forceReload() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Copies the focused row into the Program fields and signals
    // OnProgramChanged when idle; nothing without a focused row.
    void DoFocus(Kit::XObject* sender);
    // Opens the timer editor of the focused row's schedule (OK on a row).
    void UpdateRecordInfo(Kit::XObject* sender);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Slot OnProgramChanged {this};

    // The focused row, as the owner's detail panel reads it.
    bool ProgramActive = false;
    Kit::String ProgramTitle;
    Kit::Ref<Structures::LocalTime> ProgramStartTime {this};
    int32_t ProgramDuration = 0;
    int32_t ProgramSourceType = 0;
    int32_t ProgramTimesType = 0;
    int32_t ProgramStartEarly = 0;
    int32_t ProgramEndDelay = 0;
};

}  // namespace ListForm
