#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Structures {
class ChannelData;
class VirtualChannel;
}  // namespace Structures

namespace RuziRiv {

// Thin calls on the middleware's channels, a part of the settings object
// (RuziRiv::Wrapper derives from it): the front display's channel number,
// the channel logos, the favourite rings and the single-digit channel text.
class WrapperChannelCalls {
public:
    // The front display shows that no channel is tuned.
    void DisplayNoChannel();
    int32_t GetChannelLogoIndex(int32_t major, int32_t minor);
    void SetChannelLogoIndex(int32_t major, int32_t minor, int32_t index);
    // The major as text; "<major>.-2" when the minor is 0 and the channel
    // major-(-2) stands for it.
    Kit::String VerifySingleDigitChannel(int32_t major, int32_t minor);
    void AddSourceToRing(int32_t ring, int32_t source, int32_t flag, Structures::VirtualChannel* channel);
    void RemoveSourceFromRing(int32_t ring, int32_t source, int32_t flag, Structures::VirtualChannel* channel);

    // The middleware's record of a channel (the settings object's); null when
    // it has no such channel.
    virtual Structures::ChannelData* GetChannelInfo(int32_t major, int32_t minor) = 0;

protected:
    ~WrapperChannelCalls() = default;
};

}  // namespace RuziRiv
