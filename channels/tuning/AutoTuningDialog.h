#pragma once

#include <cstdint>

#include "channels/tuning/ChannelsDialogClass.h"
#include "channels/tuning/ScanProgressRows.h"
#include "facade/ruziriv/Progress.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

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
class AutoTuningDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, AutoTuningDialog, ChannelsDialogClass)
public:
    AutoTuningDialog();

    // Help, the waiting text, the tuner and medium of a setup scan, the
    // caption; then the scan starts at the next idle moment.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Keys: EXIT and ESCAPE (and the front panel's BACK and MENU) abort,
    // every other key-down is swallowed. Scan progress and its end are
    // handled; standby aborts and passes on.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void Refresh() override;
    // Aborts a scan still running (and leaves the critical section), then
    // closes.
    void Close() override;

    bool OnGetIsInitialSetup() { return IsInitialSetup; }
    void OnSetIsInitialSetup(bool value) { IsInitialSetup = value; }

    // The waiting text instead of the progress rows, or the reverse.
    void ShowWaiting(bool on);
    // Starts the scan; a scan that cannot start stops at once.
    void StartScanProgress(Kit::XObject* sender = nullptr);
    void AbortScan();
    void StopScan();

    bool ScanBothTuners = false;
    bool IsInitialSetup = false;
    Kit::Ref<Views::Text> ProgressLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FoundLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> ProgressRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> ChannelRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Separator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> PercentText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> FoundText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelText {this, Kit::New<Views::Text>()};
    int32_t FoundCount = 0;
    Kit::Slot OnStop {this};
    Kit::Ref<Views::Text> WaitingText {this, Kit::New<Views::Text>()};
    int32_t Tuner1Medium = 0;
    int32_t Tuner2Medium = 0;
    bool SecondPass = false;
    int32_t SecondFoundCount = 0;

private:
    ScanProgressRows Rows();
    void CountProgress(Core::Event* event);
    void StartSecondPass();
    // Shows source `position` of the middleware's list in the main window
    // when it shows another one.
    static void ShowTuner(int32_t position);
    // The caption of the medium now set and of the tuner in the main window.
    void SetScanCaption();
    // Leaves the critical section and locks 3-0 and 4-0 again under the
    // input lock.
    void EndScan();

    bool Scanning_ = false;
    bool Closed_ = false;
};

}  // namespace Channels
