#pragma once

#include <cstdint>

#include "nonmenu/system/ConfirmOneOptionDialog.h"

namespace Channels {

// The question before an automatic channel scan: the warning that the
// channels found before will be lost and "Start Scan", which opens the scan.
// EXIT leaves without scanning; BACK returns to the channel menu.
class AutoTuningConfirmDialog : public NonMenuSystem::ConfirmOneOptionDialog {
    KIT_CLASS(Channels, AutoTuningConfirmDialog, NonMenuSystem::ConfirmOneOptionDialog)
public:
    AutoTuningConfirmDialog();

    // Whatever the type: stores it and sets the caption, the warning and the
    // button's label.
    void OnSetConfirmType(int32_t type) override;
};

}  // namespace Channels
