#pragma once

#include <cstdint>

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The question before the guide-data scan: the warning and "Start Scan",
// which opens the scan.
class FullEPGScanConfirmDialog : public ScanConfirmDialog {
    KIT_CLASS(Channels, FullEPGScanConfirmDialog, ScanConfirmDialog)
public:
    FullEPGScanConfirmDialog();

    // Whatever the type: stores it and sets the caption, the warning and the
    // button's label.
    void OnSetConfirmType(int32_t type) override;
};

}  // namespace Channels
