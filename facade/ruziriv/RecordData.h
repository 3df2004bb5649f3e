#pragma once

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Records that the guide and recording readers fill from the recording
// database and the middleware: scheduled shows, recorded shows, playback
// entries, guide themes, id lists and conflicting timers. They are plain
// data, made new by each fill; the values they only pass on keep the order
// and types of the query they come from.

namespace RuziRiv {

// What every recording record has: the show, its channel and its times.
class RecordData : public Kit::XObject {
    KIT_CLASS(RuziRiv, RecordData, Kit::XObject)
public:
    bool ShowFlag = false;
    int32_t ShowWord = 0;
    int32_t TunerId = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    // Recorded shows and playback entries: the second time of the query.
    Kit::Ref<Structures::LocalTime> SecondTime {this, Kit::New<Structures::LocalTime>()};
    int32_t ShowNumber = 0;
    Kit::String ShowText1;
    Kit::String ShowText2;
    int32_t ShowValue = 0;
    int32_t Duration = 0;
    // Start of the show, in local time.
    Kit::Ref<Structures::LocalTime> StartTime {this, Kit::New<Structures::LocalTime>()};
    Kit::String Title;
    int32_t Status = 0;
    // The tuner's input: 1 cable, else antenna.
    int32_t InputType = 0;
    // The show carries closed captions (the guide said so when it was
    // scheduled or recorded).
    bool HasCaptions = false;
};

// One entry of the recording schedule.
class ScheduledRecordData : public RecordData {
    KIT_CLASS(RuziRiv, ScheduledRecordData, RecordData)
public:
    uint8_t ShowByte = 0;
    // The middleware timer of the entry.
    int32_t TimerId = 0;
    // 0 none, 1 every day, 2 Monday to Friday, 3 Saturday and Sunday, 4 once,
    // 5 weekly.
    int32_t RecordType = 0;
    int32_t ScheduleFlag = 1;
    // Handed back to the database to read the next entry.
    int32_t ScheduleKey = 0;
};

// One recorded show.
class RecordedShowData : public RecordData {
    KIT_CLASS(RuziRiv, RecordedShowData, RecordData)
public:
    uint8_t ShowByte = 0;
    int32_t RecordId = 0;
    Kit::String FilePath;
};

// One recorded show as the playback list shows it.
class RecordPlaybackData : public RecordData {
    KIT_CLASS(RuziRiv, RecordPlaybackData, RecordData)
public:
    uint8_t ShowByte = 0;
    int32_t RecordId = 0;
    Kit::String FilePath;
    // Where playback was left, in milliseconds; 0 none.
    int32_t LastPosition = 0;
};

// A guide programme of a theme, with its channel.
class DB_EPGThemeData : public Structures::EventInfo {
    KIT_CLASS(RuziRiv, DB_EPGThemeData, Structures::EventInfo)
public:
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    // The channel's name in the channel list; empty when it is not there.
    Kit::String ChannelName;
    Kit::String ThemeText1;
    Kit::String ThemeText2;
    Kit::String ThemeText3;
    int32_t ThemeWord1 = 0;
    int32_t ThemeWord2 = 0;
};

// ---- Id lists, kept only while a reader fills its list --------------------

class RecordIds : public Kit::XObject {
    KIT_CLASS(RuziRiv, RecordIds, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    int32_t Ids[Capacity] = {};
};

class ThemeProgramIds : public Kit::XObject {
    KIT_CLASS(RuziRiv, ThemeProgramIds, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    int32_t Ids[Capacity] = {};
};

class ConflictTimerIds : public Kit::XObject {
    KIT_CLASS(RuziRiv, ConflictTimerIds, Kit::XObject)
public:
    static constexpr int32_t Capacity = 32;
    int32_t Ids[Capacity] = {};
};

// The virtual channels of one physical channel: entry i of both arrays is
// the major and minor number of the i-th one. The arrays have one spare
// entry; at most MaxFilled are filled.
class VirtualChannels : public Kit::XObject {
    KIT_CLASS(RuziRiv, VirtualChannels, Kit::XObject)
public:
    static constexpr int32_t Capacity = 201;
    static constexpr int32_t MaxFilled = 200;
    int32_t Majors[Capacity] = {};
    int32_t Minors[Capacity] = {};
};

// A timer that overlaps the one being set, with an editable copy of it.
class ConflictTimerData : public Kit::XObject {
    KIT_CLASS(RuziRiv, ConflictTimerData, Kit::XObject)
public:
    int32_t TimerId = 0;
    Kit::Ref<Structures::TimerData> Timer {this};
    Kit::String Title;
};

}  // namespace RuziRiv
