#pragma once

#include <cstdint>

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The running guide-data scan: how many channels of the band have been
// visited, the share of the whole and the channel being read. At the end the
// screen clears, or the error dialog opens when no channel was ever reported.
class FullEPGScanDialog : public ScanProgressDialog {
    KIT_CLASS(Channels, FullEPGScanDialog, ScanProgressDialog)
public:
    FullEPGScanDialog();

    void StartScanProgress(Kit::XObject* sender = nullptr) override;
    void AbortScan() override;
    void StopScan() override;

    // The channels the scan visits, from the last progress; 0 until one came.
    int32_t Total = 0;

protected:
    bool TakeProgress(Core::Event* event) override;
    bool IsScanEnd(Core::Event* event) override;
};

}  // namespace Channels
