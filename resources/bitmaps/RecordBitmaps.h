#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the recording lists: record status icons and the focused
// rows of the recording lists (the repeat-type icons and scroll arrows are
// the guide's). Our own drawings, made on first use.
namespace Bitmaps {

// Record status icons (20 x 20): recording now, no USB disk, not enough
// space, failed, will record (or complete), stopped.
extern Resources::Bitmap RecordStatusInRecording;
extern Resources::Bitmap RecordStatusNoUSB;
extern Resources::Bitmap RecordStatusNoSize;
extern Resources::Bitmap RecordStatusFailed;
extern Resources::Bitmap RecordStatusWillRecord;
extern Resources::Bitmap RecordStatusStop;

// Focused rows (nine-part): the recording lists' rows and the playback
// list's rows.
extern Resources::Bitmap MediaListButtonFocus;
extern Resources::Bitmap EPG_ChanButtonFocus;

// The timer dialogs: the information icon beside the help text (24 x 24) and
// the alert of the conflict dialog (40 x 40).
extern Resources::Bitmap RecordTimerInfo;
extern Resources::Bitmap RecordTimerAlert;

// The whole-screen recording lists (nine-part): the caption's tab and the
// panel under the list, its details and its help line.
extern Resources::Bitmap ScheduledListCaptionBg;
extern Resources::Bitmap ScheduledListBg;

}  // namespace Bitmaps
