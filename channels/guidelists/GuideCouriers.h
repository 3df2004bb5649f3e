#pragma once

#include <cstdint>

#include "core/structures/LocalTime.h"
#include "facade/listform/ListCourier.h"
#include "kit/resources/Bitmap.h"

namespace ListForm {

// The items of the guide lists on their way from the data source to a row,
// or from row to row while a list scrolls by one item.

// A channel of the guide channel table.
class EPGChannelCourier : public ListCourier {
    KIT_CLASS(ListForm, EPGChannelCourier, ListCourier)
public:
    bool IsDigital = false;
    int32_t Major = 0;
    int32_t Minor = 0;
    // 0: the channel has no logo; else the big logo LogoIndex - 1.
    int32_t LogoIndex = 0;
};

// A programme of the guide: title (Text), start, minutes, and the schedule
// entry that records it (RecordType 0: none).
class EPGProgramListCourier : public ListCourier {
    KIT_CLASS(ListForm, EPGProgramListCourier, ListCourier)
public:
    bool TimerEnabled = false;
    bool EventFlag = false;
    // Null: no programme.
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;
    Kit::String Description;
    int32_t RecordType = 0;
    int32_t TimerId = 0;
};

// A programme of a theme, with the channel that shows it.
class EPGThemeProgramListCourier : public EPGProgramListCourier {
    KIT_CLASS(ListForm, EPGThemeProgramListCourier, EPGProgramListCourier)
public:
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    Kit::String ChannelName;
    // The antenna or cable map of the programme's channel.
    int32_t MapId = 0;
    // The tuner that receives it; 0 the first.
    int32_t TunerId = 0;
};

// A programme of the mini guide.
class MiniGuideListCourier : public EPGProgramListCourier {
    KIT_CLASS(ListForm, MiniGuideListCourier, EPGProgramListCourier)
};

// A guide theme: its name (Text) and icon.
class EPGThemeNameCourier : public ListCourier {
    KIT_CLASS(ListForm, EPGThemeNameCourier, ListCourier)
public:
    Resources::Bitmap* ThemeIcon = nullptr;
};

}  // namespace ListForm
