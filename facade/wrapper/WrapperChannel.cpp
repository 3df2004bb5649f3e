// Channel operations of the facade: the current channel of the tuner window,
// tuning a window, and walking the channel rings.

#include "facade/wrapper/Wrapper.h"
#include "platform/velk/Velk.h"

#include <cstdio>

namespace Wrapper {

Structures::VirtualChannel* Wrapper::GetCurrentChannel()
{
    const int32_t window = GetTunerWindow();
    VelkChannel channel {-2, -2};
    if (window < 0 || VELK_GetCurrentChannel(window, &channel) != 0)
        return Kit::New<Structures::VirtualChannel>(-2, -2);
    return Kit::New<Structures::VirtualChannel>(channel.Major, channel.Minor);
}

int32_t Wrapper::SetChannelApi(int32_t window, int32_t major, int32_t minor)
{
    return VELK_SetChannel(window, VelkChannel {major, minor});
}

// The walks of the channel keys: property arguments (5, 0) and wrap-around at
// the ends of the ring.
Structures::VirtualChannel* Wrapper::GetNextChannel(int32_t ring, int32_t major, int32_t minor)
{
    VelkChannel next {major, minor};
    if (VELK_GetNextChannel(-1, -1, ring, major, minor, &next, 5, 0, 1) != 0)
        return Kit::New<Structures::VirtualChannel>(major, minor);
    return Kit::New<Structures::VirtualChannel>(next.Major, next.Minor);
}

Structures::VirtualChannel* Wrapper::GetPrevChannel(int32_t ring, int32_t major, int32_t minor)
{
    VelkChannel previous {major, minor};
    if (VELK_GetPrevChannel(ring, major, minor, &previous, 5, 0, 1) != 0)
        return Kit::New<Structures::VirtualChannel>(major, minor);
    return Kit::New<Structures::VirtualChannel>(previous.Major, previous.Minor);
}

int32_t Wrapper::GetNumChannelsInRing(int32_t ring)
{
    int32_t count = 0;
    if (VELK_GetNumChannelsInRing(ring, &count) != 0)
        std::printf("  Get channel number of Ring(%ld) is wrong!  \n", static_cast<long>(ring));
    return count;
}

}  // namespace Wrapper
