#pragma once

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The end of an automatic scan that found nothing: "OK" scans again, "Exit"
// leaves.
class AutoTuningErrorDialog : public ScanNoSignalDialog {
    KIT_CLASS(Channels, AutoTuningErrorDialog, ScanNoSignalDialog)
public:
    AutoTuningErrorDialog();

    // Help, then the settings object's no-channel indication.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // With no channel in the master table, starts the discovery of RF
    // channel 2 (aborted when it cannot start); then clears the screen.
    void ExitSlot(Kit::XObject* sender = nullptr);

private:
    void EnterNextStateSlot(Kit::XObject* sender);
};

}  // namespace Channels
