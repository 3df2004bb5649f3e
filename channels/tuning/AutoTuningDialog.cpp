/*
 * Runs a channel scan, in one pass or two, and follows it through middleware events.
 * StartScanProgress enters the critical section and starts a pass, TakeProgress adds up the
 * channels found, and ScanEnded either begins the second pass or calls StopScan. Each pass leaves
 * the section through EndScan, and Scanning_ records whether it is still held. StopScan then picks
 * the next dialog, or signals OnStop during initial setup.
 */
#include "channels/tuning/AutoTuningDialog.h"

#include "channels/tuning/AutoTuningCompleteDialog.h"
#include "channels/tuning/AutoTuningErrorDialog.h"
#include "channels/tuning/ScanChoice.h"

#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "resources/strings/Strings.h"

namespace Channels {

AutoTuningDialog::AutoTuningDialog()
    : ScanProgressDialog(OptionDatabase::TextOf(&Strings::SID_FOUND), {211, 100, 368, 124})
{}

void AutoTuningDialog::PrepareScan()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (IsInitialSetup) {
        // The setup page that embeds the dialog has handed it the viewer's
        // tuner choices (Tuner1Medium, Tuner2Medium, ScanBothTuners).
        if (ScanBothTuners) {
            // Position 0 is shown before the medium is compared and set, the same order
            // StartSecondPass uses for position 1.
            ShowTuner(0);
            if (settings.OnGetAntCableIn() != Tuner1Medium)
                settings.OnSetAntCableIn(Tuner1Medium);
        }
    }
    settings.SetNewPicturePreset(1);
}

void AutoTuningDialog::ShowTuner(int32_t position)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetSourceId(position);
    // The source is set only when it differs, which spares a needless switch.
    if (settings.GetCurrentSource(0) != source)
        settings.SetSource(0, source);
}

void AutoTuningDialog::StartScanProgress(Kit::XObject*)
{
    // A dialog closed before it came to scan starts nothing.
    if (Closed_)
        return;
    ShowWaiting(false);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The section is entered and Scanning_ set before the start is tried, so a failed start can
    // leave through StopScan like a finished scan.
    settings.EnterAppCriticalSection(true);
    Scanning_ = true;
    const int32_t medium = settings.OnGetAntCableIn();
    const bool additive = settings.OnGetAdditiveScan() != 0;
    const ScanKinds kinds = ChosenScanKinds();
    // Any result other than 0 is taken as a failed start. Outside initial setup, with nothing
    // found, StopScan then leads to AutoTuningErrorDialog.
    if (settings.StartChannelScan(medium, kinds.Analog, kinds.Digital, additive, 0, 0) != 0) {
        Kit::Trace("AutoTuningDialog: the channel scan did not start");
        StopScan();
    }
}

void AutoTuningDialog::AbortScan()
{
    MainApp::Settings().AbortChannelScan();
}

bool AutoTuningDialog::TakeProgress(Core::Event* event)
{
    // Returning false tells the caller that the event was not a progress report.
    if (!Kit::IsExactly<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>(event))
        return false;
    auto* progress = Kit::Cast<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>(event);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // When all three conditions hold, the count is left out of the total, but the texts and the
    // percentage are still updated.
    const bool skipped =
        settings.OnGetAntCableIn() == 0 && progress->ScanWord3 == 1 && settings.OnGetChannelTuningMode() == 2;
    // Counts are increments and a negative one adds nothing: reports of 2, -1 and 3 give 5.
    const int32_t count = progress->Count < 0 ? 0 : progress->Count;
    if (!skipped)
        (SecondPass ? SecondFoundCount : FoundCount) += count;
    const int32_t found = SecondPass ? SecondFoundCount : FoundCount;
    CountText->OnSetString(Decimal(static_cast<uint32_t>(found)));
    ChannelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL) + ": " + Decimal(progress->ScanChannel));
    ShowPercent(progress->ScanWord2);
    return true;
}

