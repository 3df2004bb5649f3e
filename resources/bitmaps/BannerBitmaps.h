#pragma once

#include "kit/graphics/Color.h"
#include "kit/resources/Bitmap.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The info banner's artwork: input and audio icons, the format badges, the
// signal strip and the panel backgrounds. Our own drawings, made on first use.
namespace Bitmaps {

// Input icons (31 x 23): antenna tuner, digital tuner, composite video,
// component video, HDMI, PC.
extern Resources::Bitmap BannerRF1Input;
extern Resources::Bitmap BannerRF2Input;
extern Resources::Bitmap BannerVideoInput;
extern Resources::Bitmap BannerHDInput;
extern Resources::Bitmap BannerHDMIInput;
extern Resources::Bitmap BannerPCInput;
// The media player's input (source types 7 and 8), which the input list shows.
extern Resources::Bitmap MediaPlayerInput;

// Signal strength: six frames of 32 x 19, frame n lights n of five bars.
extern Resources::Bitmap SignalIndicator;
// The frame of SignalIndicator for a signal strength in percent: 0 for none
// (0 or a negative reading), 1 to 5 for 1 to 99 in steps of 20, 5 from 100
// on.
int32_t SignalIndicatorFrame(int32_t strength);

// Audio icons (24 x 24) and the Dolby Digital badge (30 x 20).
extern Resources::Bitmap BannerMono;
extern Resources::Bitmap BannerStereo;
extern Resources::Bitmap BannerMultiAudio;
extern Resources::Bitmap BannerDolbyDigital;

// Definition badges (32 x 32), the analogue badge (56 x 32) and the captions
// badge (32 x 32).
extern Resources::Bitmap BannerSD;
extern Resources::Bitmap BannerHD;
extern Resources::Bitmap BannerNTSC;
extern Resources::Bitmap BannerCC;
// The tuner's state (54 x 21): recording, timeshifting.
extern Resources::Bitmap BannerRecord;
extern Resources::Bitmap BannerTimeshift;

// Resolution badges (56 x 32): video lines and PC formats.
extern Resources::Bitmap Banner480;
extern Resources::Bitmap Banner720;
extern Resources::Bitmap Banner1080;
extern Resources::Bitmap BannerVGA;
extern Resources::Bitmap BannerSVGA;
extern Resources::Bitmap BannerXGA;
extern Resources::Bitmap BannerWXGA;
extern Resources::Bitmap BannerSXGA;

// The game timer's clock (39 x 22), idle and running.
extern Resources::Bitmap BannerGameTimer;
extern Resources::Bitmap BannerGameTimerActivated;

// Channel type badges (40 x 20), digital and analogue, shown by the channel
// lists.
extern Resources::Bitmap DTV;
extern Resources::Bitmap ATV;

// A rounded panel (Graphics::Artwork::Panel, a 1-pixel border) with `text`
// written on it in the badges' stroke letters, `height` pixels high: the
// numbered badges of the picture sizes.
Resources::Bitmap::Generator LetteredPanel(int radius, Graphics::Color fill, Graphics::Color border,
                                           std::string_view text, float height, Graphics::Color ink);

// The words written on the badges above, and whether the badges' stroke font
// has a letter: a letter it lacks would leave a gap in its word.
const std::vector<std::string_view>& BadgeWords();
bool BadgeFontHas(char letter);

// Panel backgrounds (nine-part).
extern Resources::Bitmap BannerSmallTopBg;
extern Resources::Bitmap BannerSmallBottomBg;
extern Resources::Bitmap BannerHDMIBg;

}  // namespace Bitmaps
