#include "recording/playback/PlaybackTexts.h"

#include "resources/bitmaps/PlayerBitmaps.h"

#include <array>

namespace Record::Playback {

Kit::String UsbPath(const Kit::String& device)
{
    static constexpr std::array<const char*, 4> Disks {"usba", "usbb", "usbc", "usbd"};
    for (const char* disk : Disks)
        if (device.Find(Kit::String(disk)) >= 0)
            return Kit::String("/mnt/removable/") + disk;
    return "/mnt/removable/usba";
}

Kit::String PlayTimeFormat(int32_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    return Kit::String::FromInt(seconds / 3600, 2, u'0') + ":" + Kit::String::FromInt(seconds % 3600 / 60, 2, u'0') +
           ":" + Kit::String::FromInt(seconds % 60, 2, u'0');
}

Kit::String RateText(int32_t state, int32_t rate)
{
    if (rate < 2 || rate > 9)
        return {};
    const Kit::String factor = Kit::String::FromInt(int64_t {1} << (rate - 1));
    if (state == StateFastForward || state == StateFastBackward)
        return Kit::String("x") + factor;
    if (state == StateSlowForward || state == StateSlowBackward)
        return Kit::String("x1/") + factor;
    return {};
}

Resources::Bitmap* StateBitmap(int32_t state)
{
    switch (state) {
    case StateStop:
        return &Bitmaps::MediaStop;
    case StatePause:
        return &Bitmaps::MediaPause;
    case StatePlay:
        return &Bitmaps::MediaPlay;
    case StateFastForward:
    case StateSlowForward:
        return &Bitmaps::MediaForward;
    case StateFastBackward:
    case StateSlowBackward:
        return &Bitmaps::MediaBackward;
    default:
        return nullptr;
    }
}

Resources::Bitmap* RepeatBitmap(int32_t mode)
{
    return mode == 1 ? &Bitmaps::MediaRepeatAll : mode == 2 ? &Bitmaps::MediaRepeatOne : &Bitmaps::MediaRepeatOff;
}

void Wind(int32_t windState, int32_t& state, int32_t& rate)
{
    if (state == windState) {
        rate = rate >= 9 ? 1 : rate + 1;
    } else {
        state = windState;
        rate = 2;
    }
}

Kit::String CompanionFile(const Kit::String& path)
{
    const int32_t length = path.Length();
    const int32_t slash =
        path.View().rfind(u'/') == std::u16string_view::npos ? -1 : static_cast<int32_t>(path.View().rfind(u'/'));
    // Only a name (after the last "/") that ends in "." and three characters.
    if (length - slash < 6 || path.CharAt(length - 4) != u'.')
        return {};
    return path.Left(length - 3) + "nav";
}

}  // namespace Record::Playback
