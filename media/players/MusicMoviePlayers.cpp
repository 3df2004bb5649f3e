/*
 * Gives the shared playback base its two concrete players, music with a drifting logo and movie
 * with a Dolby mark, plus a renderer twin of each. The constructors fix the window, media kind and
 * return list; the twins run after them and clear the list. Each Initialize runs the base first
 * and then opens the player's banner. Each HandleEvent does its own part of a status report, such
 * as asking for metadata or arming the exit, and passes the report on to the base. The metadata
 * arrives later as an event of its own and reaches the banner only if it matches the current item.
 */
#include "media/players/MusicMoviePlayers.h"

#include "core/events/MediaEvents.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/data/MediaEvents.h"
#include "media/data/PlayerStates.h"
#include "media/players/PlayerArt.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/ScreenSaverBitmaps.h"
#include "resources/winids/WinIDs.h"

#include <cstdlib>

namespace MediaPlayer {

namespace {

using MainApp::Settings;

using Media::TheBridge;

void SetUpFade(Effects::Int32Effect& fade, Views::Image* logo, int32_t from, int32_t to)
{
    fade.OnSetStartValue(from);
    fade.OnSetEndValue(to);
    // 32 frames of 50 ms make a fade of about 1.6 s, and the equal begin delay holds the logo
    // still for one period before it.
    fade.OnSetNoOfFrames(MusicFullScreenPlay::FadeFrames);
    fade.OnSetPeriod(MusicFullScreenPlay::FadePeriodMs);
    fade.OnSetBegin(MusicFullScreenPlay::FadePeriodMs);
    fade.Outlet = Kit::LinkTo(logo, &Views::Image::OnGetOpacity, &Views::Image::OnSetOpacity);
}

// Whether a metadata report is about the item the service plays.
bool IsCurrentItem(Media::MetadataReadyEvent* metadata)
{
    if (!metadata->Item)
        return false;
    // Metadata arrives some time after it was asked for, and the service may have moved to another
    // item by then. Comparing the Uri keeps a late answer from labelling the wrong item; with no
    // current item nothing matches.
    Kit::Pin<Media::MediaItem> current = TheBridge().GetPlaylistCurrent();
    return current && current->Uri == metadata->Item->Uri;
}

// A report that an item was refused, paused, started or stepped to.
bool IsItemReport(Events::MediaStatus status)
{
    using enum Events::MediaStatus;
    return status == Refused || status == Paused || status == Started || status == Stepped;
}

}  // namespace

// ---- The music player ------------------------------------------------------------

MusicFullScreenPlay::MusicFullScreenPlay()
{
    OnSetWinID(WinIDs::WIN_ID_MusicPlayer);
    MediaFilter = FilterMusic;
    const Kit::Class* list = Kit::FindClass("MediaPlayer::MusicListView");
    OnSetPrevState(list);
    OnSetNextState(list);
    Background->OnSetBitmap(&MediaPlayerBackground);
    Background->OnSetBounds({0, 0, 960, 540});
    Add(Background);
    MusicLogo->OnSetBitmap(&Bitmaps::ScreenSaverLogo);
    MusicLogo->OnSetBounds({110, 100, 278, 159});
    MusicLogo->OnSetAutoSize(true);
    Add(MusicLogo);
    // The 3D captions stay above the background and the logo.
    Add(Mode3DButton);
    Add(Format3DButton);
    SetUpFade(*LogoFadeIn, MusicLogo, 0, 255);
    SetUpFade(*LogoFadeOut, MusicLogo, 255, 0);
    LogoFadeIn->OnFinished = Kit::SlotOf(this, &MusicFullScreenPlay::LogoFadeFinished);
    LogoFadeOut->OnFinished = Kit::SlotOf(this, &MusicFullScreenPlay::LogoFadeFinished);
    // LogoShown starts as true, so the cycle has to begin with the fade-out; LogoFadeFinished
    // relies on the flag to tell which fade has ended.
    LogoFadeOut->OnSetEnabled(true);
}

MusicFullScreenPlayDMR::MusicFullScreenPlayDMR()
{
    OnSetWinID(WinIDs::WIN_ID_MusicPlayerDMR);
    // The base constructor has already run, so these values replace its own. IsDMR has to be set
    // before Initialize, which reads it to decide on the play request and the time-out. A renderer
    // player was not opened from a list and so has none to return to.
    IsDMR = true;
    OnSetPrevState(nullptr);
    OnSetNextState(nullptr);
}

void MusicFullScreenPlay::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MovieMusicFullPlayTemplate::Initialize(parameter);
    // The banner is opened after the base has initialized, and in renderer mode it is hidden
    // straight away until the base's HandleEvent shows it.
    OpenBanner(Kit::New<MusicFullViewBanner>());
    Settings().StartAnimation();
    if (IsDMR)
        Banner->OnSetVisible(false);
}

