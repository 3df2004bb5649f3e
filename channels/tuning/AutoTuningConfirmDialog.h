#pragma once

#include <cstdint>

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The question before an automatic channel scan: the warning that the
// channels found before will be lost and "Start Scan", which opens the scan.
class AutoTuningConfirmDialog : public ScanConfirmDialog {
    KIT_CLASS(Channels, AutoTuningConfirmDialog, ScanConfirmDialog)
public:
    AutoTuningConfirmDialog();

    // Whatever the type: stores it and sets the caption, the warning and the
    // button's label.
    void OnSetConfirmType(int32_t type) override;
};

}  // namespace Channels
