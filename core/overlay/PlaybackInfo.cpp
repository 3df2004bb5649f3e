/*
 * Formats and measures playback time for the banners, and copies a player's raw values into the
 * record.
 */
#include "core/overlay/PlaybackInfo.h"

namespace Overlay {

Kit::String PlaybackInfo::FormatTime(uint32_t seconds)
{
    // For 3725 seconds the parts are 1, 125 / 60 = 2 and 5, giving "01:02:05".
    return Kit::String::FromInt(seconds / 3600, 2, u'0') + ":" + Kit::String::FromInt(seconds % 3600 / 60, 2, u'0') +
           ":" + Kit::String::FromInt(seconds % 60, 2, u'0');
}

int32_t PlaybackInfo::GetProgress()
{
    // The zero test also guards the division below. Past this point the result is 0 to 99: 199 of
    // 200 gives 99.
    if (Duration == 0 || Position >= Duration) {
        Kit::Trace("ChapterTime Invalid!");
        return 0;
    }
    // In 64 bits: a position beyond 497 days would overflow Position x 100.
    return static_cast<int32_t>(uint64_t {Position} * 100 / Duration);
}

}  // namespace Overlay

void OverlayPlaybackInfo__Fill(KitObject object, const int32_t* fields, uint32_t position, uint32_t duration,
                               KitString uri)
{
    auto* info = Kit::Cast<Overlay::PlaybackInfo>(Kit::FromC(object));
    if (!info || !fields)
        return;
    // The caller's array must hold seven values; Title is not touched.
    info->MediaKind = static_cast<int16_t>(fields[0]);
    info->RepeatMode = static_cast<int16_t>(fields[1]);
    info->ItemPosition = fields[2];
    info->ItemCount = fields[3];
    info->PlayRate = static_cast<int16_t>(fields[4]);
    info->NavStatus = static_cast<int16_t>(fields[5]);
    info->Reserved = static_cast<int16_t>(fields[6]);
    info->Position = position;
    info->Duration = duration;
    info->Uri = Kit::String::FromC(uri);
}
