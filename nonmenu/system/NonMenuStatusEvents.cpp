// The non-key events the active application routes to the non-menu system
// (media and renderer reports, HDMI-CEC, fan and USB faults, recording and
// timer statuses), and the channel and source acquisitions and update
// notices the event agent passes on as MSG_EVENT_CACHED.

#include "nonmenu/system/NonMenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Setup3D.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Root.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <array>

namespace NonMenuSystem {

namespace {

using Events::VELK_EVENT_CHANNEL_ACQUIRED;
using Events::VELK_EVENT_SOURCE_ACQUIRED;

// What a recording status puts on screen.
enum class RecordAction : uint8_t {
    Flag,              // the record flag for five seconds
    FlagAndTimeshift,  // the flag, then the timeshift status dialog
    ClearCircle,       // the indicator goes, then the message bar
    ClearAll,          // the screen is cleared, then the message bar
};

struct RecordRow {
    int32_t Status;
    RecordAction Action;
    int32_t Message;
};

// Statuses not listed show nothing.
constexpr std::array<RecordRow, 10> RecordRows {{
    {2, RecordAction::Flag, 0},
    {3, RecordAction::ClearCircle, DirectMsgTypeRecordStop},
    {4, RecordAction::ClearAll, DirectMsgTypeRecordUSBNotConnect},
    {5, RecordAction::ClearAll, DirectMsgTypeRecordUSBNoEnoughSpace},
    {8, RecordAction::ClearAll, DirectMsgTypeRecordNotDigital},
    {10, RecordAction::ClearAll, DirectMsgTypeRecordTunerInUse},
    {11, RecordAction::ClearAll, DirectMsgTypeRecordNoSignal},
    {12, RecordAction::ClearAll, DirectMsgTypeRecordFailed},
    {13, RecordAction::FlagAndTimeshift, 0},
    {14, RecordAction::ClearCircle, DirectMsgTypeTimeshiftStop},
}};

// The renderer screens a renderer status opens.
struct RendererRow {
    int32_t Code;
    Form Screen;
};
constexpr std::array<RendererRow, 3> RendererRows {{
    {Events::DmrMusic, Form::MusicFullScreenPlayDMR},
    {Events::DmrPhoto, Form::PhotoSingleViewDMR},
    {Events::DmrVideo, Form::MovieFullScreenPlayDMR},
}};

// Statuses of the acquisition events.
constexpr int32_t ChannelAcquired = VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK;
constexpr int32_t SourceAcquired = VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
constexpr int32_t NoTunerLock = 1;
constexpr int32_t NotInStream = 2;
constexpr int32_t MapIsEmpty = VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_MAP_IS_EMPTY;
constexpr int32_t EmptyRing = 0x30;
constexpr std::array<int32_t, 4> LockStatuses {0x17, 0x14, 4, 5};
// The fan report's first byte asks for a power-down, its second for the caution.
constexpr uint8_t FanPowerDown = 1;
constexpr uint8_t FanCaution = 1;
constexpr int32_t StandbyForcePowerDown = 7;
// The viewer's "3D Auto Start" choice for a 3D signal: ask, or go to 3D
// (after the "3D video has been detected." notice); 2D keeps the picture
// flat without a word.
constexpr int32_t AutoStart3DOff = 0;
constexpr int32_t AutoStart3DOn = 1;
// The middleware's main window, whose picture the viewer sees.
constexpr int32_t MainWindow = 0;

using MainApp::Settings;

Primitives::KeyRoutingForm* FindOpen(int32_t winId)
{
    return MainApp::WidgetManager.Get()->FindForm(winId);
}

}  // namespace

bool NonMenuSystem::HandleStatusEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        Kit::Trace("NonMenuSystem StatusEvent", static_cast<int32_t>(status->Code), status->SubCode0, status->SubCode1,
                   status->SubCode2);
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_MM_STATUS_INFO, status, status->Code), nullptr);
        return true;
    }
    if (auto* renderer = Kit::Cast<Events::DMRStatusEvent>(event)) {
        Kit::Trace("NonMenuSystem DMRStatusEvent", static_cast<int32_t>(renderer->Code1));
        for (const RendererRow& row : RendererRows)
            if (row.Code == renderer->Code1)
                ChangeState(Kit::New<SubSystem::State>(FormClass(row.Screen)));
        return true;
    }
    if (auto* cec = Kit::Cast<Events::CEC_EVENT_SOURCE_DETECTED>(event)) {
        if (PlayerOpen())
            return true;
        ClearAll();
        RuziRiv::Wrapper& settings = Settings();
        if (settings.GetActiveNetAppStatus())
            settings.RequestTVResources();
        settings.HdmiCec->SetHdmiCecAddr(cec->Source, cec->Detected);
        settings.SetSource(0, cec->Source);
        return true;
    }
    if (auto* report = Kit::Cast<Events::VELK_EVENT_REPORT_3DMODE>(event)) {
        Handle3DEvent(report);
        return true;
    }
    if (auto* fan = Kit::Cast<Events::VELK_EVENT_FAN_ERROR>(event)) {
        Kit::Trace("NonMenuSystem fan error", static_cast<int32_t>(fan->Value1), static_cast<int32_t>(fan->Value2));
        if (fan->Value1 == FanPowerDown) {
            RequestStandby(StandbyForcePowerDown);
        } else if (fan->Value2 == FanCaution) {
            ClearAll();
            ShowMessage(DirectMsgTypeFanError);
        }
        return true;
    }
    if (Kit::Cast<Events::VELK_EVENT_USB_OVERCURRENT>(event)) {
        ClearAll();
        ShowMessage(DirectMsgTypeOverCurrent);
        return true;
    }
    if (auto* record = Kit::Cast<Events::PVRRecordStatusEvent>(event)) {
        // A pending standby question does not stay up over a recording change.
        auto* question = Kit::Cast<ConfirmMultiOptionDialog>(FindOpen(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
        if (question && question->ConfirmType == ConfirmTypeTimerStandby)
            question->Close();
        HandleRecordStatus(record->Status);
        Kit::NoCollection telling;
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_RECORD_STATE_CHANGE, nullptr, record->Tuner), nullptr);
        return true;
    }
    if (auto* standby = Kit::Cast<Events::TimerStandbyEvent>(event)) {
        ClearAll();
        Settings().OnSetActiveTimerId(standby->Value);
        Settings().CancelOnTimer(true);
        StandbyTimer->Restart();
        ShowConfirmDialog(ConfirmTypeTimerStandby, Constants::MSG_FROM_NONMENUSYSTEM);
        return true;
    }
    if (auto* warning = Kit::Cast<Events::TimerRecordWarningEvent>(event)) {
        ClearAll();
        Settings().OnSetActiveTimerId(warning->Value);
        ShowConfirmDialog(ConfirmTypeTimerRecordWarning, Constants::MSG_FROM_NONMENUSYSTEM);
        return true;
    }
    return false;
}

