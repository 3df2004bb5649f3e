// The key table of normal viewing: what each key the filter passed opens or
// does. Each key's action is in its row of NonMenuKeys.h; each action reads
// the state at the moment the key arrives.

#include "nonmenu/system/NonMenuSystem.h"

#include "core/events/Events.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/KeyRoles.h"
#include "core/subsystem/State.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/ChannelEntry.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuKeys.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace NonMenuSystem {

namespace {

using namespace Core;

using Action = KeyAction;

// The table part of a key's plan. A code without a row gets the default plan, so the result is
// NotHandled and HandleKey finds no function for it.
Action ActionOf(int32_t code)
{
    return PlanOf(code).Action;
}

// The trick-play action of a key while timeshifting.
int32_t TrickPlayAction(int32_t code)
{
    // Reached only for keys whose row in NonMenuKeys.h has KeyAction::TrickPlay. Another key given
    // that action needs its own case here, or it falls to the default and is sent as 7, like
    // KEY_FUNC3.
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

// Handed to the media device dialog as the value of its state.
constexpr int32_t MediaDeviceAll = 4;
// RecordManualTimer and RecordNow are both 1 but do not clash: the first goes to
// RecordTimerDialog, the second to RecordOptionsDialog.
constexpr int32_t RecordManualTimer = 1;
constexpr int32_t RecordNow = 1;
// The list numbers below are set with OnSetCurrentCBList by ChannelBrowserBySource.
constexpr int32_t ChannelBrowserListAntCable = 3;
constexpr int32_t ChannelBrowserListHistory = 0;
constexpr int32_t FlashAppYouTube = 9;
constexpr int32_t AppTypeYahoo = 2;
// Marks a memorized entry as an input, not a channel; the minor number then holds the source id.
// Source 5 is kept as major -2, minor 5.
constexpr int32_t InputMajor = -2;

// Whether any of the eight channel-browser lists is shown.
bool AnyChannelBrowserList(RuziRiv::Wrapper& settings)
{
    // Lists are numbered 0 to 7, and the search stops at the first one enabled.
    for (int32_t list = 0; list < 8; ++list)
        if (settings.IsCBListEnabled(list))
            return true;
    return false;
}

// Packs a form class with two integers, both 0 when the form needs none. The key actions call this
// under the NoCollection that HandleKey holds; PictureSizeKey holds its own.
SubSystem::State* NewState(const Kit::Class* formClass, int32_t value = 0, int32_t origin = 0)
{
    return Kit::New<SubSystem::State>(formClass, Kit::New<RuziRiv::UserRefInt>(value, origin));
}

}  // namespace

// Each action of the key table, with what it reads, taken when the key
// arrives.
struct NonMenuSystem::KeyActions {
    // Filled once by HandleKey and then passed to a single action. Tuner, Live and SourceType are
    // copies taken before the action runs, so they keep their old values even after the action
    // closes forms or switches the source. Anything that must be current has to be read again
    // through Settings or Widgets.
    struct Context {
        NonMenuSystem& System;
        Core::KeyEvent* Key;
        int32_t Code;
        RuziRiv::Wrapper& Settings;
        WidgetManager::WidgetManager& Widgets;
        int32_t Tuner;
        RuziRiv::LiveTVState Live;
        int32_t SourceType;