bool AutoTuningDialog::IsAbortKey(Core::Event* event, uint16_t code)
{
    auto* panel = Kit::Cast<Events::VELK_EVENT_KEY>(event);
    // Only the local copy of the code changes, and only when FromFrontPanel is 1; the same keys
    // from elsewhere reach the base as they are.
    if (panel && panel->FromFrontPanel == 1 && (code == Core::KEY_BACK || code == Core::KEY_MENU))
        code = Core::KEY_ESCAPE;
    return ScanProgressDialog::IsAbortKey(event, code);
}

bool AutoTuningDialog::IsScanEnd(Core::Event* event)
{
    // An aborted scan and a completed one both count as the end.
    return Kit::IsExactly<Events::VELK_EVENT_FULL_SCAN_ABORTED>(event) ||
           Kit::IsExactly<Events::VELK_EVENT_FULL_SCAN_COMPLETE>(event);
}

void AutoTuningDialog::ScanEnded()
{
    // Testing SecondPass limits the scan to two passes, since the second end falls through to
    // StopScan.
    if (IsInitialSetup && ScanBothTuners && !SecondPass)
        StartSecondPass();
    else
        StopScan();
}

void AutoTuningDialog::StartSecondPass()
{
    // The first pass has ended: the section is entered again by the next.
    EndScan();
    ShowWaiting(true);
    // From here TakeProgress counts into SecondFoundCount. FoundCount keeps the first pass's
    // total, which StopScan still needs to choose a tuner.
    SecondPass = true;
    SecondFoundCount = 0;
    CountText->OnSetString("0");
    ProgressBar->OnSetValue(0);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    ShowTuner(1);
    if (settings.OnGetAntCableIn() != Tuner2Medium)
        settings.OnSetAntCableIn(Tuner2Medium);
    settings.SetNewPicturePreset(1);
    const Kit::String medium = OptionDatabase::TextOf(settings.OnGetAntCableIn() == 1 ? &Strings::SID_AUTO_TUNING_CABLE
                                                                                      : &Strings::SID_AUTO_TUNING_ANT);
    OnSetCaption(medium + " - Tuner2");
    // The start is queued rather than called directly. If the dialog closes in the meantime,
    // Closed_ makes the queued call do nothing.
    Kit::IdleSignal(Kit::SlotOf(this, &ScanProgressDialog::StartScanProgress), this);
}

void AutoTuningDialog::EndScan()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Clearing the flag keeps Close from leaving the section a second time.
    Scanning_ = false;
    settings.ExitAppCriticalSection();
    if (settings.OnGetInputLock() == 2) {
        settings.SetChannelLock(Kit::New<Structures::VirtualChannel>(3, 0), true);
        settings.SetChannelLock(Kit::New<Structures::VirtualChannel>(4, 0), true);
    }
}

void AutoTuningDialog::StopScan()
{
    Kit::NoCollection holding;
    EndScan();
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (!IsInitialSetup) {
        // The next state must be set before EnterNextState below.
        OnSetNextState(FoundCount > 0 ? &AutoTuningCompleteDialog::ClassOf() : &AutoTuningErrorDialog::ClassOf());
        settings.ResetLastChannel();
        settings.TuneToFirstChannel();
        EnterNextState();
        return;
    }
    if (ScanBothTuners) {
        // The first tuner wins if it found anything. With 0 and 12 found, position 1 is shown;
        // with 0 and 0 the source stays as it is.
        if (FoundCount > 0)
            ShowTuner(0);
        else if (SecondFoundCount > 0)
            ShowTuner(1);
    }
    settings.ResetLastChannel();
    settings.TuneToFirstChannel();
    Kit::Signal(OnStop, this);
}

void AutoTuningDialog::Close()
{
    // Closed while scanning (a clear-all, a standby): the scan is stopped
    // and the timers the section holds are released.
    if (Scanning_) {
        AbortScan();
        EndScan();
    }
    // Set even when no scan was running, to stop a start that is still queued.
    Closed_ = true;
    ScanProgressDialog::Close();
}

}  // namespace Channels
