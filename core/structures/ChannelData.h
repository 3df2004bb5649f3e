#pragma once

#include "core/structures/LocalTime.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Records of the tuned channel, its programmes, captions, video format and
// rating, filled by the settings object and the guide readers from middleware
// and database records. They carry no behaviour.

namespace Structures {

// One channel as the middleware describes it.
class ChannelData : public Kit::XObject {
    KIT_CLASS(Structures, ChannelData, Kit::XObject)
public:
    bool Valid = false;
    uint8_t Locked = 0;
    uint8_t StatusFlag = 0;
    // Set for a channel that number entry does not tune and single-channel
    // tables leave out.
    uint8_t Hidden = 0;
    bool IsDigital = false;
    Kit::String Name;
    int32_t Major = 0;
    int32_t Minor = 0;
    double ScanChannel = 0;
    int32_t ScanValue = 0;
    int32_t InfoWord = 0;
};

// One programme of the guide.
class EventInfo : public Kit::XObject {
    KIT_CLASS(Structures, EventInfo, Kit::XObject)
public:
    uint8_t Flag = 0;
    Kit::Ref<LocalTime> Start {this, Kit::New<LocalTime>()};
    int32_t Duration = 0;
    int32_t UsRating = 0;
    int32_t CaRating = 0;
    Kit::String Title;
    Kit::String Description;
    Kit::String Text3;
};

// One closed-caption service: two flags of the middleware's service record
// and its language (or description) text.
class CaptionServiceInfo : public Kit::XObject {
    KIT_CLASS(Structures, CaptionServiceInfo, Kit::XObject)
public:
    uint8_t Flag1 = 0;
    uint8_t Flag2 = 0;
    Kit::String Language;
};

// The video format of a window, copied from the middleware's twelve-word
// video content record; the words without a settled meaning are named after
// their place in that record.
class VideoContentInfo : public Kit::XObject {
    KIT_CLASS(Structures, VideoContentInfo, Kit::XObject)
public:
    uint8_t RecordFlag9 = 0;
    uint8_t IsPCSignal = 0;
    uint8_t RecordFlag7 = 0;
    int32_t Height = 0;       // lines
    int32_t Width = 0;        // pixels
    int32_t ScanType = 0;     // 1 interlaced, 2 progressive
    int32_t RecordWord3 = 0;  // colour format: 0 RGB full, 1 YCbCr 4:4:4, 2 YCbCr 4:2:2, 3 RGB limited
    int32_t AspectRatio = 0;  // 1 4:3, 2 16:9
    int32_t FrameRate = 0;    // frame-rate code (13 = 75 Hz)
    int32_t RecordWord10 = 0;
    int32_t ColorDepth = 0;  // 4 24 bits, 5 30 bits, 6 36 bits per pixel
    int32_t RecordWord5 = 0;
};

// One dimension of the current programme's rating, named after the places
// of the middleware's rating entry its values come from.
class RRTDimensionData : public Kit::XObject {
    KIT_CLASS(Structures, RRTDimensionData, Kit::XObject)
public:
    int32_t Word0 = 0;
    int32_t Word4 = 0;
    Kit::String Text8;
    Kit::String Text180;
    Kit::String Text29;
};

// Signal strength and quality values.
class SignalQuality : public Kit::XObject {
    KIT_CLASS(Structures, SignalQuality, Kit::XObject)
public:
    int32_t Values[7] = {};
};

}  // namespace Structures