void MusicFullScreenPlay::Close()
{
    // Read before the base closes the player. Close can run twice on the way back to the list, and
    // StopAnimation must match the single StartAnimation in Initialize.
    const bool wasOpen = IsOpen();
    MovieMusicFullPlayTemplate::Close();
    if (wasOpen)
        Settings().StopAnimation();
    LogoFadeIn->OnSetEnabled(false);
    LogoFadeOut->OnSetEnabled(false);
}

int32_t MusicFullScreenPlay::GetRepeatMode()
{
    // The setting is read on each call rather than kept, so ApplyRepeatChange picks up a choice
    // changed during playback.
    return Media::Repeat::OfChoice(Settings().OnGetMusic_Repeat());
}

void MusicFullScreenPlay::WarningMsgTimeOutSlot(Kit::XObject*)
{
    const int32_t mode = GetRepeatMode();
    // Skipping is limited to the modes All and Off. In the other cases the bar stays, because this
    // override does not call the base version that closes it.
    if (IsDMR || (mode != Media::Repeat::All && mode != Media::Repeat::Off))
        return;
    RemovePlaybackWarnMsg();
    TheBridge().RequestNext();
    // Cancels any exit wait, so the player stays open for the item just requested.
    ArmTimeOut(0);
}

void MusicFullScreenPlay::UpdateName(bool ask)
{
    Kit::Pin<Media::MediaItem> current = TheBridge().GetPlaylistCurrent();
    // Nothing is requested when `ask` is false, as after a refusal, or when the playlist has no
    // current item.
    if (current && ask)
        TheBridge().RequestMetadata(current->Index);
}

Kit::Point MusicFullScreenPlay::LogoPlace(Kit::Point area, Kit::Point logo, int (*random)())
{
    // A logo as wide or as tall as the player has no room to move on that
    // axis: it stays at 0 there instead of dividing by nothing.
    const int32_t roomX = area.X - logo.X;
    const int32_t roomY = area.Y - logo.Y;
    // The remainder keeps the logo inside the area as long as `random` returns no negative
    // numbers, as std::rand does. A 168 by 59 logo in a 960 by 540 area has room 792 by 481, so a
    // random 1000 on both axes gives x 208 and y 38.
    const int32_t x = roomX > 0 ? random() % roomX : 0;
    const int32_t y = roomY > 0 ? random() % roomY : 0;
    return {x, y};
}

void MusicFullScreenPlay::LogoFadeFinished(Kit::XObject*)
{
    // Both fades end here, and LogoShown tells which one did. After the fade-out the logo moves
    // while its opacity is 0, so the jump is not seen, and the fade-in starts; after the fade-in
    // the fade-out starts again. Setting the opacity directly pins it to the end value.
    if (LogoShown) {
        LogoShown = false;
        LogoFadeOut->OnSetEnabled(false);
        LogoFadeIn->OnSetEnabled(true);
        MusicLogo->OnSetOpacity(0);
        MusicLogo->OnSetOrigin(LogoPlace(OnGetSize(), MusicLogo->OnGetSize(), &std::rand));
    } else {
        LogoShown = true;
        LogoFadeOut->OnSetEnabled(true);
        LogoFadeIn->OnSetEnabled(false);
        MusicLogo->OnSetOpacity(255);
    }
}

Kit::XObject* MusicFullScreenPlay::HandleEvent(Core::Event* event)
{
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        switch (status->Status()) {
        case Events::MediaStatus::Stopped:
            if (!IsDMR)
                PressKey(Core::KEY_BACK);
            else if (OnGetTimeOutValue() != DmrStopWaitMs)
                ArmTimeOut(MovieFullScreenPlay::EndWaitMs);
            WarningTimer->OnSetEnabled(false);
            break;
        case Events::MediaStatus::Paused:
        case Events::MediaStatus::Started:
        case Events::MediaStatus::Stepped:
            UpdateName(true);
            break;
        case Events::MediaStatus::Refused:
            UpdateName(false);
            break;
        default:
            break;
        }
        return MovieMusicFullPlayTemplate::HandleEvent(event);
    }
    if (auto* metadata = Kit::Cast<Media::MetadataReadyEvent>(event)) {
        if (Banner && IsCurrentItem(metadata))
            Banner->UpdateMetadata(metadata->Item);
        // A report about another item is still consumed; it just leaves the banner alone.
        return this;
    }
    return MovieMusicFullPlayTemplate::HandleEvent(event);
}

// ---- The movie player ------------------------------------------------------------

