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

// One recorded show on its way to a row; Text is its channel name.
class RecordedShowsListCourier : public ListCourier {
    KIT_CLASS(ListForm, RecordedShowsListCourier, ListCourier)
public:
    bool HasGuideInfo = false;
    bool HasCaptions = false;
    Kit::Ref<Structures::LocalTime> RecordStartTime {this};
    int32_t RecordDuration = 0;  // seconds
    Kit::String Description;
    int32_t Rating = 0;
    int32_t RecordId = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    Kit::Ref<Structures::LocalTime> ProgramStartTime {this};
    int32_t ProgramDuration = 0;  // seconds
    int32_t TunerId = 0;
    int32_t MapId = 0;
    Kit::String FileName;
    Kit::String Title;
    int32_t Status = 0;
};

// One row of the recorded shows, 890 x 27: tuner, channel number and name,
// date, start time, duration, status and file name.
class RecordedShowsListItem : public ListItem {
    KIT_CLASS(ListForm, RecordedShowsListItem, ListItem)
public:
    RecordedShowsListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows a recorded-show courier; anything else shows "No Information
    // Available" and is refused (null).
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The columns after one another, the file name to the row's right edge;
    // they follow the caption's look.
    void Refresh() override;

    Structures::LocalTime* OnGetRecordStartTime() { return RecordStartTime; }
    // Shows the date and time; null leaves both texts as they are.
    void OnSetRecordStartTime(Structures::LocalTime* value);
    int32_t OnGetTunerId() { return TunerId; }
    void OnSetTunerId(int32_t value);
    int32_t OnGetMapId() { return MapId; }
    void OnSetMapId(int32_t value) { MapId = value; }
    int32_t OnGetRecordDuration() { return RecordDuration; }
    void OnSetRecordDuration(int32_t value);
    int32_t OnGetStatus() { return Status; }
    void OnSetStatus(int32_t value);
    Kit::String OnGetFileName() { return FileName; }
    void OnSetFileName(Kit::String value);

    Kit::Ref<Structures::LocalTime> RecordStartTime {this};
    int32_t TunerId = 0;
    int32_t MapId = 0;
    int32_t RecordDuration = 0;
    int32_t Status = 0;
    Kit::String FileName;
    bool HasGuideInfo = false;
    bool HasCaptions = false;
    Kit::String Description;
    Kit::String Title;
    int32_t Rating = 0;
    int32_t RecordId = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    int32_t ProgramDuration = 0;
    Kit::Ref<Structures::LocalTime> ProgramStartTime {this};

    Kit::Ref<Views::Image> TunerImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelNumberText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DateText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DurationText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> StatusImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> FileNameText {this, Kit::New<Views::Text>()};
};

// What both recorded-show lists share: the settings object's recorded-show
// list (loaded whole, or only the latest three), the disk's mount text as the
// data source's StringParam, and the copy of the focused row that the owner
// reads when OnProgramChanged tells it, at once.
class RecordedShowsListBase : public ListClass {
    KIT_CLASS(ListForm, RecordedShowsListBase, ListClass)
public:
    explicit RecordedShowsListBase(bool latestOnly = false);

    // Loads the recorded-show list (made on first use and kept by the
    // settings object), then the base's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The base's reload, then DoFocus at once.
    void forceReload() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // The mount text of the recording disk ("---" without one).
    Kit::String GetStringParam() override;

    // Copies the focused row into the Program fields and signals
    // OnProgramChanged; nothing without a focused row.
    void DoFocus(Kit::XObject* sender);

    Kit::Slot OnProgramChanged {this};

    bool ProgramHasGuideInfo = false;
    bool ProgramHasCaptions = false;
    Kit::String ProgramTitle;
    Kit::Ref<Structures::LocalTime> ProgramStartTime {this};
    int32_t ProgramDuration = 0;
    Kit::String ProgramDescription;
    int32_t ProgramRating = 0;

private:
    bool LatestOnly_;
};

// Every recorded show, eight rows at a time, with scroll arrows.
class RecordedShowsList : public RecordedShowsListBase {
    KIT_CLASS(ListForm, RecordedShowsList, RecordedShowsListBase)
public:
    RecordedShowsList();

    // The rows' layout, then the arrows at the bottom right.
    void Refresh() override;

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

// The latest three recorded shows, three rows.
class Last5RecordedShowsList : public RecordedShowsListBase {
    KIT_CLASS(ListForm, Last5RecordedShowsList, RecordedShowsListBase)
public:
    Last5RecordedShowsList();
};

}  // namespace ListForm
