/*
 * Runs the full-screen photo viewer on top of a slide-show animator that decodes pictures into two
 * overlapping image views. Initialize builds the playlist from the chosen folder item, or takes
 * the pushed picture, and makes a fresh banner. After that, keys and player events meet in
 * HandleEvent, which steers the animator and passes its results to the banner, the help bar and
 * the 3D captions. IsSlideshow holds what the user asked for while the animator's State holds what
 * is running, so a show can be paused and still count as on. IsDMR switches off the playlist,
 * stepping and slide-show parts for a pushed picture.
 */
#include "media/players/PhotoSingleView.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "media/data/MediaEvents.h"
#include "media/data/PlayerStates.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/dorv/Dorv.h"
#include "platform/velk/VelkPicture.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <cstdio>

namespace MediaPlayer {

namespace {

using MainApp::Settings;

using Media::TheBridge;

// HandleEvent reports to the controller by these two values: state 1 is sent on as 2, state 3
// sends nothing, and whatever else is sent on as 1.
constexpr int16_t PictureDecoded = 1;
constexpr int16_t PictureNoAnswer = 3;

}  // namespace

PhotoSingleView::PhotoSingleView()
{
    OnSetWinID(WinIDs::WIN_ID_PhotoSingleView);
    MediaFilter = FilterPhoto;
    // Both views cover the same full screen and start hidden; the animator gets them below as its
    // A and B images and works on them from then on.
    for (Media::ScalableImage* view : {ImageViewA.Get(), ImageViewB.Get()}) {
        view->OnSetBounds({0, 0, 960, 540});
        view->OnSetVisible(false);
        Add(view);
    }
    // The 3D captions stay above the pictures.
    Add(Mode3DButton);
    Add(Format3DButton);
    Media::SlideShowAnimator& show = *slideshowAnimator;
    show.ImageA = ImageViewA.Get();
    show.ImageB = ImageViewB.Get();
    show.Bounds = {0, 0, 960, 540};
}

// The base constructor has already run, so its window id is replaced here. IsDMR becomes true only
// now; code that depends on it belongs in Initialize or later, not in the base constructor.
PhotoSingleViewDMR::PhotoSingleViewDMR()
{
    OnSetWinID(WinIDs::WIN_ID_PhotoSingleViewDMR);
    IsDMR = true;
}

void PhotoSingleView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The banner and the picture item are held by plain pointers just after they are made, so
    // collection is held off until the method returns.
    Kit::NoCollection holding;
    MediaPlayerFullScreenTemplate::Initialize(parameter);
    VELK_3DTV_SetVideoStatus(1, 1, 1);
    ShowHelpBar();
    Show3DInfo(true);
    // Until the first PictureEvent sets this again, metadata answers are dropped, so a late answer
    // from an earlier opening can't fill the new banner.
    PictureShown = false;
    Media::MediaWrapper& bridge = TheBridge();
    Media::SlideShowAnimator& show = *slideshowAnimator;
    show.OnSetRoot(bridge.Root.Get());
    show.InvalidText->OnSetString(OptionDatabase::TextOf(&Strings::SID_UNSUPPORTED_FILE));
    // A null parameter, or data of another type, gives null here; the playlist, repeat and
    // interval set-up is then skipped.
    auto* selected = Kit::Cast<SelectedParam>(parameter ? parameter->Data.Get() : nullptr);
    if (!IsDMR && selected) {
        if (Kit::Pin<Media::MediaItem> item = bridge.GetMediaItem(selected->ItemIndex)) {
            // The order counts: the playlist is made first, then the chosen item becomes current
            // in it, and only then is its position read back for the animator.
            show.Playlist = bridge.SetSlideshowPlaylist();
            bridge.SetPlaylistCurrent(item->Uri, item->Index);
            ApplyRepeatChange();
            ApplyIntervalChange();
            const int32_t current = bridge.GetPlaylistCurUID();
            // A negative position means there is no current entry, and the animator keeps the one
            // it has.
            if (current >= 0)
                show.OnSetCurrentUID(current);
        }
    }
    // Each Initialize makes a new banner. The parent must be set before Open, because Open asks
    // the parent viewer for the repeat mode; the ApplyRepeatChange call above came too early to
    // reach this banner.
    auto* banner = Kit::New<PhotoFullViewBanner>();
    Banner = banner;
    banner->OnSetOrigin(banner->WidgetOrigin);
    banner->OnSetParent(this);
    banner->Open();
    if (!IsDMR)
        return;
    // A pushed view starts with the help line and banner hidden. They come up with the first
    // decoded picture while DmrStartMessage is set, or with the INFO key.
    HideHelpBar();
    banner->OnSetVisible(false);
    Media::DataItem* pushed = bridge.GetDmrMediaItem();
    if (pushed && !pushed->Uri.IsEmpty())
        ShowPushedPicture(pushed->Uri);
    else
        ClearAll();
}