MovieFullScreenPlay::MovieFullScreenPlay()
{
    OnSetWinID(WinIDs::WIN_ID_MoviePlayer);
    MediaFilter = FilterVideo;
    const Kit::Class* list = Kit::FindClass("MediaPlayer::MovieListView");
    OnSetPrevState(list);
    OnSetNextState(list);
    // The video shows through the whole player.
    Background->OnSetVisible(false);
    Background->OnSetColor(0);
    DolbyIcon->OnSetBitmap(&MediaPlayerDolbySound);
    DolbyIcon->OnSetBounds({30, 12, 88, 60});
    DolbyIcon->OnSetAutoSize(true);
    // The mark starts hidden and appears only through FollowBanner.
    DolbyIcon->OnSetVisible(false);
    Add(DolbyIcon);
}

MovieFullScreenPlayDMR::MovieFullScreenPlayDMR()
{
    OnSetWinID(WinIDs::WIN_ID_MoviePlayerDMR);
    IsDMR = true;
    OnSetPrevState(nullptr);
    OnSetNextState(nullptr);
}

void MovieFullScreenPlay::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MovieMusicFullPlayTemplate::Initialize(parameter);
    OpenBanner(Kit::New<MovieMusicFullViewBanner>());
    if (IsDMR)
        Banner->OnSetVisible(false);
}

int32_t MovieFullScreenPlay::GetRepeatMode()
{
    return Media::Repeat::OfChoice(Settings().OnGetMovie_Repeat());
}

void MovieFullScreenPlay::WarningMsgTimeOutSlot(Kit::XObject*)
{
    const int32_t mode = GetRepeatMode();
    // Only repeating one item holds the movie player on the refused file; the music player names
    // the modes that skip instead.
    if (IsDMR || mode == Media::Repeat::One)
        return;
    RemovePlaybackWarnMsg();
    TheBridge().RequestNext();
    ArmTimeOut(0);
}

void MovieFullScreenPlay::UpdateDolbyIcon()
{
    Kit::Pin<RuziRiv::CurrentAudioServiceInfo> audio = Settings().GetCurrentAudioServiceInfo(0);
    // Missing audio information counts as type 0, which clears the bitmap.
    const int32_t type = audio ? audio->AudioType : 0;
    DolbyIcon->OnSetBitmap(type == 3 ? &MediaPlayerDolbySound : type == 4 ? &MediaPlayerDolbyDigitalPlus : nullptr);
}

void MovieFullScreenPlay::FollowBanner()
{
    // Reads the banner's state at the moment of the call, so it has to be called again after the
    // banner changes. A banner that hides by its own time-out is followed at the next
    // PlaybackStatus report.
    const bool shown = Banner && Banner->OnGetVisible();
    DolbyIcon->OnSetVisible(shown);
    Show3DInfo(shown);
}

Kit::XObject* MovieFullScreenPlay::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        switch (key->Code) {
        case Core::KEY_CLOSED_CAPTION:
            TheBridge().RequestChangeSubtitle();
            return this;
        case Core::KEY_MTS:
            TheBridge().RequestChangeAudioTrack();
            return this;
        case Core::KEY_INFO: {
            // The base toggles the banner first; only then can FollowBanner bring the mark and the
            // captions in line with it.
            Kit::XObject* handled = MovieMusicFullPlayTemplate::HandleEvent(event);
            UpdateDolbyIcon();
            FollowBanner();
            return handled;
        }
        default:
            return MovieMusicFullPlayTemplate::HandleEvent(event);
        }
    }
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        if (status->Status() == Events::MediaStatus::Stopped) {
            // After the last movie the player stays for 10 s before its time-out closes it. As
            // with music, a renderer's shorter stop wait is not replaced by the longer one.
            if (!IsDMR || OnGetTimeOutValue() != DmrStopWaitMs)
                ArmTimeOut(EndWaitMs);
            WarningTimer->OnSetEnabled(false);
        } else if (status->Status() == Events::MediaStatus::PlaybackStatus) {
            if (Banner && Banner->OnGetVisible())
                UpdateDolbyIcon();
            FollowBanner();
        } else if (IsItemReport(status->Status()) && !IsDMR) {
            // An item starts, or is refused: its details are asked for, as
            // the music player asks, so that the banner's file size is that
            // of the movie it names.
            if (Kit::Pin<Media::MediaItem> current = TheBridge().GetPlaylistCurrent())
                TheBridge().RequestMetadata(current->Index);
        }
        // The base still has to see each status report: it clears the waiting circle, refreshes
        // the banner and handles the warning.
        return MovieMusicFullPlayTemplate::HandleEvent(event);
    }
    if (auto* metadata = Kit::Cast<Media::MetadataReadyEvent>(event)) {
        if (Banner && IsCurrentItem(metadata))
            Banner->UpdateMetadata(metadata->Item);
        return this;
    }
    return MovieMusicFullPlayTemplate::HandleEvent(event);
}

}  // namespace MediaPlayer
