/*
 * Runs the guide-data scan inside the shared progress dialog, which calls these overrides.
 * StartScanProgress picks the kind and last channel by medium and starts the scan; progress events
 * then refresh the count, channel and percentage through TakeProgress, until IsScanEnd recognises
 * a completion or an abort. Total, kept from the latest progress, decides in StopScan whether the
 * screen clears or the error dialog opens.
 */
#include "channels/tuning/FullEPGScanDialog.h"

#include "channels/tuning/FullEPGScanErrorDialog.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

// The guide scan's kind and last RF channel of each medium.
constexpr int32_t CableKind = 1;
constexpr int32_t AntennaKind = 2;
constexpr int32_t CableLastChannel = 135;
constexpr int32_t AntennaLastChannel = 69;

}  // namespace

FullEPGScanDialog::FullEPGScanDialog() : ScanProgressDialog("Scanned", {211, 102, 368, 122}) {}

void FullEPGScanDialog::StartScanProgress(Kit::XObject*)
{
    ShowWaiting(false);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t medium = settings.OnGetAntCableIn();
    const bool cable = medium == 1;
    // A non-zero answer means no scan is running. With no progress taken, Total is still 0 and
    // StopScan opens the error dialog.
    if (settings.StartEPGChannelScan(settings.GetCurrentTunerId(), medium, cable ? CableKind : AntennaKind,
                                     cable ? CableLastChannel : AntennaLastChannel) != 0) {
        Kit::Trace("FullEPGScanDialog: the guide-data scan did not start");
        StopScan();
    }
}

void FullEPGScanDialog::AbortScan()
{
    MainApp::Settings().AbortEPGChannelScan();
}

bool FullEPGScanDialog::TakeProgress(Core::Event* event)
{
    auto* progress = Kit::Cast<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>(event);
    if (!progress)
        return false;
    // Counts of 34 and 136 give 34 * 100 / 136 = 25 percent; the product is formed in 64 bits so
    // that it cannot overflow.
    const int32_t scanned = progress->Counter1;
    const int32_t total = progress->Counter2;
    Total = total;
    CountText->OnSetString(Decimal(static_cast<uint32_t>(scanned)));
    if (Structures::VirtualChannel* channel = progress->Channel)
        ChannelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL) + ": " + Decimal(channel->Major) + "-" +
                                 Decimal(channel->Minor));
    // A progress without a total leaves the bar and the percentage as they
    // were.
    if (total > 0)
        ShowPercent(static_cast<int32_t>(static_cast<int64_t>(scanned) * 100 / total));
    return true;
}

bool FullEPGScanDialog::IsScanEnd(Core::Event* event)
{
    // An abort is an end too: AbortScan only makes the request, and the dialog stays until this
    // event arrives.
    return Kit::IsExactly<Events::VELK_EVENT_EPG_FULL_SCAN_COMPLETE>(event) ||
           Kit::IsExactly<Events::VELK_EVENT_EPG_FULL_SCAN_ABORTED>(event);
}

void FullEPGScanDialog::StopScan()
{
    if (Total != 0) {
        ClearAll();
        return;
    }
    OnSetNextState(&FullEPGScanErrorDialog::ClassOf());
    EnterNextState();
}

}  // namespace Channels
