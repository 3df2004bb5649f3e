#pragma once

#include "core/structures/ChannelData.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

// Records that the settings object's queries return to the screens. Each is
// made new by its query; a query that fails leaves its record as constructed
// ("WBC", "---", channel 2-1, zeros), and the screens show those values.

namespace RuziRiv {

// The set's model, from the operations interface.
class ModelInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, ModelInfo, Kit::XObject)
public:
    int32_t ModelWord = 0;
    Kit::String ModelName;
    Kit::String ModelText1;
    int32_t PanelType = 0;
    Kit::String ModelText2;
};

// The audio service a window plays.
class CurrentAudioServiceInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, CurrentAudioServiceInfo, Kit::XObject)
public:
    Kit::String ServiceName = "WBC";
    int32_t AudioType = 0;
    Kit::String Language = "WBC";
    int32_t AudioWord = 0;
    int32_t SampleRate = 0;
};

// The channel the tuner window shows, copied from the middleware's
// current-channel record.
class CurrentChannelInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, CurrentChannelInfo, Kit::XObject)
public:
    uint8_t Digital = 0;
    uint8_t Captions = 0;
    uint8_t Locked = 0;
    uint8_t Hidden = 0;
    uint8_t Scrambled = 0;
    uint8_t Cable = 0;
    uint8_t InRing = 0;
    Kit::String ChannelName = "WBC";
    int32_t ChannelMajor = 2;
    int32_t ChannelMinor = 1;
    int32_t Physical = 0;
    int32_t Frequency = 0;
    int32_t SignalQuality = 0;
    // 1 audio and video, 2 audio only, 3 video only, 0 analogue.
    int32_t ServiceKind = 0;
    int32_t VideoPid = 0;
    int32_t AudioPid = 0;
};

// The downloadable ratings of the current programme: Count entries filled.
class UsAlternateRatingInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, UsAlternateRatingInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 120;
    int32_t Count = 0;
    Kit::RefList<Structures::RRTDimensionData> Entries {this, Capacity};
};

// The guide service's account. The password lives only in memory: it is
// never written to a trace, a log or a file.
class EPGSetupGILDOAccount : public Kit::XObject {
    KIT_CLASS(RuziRiv, EPGSetupGILDOAccount, Kit::XObject)
public:
    Kit::String Password;
    Kit::String UserName;
};

// Playback of a recorded show, in seconds.
class RecordPlaybackStatus : public Kit::XObject {
    KIT_CLASS(RuziRiv, RecordPlaybackStatus, Kit::XObject)
public:
    uint8_t StatusFlag = 0;
    // The progress bar's maximum and value.
    int32_t Length = 0;
    int32_t Position = 0;
    int32_t PlayRate = 0;
    int32_t PlayState = 0;
};

// The USB disk recordings go to; sizes in MB.
class USBDiskStatus : public Kit::XObject {
    KIT_CLASS(RuziRiv, USBDiskStatus, Kit::XObject)
public:
    bool Mounted = false;
    Kit::String MountPoint = "---";
    Kit::String FileSystem = "---";
    int32_t TotalSpace = 0;
    int32_t FreeSpace = 0;
};

// The timeshift of the current tuner. The banner places the buffer's start
// BufferedTime seconds before now.
class TimeshiftStatus : public Kit::XObject {
    KIT_CLASS(RuziRiv, TimeshiftStatus, Kit::XObject)
public:
    uint8_t StatusFlag1 = 0;
    uint8_t StatusFlag2 = 0;
    int32_t BufferedTime = 0;
    int32_t Position = 0;
    int32_t PlayRate = 0;
    int32_t TimeshiftWord1 = 0;
    int32_t TimeshiftWord2 = 0;
    int32_t PlayState = 0;
};

// A caption channel: Digital 0 is analogue CC1 to CC4, 1 a digital service;
// Number counts from 0.
class ClosedCaptionService : public Kit::XObject {
    KIT_CLASS(RuziRiv, ClosedCaptionService, Kit::XObject)
public:
    uint8_t Digital = 0;
    int32_t Number = 0;
};

}  // namespace RuziRiv
