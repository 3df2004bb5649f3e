#include "channels/tuning/FullEPGScanDialog.h"

#include <string>

#include "channels/tuning/FullEPGScanErrorDialog.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperRecordingCalls.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

Kit::String Decimal(int64_t value)
{
    return Kit::String(std::to_string(value).c_str());
}

// The guide scan's kind and last RF channel of each medium.
constexpr int32_t CableKind = 1;
constexpr int32_t AntennaKind = 2;
constexpr int32_t CableLastChannel = 135;
constexpr int32_t AntennaLastChannel = 69;

}  // namespace

FullEPGScanDialog::FullEPGScanDialog()
{
    OnSetBounds({0, 0, 596, 210});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_AUTO_TUNING_ANT));
    OnTimeOut = Kit::SlotValue {};
    ProgressLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_PROGRESS));
    ScannedLabel->OnSetString("Scanned");
    ChannelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL) + ": ");
    WaitingText->OnSetString(OptionDatabase::TextOf(&Strings::SID_WAITING));
    WaitingText->OnSetFont(Fonts::MediumFont);
    WaitingText->OnSetAlignH(Views::AlignCenter);
    WaitingText->OnSetAlignV(Views::AlignMiddle);
    WaitingText->OnSetBounds({211, 102, 368, 122});
    Rows().SetUp();
    ProgressRow->OnSetVisible(false);
    ChannelRow->OnSetVisible(false);
    Separator->OnSetVisible(false);
    for (Core::View* view :
         std::initializer_list<Core::View*> {ProgressLabel, ScannedLabel, ProgressRow, ChannelRow, Separator,
                                             PercentText, ProgressBar, CountText, ChannelText, WaitingText})
        Add(view);
    FullEPGScanDialog::Refresh();
}

ScanProgressRows FullEPGScanDialog::Rows()
{
    return {ProgressLabel, ScannedLabel, ProgressRow, ChannelRow, Separator,
            PercentText,   ProgressBar,  CountText,   ChannelText};
}

void FullEPGScanDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    Rows().Layout(OnGetSize(), FrameWidth, Divider->OnGetBounds().Bottom);
}

void FullEPGScanDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpExit, OptionDatabase::TextOf(&Strings::SID_STOP));
    ShowWaiting(true);
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    const Kit::String medium = OptionDatabase::TextOf(settings.OnGetAntCableIn() == 1 ? &Strings::SID_AUTO_TUNING_CABLE
                                                                                      : &Strings::SID_AUTO_TUNING_ANT);
    OnSetCaption(medium + (settings.GetCurrentSource(0) == 0 ? " - Tuner1" : " - Tuner2"));
    Kit::IdleSignal(Kit::SlotOf(this, &FullEPGScanDialog::StartScanProgress), this);
}

void FullEPGScanDialog::ShowWaiting(bool on)
{
    WaitingText->OnSetVisible(on);
    for (Core::View* view : std::initializer_list<Core::View*> {CountText, ProgressBar, ChannelText, PercentText})
        view->OnSetVisible(!on);
}

void FullEPGScanDialog::StartScanProgress(Kit::XObject*)
{
    ShowWaiting(false);
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    const int32_t medium = settings.OnGetAntCableIn();
    const bool cable = medium == 1;
    if (settings.StartEPGChannelScan(RuziRiv::WrapperRecordingCalls::GetCurrentTunerId(), medium,
                                     cable ? CableKind : AntennaKind,
                                     cable ? CableLastChannel : AntennaLastChannel) != 0) {
        Kit::Trace("FullEPGScanDialog: the guide-data scan did not start");
        StopScan();
    }
}

void FullEPGScanDialog::AbortScan()
{
    MainApp::Facade().AbortEPGChannelScan();
}

Kit::XObject* FullEPGScanDialog::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event)) {
        if (key->Down && (key->Code == Core::KEY_ESCAPE || key->Code == Core::KEY_EXIT))
            AbortScan();
        return this;
    }
    if (auto* progress = Kit::Cast<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>(event)) {
        const int32_t scanned = progress->Counter1;
        const int32_t total = progress->Counter2;
        Total = total;
        CountText->OnSetString(Decimal(static_cast<uint32_t>(scanned)));
        if (Structures::VirtualChannel* channel = progress->Channel)
            ChannelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL) + ": " + Decimal(channel->Major) +
                                     "-" + Decimal(channel->Minor));
        // A progress without a total leaves the bar and the percentage as
        // they were.
        if (total > 0)
            Rows().ShowPercent(static_cast<int32_t>(static_cast<int64_t>(scanned) * 100 / total));
        return this;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_EPG_FULL_SCAN_COMPLETE>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_EPG_FULL_SCAN_ABORTED>(event)) {
        ProgressBar->OnSetValue(100);
        StopScan();
        return this;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_RATING_REGION_UPDATED>(event))
        return nullptr;
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        AbortScan();
        return nullptr;
    }
    return this;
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
