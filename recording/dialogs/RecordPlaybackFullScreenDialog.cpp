/*
 * Drives full-screen playback through the shared settings object, which holds the list of
 * recordings and takes the play, stop, skip and wind commands. CurrentIndex picks the record in
 * that list, and starting, skipping and repeating all go through PlayCurrent. Keys and playback
 * status events both arrive in HandleEvent, which sets the banner's state and rate along with the
 * command it sends. HandingOver_ decides what closing means: while it is false, Close also stops
 * playback and restores the previous source; once it is set, Close leaves both alone.
 */
#include "recording/dialogs/RecordPlaybackFullScreenDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/MediaSettings.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/winids/WinIDs.h"

namespace Record {

namespace {

using MainApp::Settings;

// Keys from this code up (volume, mute) go to the non-menu system's bars.
constexpr int32_t FirstPassedKey = Core::KEY_POWER;

}  // namespace

// As in the recordings list, a time-out of 0 with an empty slot means the player never closes by
// itself; only the banner has a time limit.
RecordPlaybackFullScreenDialog::RecordPlaybackFullScreenDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog);
    OnSetLayer(1);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnSetPreemptiveFocus(true);
    WidgetOrigin = {0, 0};
    // The picture shows through the whole dialog.
    Background->OnSetColor(0);
}

Kit::String RecordPlaybackFullScreenDialog::GetUsbPath(const Kit::String& device)
{
    return Playback::UsbPath(device);
}

// Checked anew on each call because the list belongs to the settings and not to this dialog. An
// index of -1, the value before Initialize, or one past the end gives null.
RuziRiv::RecordPlaybackData* RecordPlaybackFullScreenDialog::CurrentRecord()
{
    RuziRiv::DB_RecordPlaybackInfo* recordings = Settings().RecordPlaybackList;
    if (!recordings || CurrentIndex < 0 || CurrentIndex >= recordings->GetNumEvents())
        return nullptr;
    return recordings->Events[CurrentIndex];
}

// The start is in milliseconds. Without a current record nothing is sent, so callers need no check
// of their own.
void RecordPlaybackFullScreenDialog::PlayCurrent(int32_t startMs)
{
    if (RuziRiv::RecordPlaybackData* record = CurrentRecord())
        Settings().RecordPlaybackPlay(GetUsbPath(DeviceName), record->RecordId, 0, startMs);
}

void RecordPlaybackFullScreenDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    // The recordings list has normally switched to this source already, and then the call is left
    // out.
    if (settings.GetCurrentSource(0) != settings.GetExtSourceId())
        settings.SetSource(0, settings.GetExtSourceId());
    // Paired with the UnRegister in Close; between the two, HandleMessage receives the exit and
    // repeat messages.
    MainApp::MessageAgent.Get()->Register(this);
    // With any other parameter the index stays at -1, so the banner still opens but nothing plays.
    if (auto* selected = Kit::Cast<MediaPlayer::SelectedParam>(parameter ? parameter->Data.Get() : nullptr)) {
        ReturnClass = selected->ReturnClass;
        CurrentIndex = selected->ItemIndex;
        FileName = selected->ItemName;
        DeviceName = selected->DeviceName;
    }
    // The banner is opened and then hidden at once, because HandleEvent handles playback keys only
    // when a banner exists and keeps the play state and rate in it.
    auto* banner = Kit::New<PlaybackFullScreenBanner>();
    Banner = banner;
    banner->OnSetOrigin(banner->WidgetOrigin);
    banner->OnSetParent(this);
    banner->Open();
    banner->OnSetVisible(false);
    if (RuziRiv::RecordPlaybackData* record = CurrentRecord())
        PlayCurrent(record->LastPosition);
}

// Works once. Setting the flag here keeps the Close that usually follows from stopping playback
// and switching the source a second time.
void RecordPlaybackFullScreenDialog::StopAndRestore()
{
    if (HandingOver_)
        return;
    HandingOver_ = true;
    RuziRiv::Wrapper& settings = Settings();
    settings.RecordPlaybackStop(0);
    settings.SetLastSource();
}