        // Opens a form and, when it is of the class asked for, hands it the key.
        void OpenWithKey(SubSystem::State* state) const
        {
            // The result can be null or a form of another class, and then the key is dropped. The
            // state is read again after the call for its FormClass, so it must still exist at that
            // point.
            Primitives::KeyRoutingForm* form = System.ChangeState(state);
            if (form && Kit::IsA(form, state->FormClass))
                form->HandleEvent(Key);
        }
        WidgetClass* WidgetOf(Form form) const
        {
            // Null when no form came back or it is not a WidgetClass, so callers test the result
            // before they set its fields.
            return Kit::Cast<WidgetClass>(System.ChangeState(NewState(FormClass(form))));
        }
        // Opens the option dialog of an option.
        void OptionDialog(int32_t option) const
        {
            // Open forms are closed first, so that the clearing cannot take the new dialog with
            // it. One form class serves every option; the state's value tells it which one to
            // show.
            System.ClearAll();
            System.ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), option));
        }
    };
    using Handler = void (*)(const Context&);

    // Runs for the digits and for channel up and down, which are two actions sharing this
    // function. While recording, the key is refused before ClearAll, so forms already open stay as
    // they are.
    static void Digit(const Context& c)
    {
        if (c.Live == RuziRiv::LiveTVState::Recording) {
            c.System.ShowMessage(DirectMsgTypeRecordForbidInputChange);
            return;
        }
        // A channel step is dropped while an open channel entry has already started to tune.
        // Digits skip this test and go on to a fresh entry.
        if (ActionOf(c.Code) == Action::ChannelStep) {
            auto* entry = Kit::Cast<ChannelEntry>(c.Widgets.FindForm(WinIDs::WIN_ID_ChannelEntry));
            if (entry && entry->TuneStarted)
                return;
        }
        // The old entry is cleared and a new one gets this same key, so the press that opens the
        // entry also counts as its first input.
        c.System.ClearAll();
        c.OpenWithKey(NewState(&ChannelEntry::ClassOf()));
    }
    static void Timeshift(const Context& c)
    {
        // Clearing comes before the state is examined, so open forms close even when the answer is
        // only a message.
        c.System.ClearAll();
        // Starting asks for a mounted USB disk first; without one the user gets a message in place
        // of the question. In timeshift the same key asks whether to stop. Nothing is started or
        // stopped here, only the dialog is opened.
        if (c.Live == RuziRiv::LiveTVState::Live) {
            if (c.Settings.IsUSBDiskMounted())
                c.System.ShowConfirmDialog(ConfirmTypeStartTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
            else
                c.System.ShowMessage(DirectMsgTypeRecordUSBNotConnect);
        } else if (c.Live == RuziRiv::LiveTVState::Timeshift) {
            c.System.ShowConfirmDialog(ConfirmTypeStopTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
        } else if (c.Live == RuziRiv::LiveTVState::Recording) {
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
        }
    }
    static void ScheduledRecords(const Context& c)
    {
        c.System.ClearAll();
        // The fields belong to the form itself, so they can be set only once ChangeState has
        // returned it.
        if (WidgetClass* dialog = c.WidgetOf(Form::ScheduledRecordDialog)) {
            dialog->OnSetPrevState(nullptr);
            dialog->IsShortcut = false;
        }
    }
    static void TrickPlay(const Context& c)
    {
        // Timeshift is tested first because KEY_FUNC3 and KEY_FUNC4 have two meanings: playback
        // commands in timeshift, dialogs otherwise. Outside timeshift the remaining keys, such as
        // KEY_PLAY, do nothing and leave open forms alone.
        if (c.Live == RuziRiv::LiveTVState::Timeshift) {
            c.Settings.TimeshiftKeyProc(TrickPlayAction(c.Code));
            // The status dialog is opened only when it is not there yet, so repeated keys act on
            // playback without opening it again.
            if (!c.Widgets.FindForm(WinIDs::WIN_ID_TimeshiftStatusDialog))
                c.System.ChangeState(NewState(FormClass(Form::TimeshiftStatusDialog)));
        } else if (c.Code == KEY_FUNC4) {
            c.System.ClearAll();
            c.System.ChangeState(NewState(FormClass(Form::MediaDeviceSelectDialog), MediaDeviceAll));
        } else if (c.Code == KEY_FUNC3 && (c.Tuner == 0 || c.Tuner == 1)) {
            // The manual timer is offered only for tuner 0 or 1; with another tuner id the key has
            // no effect.
            c.System.ClearAll();
            // A negative id means that no timer is available. The message bar is then opened
            // through a state of its own, because the origin MSG_FROM_MENUSYSTEM has to travel
            // with it.
            if (c.Settings.GetFirstAvailableTimerId() < 0) {
                c.System.ChangeState(NewState(&DirectMessageBar::ClassOf(), DirectMsgTypeInvalidTimerId,
                                              Constants::MSG_FROM_MENUSYSTEM));
            } else if (auto* dialog = Kit::Cast<WidgetClass>(c.System.ChangeState(NewState(
                           FormClass(Form::RecordTimerDialog), RecordManualTimer, Constants::MSG_FROM_MENUSYSTEM)))) {
                dialog->IsShortcut = false;
            }
        }
    }
    static void PipAudio(const Context& c)
    {
        // Without PIP the key is ignored silently, unlike PipMode, which shows a message.
        if (c.Settings.IsPipEnabled())
            c.Settings.SetPipAudio(!c.Settings.GetPipAudio());
    }
    static void PipSwap(const Context& c)
    {
        if (c.Settings.IsPipEnabled())
            c.Settings.SwapSource();
    }
    static void PictureMode(const Context& c) { c.OptionDialog(RuziRiv::OPTION_TYPE_PICTURE_MODE); }
    static void Volume(const Context& c)
    {
        c.System.ClearAll();
        // All three conditions must hold for the amplifier bars. The CEC status comes last, so it
        // is asked for only when both settings are 1.
        const bool amplifier = c.Settings.OnGetEnableKELSA() == 1 && c.Settings.OnGetAmplifierControl() == 1 &&
                               c.Settings.HdmiCec->GetQuickCecAudioStatus();
        const bool mute = c.Code == KEY_MUTE;
        // Mute and amplifier pick one of four bars: KEY_MUTE without an amplifier gives
        // CommonMuteBar, a volume key with one gives AmplifierVolumeBar.
        const Form bar = mute ? (amplifier ? Form::AmplifierMuteBar : Form::CommonMuteBar)
                              : (amplifier ? Form::AmplifierVolumeBar : Form::CommonVolumeBar);
        // The bar receives the key that opened it, so the first press already reaches it.
        c.OpenWithKey(NewState(FormClass(bar)));
    }
    static void Quick(const Context& c) { c.System.HandleQuickConditions(); }
    static void Record(const Context& c)
    {
        c.System.ClearAll();
        // Recording can be set up only from plain live viewing on tuner 0 or 1. During timeshift
        // or an ongoing recording the key gives the message instead.
        if ((c.Tuner == 0 || c.Tuner == 1) && c.Live == RuziRiv::LiveTVState::Live)
            c.System.ChangeState(NewState(FormClass(Form::RecordOptionsDialog), RecordNow));
        else
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
    }
    static void Stop(const Context& c)
    {
        c.System.ClearAll();
        // Live tells which question to ask; in plain live viewing there is nothing to stop, so a
        // message is shown.
        if (c.Live == RuziRiv::LiveTVState::Timeshift)
            c.System.ShowConfirmDialog(ConfirmTypeStopTimeshift, Constants::MSG_FROM_NONMENUSYSTEM);
        else if (c.Live == RuziRiv::LiveTVState::Recording)
            c.System.ShowConfirmDialog(ConfirmTypeStopRecord, Constants::MSG_FROM_NONMENUSYSTEM);
        else if (c.Live == RuziRiv::LiveTVState::Live)
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
    }
    static void Return(const Context& c)
    {
        // Refused before ClearAll, as in Digit, so a key pressed while recording closes nothing.
        if (c.Live == RuziRiv::LiveTVState::Recording) {
            c.System.ShowMessage(DirectMsgTypeRecordForbidInputChange);
            return;
        }
        c.System.ClearAll();
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        // The switch to the last channel is left to the event agent. ProcessEvents follows at
        // once, so the inserted event is taken up within this key press.
        agent->InsertEvent(Kit::New<Events::USER_EVENT_LAST_CHANNEL>());
        agent->ProcessEvents();
    }
    static void TV(const Context& c)
    {
        // Source type 1 takes the source id at position 1, any other type the one at position 0.
        // The id is stored in the AutoInputTV setting first and read back from there for
        // SetSource.
        const int32_t position = c.SourceType == 1 ? 1 : 0;
        c.Settings.OnSetAutoInputTV(c.Settings.GetSourceId(position));
        c.System.ClearAll();
        c.Settings.SetSource(0, c.Settings.OnGetAutoInputTV());
    }
    static void Guide(const Context& c)
    {
        c.System.ClearAll();
        if (WidgetClass* guide = c.WidgetOf(Form::FullEPGDialog))
            guide->IsShortcut = false;
    }
    static void PipMode(const Context& c)
    {
        if (c.Settings.IsPipEnabled()) {
            // Steps through the modes 0, 1 and 2 and wraps around: from 1 to 2, and from 2 to 3 %
            // 3 = 0.
            const int32_t mode = (c.Settings.GetPIPState() + 1) % 3;
            Kit::Trace("PIP Mode :", mode);
            c.Settings.SetPIP(mode);
        } else {
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
        }
    }
    static void Audio(const Context& c)
    {
        // On a tuner source the option dialog opens. On another source the message appears only if
        // no CEC device is connected to it; with a device connected the key shows nothing.
        if (c.Settings.IsTunerSource())
            c.OptionDialog(RuziRiv::OPTION_TYPE_MTS_KEY);
        else if (!c.Settings.HdmiCec->IsCecDeviceConnected(c.Settings.GetCurrentSource(0)))
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
    }
    static void Caption(const Context& c) { c.OptionDialog(RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE); }
    static void PictureSize(const Context& c) { c.System.PictureSizeKey(); }
    static void Info(const Context& c)
    {
        c.System.ClearAll();
        Structures::VirtualChannel* channel = c.Settings.GetCurrentChannel();
        // The mini guide is only for a digital channel on a tuner source. The null test on the
        // channel must stay before its numbers are read. All other cases go on to the info banner.
        if (c.Settings.IsTunerSource() && channel && c.Settings.IsDigitalChannel(channel->Major, channel->Minor)) {
            // Source and channel are noted before the dialog opens, so they already describe the
            // current channel when it is created.
            c.System.MiniGuideSource = c.Settings.GetCurrentSource(0);
            c.System.MiniGuideChannel = ::Wrapper::UniteChannelNum(channel->Major, channel->Minor);
            c.System.ChangeState(NewState(FormClass(Form::MiniGuideDialog)));
            return;
        }
        // A banner that is still there after ClearAll is used again; otherwise one is opened.
        // Either way it gets the key, so a new banner sees the press that opened it.
        Primitives::KeyRoutingForm* banner = c.Widgets.FindForm(WinIDs::WIN_ID_InfoBanner);
        if (!banner)
            banner = c.System.ChangeState(NewState(&InfoBanner::ClassOf()));
        if (Kit::Cast<InfoBanner>(banner))
            banner->HandleEvent(c.Key);
    }
    static void Input(const Context& c)
    {
        c.System.ClearAll();
        c.System.ChangeState(NewState(FormClass(Form::ExternalInputDialog)));
    }
    static void Memorize(const Context& c)
    {
        RuziRiv::Wrapper& settings = c.Settings;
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
        c.System.ShowInfoBar(true, -1);
    }
    static void Freeze(const Context& c)
    {
        // Read once, before anything changes, because it decides both the clearing and the new
        // value. Forms are cleared only on the way into the freeze; ending it leaves them open.
        const bool frozen = c.Settings.OnGetIsFrozen();
        if (!frozen)
            c.System.ClearAll();
        c.Settings.OnSetIsFrozen(!frozen);
    }
    static void OutputMode(const Context& c) { c.Settings.SwitchOutputMode(); }
    static void PanelLock(const Context& c)
    {
        c.System.ClearAll();
        c.System.ShowMessage(DirectMsgTypePanelLock);
    }
    static void SleepTimer(const Context& c)
    {
        c.System.ClearAll();
        c.System.ChangeState(NewState(FormClass(Form::SleepTimerDialog)));
    }
    static void ChannelBrowser(const Context& c)
    {
        // Tested before ClearAll, so when no list is enabled the message appears and open forms
        // stay.
        if (AnyChannelBrowserList(c.Settings)) {
            c.System.ClearAll();
            c.System.ChangeState(NewState(FormClass(Form::ChBrowserDialog)));
        } else {
            c.System.ShowMessage(DirectMsgTypeNotAvailable);
        }
    }
    static void ChannelBrowserBySource(const Context& c)
    {
        // A tuner source gets list 3, any other source list 0. The choice is stored before the
        // dialog opens, and written only if it differs from the current one. Unlike
        // ChannelBrowser, this does not ask whether a list is enabled.
        const int32_t list = IsTunerSourceType(c.SourceType) ? ChannelBrowserListAntCable : ChannelBrowserListHistory;
        if (c.Settings.OnGetCurrentCBList() != list)
            c.Settings.OnSetCurrentCBList(list);
        c.System.ClearAll();
        c.System.ChangeState(NewState(FormClass(Form::ChBrowserDialog)));
    }
    static void NotAvailable(const Context& c)
    {
        c.System.ClearAll();
        c.System.ShowMessage(DirectMsgTypeNotAvailable);
    }
    static void FlashApp(const Context& c)
    {
        c.System.ClearAll();
        c.Settings.LaunchFlashApp(FlashAppYouTube, false);
    }
    static void WidgetEngine(const Context& c)
    {
        c.System.ClearAll();
        // The status is refreshed before it is read, so the choice below does not rest on an older
        // one.
        c.Settings.RefreshActiveAppStatus();
        Structures::ActiveAppStatus* app = c.Settings.GetActiveNetAppStatus();
        // The key works as a switch: a running app of type 2 with bit 4 of its flags set is ended,
        // and in all other cases, no active app included, it is launched. Flags of 6 have the bit,
        // flags of 3 do not.
        if (app && app->AppType == AppTypeYahoo && (app->Flags & 4) != 0)
            c.Settings.TerminateYahooApp();
        else
            c.Settings.LaunchYahooApp(0, true);
    }
    static void ClearAll(const Context& c) { c.System.ClearAll(); }

    // The function of each action (none for a key not handled), in the
    // order of KeyAction.
    struct Entry {
        Action What;
        Handler Run;
    };
    // HandleKey uses the number of an action as the index here, so the position of a row decides
    // what runs; What serves only the check in InOrder. ChannelStep shares the function of Digit.
    static constexpr Entry Handlers[] = {
        {Action::NotHandled, nullptr},
        {Action::Digit, Digit},
        {Action::Timeshift, Timeshift},
        {Action::ScheduledRecords, ScheduledRecords},
        {Action::TrickPlay, TrickPlay},
        {Action::PipAudio, PipAudio},
        {Action::PipSwap, PipSwap},
        {Action::ChannelStep, Digit},
        {Action::PictureMode, PictureMode},
        {Action::Volume, Volume},
        {Action::Quick, Quick},
        {Action::Record, Record},
        {Action::Stop, Stop},
        {Action::Return, Return},
        {Action::TV, TV},
        {Action::Guide, Guide},
        {Action::PipMode, PipMode},
        {Action::Audio, Audio},
        {Action::Caption, Caption},
        {Action::PictureSize, PictureSize},
        {Action::Info, Info},
        {Action::Input, Input},
        {Action::Memorize, Memorize},
        {Action::Freeze, Freeze},
        {Action::OutputMode, OutputMode},
        {Action::PanelLock, PanelLock},
        {Action::SleepTimer, SleepTimer},
        {Action::ChannelBrowser, ChannelBrowser},
        {Action::ChannelBrowserBySource, ChannelBrowserBySource},
        {Action::NotAvailable, NotAvailable},
        {Action::FlashApp, FlashApp},
        {Action::WidgetEngine, WidgetEngine},
        {Action::ClearAll, ClearAll},
    };
    // Compares each row's action with its position at compile time. A row in the wrong place would
    // otherwise run another key's function without any error.
    static constexpr bool InOrder()
    {
        for (size_t i = 0; i < std::size(Handlers); ++i)
            if (static_cast<size_t>(Handlers[i].What) != i)
                return false;
        // Catches rows missing at the end, which the loop cannot see: ClearAll is 32, so 33 rows
        // are required. An action added after ClearAll must take its place in this test.
        return std::size(Handlers) == static_cast<size_t>(Action::ClearAll) + 1;
    }
};

// Looks up the key's action, gathers the state and runs the function. False means that the key has
// no action here; true means that it was taken, even if the function only showed a message or did
// nothing.
bool NonMenuSystem::HandleKey(Core::KeyEvent* key)
{
    static_assert(KeyActions::InOrder(), "one function per action, in the order of the actions");
    const int32_t code = key->Code;
    // The table knows the codes from the digits to the second channel-browser key.
    if (code < KEY_0 || code > SubSystem::KeyChannelBrowserBySource2)
        return false;
    // Held until the action has returned, so it covers every object the action creates.
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t tuner = settings.GetCurrentTunerId();
    const KeyActions::Context context {*this,
                                       key,
                                       code,
                                       settings,
                                       *MainApp::WidgetManager.Get(),
                                       tuner,
                                       settings.GetLiveTVState(tuner),
                                       settings.GetSourceType(settings.GetCurrentSource(0))};
    // The index is within the table because InOrder proves one row for each action up to ClearAll.
    const KeyActions::Handler handler = KeyActions::Handlers[static_cast<size_t>(ActionOf(code))].Run;
    if (!handler)
        return false;
    handler(context);
    return true;
}

void NonMenuSystem::PictureSizeKey()
{
    // Takes its own hold because, as a member of NonMenuSystem, it does not depend on being called
    // from HandleKey.
    Kit::NoCollection holding;
    ClearAll();
    ChangeState(NewState(FormClass(Form::OptionDialogWithCaption), RuziRiv::OPTION_TYPE_PICTURE_SIZE));
}

void NonMenuSystem::NotAvailable(bool clearAll)
{
    // With clearAll false the message is shown and the open forms are left as they are.
    if (clearAll)
        ClearAll();
    ShowMessage(DirectMsgTypeNotAvailable);
}

}  // namespace NonMenuSystem
