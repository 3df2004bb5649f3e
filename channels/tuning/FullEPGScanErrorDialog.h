#pragma once

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The end of a guide-data scan that reported no channel: "OK" goes back to
// the question, "Exit" clears the screen.
class FullEPGScanErrorDialog : public ScanNoSignalDialog {
    KIT_CLASS(Channels, FullEPGScanErrorDialog, ScanNoSignalDialog)
public:
    FullEPGScanErrorDialog();

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
    void ClearAllSlot(Kit::XObject* sender);
};

}  // namespace Channels