void RecordPlaybackFullScreenDialog::Close()
{
    if (!HandingOver_)
        StopAndRestore();
    if (Banner) {
        // The banner's timers would keep the closed player alive and polling.
        Banner->StatusTimer->OnSetEnabled(false);
        Banner->Close();
    }
    WidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

// The banner takes the time-out in milliseconds; 0 keeps it up, which is how a pause shows it.
void RecordPlaybackFullScreenDialog::ShowBanner(int32_t ms)
{
    if (Banner)
        Banner->ChangeTimeOut(ms);
}

// With fewer than two recordings the running one simply goes on. The new one starts at 0 and not
// at its resume point.
void RecordPlaybackFullScreenDialog::SkipPlayback(bool forward)
{
    RuziRiv::DB_RecordPlaybackInfo* recordings = Settings().RecordPlaybackList;
    const int32_t count = recordings ? recordings->GetNumEvents() : 0;
    if (CurrentIndex < 0 || count <= 1)
        return;
    // Wraps at both ends. With five recordings, forward from 4 gives 5 % 5 = 0 and back from 0
    // gives (0 + 5 - 1) % 5 = 4; adding the count first keeps the remainder from going negative.
    CurrentIndex = forward ? (CurrentIndex + 1) % count : (CurrentIndex + count - 1) % count;
    Settings().RecordPlaybackStop(0);
    PlayCurrent(0);
}

void RecordPlaybackFullScreenDialog::ApplyRepeatChange()
{
    if (Banner)
        Banner->OnSetRepeatMode(Settings().OnGetPlayback_Repeat());
}

// The repeat choice is read when the recording ends, so a change made during playback counts. All
// steps on as the right arrow does, One starts the same recording again at 0, and any other choice
// returns to the list.
void RecordPlaybackFullScreenDialog::RecordingEnded()
{
    RuziRiv::Wrapper& settings = Settings();
    switch (settings.OnGetPlayback_Repeat()) {
    case RuziRiv::RepeatChoice::All:
        SkipPlayback(true);
        break;
    case RuziRiv::RepeatChoice::One:
        settings.RecordPlaybackStop(0);
        PlayCurrent(0);
        break;
    default:
        settings.RecordPlaybackStop(0);
        EnterPrevState();
        break;
    }
}

// The notice comes last, after the source is restored and the dialog has closed.
void RecordPlaybackFullScreenDialog::ExitByDeviceRemoved()
{
    StopAndRestore();
    Close();
    Playback::AnnounceDeviceRemoved();
}

void RecordPlaybackFullScreenDialog::EnterPrevState()
{
    // Collection is held off because the dialog is still used after its Close, and the new box and
    // state have no owner until ChangeState.
    Kit::NoCollection holding;
    // Set before Close so that the source stays on the recordings, which the list needs for its
    // preview.
    HandingOver_ = true;
    Close();
    const Kit::Class* previous = OnGetPrevState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!previous || !owner)
        return;
    // The list reads the recording to focus and the device from this box. ReturnClass, received in
    // Initialize, goes along as the new state's own previous state.
    auto* box = Kit::New<RuziRiv::UserRefInt>(CurrentIndex, OriginTag());
    box->Text = DeviceName;
    auto* state = Kit::New<SubSystem::State>(previous, box);
    state->PrevState = ReturnClass;
    owner->ChangeState(state);
}

