#pragma once

#include <cstdint>

#include "channels/tuning/ChannelsDialogClass.h"
#include "channels/tuning/ScanProgressRows.h"
#include "facade/ruziriv/Progress.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace Channels {

// The running guide-data scan: how many channels of the band have been
// visited, the share of the whole and the channel being read. EXIT asks the
// middleware to abort. At the end the screen clears, or the error dialog
// opens when no channel was ever reported.
class FullEPGScanDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, FullEPGScanDialog, ChannelsDialogClass)
public:
    FullEPGScanDialog();

    // Help, the waiting text and the caption; the scan starts at the next
    // idle moment.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void Refresh() override;

    void ShowWaiting(bool on);
    void StartScanProgress(Kit::XObject* sender = nullptr);
    void AbortScan();
    void StopScan();

    Kit::Ref<Views::Text> ProgressLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ScannedLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> ProgressRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> ChannelRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Separator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> PercentText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> CountText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelText {this, Kit::New<Views::Text>()};
    // The channels the scan visits, from the last progress; 0 until one came.
    int32_t Total = 0;
    Kit::Ref<Views::Text> WaitingText {this, Kit::New<Views::Text>()};

private:
    ScanProgressRows Rows();
};

}  // namespace Channels
