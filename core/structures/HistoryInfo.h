#pragma once

#include "core/structures/RefInt.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Entries of the viewing history: what was watched (a channel, an input, a
// media item or an HDMI-CEC device), newest last.

namespace Structures {

class HistorySourceInfo : public Kit::XObject {
    KIT_CLASS(Structures, HistorySourceInfo, Kit::XObject)
public:
    int32_t Source = 0;  // input number
    Kit::String Label;
};

class HistoryChannelInfo : public Kit::XObject {
    KIT_CLASS(Structures, HistoryChannelInfo, Kit::XObject)
public:
    uint8_t IsDigital = 0;  // copied from the middleware's channel information
    bool IsCable = false;   // the antenna/cable setting when recorded
    int32_t Source = 0;
    Kit::Ref<VirtualChannel> Channel {this};
    Kit::String Name;
};

class HistoryMediaInfo : public Kit::XObject {
    KIT_CLASS(Structures, HistoryMediaInfo, Kit::XObject)
public:
    Kit::String Path;
    int32_t Number = 0;
};

class HistoryCECInfo : public Kit::XObject {
    KIT_CLASS(Structures, HistoryCECInfo, Kit::XObject)
public:
    uint8_t Device = 0;  // the CEC device of the input
    int32_t Source = 0;
    Kit::String Name;
};

// One history entry: its type and the payload of that type (the others stay
// null). Types: 0 a channel of the analogue tuner, 1 an input, 2 a photo,
// 3 a music item, 4 an HDMI-CEC device, 5 a channel of the digital tuner.
class HistoryInfo : public Kit::XObject {
    KIT_CLASS(Structures, HistoryInfo, Kit::XObject)
public:
    int32_t Type = 0;
    Kit::Ref<HistorySourceInfo> SourceInfo {this};     // type 1
    Kit::Ref<HistoryChannelInfo> ChannelInfo {this};   // types 0 and 5
    Kit::Ref<HistoryMediaInfo> PhotoMediaInfo {this};  // type 2
    Kit::Ref<HistoryMediaInfo> MusicMediaInfo {this};  // type 3
    Kit::Ref<HistoryCECInfo> CECInfo {this};           // type 4
};

}  // namespace Structures