Kit::XObject* RecordPlaybackFullScreenDialog::HandleEvent(Core::Event* event)
{
    RuziRiv::Wrapper& settings = Settings();
    if (auto* status = Kit::Cast<Events::RecordPlaybackStatusEvent>(event)) {
        // Any status other than 0 is treated as the loss of the disk, before Value2 is looked at.
        if (status->Status != 0) {
            ExitByDeviceRemoved();
        } else if (status->Value2 == Playback::StatusEnd) {
            // Value2 tells which end was reached. At the beginning, as after winding back, the
            // recording plays again from 0 at normal speed.
            RecordingEnded();
        } else if (status->Value2 == Playback::StatusBeginning) {
            if (Banner) {
                Banner->OnSetPlayRate(1);
                Banner->OnSetPlayState(Playback::StatePlay);
            }
            PlayCurrent(0);
            ShowBanner(BannerMs);
        }
        return this;
    }
    if (Playback::DiskRemoved(event, DeviceName)) {
        ExitByDeviceRemoved();
        return this;
    }
    // The event still goes to the base class after the player has closed.
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        settings.RecordPlaybackStop(0);
        Close();
        return WidgetClass::HandleEvent(event);
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Only key presses below the first passed code are handled here; releases, volume keys and the
    // like go on to the base class.
    if (!key || !key->Down || key->Code >= FirstPassedKey || !Banner)
        return WidgetClass::HandleEvent(event);
    PlaybackFullScreenBanner& banner = *Banner;
    switch (key->Code) {
    case Core::KEY_OK:
    case Core::KEY_PLAY: {
        banner.OnSetPlayRate(1);
        banner.OnSetPlayState(Playback::StatePlay);
        // The status reports seconds and PlayCurrent wants milliseconds, so 75 becomes 75000.
        // Playing again from the current position is how winding or a pause ends.
        Kit::Pin<RuziRiv::RecordPlaybackStatus> status = settings.GetRecordPlaybackStatus();
        if (CurrentRecord() && status)
            PlayCurrent(status->Position * 1000);
        ShowBanner(BannerMs);
        return this;
    }
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        StopAndRestore();
        Close();
        return WidgetClass::HandleEvent(event);
    // The arrows change the recording, while the previous and next keys below move within it by
    // the viewer's own skip times.
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        SkipPlayback(key->Code == Core::KEY_RIGHT);
        return this;
    case Core::KEY_PREVIOUS:
        settings.RecordPlaybackSkipBackward(settings.OnGetBackwardSkipTime());
        ShowBanner(BannerMs);
        return this;
    case Core::KEY_NEXT:
        settings.RecordPlaybackSkipForward(settings.OnGetForwardSkipTime());
        ShowBanner(BannerMs);
        return this;
    case Core::KEY_BACK:
        settings.RecordPlaybackStop(1);
        // Set before the base class sees the key, so that a Close it leads to keeps the recordings
        // source.
        HandingOver_ = true;
        return WidgetClass::HandleEvent(event);
    case Core::KEY_PAUSE:
        banner.OnSetPlayRate(1);
        // The same command is sent for both directions of the toggle, so only the banner's state
        // tells a pause from its end.
        banner.OnSetPlayState(banner.PlayState == Playback::StatePause ? Playback::StatePlay : Playback::StatePause);
        settings.RecordPlaybackPause();
        ShowBanner(0);
        return this;
    // Stop leaves the player as the back key does, by handing the base class a back key press in
    // place of the stop key.
    case Core::KEY_STOP: {
        settings.RecordPlaybackStop(1);
        HandingOver_ = true;
        Kit::NoCollection holding;
        auto* back = Kit::New<Core::KeyEvent>();
        back->Initialize(Core::KEY_BACK, true);
        return WidgetClass::HandleEvent(back);
    }
    case Core::KEY_REWIND:
    case Core::KEY_FAST_FORWARD: {
        const bool forward = key->Code == Core::KEY_FAST_FORWARD;
        int32_t state = banner.PlayState;
        int32_t rate = banner.PlayRate;
        // Wind changes the local state and rate in place from the banner's current ones. The
        // playback command carries only the direction, so the rate on the banner comes from here.
        Playback::Wind(forward ? Playback::StateFastForward : Playback::StateFastBackward, state, rate);
        banner.OnSetPlayState(state);
        banner.OnSetPlayRate(rate);
        if (forward)
            settings.RecordPlaybackFastForward();
        else
            settings.RecordPlaybackFastBackward();
        ShowBanner(BannerMs);
        return this;
    }
    case Core::KEY_INFO:
        // A paused banner stays up and the info key leaves it alone.
        if (banner.OnGetTimeOutValue() != 0) {
            const bool show = !banner.OnGetVisible();
            if (show)
                ShowBanner(InfoBannerMs);
            else
                banner.OnSetVisible(false);
        }
        return this;
    default:
        return WidgetClass::HandleEvent(event);
    }
}

void RecordPlaybackFullScreenDialog::HandleMessage(Structures::Message* message)
{
    WidgetClass::HandleMessage(message);
    if (!message)
        return;
    // Turned into an exit key press so that it takes the same path as the viewer's own key,
    // including the stop and the source.
    if (message->Id == Constants::MSG_EXIT_MEDIA_STATE) {
        Kit::NoCollection holding;
        auto* exit = Kit::New<Core::KeyEvent>();
        exit->Initialize(Core::KEY_EXIT, true);
        HandleEvent(exit);
    } else if (message->Id == Constants::MSG_APPLY_REPEAT) {
        ApplyRepeatChange();
    }
}

}  // namespace Record
