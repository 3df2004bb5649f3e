// The key table of normal viewing: what each key the filter passed opens or
// does. The table maps key codes to actions; each action reads the state at
// the moment the key arrives.

#include "nonmenu/system/NonMenuSystem.h"

#include "core/events/Events.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/RuziRivOptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/ChannelEntry.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

using namespace Core;

enum class Action : uint8_t {
    NotHandled,
    Digit,
    Timeshift,
    ScheduledRecords,
    TrickPlay,
    PipAudio,
    PipSwap,
    ChannelStep,
    PictureMode,
    Volume,
    Quick,
    Record,
    Stop,
    Return,
    TV,
    Guide,
    PipMode,
    Audio,
    Caption,
    PictureSize,
    Info,
    Input,
    Memorize,
    Freeze,
    OutputMode,
    PanelLock,
    SleepTimer,
    ChannelBrowser,
    ChannelBrowserBySource,
    NotAvailable,
    FlashApp,
    WidgetEngine,
    ClearAll,
};

// Codes 10 to 110 without a row are not handled. Sorted, not overlapping.
constexpr KeyRow<Action> Actions[] = {
    {KEY_0, KEY_9, Action::Digit},
    {KEY_FUNC1, KEY_FUNC1, Action::Timeshift},
    {KEY_FUNC2, KEY_FUNC2, Action::ScheduledRecords},
    {KEY_FUNC3, KEY_FUNC4, Action::TrickPlay},
    {29, 29, Action::PipAudio},
    {30, 30, Action::PipSwap},
    {KEY_CHANNEL_UP, KEY_CHANNEL_DOWN, Action::ChannelStep},
    {KEY_PICTURE_MODE, KEY_PICTURE_MODE, Action::PictureMode},
    {KEY_PREVIOUS, KEY_NEXT, Action::TrickPlay},
    {KEY_VOLUME_UP, KEY_VOLUME_DOWN, Action::Volume},
    {KEY_QUICK, KEY_QUICK, Action::Quick},
    {KEY_PLAY, KEY_PAUSE, Action::TrickPlay},
    {KEY_RECORD, KEY_RECORD, Action::Record},
    {KEY_STOP, KEY_STOP, Action::Stop},
    {KEY_RETURN, KEY_RETURN, Action::Return},
    {KEY_REWIND, KEY_FAST_FORWARD, Action::TrickPlay},
    {KEY_TV, KEY_TV, Action::TV},
    {KEY_GUIDE, KEY_GUIDE, Action::Guide},
    {69, 69, Action::PipMode},
    {KEY_MTS, KEY_MTS, Action::Audio},
    {KEY_CLOSED_CAPTION, KEY_CLOSED_CAPTION, Action::Caption},
    {KEY_PICTURE_SIZE, KEY_PICTURE_SIZE, Action::PictureSize},
    {KEY_INFO, KEY_INFO, Action::Info},
    {KEY_INPUT, KEY_INPUT, Action::Input},
    {KEY_MUTE, KEY_MUTE, Action::Volume},
    {86, 86, Action::Memorize},
    {KEY_FREEZE, KEY_FREEZE, Action::Freeze},
    {94, 94, Action::OutputMode},
    {96, 96, Action::PanelLock},
    {97, 97, Action::SleepTimer},
    {99, 99, Action::ChannelBrowser},
    {100, 100, Action::ChannelBrowserBySource},
    {101, 101, Action::NotAvailable},
    {102, 102, Action::FlashApp},
    {103, 103, Action::WidgetEngine},
    {104, 104, Action::ClearAll},
    {110, 110, Action::ChannelBrowserBySource},
};

static_assert(IsSortedKeyTable<Action>(Actions), "the key table's rows must be sorted and must not overlap");

Action ActionOf(int32_t code)
{
    return LookUpKey<Action>(Actions, code, Action::NotHandled);
}

