#pragma once

#include "recording/dialogs/RecordShowInfo.h"
#include "recording/dialogs/ScheduledRecordDialog.h"

#include <cstdint>

namespace Record {

// The information pane the scheduled recordings lay over themselves for
// one schedule entry: tuner and input, channel number and name, the time
// span, title, description and rating. It has the shape of the recordings
// list's pane and closes itself after six seconds.
class ScheduledRecordInfo : public RecordShowInfo {
    KIT_CLASS(Record, ScheduledRecordInfo, RecordShowInfo)
public:
    ScheduledRecordInfo();

    // Fills the pane from the entry at `index` of the schedule list.
    void ShowEntry(int32_t index);
    // The time-out: the dialog forgets the pane, which closes.
    void ExitPane(Kit::XObject* sender = nullptr);

    int32_t EntryIndex = 0;
};

}  // namespace Record