// Bypasses the playlist: the item carries just the address, and the animator is paused and
// restarted before it gets the new picture. Used both by Initialize and by a push that arrives
// while the viewer is open.
void PhotoSingleView::ShowPushedPicture(const Kit::String& uri)
{
    Media::SlideShowAnimator& show = *slideshowAnimator;
    show.OnSetState(Overlay::Player::StatePaused);
    show.Restart();
    auto* picture = Kit::New<Media::PictureDataItem>();
    picture->Uri = uri;
    show.DecodeItem(picture, show.CanvasA);
}

void PhotoSingleView::ShowPictureInfo(Media::PictureDataItem* picture)
{
    if (!picture || !Banner)
        return;
    if (!IsDMR) {
        // The folder's position of the picture: a playlist holds only the
        // folder's pictures, so its positions differ from the folder's when
        // sub-folders come first.
        Media::MediaWrapper& bridge = TheBridge();
        // When the folder has no entry for the picture, its own UID is used for the request. With
        // two sub-folders ahead of the pictures, the first picture is at 0 in the playlist but at
        // 2 in the folder.
        Media::DataItem* entry = bridge.FolderEntryOf(picture);
        bridge.RequestMetadata(entry ? entry->UID : picture->UID);
        // The size is the shown picture's from the moment it shows: the
        // answer to the request goes to the focused form, and while a menu
        // over the viewer has the focus it never reaches the banner.
        Banner->ShowFileSize(picture->Uri);
    }
    Banner->UpdateResolution(picture->PictureWidth, picture->PictureHeight);
}

void PhotoSingleView::Close()
{
    // Must be read before the base Close, which ends the open state; a second Close then leaves
    // the help bar alone.
    const bool wasOpen = IsOpen();
    MediaPlayerFullScreenTemplate::Close();
    if (Banner) {
        Banner->Close();
        // The banner is a part of the viewer, not a form of its own parent,
        // so its Close leaves its hiding time-out running; a running timer
        // would keep the closed viewer alive.
        Banner->SetTimeout(false);
    }
    slideshowAnimator->OnSetState(Overlay::Player::StateStopped);
    // Also clears the flag in the settings object and the banner's mark, so that neither shows a
    // slide show after the viewer has gone.
    OnSetIsSlideshow(false);
    if (IsDMR)
        HideHelpBar();
    else if (wasOpen)
        UpdateHelpBar();
}

void PhotoSingleView::HideBanner()
{
    if (Banner)
        Banner->OnSetVisible(false);
}

void PhotoSingleView::ShowMusicPlaying(bool playing)
{
    if (Banner)
        Banner->OnSetIsBGM(playing);
}

bool PhotoSingleView::BannerVisible()
{
    return Banner && Banner->OnGetVisible();
}

// The time-out starts afresh on each call, so with StepBannerMs the banner goes 4000 ms after the
// last step, not after the first.
void PhotoSingleView::ShowBanner(int32_t ms)
{
    if (!Banner)
        return;
    Banner->OnSetVisible(true);
    ShowHelpBar();
    Show3DInfo(true);
    Banner->ChangeTimeOut(ms);
}