// The trick-play action of a key while timeshifting.
int32_t TrickPlayAction(int32_t code)
{
    switch (code) {
    case KEY_PLAY:
        return 0;
    case KEY_PAUSE:
        return 1;
    case KEY_FAST_FORWARD:
        return 2;
    case KEY_REWIND:
        return 3;
    case KEY_NEXT:
        return 4;
    case KEY_PREVIOUS:
        return 5;
    case KEY_FUNC4:
        return 6;
    default:
        return 7;  // KEY_FUNC3
    }
}

constexpr int32_t LiveTV = 1;
constexpr int32_t LiveTimeshift = 2;
constexpr int32_t LiveRecording = 3;
constexpr int32_t MediaDeviceAll = 4;
constexpr int32_t RecordManualTimer = 1;
constexpr int32_t RecordNow = 1;
constexpr int32_t ChannelBrowserListAntCable = 3;
constexpr int32_t ChannelBrowserListHistory = 0;
constexpr int32_t FlashAppYouTube = 9;
constexpr int32_t AppTypeYahoo = 2;
constexpr int32_t InputMajor = -2;

// Whether any of the eight channel-browser lists is shown.
bool AnyChannelBrowserList(RuziRiv::Wrapper& settings)
{
    for (int32_t list = 0; list < 8; ++list)
        if (settings.IsCBListEnabled(list))
            return true;
    return false;
}

SubSystem::State* NewState(const Kit::Class* formClass, int32_t value = 0, int32_t origin = 0)
{
    return Kit::New<SubSystem::State>(formClass, Kit::New<RuziRiv::UserRefInt>(value, origin));
}

}  // namespace

