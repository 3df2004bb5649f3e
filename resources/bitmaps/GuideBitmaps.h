#pragma once

#include "kit/resources/Bitmap.h"

// The programme guide's and the mini guide's list artwork: focused rows,
// scroll arrows, the row arrow and the recording-type icons. Our own
// drawings, made on first use.
namespace Bitmaps {

// Focused rows: guide channel (336 x 34), guide programme (530 x 26), theme
// name (250 x 26), theme programme (620 x 26), mini guide (500 x 30).
extern Resources::Bitmap EPGChannelListButtonFocus;
extern Resources::Bitmap EPG_ProgramButtonFocus;
extern Resources::Bitmap EPG_ThemeNameFocus;
extern Resources::Bitmap EPG_ThemeProgramFocus;
extern Resources::Bitmap MiniGuide_ButtonFocus;

// The full guide's screen (960 x 540, drawn 1:1 as a nine-part frame of
// exactly that size): dark all over but for the video window (10, 324) to
// (376, 530), which stays clear so that the live picture shows through; its
// pop-up boxes (nine-part), the one-pixel frame around the video and the flag
// shown while the tuner records (24 x 24).
extern Resources::Bitmap EPG_Background;
extern Resources::Bitmap EPG_PopupBackground;
extern Resources::Bitmap EPG_VideoBorder;
extern Resources::Bitmap EPG_ProgramRecordFlag;

// The guide lists' scroll arrows (16 x 10) and the arrow of a focused row
// (10 x 16).
extern Resources::Bitmap EPG_ListScrollUp;
extern Resources::Bitmap EPG_ListScrollDown;
extern Resources::Bitmap InputListRightArrow;

// Recording-type icons (24 x 18), each with a greyed variant ending in 0 for
// a disabled timer: every day, Monday to Friday, Saturday and Sunday, once,
// weekly.
extern Resources::Bitmap EPG_RecordTypeEveryday;
extern Resources::Bitmap EPG_RecordTypeEveryday0;
extern Resources::Bitmap EPG_RecordTypeDaily;
extern Resources::Bitmap EPG_RecordTypeDaily0;
extern Resources::Bitmap EPG_RecordTypeWeekendly;
extern Resources::Bitmap EPG_RecordTypeWeekendly0;
extern Resources::Bitmap EPG_RecordTypeOnce;
extern Resources::Bitmap EPG_RecordTypeOnce0;
extern Resources::Bitmap EPG_RecordTypeWeekly;
extern Resources::Bitmap EPG_RecordTypeWeekly0;

}  // namespace Bitmaps
