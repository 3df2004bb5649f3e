#pragma once

#include <cstdint>

#include "nonmenu/system/ConfirmOneOptionDialog.h"

namespace Channels {

// The question before the guide-data scan: the warning and "Start Scan",
// which opens the scan. EXIT leaves without scanning; BACK returns to the
// channel menu.
class FullEPGScanConfirmDialog : public NonMenuSystem::ConfirmOneOptionDialog {
    KIT_CLASS(Channels, FullEPGScanConfirmDialog, NonMenuSystem::ConfirmOneOptionDialog)
public:
    FullEPGScanConfirmDialog();

    // Whatever the type: stores it and sets the caption, the warning and the
    // button's label.
    void OnSetConfirmType(int32_t type) override;
};

}  // namespace Channels
