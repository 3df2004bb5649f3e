#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the recording lists: record status and repeat-type icons,
// the small scroll arrows of the guide and recording lists, and the focused
// row of the recording lists. Our own drawings, made on first use.
namespace Bitmaps {

// Record status icons (20 x 20): recording now, no USB disk, not enough
// space, failed, will record (or complete), stopped.
extern Resources::Bitmap RecordStatusInRecording;
extern Resources::Bitmap RecordStatusNoUSB;
extern Resources::Bitmap RecordStatusNoSize;
extern Resources::Bitmap RecordStatusFailed;
extern Resources::Bitmap RecordStatusWillRecord;
extern Resources::Bitmap RecordStatusStop;

// Repeat-type icons (28 x 20): every day, Monday to Friday, Saturday and
// Sunday, once, weekly.
extern Resources::Bitmap EPG_RecordTypeEveryday;
extern Resources::Bitmap EPG_RecordTypeDaily;
extern Resources::Bitmap EPG_RecordTypeWeekendly;
extern Resources::Bitmap EPG_RecordTypeOnce;
extern Resources::Bitmap EPG_RecordTypeWeekly;

// The scroll arrows of the guide and recording lists (16 x 10).
extern Resources::Bitmap EPG_ListScrollUp;
extern Resources::Bitmap EPG_ListScrollDown;

// Focused rows (nine-part): the recording lists' rows and the playback
// list's rows.
extern Resources::Bitmap MediaListButtonFocus;
extern Resources::Bitmap EPG_ChanButtonFocus;

}  // namespace Bitmaps
