#pragma once

#include "kit/runtime/Kit.h"
#include "kit/runtime/KitC.h"

#include <cstdint>

namespace Overlay {

// The time record of the item a media player is playing, embedded in the
// media banners: the banners write Position and Duration and show them with
// FormatTime and GetProgress. The media players fill the other fields.
class PlaybackInfo : public Kit::XObject {
    KIT_CLASS(Overlay, PlaybackInfo, Kit::XObject)
public:
    // "h:mm:ss" with at least two digits in each part; the hours have no
    // upper limit ("100:00:00").
    static Kit::String FormatTime(uint32_t seconds);
    // The percentage of Duration that Position has reached; 0 with a trace
    // line when Duration is 0 or Position is not below it.
    int32_t GetProgress();

    // Seconds.
    uint32_t Position = 0;
    uint32_t Duration = 0;

    // Filled by the media players. The item's 1-based place and the count of
    // items are whole numbers: a folder holds far more than 32,767 pictures.
    int16_t MediaKind = 0;
    int16_t RepeatMode = 0;
    int32_t ItemPosition = 0;
    int32_t ItemCount = 0;
    int16_t PlayRate = 1;
    int16_t NavStatus = 0;
    int16_t Reserved = 0;
    Kit::String Uri;
    Kit::String Title;
};

}  // namespace Overlay

extern "C" {
// The media service layer fills a playback record: `fields` are MediaKind,
// RepeatMode, ItemPosition, ItemCount, PlayRate, NavStatus and Reserved in
// that order; then the position and duration in seconds and the playing
// item's URI (null: none). An object that is no playback record is left alone.
void OverlayPlaybackInfo__Fill(KitObject info, const int32_t* fields, uint32_t position, uint32_t duration,
                               KitString uri);
}
