#pragma once

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "recording/dialogs/RecordShowInfo.h"

namespace Record {

// The guide information of the recording history's focused recording: time
// span, title, description, caption icon and rating, with the page's help
// line under them. The pane's shape without its header: the page sets the
// texts and calls UpdateBanner (ShowFields). It has no time-out.
class EPGInfoForm : public RecordShowInfo {
    KIT_CLASS(Record, EPGInfoForm, RecordShowInfo)
public:
    EPGInfoForm();
};

}  // namespace Record