// Photos know no repeat-one: each setting other than All gives Off.
int32_t PhotoSingleView::GetRepeatMode()
{
    return Settings().OnGetPhoto_Repeat() == RuziRiv::RepeatChoice::All ? Media::Repeat::All : Media::Repeat::Off;
}

// The animator, which acts on the mode, and the banner, which shows it, are set together so they
// can't disagree.
void PhotoSingleView::ApplyRepeatChange()
{
    const int32_t mode = GetRepeatMode();
    slideshowAnimator->OnSetRepeat(static_cast<int16_t>(mode));
    if (Banner)
        Banner->OnSetRepeatMode(static_cast<int16_t>(mode));
}

int32_t PhotoSingleView::GetIntervalSetting()
{
    return Settings().OnGetMM_IntervalTime();
}

void PhotoSingleView::ApplyIntervalChange()
{
    slideshowAnimator->OnSetSpeed(GetIntervalSetting());
}

// Keeps the viewer's flag, the banner's mark and the setting in step. It does not start or pause
// the animator; the OK key handling does that itself.
void PhotoSingleView::OnSetIsSlideshow(bool on)
{
    IsSlideshow = on;
    if (Banner)
        Banner->OnSetSlideshow(on);
    Settings().OnSetIsSlideshow(on);
}

void PhotoSingleView::ShowHelpBar()
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    // The captions travel as one comma-separated text beside a mask. HelpMask has five bits set
    // for five captions and DmrHelpMask three for three, so a change to one side needs the
    // matching change to the other.
    const Kit::String comma = ",";
    if (IsDMR) {
        owner->UpdateHelp(DmrHelpMask, OptionDatabase::TextOf(&Strings::SID_ROTATE) + comma +
                                           OptionDatabase::TextOf(&Strings::SID_FEATURES) + comma +
                                           OptionDatabase::TextOf(&Strings::SID_BACK));
        return;
    }
    // The third caption names what OK would switch to, not the present mode: during a slide show
    // it offers the single view.
    owner->UpdateHelp(
        HelpMask,
        OptionDatabase::TextOf(&Strings::SID_PREV_NEXT) + comma + OptionDatabase::TextOf(&Strings::SID_ROTATE) + comma +
            OptionDatabase::TextOf(IsSlideshow ? &Strings::SID_SINGLE_VIEW : &Strings::SID_SLIDE_SHOW) + comma +
            OptionDatabase::TextOf(&Strings::SID_FEATURES) + comma + OptionDatabase::TextOf(&Strings::SID_BACK));
}

void PhotoSingleView::UpdateHelpBar(Kit::XObject*)
{
    if (BannerVisible() && HasFocus())
        ShowHelpBar();
}

void PhotoSingleView::HideHelpBar()
{
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
}

// Focus is tested again because this runs as a posted signal, and the focus may have moved on
// since it was posted. A show that was never paused is left alone.
void PhotoSingleView::ResumeSlideshow(Kit::XObject*)
{
    if (IsSlideshow && slideshowAnimator->State == Overlay::Player::StatePaused && HasFocus())
        slideshowAnimator->OnSetState(Media::SlideShowAnimator::StateResumed);
}

// Runs one interval after the end of the show. OK may have switched to single view in the
// meantime, and then the viewer stays open.
void PhotoSingleView::SlideshowExit(Kit::XObject*)
{
    if (IsSlideshow)
        PressKey(Core::KEY_BACK);
}

void PhotoSingleView::ResetRotation()
{
    slideshowAnimator->ResetOrentation();
}

void PhotoSingleView::Exit3DMode()
{
    MediaPlayerFullScreenTemplate::Exit3DMode();
    if (BannerVisible())
        Show3DInfo(false);
}

