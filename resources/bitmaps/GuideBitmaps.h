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