void NonMenuSystem::HandleRecordStatus(int32_t status)
{
    Kit::NoCollection holding;
    for (const RecordRow& row : RecordRows) {
        if (row.Status != status)
            continue;
        switch (row.Action) {
        case RecordAction::Flag:
        case RecordAction::FlagAndTimeshift:
            ShowWaitingCircle(WaitingCircleShow, WaitingImageRecordFlag);
            CircleTimer->Restart();
            if (row.Action == RecordAction::FlagAndTimeshift)
                ChangeState(Kit::New<SubSystem::State>(FormClass(Form::TimeshiftStatusDialog)));
            return;
        case RecordAction::ClearCircle:
            ClearWaitingCircle();
            ShowMessage(row.Message);
            return;
        case RecordAction::ClearAll:
            ClearAll();
            ShowMessage(row.Message);
            return;
        }
    }
}

void NonMenuSystem::HandleSignalEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    const int32_t source = settings.GetCurrentSource(0);
    if (settings.GetSourceType(source) == VELK_SOURCE_TYPE_EXT || settings.OnGetStartDemo() ||
        settings.GetActiveNetAppStatus()) {
        ClearMessage();
        return;
    }

    auto* channelEvent = Kit::Cast<VELK_EVENT_CHANNEL_ACQUIRED>(event);
    auto* sourceEvent = Kit::Cast<VELK_EVENT_SOURCE_ACQUIRED>(event);
    if (!channelEvent && !sourceEvent)
        return;
    int32_t status = channelEvent ? channelEvent->Status : sourceEvent->Status;
    const int32_t window = channelEvent ? channelEvent->Window : sourceEvent->Window;
    // The event agent counts its offers of a kept failure in the spare word.
    const int32_t retryCount = channelEvent ? channelEvent->Spare : sourceEvent->Spare;
    Kit::Trace("NonMenuSystem Handle", static_cast<Kit::XObject*>(event), "failReason", status, "Window", window,
               "RetryCount", retryCount);

    if (status == ChannelAcquired || status == SourceAcquired) {
        // Some notices are not about the channel and are there because of
        // the very tune that now succeeds, and stay for the viewer to read
        // why: the one that ends the game time tunes away from the game
        // channel itself, and a media player or list whose stick went (or
        // found none) gives the main window back its last input as it says
        // so.
        auto* bar =
            Kit::Cast<DirectMessageBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar));
        const int32_t shown = bar ? bar->OnGetMessageType() : -1;
        if (shown != DirectMsgTypeGameTimer && shown != DirectMsgTypeDeviceRemoved &&
            shown != DirectMsgTypeNoMediaDevice)
            ClearMessage();
        ShowInfoBar(true, source);
        if (!settings.IsAudioSelectedSource(source)) {
            // Shown once the event agent lets cached messages through.
            auto* message =
                Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, DirectMsgTypeAudioNotSelected);
            message->Receiver = &NonMenuSystem::ClassOf();
            auto* cached = Kit::New<Events::USER_EVENT_CACHED_MESSAGE>();
            cached->Message = message;
            MainApp::EventAgent.Get()->InsertEvent(cached);
            Kit::PostSignal(Kit::SlotOf(this, &NonMenuSystem::ProcessCachedEvents), this);
        }
        if (status == ChannelAcquired) {
            Structures::VirtualChannel* current = settings.GetCurrentChannel();
            if (current && settings.IsDigitalChannel(current->Major, current->Minor) && settings.IsCHLowSignal())
                ShowMessage(DirectMsgTypeLowSignal);
        }
        return;
    }

    // A failed tune: the banner at the first offering, the notice from the
    // second on (at once for the empty channel ring).
    if (status != EmptyRing) {
        if (retryCount == 1)
            ShowInfoBar(false, source);
        if (retryCount < 2)
            return;
    }

    if (settings.OnGetTVAgingMode() != 0)
        return;
    if (std::find(LockStatuses.begin(), LockStatuses.end(), status) != LockStatuses.end()) {
        const Kit::Class* pinClass = FormClass(Form::ChannelLockEnterPin);
        Primitives::KeyRoutingForm* pin = FindOpen(WinIDs::WIN_ID_PinEntry);
        if (!pin || !pinClass || !Kit::IsExactly(pin, pinClass))
            MainApp::MessageAgent.Get()->Dispatch(
                Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, Kit::New<SubSystem::State>(pinClass)),
                &NonMenuSystem::ClassOf());
        return;
    }
    if (status == NoTunerLock && IsTunerSourceType(settings.GetSourceType(source))) {
        Structures::VirtualChannel* current = settings.GetCurrentChannel();
        if (current && !settings.IsDigitalChannel(current->Major, current->Minor))
            return;
    }
    ShowMessage(DirectMsgTypeChannelSourceWarning);
    if (!channelEvent)
        return;
    Structures::VirtualChannel* channel = channelEvent->Channel;
    if (channel && channel->Major < 0 && channel->Minor < 0 && status == NotInStream)
        status = MapIsEmpty;
    if (status == NotInStream || status == MapIsEmpty)
        settings.DisplayNoChannel();
}