void PhotoSingleView::HandleFocus(bool focused)
{
    MediaPlayerFullScreenTemplate::HandleFocus(focused);
    if (focused) {
        Kit::PostSignal(Kit::SlotOf(this, &PhotoSingleView::ResumeSlideshow), this);
        Kit::PostSignal(Kit::SlotOf(this, &PhotoSingleView::UpdateHelpBar), this);
        return;
    }
    // Losing the focus pauses the animator but leaves IsSlideshow set; that pair of values is what
    // ResumeSlideshow looks for when the focus returns.
    const int16_t state = slideshowAnimator->State;
    if (state == Overlay::Player::StatePlaying || state == Media::SlideShowAnimator::StateResumed)
        slideshowAnimator->OnSetState(Overlay::Player::StatePaused);
    if (BannerVisible())
        ShowHelpBar();
}

void PhotoSingleView::HandleMessage(Structures::Message* message)
{
    MediaPlayerFullScreenTemplate::HandleMessage(message);
    if (!message)
        return;
    if (message->Id == Constants::MSG_3D_STARTED) {
        if (message->Param == 1) {
            if (BannerVisible())
                Show3DInfo(true);
            // The turning keys do nothing in 3D mode, so a picture turned earlier has to be set
            // upright here.
            ResetRotation();
        } else {
            Show3DInfo(false);
        }
    } else if (message->Id == Constants::MSG_APPLY_REPEAT) {
        ApplyRepeatChange();
    }
}

