#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the players of recorded shows and media: the play-state
// icons, the repeat icons, the pop-up frame of the play panel, the browse
// screens' background and the recordings title. Our own drawings, made on
// first use.
namespace Bitmaps {

// Play-state icons (60 x 60): stop, pause, play, forward, backward.
extern Resources::Bitmap MediaStop;
extern Resources::Bitmap MediaPause;
extern Resources::Bitmap MediaPlay;
extern Resources::Bitmap MediaForward;
extern Resources::Bitmap MediaBackward;

// Repeat icons (22 x 20): all, one, off.
extern Resources::Bitmap MediaRepeatAll;
extern Resources::Bitmap MediaRepeatOne;
extern Resources::Bitmap MediaRepeatOff;

// The play panel's frame (nine-part) and the browse screens' background
// (960 x 540).
extern Resources::Bitmap MediaPopUpFrame;
extern Resources::Bitmap MovieBackground;

// The frame round the guide's and the recordings list's video and list
// areas (nine-part).
extern Resources::Bitmap VideoBorderFrame;

// The title of the recordings list (200 x 50).
extern Resources::Bitmap RecordTitle;

}  // namespace Bitmaps
