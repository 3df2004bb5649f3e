// Thin calls on the middleware's channels made through the settings object:
// the front display, the channel logos, the favourite rings, and the text of
// a single-digit channel.

#include "facade/ruziriv/WrapperChannelCalls.h"

#include "core/structures/ChannelData.h"
#include "core/structures/RefInt.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/chip/Chip.h"

namespace RuziRiv {

void WrapperChannelCalls::DisplayNoChannel()
{
    CHIP_DisplayChannelNumber(1, 0, 0);
}

int32_t WrapperChannelCalls::GetChannelLogoIndex(int32_t major, int32_t minor)
{
    int32_t index = 0;
    VELK_GetChannelLogoIndex(major, minor, &index);
    return index;
}

void WrapperChannelCalls::SetChannelLogoIndex(int32_t major, int32_t minor, int32_t index)
{
    VELK_SetChannelLogoIndex(major, minor, index);
}

Kit::String WrapperChannelCalls::VerifySingleDigitChannel(int32_t major, int32_t minor)
{
    const Kit::String number = Kit::String::FromInt(major);
    if (minor != 0 || major < 0)
        return number;
    // The channel major-(-2) stands for the single-digit number when major-0
    // is missing, or carries no flag while major-(-2) does.
    Structures::ChannelData* stand = GetChannelInfo(major, -2);
    if (!stand)
        return number;
    Structures::ChannelData* plain = GetChannelInfo(major, 0);
    if (!plain || (plain->StatusFlag == 0 && stand->StatusFlag != 0))
        return number + Kit::String(".-2");
    return number;
}

void WrapperChannelCalls::AddSourceToRing(int32_t ring, int32_t source, int32_t flag,
                                          Structures::VirtualChannel* channel)
{
    Kit::Trace("Add source", source, "to fav ring", ring);
    if (channel)
        VELK_AddSourceToRing(ring, source, static_cast<int8_t>(flag), channel->Major, channel->Minor);
}

void WrapperChannelCalls::RemoveSourceFromRing(int32_t ring, int32_t source, int32_t flag,
                                               Structures::VirtualChannel* channel)
{
    Kit::Trace("Remove source", source, "from fav ring", ring);
    if (channel)
        VELK_RemoveSourceFromRing(ring, source, static_cast<int8_t>(flag), channel->Major, channel->Minor);
}

}  // namespace RuziRiv