bool NonMenuSystem::HandleKey(Core::KeyEvent* key)
{
    const int32_t code = key->Code;
    if (code < KEY_0 || code > 110)
        return false;
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    WidgetManager::WidgetManager& widgets = *MainApp::WidgetManager.Get();
    const int32_t tuner = settings.GetCurrentTunerId();
    const int32_t live = settings.GetLiveTVState(tuner);
    const int32_t sourceType = settings.GetSourceType(settings.GetCurrentSource(0));

    // Opens a form and, when it is of the class asked for, hands it the key.
    auto openWithKey = [&](SubSystem::State* state) {
        Primitives::KeyRoutingForm* form = ChangeState(state);
        if (form && Kit::IsA(form, state->FormClass))
            form->HandleEvent(key);
    };
    auto widgetOf = [&](Form form) { return Kit::Cast<WidgetClass>(ChangeState(NewState(FormClass(form)))); };

    switch (ActionOf(code)) {
    case Action::NotHandled:
        return false;
    case Action::Digit:
    case Action::ChannelStep:
        if (live == LiveRecording) {
            ShowMessage(DirectMsgTypeRecordForbidInputChange);
            break;
        }
        if (ActionOf(code) == Action::ChannelStep) {
            auto* entry = Kit::Cast<ChannelEntry>(widgets.FindForm(WinIDs::WIN_ID_ChannelEntry));
            if (entry && entry->TuneStarted)
                break;
        }
        ClearAll();
        openWithKey(NewState(&ChannelEntry::ClassOf()));
        break;
    case Action::Timeshift:
        ClearAll();
        if (live == LiveTV) {
            if (settings.IsUSBDiskMounted())
                ShowConfirmDialog(ConfirmTypeStartTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
            else
                ShowMessage(DirectMsgTypeRecordUSBNotConnect);
        } else if (live == LiveTimeshift) {
            ShowConfirmDialog(ConfirmTypeStopTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
        } else if (live == LiveRecording) {
            ShowMessage(DirectMsgTypeNotAvailable);
        }
        break;
    case Action::ScheduledRecords:
        ClearAll();
        if (WidgetClass* dialog = widgetOf(Form::ScheduledRecordDialog)) {
            dialog->OnSetPrevState(nullptr);
            dialog->IsShortcut = false;
        }
        break;
    case Action::TrickPlay:
        if (live == LiveTimeshift) {
            settings.TimeshiftKeyProc(TrickPlayAction(code));
            if (!widgets.FindForm(WinIDs::WIN_ID_TimeshiftStatusDialog))
                ChangeState(NewState(FormClass(Form::TimeshiftStatusDialog)));
        } else if (code == KEY_FUNC4) {
            ClearAll();
            ChangeState(NewState(FormClass(Form::MediaDeviceSelectDialog), MediaDeviceAll));
        } else if (code == KEY_FUNC3 && (tuner == 0 || tuner == 1)) {
            ClearAll();
            if (settings.GetFirstAvailableTimerId() < 0) {
                ChangeState(NewState(&DirectMessageBar::ClassOf(), DirectMsgTypeInvalidTimerId,
                                     Constants::MSG_FROM_MENUSYSTEM));
            } else if (auto* dialog = Kit::Cast<WidgetClass>(ChangeState(NewState(
                           FormClass(Form::RecordTimerDialog), RecordManualTimer, Constants::MSG_FROM_MENUSYSTEM)))) {
                dialog->IsShortcut = false;
            }
        }
        break;
    case Action::PipAudio:
        if (settings.IsPipEnabled())
            settings.SetPipAudio(!settings.GetPipAudio());
        break;
    case Action::PipSwap:
        if (settings.IsPipEnabled())
            settings.SwapSource();
        break;
    case Action::PictureMode:
        ClearAll();
        ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), RuziRiv::OPTION_TYPE_PICTURE_MODE));
        break;
    case Action::Volume: {
        ClearAll();
        const bool amplifier = settings.OnGetEnableKELSA() == 1 && settings.OnGetAmplifierControl() == 1 &&
                               settings.HdmiCec->GetQuickCecAudioStatus();
        const bool mute = code == KEY_MUTE;
        const Form bar = mute ? (amplifier ? Form::AmplifierMuteBar : Form::CommonMuteBar)
                              : (amplifier ? Form::AmplifierVolumeBar : Form::CommonVolumeBar);
        openWithKey(NewState(FormClass(bar)));
        break;
    }
    case Action::Quick:
        HandleQuickConditions();
        break;
    case Action::Record:
        ClearAll();
        if ((tuner == 0 || tuner == 1) && live == LiveTV)
            ChangeState(NewState(FormClass(Form::RecordOptionsDialog), RecordNow));
        else
            ShowMessage(DirectMsgTypeNotAvailable);
        break;
    case Action::Stop:
        ClearAll();
        if (live == LiveTimeshift)
            ShowConfirmDialog(ConfirmTypeStopTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
        else if (live == LiveRecording)
            ShowConfirmDialog(ConfirmTypeStopRecord, Constants::MSG_FROM_NONMENUSYSTEM);
        else if (live == LiveTV)
            ShowMessage(DirectMsgTypeNotAvailable);
        break;
    case Action::Return: {
        if (live == LiveRecording) {
            ShowMessage(DirectMsgTypeRecordForbidInputChange);
            break;
        }
        ClearAll();
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->InsertEvent(Kit::New<Events::USER_EVENT_LAST_CHANNEL>());
        agent->ProcessEvents();
        break;
    }
    case Action::TV: {
        const int32_t position = sourceType == 1 ? 1 : 0;
        settings.OnSetAutoInputTV(settings.GetSourceId(position));
        ClearAll();
        settings.SetSource(0, settings.OnGetAutoInputTV());
        break;
    }
    case Action::Guide:
        ClearAll();
        if (WidgetClass* guide = widgetOf(Form::FullEPGDialog))
            guide->IsShortcut = false;
        break;
    case Action::PipMode:
        if (settings.IsPipEnabled()) {
            const int32_t mode = (settings.GetPIPState() + 1) % 3;
            Kit::Trace("PIP Mode :", mode);
            settings.SetPIP(mode);
        } else {
            ShowMessage(DirectMsgTypeNotAvailable);
        }
        break;
    case Action::Audio:
        if (settings.IsTunerSource()) {
            ClearAll();
            ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), RuziRiv::OPTION_TYPE_MTS_KEY));
        } else if (!settings.HdmiCec->IsCecDeviceConnected(settings.GetCurrentSource(0))) {
            ShowMessage(DirectMsgTypeNotAvailable);
        }
        break;
    case Action::Caption:
        ClearAll();
        ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE));
        break;
    case Action::PictureSize:
        PictureSizeKey();
        break;
    case Action::Info: {
        ClearAll();
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        if (settings.IsTunerSource() && channel && settings.IsDigitalChannel(channel->Major, channel->Minor)) {
            ChangeState(NewState(FormClass(Form::MiniGuideDialog)));
            break;
        }
        Primitives::KeyRoutingForm* banner = widgets.FindForm(WinIDs::WIN_ID_InfoBanner);
        if (!banner)
            banner = ChangeState(NewState(&InfoBanner::ClassOf()));
        if (Kit::Cast<InfoBanner>(banner))
            banner->HandleEvent(key);
        break;
    }
    case Action::Input:
        ClearAll();
        ChangeState(NewState(FormClass(Form::ExternalInputDialog)));
        break;
    case Action::Memorize:
        if (settings.IsTunerSource()) {
            settings.MemorizedChannel = settings.GetCurrentChannel();
        } else {
            const int32_t source = settings.GetCurrentSource(0);
            if (Structures::VirtualChannel* memorized = settings.MemorizedChannel) {
                memorized->Major = InputMajor;
                memorized->Minor = source;
            } else {
                settings.MemorizedChannel = Kit::New<Structures::VirtualChannel>(InputMajor, source);
            }
        }
        ShowInfoBar(true, -1);
        break;
    case Action::Freeze: {
        const bool frozen = settings.OnGetIsFrozen();
        if (!frozen)
            ClearAll();
        settings.OnSetIsFrozen(!frozen);
        break;
    }
    case Action::OutputMode:
        settings.SwitchOutputMode();
        break;
    case Action::PanelLock:
        ClearAll();
        ShowMessage(DirectMsgTypePanelLock);
        break;
    case Action::SleepTimer:
        ClearAll();
        ChangeState(NewState(FormClass(Form::SleepTimerDialog)));
        break;
    case Action::ChannelBrowser:
        if (AnyChannelBrowserList(settings)) {
            ClearAll();
            ChangeState(NewState(FormClass(Form::ChBrowserDialog)));
        } else {
            ShowMessage(DirectMsgTypeNotAvailable);
        }
        break;
    case Action::ChannelBrowserBySource: {
        const int32_t list = IsTunerSourceType(sourceType) ? ChannelBrowserListAntCable : ChannelBrowserListHistory;
        if (settings.OnGetCurrentCBList() != list)
            settings.OnSetCurrentCBList(list);
        ClearAll();
        ChangeState(NewState(FormClass(Form::ChBrowserDialog)));
        break;
    }
    case Action::NotAvailable:
        ClearAll();
        ShowMessage(DirectMsgTypeNotAvailable);
        break;
    case Action::FlashApp:
        ClearAll();
        settings.LaunchFlashApp(FlashAppYouTube, false);
        break;
    case Action::WidgetEngine: {
        ClearAll();
        settings.RefreshActiveAppStatus();
        Structures::ActiveAppStatus* app = settings.GetActiveNetAppStatus();
        if (app && app->AppType == AppTypeYahoo && (app->Flags & 4) != 0)
            settings.TerminateYahooApp();
        else
            settings.LaunchYahooApp(0, true);
        break;
    }
    case Action::ClearAll:
        ClearAll();
        break;
    }
    return true;
}

void NonMenuSystem::PictureSizeKey()
{
    Kit::NoCollection holding;
    ClearAll();
    ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), RuziRiv::OPTION_TYPE_PICTURE_SIZE));
}

void NonMenuSystem::NotAvailable(bool clearAll)
{
    if (clearAll)
        ClearAll();
    ShowMessage(DirectMsgTypeNotAvailable);
}

}  // namespace NonMenuSystem
