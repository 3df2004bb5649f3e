#pragma once

#include <cstdint>

#include "channels/tuning/ScanDialog.h"

namespace Channels {

// The running automatic channel scan of the tuner in the main window: the
// progress bar and percentage, the channels found and the RF channel being
// scanned. The scan starts once the dialog has been drawn; EXIT asks the
// middleware to abort and the dialog waits for its answer. When the scan
// has stopped, the channels found or the no-signal notice follow.
//
// Embedded in a first-time setup page (IsInitialSetup) the scan can cover
// tuner 1 and then tuner 2, each on the medium the viewer chose, and the
// end is signalled through OnStop instead of opening the next dialog.
//
// While the scan runs the application's critical section holds the sleep
// and power-off timers; closing the dialog in the middle of a scan (a
// clear-all, a standby) aborts the scan and leaves the section, so the
// timers never stay held.
class AutoTuningDialog : public ScanProgressDialog {
    KIT_CLASS(Channels, AutoTuningDialog, ScanProgressDialog)
public:
    AutoTuningDialog();

    // Aborts a scan still running (and leaves the critical section), then
    // closes.
    void Close() override;

    bool OnGetIsInitialSetup() { return IsInitialSetup; }
    void OnSetIsInitialSetup(bool value) { IsInitialSetup = value; }

    void StartScanProgress(Kit::XObject* sender = nullptr) override;
    void AbortScan() override;
    void StopScan() override;

    bool ScanBothTuners = false;
    bool IsInitialSetup = false;
    int32_t FoundCount = 0;
    Kit::Slot OnStop {this};
    int32_t Tuner1Medium = 0;
    int32_t Tuner2Medium = 0;
    bool SecondPass = false;
    int32_t SecondFoundCount = 0;

protected:
    // A setup scan of both tuners shows tuner 1 on its medium; the picture
    // preset for the scan.
    void PrepareScan() override;
    bool TakeProgress(Core::Event* event) override;
    bool IsScanEnd(Core::Event* event) override;
    // The first pass of a setup scan of both tuners goes on to the second.
    void ScanEnded() override;
    // The front panel's BACK and MENU abort as ESCAPE does.
    bool IsAbortKey(Core::Event* event, uint16_t code) override;

private:
    void StartSecondPass();
    // Shows source `position` of the middleware's list in the main window
    // when it shows another one.
    static void ShowTuner(int32_t position);
    // Leaves the critical section and locks 3-0 and 4-0 again under the
    // input lock.
    void EndScan();

    bool Scanning_ = false;
    bool Closed_ = false;
};

}  // namespace Channels