Kit::XObject* PhotoSingleView::HandleEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    Media::SlideShowAnimator& show = *slideshowAnimator;
    Media::MediaWrapper& bridge = TheBridge();
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        switch (key->Code) {
        case Core::KEY_OK:
            if (IsDMR)
                return this;
            // The flag is flipped first, so the tests below see the new mode: false means the show
            // has just been left.
            OnSetIsSlideshow(!IsSlideshow);
            if (!IsSlideshow) {
                show.OnSetState(Overlay::Player::StatePaused);
            } else {
                // With an empty playlist the mode still changes, but the animator is not started.
                if (show.GetTotalItems() > 0) {
                    Kit::Trace("+++++++++++slideshowAnimator.State = ", show.State);
                    if (show.State == Overlay::Player::StatePlaying)
                        show.OnSetState(Overlay::Player::StatePaused);
                    // A decode still under way from single view is abandoned before the show is
                    // resumed.
                    if (show.IsDecodePending())
                        show.Restart();
                    show.OnSetState(Media::SlideShowAnimator::StateResumed);
                }
                if (Settings().OnGetBackgroundMusicOnOff() == 1 && bridge.IsBgmSelected()) {
                    if (!bridge.BgmPlaying)
                        bridge.RequestBgmPlay();
                    if (Banner)
                        Banner->OnSetIsBGM(bridge.BgmPlaying);
                }
            }
            ShowBanner(PhotoFullViewBanner::BannerTimeOut);
            return this;
        case Core::KEY_UP:
        case Core::KEY_DOWN:
            // In 3D mode the key is still used up here, so it never reaches the base class.
            if (!Is3DMode())
                show.RotatePicture(key->Code == Core::KEY_UP ? 0 : 1);
            return this;
        case Core::KEY_RIGHT:
        case Core::KEY_LEFT:
            if (IsDMR)
                return this;
            if (key->Code == Core::KEY_RIGHT)
                show.Next();
            else
                show.Prev();
            // A step past the last picture has returned to the list: the
            // closed viewer shows no banner and no help bar.
            if (IsOpen())
                ShowBanner(StepBannerMs);
            return this;
        case Core::KEY_INFO:
            if (!Banner)
                return this;
            // INFO works as a switch: the first press shows the banner, help line and captions for
            // up to InfoBannerMs, a minute, and the next one hides all three at once.
            if (!Banner->OnGetVisible()) {
                Banner->OnSetVisible(true);
                Banner->ChangeTimeOut(InfoBannerMs);
                ClearAll();
                ShowHelpBar();
                Show3DInfo(true);
            } else {
                Banner->OnSetVisible(false);
                HideHelpBar();
                Show3DInfo(false);
            }
            return this;
        default:
            return MediaPlayerFullScreenTemplate::HandleEvent(event);
        }
    }
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        switch (status->Status()) {
        case Events::MediaStatus::Refused:
            // A SubCode3 of 1 concerns the picture and puts the invalid-file text on screen; other
            // refusals move the background music on to its next track, if it is playing.
            if (status->SubCode3 == 1)
                show.ShowInvalidText();
            else if (bridge.BgmPlaying)
                bridge.RequestNext();
            return this;
        case Events::MediaStatus::Stopped:
            // Other stop events fall out of the switch to the base class; only this pair of codes
            // ends the folder.
            if (status->SubCode2 != 1 || status->SubCode3 != 0)
                break;
            if (!IsSlideshow) {
                PressKey(Core::KEY_BACK);
            } else {
                Kit::Trace("Slideshow got full stop event");
                // The last picture gets its full interval before the viewer leaves. The slot is
                // set before the timer is armed, so the time-out can't run an earlier one.
                OnTimeOut = Kit::SlotOf(this, &PhotoSingleView::SlideshowExit);
                ArmTimeOut(show.CurrentInterval());
            }
            return this;
        case Events::MediaStatus::Stepped:
        case Events::MediaStatus::RepeatChanged:
        case Events::MediaStatus::PlaybackStatus:
            if (status->Status() == Events::MediaStatus::PlaybackStatus && status->SubCode3 != 1)
                break;
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
            // A changed repeat mode leaves the picture as it is, so only the banner's figures are
            // refreshed and no new metadata is requested.
            if (status->Status() != Events::MediaStatus::RepeatChanged)
                ShowPictureInfo(show.CurrentItem.Get());
            if (Banner)
                Banner->RefreshBannerInfo();
            return this;
        default:
            break;
        }
        return MediaPlayerFullScreenTemplate::HandleEvent(event);
    }
    if (auto* decoded = Kit::Cast<Media::PictureEvent>(event)) {
        // The item is pinned because it is still used after the animator has handled the event,
        // which may replace its own references.
        Kit::Pin<Media::PictureDataItem> item = decoded->Item.Get();
        if (!item) {
            Kit::Trace("Data item cannot be null");
            return this;
        }
        PictureShown = true;
        show.HandleEvent(event);
        // A picture decoded again in place (turned) keeps the screen; any
        // other waits until it becomes current.
        if (item.Get() == show.CurrentItem.Get())
            ShowPictureInfo(item);
        OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
        if (IsDMR) {
            if (item->PictureState != PictureNoAnswer) {
                const int32_t state = item->PictureState == PictureDecoded ? 2 : 1;
                std::printf("------CALLING UPDATEDMRSTATE TO %d\n", state);
                updateDMRState(state);
            }
            if (DmrStartMessage) {
                ShowHelpBar();
                Show3DInfo(true);
                if (Banner)
                    Banner->OnSetVisible(true);
                RemoveDmrStartMsg();
            }
        }
        return this;
    }
    if (auto* metadata = Kit::Cast<Media::MetadataReadyEvent>(event)) {
        // An answer for a picture no longer on screen is late: it is dropped.
        Media::PictureDataItem* current = show.CurrentItem.Get();
        // Before the animator has a current picture there is nothing to compare with, and the
        // answer is taken as it comes.
        if (metadata->Item && PictureShown && Banner && (!current || current->Uri == metadata->Item->Uri))
            Banner->UpdateMetadata(metadata->Item);
        return this;
    }
    if (auto* dmr = Kit::Cast<Events::DMRStatusEvent>(event); dmr && IsDMR && dmr->Code1 == PushPhoto) {
        if (dmr->Code2 == Events::DmrStarted) {
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
            ArmTimeOut(0);
            if (!dmr->String0.IsEmpty())
                ShowPushedPicture(dmr->String0);
            return this;
        }
        // A stop restarts the animator and then goes on to the base class below, unlike a start,
        // which is finished here.
        if (dmr->Code2 == Events::DmrStopRequested || dmr->Code2 == Events::DmrStopped)
            show.Restart();
    }
    return MediaPlayerFullScreenTemplate::HandleEvent(event);
}

}  // namespace MediaPlayer
