/*
 * Connects the remote's keys and the media service for the full-screen music and movie players.
 * Initialize asks the service to play the chosen item, and the subclass then opens its banner
 * through OpenBanner; until a banner exists, keys go straight to the base class. HandleEvent turns
 * key presses into service requests and lets status reports refresh the banner, whose NavStatus
 * and PlaybackInfo decide what the next key does. Two timers delay work: one gathers paused seek
 * steps into a single request, the other holds back the warning after a refusal. Close balances
 * the animation that Initialize started.
 */
#include "media/players/MovieMusicFullPlayTemplate.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "media/data/PlayerStates.h"
#include "media/wrapper/MediaWrapper.h"

namespace MediaPlayer {

namespace {

using Media::TheBridge;

}  // namespace

MovieMusicFullPlayTemplate::MovieMusicFullPlayTemplate()
{
    // Initialize replaces this action with ExitByTimeout unless IsDMR is set.
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::Exit);
    // Two ticks without a further step key send the seek: the first after a
    // period as well, so that a single step seeks about 400 ms later.
    SeekTimer->OnSetBegin(SeekPeriodMs);
    SeekTimer->OnSetPeriod(SeekPeriodMs);
    SeekTimer->OnTrigger = Kit::SlotOf(this, &MovieMusicFullPlayTemplate::SeekDownKeyTimerSlot);
    // The delay leaves 500 ms for a Started report to disable the timer, in which case the bar is
    // not raised at all.
    WarningTimer->OnSetBegin(WarningDelayMs);
    WarningTimer->OnSetPeriod(0);
    WarningTimer->OnTrigger = Kit::SlotOf(this, &MovieMusicFullPlayTemplate::ShowWarningMsg);
}

void MovieMusicFullPlayTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    MediaPlayerFullScreenTemplate::Initialize(parameter);
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    MainApp::Facade().StartAnimation();
    // A null parameter, or data of another type, leaves selected null: the player then opens
    // without a play request, as it does in renderer mode.
    auto* selected = Kit::Cast<SelectedParam>(parameter ? parameter->Data.Get() : nullptr);
    if (!IsDMR && selected && (MediaFilter == FilterMusic || MediaFilter == FilterVideo)) {
        Media::MediaWrapper& bridge = TheBridge();
        Kit::Pin<Media::MediaItem> item = bridge.GetMediaItem(selected->ItemIndex);
        bridge.RequestPlay(item, 5);
        ApplyRepeatChange();
    }
    if (!IsDMR) {
        OnTimeOut = Kit::SlotOf(this, &MovieMusicFullPlayTemplate::ExitByTimeout);
        OnSetTimeOutValue(0);
    }
}

void MovieMusicFullPlayTemplate::OpenBanner(MovieMusicFullViewBanner* banner)
{
    // The banner is used unchecked, so it must not be null. It is stored before it opens, so
    // HandleEvent can already find it if opening brings in events.
    Banner = banner;
    banner->OnSetOrigin(banner->WidgetOrigin);
    banner->OnSetParent(this);
    banner->Open();
}

void MovieMusicFullPlayTemplate::Close()
{
    // Back closes the player before the widget base returns to the list,
    // which closes it again: the animation count goes down once.
    const bool wasOpen = IsOpen();
    MediaPlayerFullScreenTemplate::Close();
    if (Banner)
        Banner->Close();
    if (wasOpen)
        MainApp::Facade().StopAnimation();
    // A refusal just before closing may have its warning still pending; it must not raise the bar
    // on a closed player.
    WarningTimer->OnSetEnabled(false);
}

// GetRepeatMode is virtual, so each subclass supplies the mode of its own setting. The service is
// told even when there is no banner yet, as on the first Initialize, which runs before OpenBanner.
void MovieMusicFullPlayTemplate::ApplyRepeatChange()
{
    const int32_t mode = GetRepeatMode();
    TheBridge().SetRepeatMode(mode);
    if (Banner)
        Banner->OnSetRepeatMode(static_cast<int16_t>(mode));
}

void MovieMusicFullPlayTemplate::KeyPressTimerSlot(Kit::XObject*)
{
    RestartOnPrevious = true;
}

void MovieMusicFullPlayTemplate::ShowWarningMsg(Kit::XObject*)
{
    ShowPlaybackWarnMsg();
}

void MovieMusicFullPlayTemplate::UpdateBanner()
{
    if (!Banner)
        return;
    const uint32_t duration = Banner->PlaybackInfo->Duration;
    // Multiplying before dividing keeps the percentage in whole numbers: position 30 of 120 gives
    // 3000 / 120 = 25. With a duration of 0 the bar keeps its value and only the time text
    // changes.
    if (duration != 0)
        Banner->ProgressBar->OnSetValue(static_cast<int32_t>(static_cast<uint32_t>(SeekPosition) * 100 / duration));
    Banner->ElapsedText->OnSetString(Overlay::PlaybackInfo::FormatTime(static_cast<uint32_t>(SeekPosition)));
}