void NonMenuSystem::Handle3DEvent(Events::VELK_EVENT_REPORT_3DMODE* report)
{
    if (!report || report->Window != MainWindow)
        return;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::Setup3D& setup = *settings.Setup3D.Get();
    setup.RefreshState();
    // Only a 3D signal that the panel does not show as 3D yet asks for a
    // choice, and only once: a 3D step already on screen carries on.
    if (!RuziRiv::Setup3D::Is3DMode(setup.Format) || !RuziRiv::Setup3D::IsFormatSupported(setup.Format) ||
        RuziRiv::Setup3D::Is3DDisplay(setup.State) || FindOpen(WinIDs::WIN_ID_3D_Dialog))
        return;
    Kit::NoCollection holding;
    switch (settings.OnGetThreeDAutoStart()) {
    case AutoStart3DOff:
        ClearAll();
        ChangeState(Kit::New<SubSystem::State>(FormClass(Form::ThreeDSelectModeFlag),
                                               Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_NONMENUSYSTEM)));
        break;
    case AutoStart3DOn:
        ClearAll();
        ShowMessage(DirectMsgType3DDetected);
        break;
    default:
        break;
    }
}

void NonMenuSystem::HandleUBNEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    if (Kit::Cast<Events::VELK_EVENT_UBN_UPDATE_REMIND>(event)) {
        ShowConfirmDialog(ConfirmTypeUpdateExist, Constants::MSG_FROM_NONMENUSYSTEM);
        return;
    }
    if (auto* inserted = Kit::Cast<Events::VELK_EVENT_UBN_MEDIA_INSERTED>(event)) {
        Kit::Trace("NonMenuSystem update medium", inserted->Text.ToUtf8());
        // The update reads the medium's file from the settings: one the file
        // cannot keep (told to the viewer by the store) is not offered.
        if (MainApp::PersistentData.Get()->PutString("USBUpdate", inserted->Text) != UDSM_OK)
            return;
        ShowConfirmDialog(ConfirmTypeUpdateStart, Constants::MSG_FROM_NONMENUSYSTEM);
    }
}

void NonMenuSystem::ProcessCachedEvents(Kit::XObject*)
{
    MainApp::EventAgent.Get()->ProcessEvents();
}

bool NonMenuSystem::PlayerOpen()
{
    return MainApp::WidgetManager.Get()->HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer);
}

void NonMenuSystem::RequestStandby(int32_t reason)
{
    Kit::NoCollection holding;
    Core::Root* root = GetRoot();
    const Kit::Class* rootClass = FormClass(Form::MainAppRoot);
    if (!root || !rootClass || !Kit::IsA(root, rootClass))
        return;
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = reason;
    root->DispatchEvent(standby);
}

}  // namespace NonMenuSystem