void MovieMusicFullPlayTemplate::SeekDownKeyTimerSlot(Kit::XObject*)
{
    // The first tick only arms the seek. The second stops the timer, sets the step back to 1 and
    // sends the last SeekPosition, so a run of quick key presses costs the service one request.
    if (!SeekArmed) {
        SeekArmed = true;
        return;
    }
    SeekTimer->OnSetEnabled(false);
    SeekStep = 1;
    TheBridge().RequestSeek(SeekPosition);
    if (Banner)
        Banner->GetPlaybackInfo();
    SeekArmed = false;
}

void MovieMusicFullPlayTemplate::ExitByTimeout(Kit::XObject*)
{
    // Takes the same key path as KEY_STOP, so a player that times out leaves in the same way as
    // one stopped by hand.
    PressKey(Core::KEY_BACK);
}

void MovieMusicFullPlayTemplate::ShowBanner(int32_t ms)
{
    if (!Banner)
        return;
    Banner->OnSetVisible(true);
    Banner->ChangeTimeOut(ms);
}

void MovieMusicFullPlayTemplate::HideBanner()
{
    if (Banner)
        Banner->OnSetVisible(false);
}

void MovieMusicFullPlayTemplate::Exit3DMode()
{
    MediaPlayerFullScreenTemplate::Exit3DMode();
    if (Banner && Banner->OnGetVisible())
        Show3DInfo(false);
}

void MovieMusicFullPlayTemplate::HandleMessage(Structures::Message* message)
{
    MediaPlayerFullScreenTemplate::HandleMessage(message);
    if (!message)
        return;
    if (message->Id == Constants::MSG_3D_STARTED) {
        // The captions belong to the visible banner: they show only for Param 1 with the banner
        // up, and every other combination hides them.
        Show3DInfo(message->Param == 1 && Banner && Banner->OnGetVisible());
    } else if (message->Id == Constants::MSG_APPLY_REPEAT) {
        ApplyRepeatChange();
    }
}

Kit::XObject* MovieMusicFullPlayTemplate::HandleEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    Media::MediaWrapper& bridge = TheBridge();
    // Key releases, and keys that arrive before there is a banner, skip this block, fail the
    // status cast below and end in the base class.
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down && Banner) {
        MovieMusicFullViewBanner& banner = *Banner;
        switch (key->Code) {
        case Core::KEY_OK:
        case Core::KEY_PLAY:
            // Only a paused or trick-play state needs a resume. NavStatus becomes Play at once,
            // without waiting for the service's report, so a second press does not send another
            // resume. In other states the key just renews the banner's time-out.
            if (banner.NavStatus == Media::Nav::Pause) {
                bridge.RequestResume();
                banner.OnSetNavStatus(Media::Nav::Play);
                banner.OnSetVisible(true);
            } else if (banner.NavStatus == Media::Nav::Forward || banner.NavStatus == Media::Nav::Rewind) {
                bridge.RequestResume();
                banner.OnSetNavStatus(Media::Nav::Play);
                banner.RateText->OnSetVisible(false);
                banner.OnSetVisible(true);
            }
            banner.ChangeTimeOut(MediaPlayerBannerTemplate::BannerTimeOut);
            return this;
        case Core::KEY_LEFT:
        case Core::KEY_RIGHT: {
            // Outside pause the arrow keys are not seek keys; the break hands them to the base
            // class.
            if (banner.NavStatus != Media::Nav::Pause)
                break;
            SeekTimer->Restart();
            const int32_t position = static_cast<int32_t>(banner.PlaybackInfo->Position);
            // The step is added to the position last read from the service, not to SeekPosition.
            // From 100, three Right presses with no new reading use steps 1, 2 and 3 and give 101,
            // 102 and 103.
            const int32_t target = key->Code == Core::KEY_LEFT ? position - SeekStep : position + SeekStep;
            // Both ends are allowed as targets. A target outside 0 to the duration changes neither
            // SeekPosition nor the step.
            if (target >= 0 && target <= static_cast<int32_t>(banner.PlaybackInfo->Duration)) {
                SeekPosition = target;
                ++SeekStep;
                UpdateBanner();
            }
            ShowBanner(ShortBannerMs);
            return this;
        }
        case Core::KEY_PREVIOUS:
            if (IsDMR)
                return this;
            if (banner.RepeatMode == Media::Repeat::One) {
                bridge.RequestRestart();
            } else {
                // The first press restarts the item and clears the flag; a press before
                // KeyPressTimer fires goes to the previous item instead. Each press restarts that
                // timer, so quick presses keep stepping back, and after a pause the next one
                // restarts again.
                if (RestartOnPrevious) {
                    RestartOnPrevious = false;
                    // At playlist UID 0 stepping back is asked for only when the whole list
                    // repeats; otherwise the item restarts.
                    bridge.RequestRestart();
                } else if (bridge.GetPlaylistCurUID() == 0 && banner.RepeatMode != Media::Repeat::All) {
                    bridge.RequestRestart();
                } else {
                    bridge.RequestPrevious();
                    banner.OnSetNavStatus(Media::Nav::Previous);
                }
                KeyPressTimer->Restart();
            }
            banner.RateText->OnSetVisible(false);
            ShowBanner(ShortBannerMs);
            // Drops an end-of-playback wait that a Stopped report may have armed, which would
            // otherwise close the player during the item just requested.
            ArmTimeOut(0);
            return this;
        case Core::KEY_NEXT:
            if (IsDMR)
                return this;
            bridge.RequestNext();
            banner.OnSetNavStatus(Media::Nav::Next);
            banner.RateText->OnSetVisible(false);
            ShowBanner(ShortBannerMs);
            ArmTimeOut(0);
            return this;
        case Core::KEY_PAUSE:
            banner.RateText->OnSetVisible(false);
            // NavStatus is not touched here: the service's Paused report sets it, so the seek keys
            // work only once the pause is real.
            bridge.RequestPause();
            ShowBanner(ShortBannerMs);
            return this;
        case Core::KEY_STOP:
            PressKey(Core::KEY_BACK);
            return this;
        case Core::KEY_REWIND:
        case Core::KEY_FAST_FORWARD:
            if (key->Code == Core::KEY_REWIND)
                bridge.RequestRewind();
            else
                bridge.RequestFastForward();
            // A time-out of 0 keeps the banner up during trick play, and KEY_INFO tests for that
            // same 0.
            ShowBanner(0);
            return this;
        case Core::KEY_INFO:
            // Trick play keeps the banner up; the key leaves it alone then.
            if (banner.OnGetTimeOutValue() == 0)
                return this;
            if (!banner.OnGetVisible()) {
                ShowBanner(InfoBannerMs);
                ClearAll();
            } else {
                banner.OnSetVisible(false);
            }
            return this;
        default:
            break;
        }
        return MediaPlayerFullScreenTemplate::HandleEvent(event);
    }
    auto* status = Kit::Cast<Events::StatusEvent>(event);
    if (!status)
        return MediaPlayerFullScreenTemplate::HandleEvent(event);
    switch (status->Status()) {
    case Events::MediaStatus::Refused:
        Kit::Trace(">>>>> Prohibited Event:", status->SubCode0, status->SubCode1, status->SubCode2, status->SubCode3);
        // Restarting means that a second refusal within the delay counts the 500 ms afresh.
        WarningTimer->Restart();
        if (Banner)
            Banner->RefreshBannerInfo();
        return this;
    case Events::MediaStatus::Paused:
    case Events::MediaStatus::Started:
    case Events::MediaStatus::PlaybackChange9:
    case Events::MediaStatus::PlaybackChange10:
    case Events::MediaStatus::Stepped:
    case Events::MediaStatus::PlaybackChange12:
    case Events::MediaStatus::PlaybackChange13:
    case Events::MediaStatus::RepeatChanged:
    case Events::MediaStatus::ShuffleChanged:
        OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
        if (Banner) {
            if (status->Status() == Events::MediaStatus::Paused) {
                // The position is read again, and the banner shows the pause
                // the service reports, so that play and the seek keys find it.
                Banner->GetPlaybackInfo();
                Banner->OnSetNavStatus(Banner->PlaybackInfo->NavStatus);
            } else {
                Banner->RefreshBannerInfo();
            }
            // A renderer player opens with its banner hidden; the first of these reports to arrive
            // while the start message is up swaps the message for the banner.
            if (IsDMR && DmrStartMessage) {
                Banner->OnSetVisible(true);
                RemoveDmrStartMsg();
            }
        }
        if (status->Status() == Events::MediaStatus::Started) {
            // Playback has begun, so a warning still pending and one already on screen are both
            // out of date.
            WarningTimer->OnSetEnabled(false);
            RemovePlaybackWarnMsg();
            // In renderer mode a new item also cancels the exit wait left by an earlier Stopped
            // report.
            if (IsDMR)
                ArmTimeOut(0);
        }
        return this;
    case Events::MediaStatus::PlaybackChange4:
    // Consumed without reaching the base class; the subclasses act on Stopped before they pass it
    // here.
    case Events::MediaStatus::Stopped:
        return this;
    case Events::MediaStatus::PlaybackStatus:
        if (Banner) {
            // While paused only the playback info is read again, which gives the seek keys a fresh
            // base position, and a warning stays. In any other state the report shows that
            // playback goes on, so the warning is dropped.
            if (Banner->NavStatus == Media::Nav::Pause) {
                Banner->GetPlaybackInfo();
            } else {
                Banner->RefreshBannerInfo();
                WarningTimer->OnSetEnabled(false);
                RemovePlaybackWarnMsg();
            }
        }
        return this;
    default:
        return MediaPlayerFullScreenTemplate::HandleEvent(event);
    }
}

}  // namespace MediaPlayer
