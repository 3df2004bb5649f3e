/*
 * Lays out and fills the information banners of the photo, movie and music players. The template
 * owns the common title, counter, repeat icon and file size; the photo and movie banners build on
 * it, and the music banner builds on the movie one. A refresh fills the shared PlaybackInfo first,
 * and the texts and icons are then set from it. Constructors run from the template outwards, so
 * each one moves or restyles what its base has already placed. Several setters return early on an
 * unchanged value, which makes repeated refreshes cheap.
 */
#include "media/players/PlayerBanners.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/views/Align.h"
#include "media/data/MediaItem.h"
#include "media/data/Metadata.h"
#include "media/data/PlayerStates.h"
#include "media/players/MediaPlayerFullScreenTemplate.h"
#include "media/players/PhotoSingleView.h"
#include "media/players/PlayerArt.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace MediaPlayer {

namespace {

using MainApp::Settings;

// Sets the look shared by the banner lines. A line that needs another font, such as the playing
// times, sets it after this call.
void SetUpText(Views::Text& text, Kit::Rect bounds, Graphics::Color color)
{
    text.OnSetBounds(bounds);
    // The banners' lines are 21 to 23 px high: the small face's ascent and
    // descent fit them.
    text.OnSetFont(Fonts::SmallFont);
    text.OnSetColor(color);
}

// The forms over which a photo banner's time-out leaves the help bar alone.
constexpr std::array<int32_t, 6> HelpKeepingForms {
    WinIDs::WIN_ID_BGM_SELECT,       WinIDs::WIN_ID_SoundMenu,   WinIDs::WIN_ID_PictureMenu,
    WinIDs::WIN_ID_NetworkSetupMenu, WinIDs::WIN_ID_DEVICE_INFO, WinIDs::WIN_ID_BGM_SETUP_MENU,
};

}  // namespace

// ---- The template ------------------------------------------------------------

MediaPlayerBannerTemplate::MediaPlayerBannerTemplate()
{
    Background->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    Add(Background);
    SetUpText(*TitleText, {40, 30, 390, 52}, Colors::TitleTextColor);
    TitleText->OnSetAlignV(Views::AlignTop);
    TitleText->OnSetEllipsis(true);
    TitleText->OnSetOutsideText(true);
    Add(TitleText);
    SetUpText(*CounterText, {40, 5, 390, 28}, Colors::TitleTextColor);
    CounterText->OnSetAlignV(Views::AlignMiddle);
    Add(CounterText);
    // OnSetRepeatMode skips a mode that is already set, so this first bitmap stays until the mode
    // really changes.
    RepeatIcon->OnSetBitmap(&Bitmaps::MediaRepeatOff);
    RepeatIcon->OnSetOrigin({704, 19});
    RepeatIcon->OnSetAutoSize(true);
    Add(RepeatIcon);
    SetUpText(*FileSizeText, {490, 5, 710, 28}, Colors::TitleTextColor);
    FileSizeText->OnSetAlignH(Views::AlignRight);
    FileSizeText->OnSetString("File Size");
    Add(FileSizeText);
    OnSetBounds({0, 0, 960, 55});
    OnSetTimeOutValue(BannerTimeOut);
}

// The background uses the banner's own coordinates: bounds of {80, 410, 880, 520} give it {0, 0,
// 800, 110}.
void MediaPlayerBannerTemplate::OnSetBounds(Kit::Rect bounds)
{
    KeyRoutingForm::OnSetBounds(bounds);
    Background->OnSetBounds({0, 0, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top});
}

void MediaPlayerBannerTemplate::TimeOutSlot(Kit::XObject*)
{
    OnSetVisible(false);
}

void MediaPlayerBannerTemplate::ChangeTimeOut(int32_t ms)
{
    OnSetTimeOutValue(ms);
    // Switching the timer off and on again makes the new time count from now; a banner shown for
    // 4000 ms that gets another 4000 after 3000 stays 7000 in all.
    SetTimeout(false);
    SetTimeout(true);
}

void MediaPlayerBannerTemplate::ShowFileSize(const Kit::String& path)
{
    FileSizeText->OnSetString(RuziRiv::Wrapper::FileSizeText(Settings().GetFileSize(path)));
}

void MediaPlayerBannerTemplate::GetPlaybackInfo()
{
    Media::Wrapper.Get()->GetPlaybackInfo(PlaybackInfo);
}

// The figures must be fetched before anything is set from them. Derived banners call this first
// and then add their own parts from the same PlaybackInfo.
void MediaPlayerBannerTemplate::RefreshBannerInfo()
{
    GetPlaybackInfo();
    const Overlay::PlaybackInfo& info = *PlaybackInfo;
    OnSetRepeatMode(info.RepeatMode);
    CounterText->OnSetString(Kit::String::FromInt(info.ItemPosition) + "/" + Kit::String::FromInt(info.ItemCount));
    TitleText->OnSetString(info.Title);
    ShowInfo(true);
}

void MediaPlayerBannerTemplate::ShowInfo(bool show)
{
    // A pushed item has no place in a list, so the counter and the repeat icon stay hidden even
    // when the rest is shown.
    const bool renderer = Settings().OnGetIsInDmrPlay();
    TitleText->OnSetVisible(show);
    CounterText->OnSetVisible(show && !renderer);
    RepeatIcon->OnSetVisible(show && !renderer);
}

// ---- The photo banner ----------------------------------------------------------

PhotoFullViewBanner::PhotoFullViewBanner()
{
    TitleText->OnSetBounds({40, 30, 460, 52});
    CounterText->OnSetBounds({40, 5, 460, 28});
    RepeatIcon->OnSetOrigin({840, 19});
    // The resolution and the file size take the room up to the slide-show
    // mark: "Résolution: 1920 X 1080" does not fit 220 pixels.
    FileSizeText->OnSetBounds({470, 5, 740, 28});
    SetUpText(*ResolutionText, {470, 30, 740, 52}, Colors::TitleTextColor);
    ResolutionText->OnSetAlignH(Views::AlignRight);
    Add(ResolutionText);
    SlideshowIcon->OnSetBitmap(&MediaPlayerSlideshowGray);
    // Exactly the artwork's 85 x 16: 748 + 85 = 833 and 19 + 16 = 35. The file size and resolution
    // end at 740, just left of it.
    SlideshowIcon->OnSetBounds({748, 19, 833, 35});
    Add(SlideshowIcon);
    BgmIcon->OnSetBitmap(&BgmGrayout);
    // The 76 x 46 mark reaches row 65, past the banner's height of 55, but its drawing ends at 19
    // + 34 = 53, so nothing visible is lost.
    BgmIcon->OnSetBounds({866, 19, 942, 65});
    Add(BgmIcon);
}

// Needs its parent set beforehand. Without a photo viewer as parent the repeat icon keeps its
// present state.
void PhotoFullViewBanner::Open()
{
    if (auto* viewer = Kit::Cast<PhotoSingleView>(OnGetParent()))
        OnSetRepeatMode(static_cast<int16_t>(viewer->GetRepeatMode()));
    MediaPlayerBannerTemplate::Open();
    ShowInfo(true);
}

void PhotoFullViewBanner::OnSetRepeatMode(int16_t mode)
{
    if (mode == RepeatMode)
        return;
    RepeatMode = mode;
    // There are only two icons here, so each mode other than Off shows as repeat all, in line with
    // the two modes the photo viewer returns.
    RepeatIcon->OnSetBitmap(mode == Media::Repeat::Off ? &Bitmaps::MediaRepeatOff : &Bitmaps::MediaRepeatAll);
}

void PhotoFullViewBanner::OnSetIsBGM(bool on)
{
    IsBGM = on;
    BgmIcon->OnSetBitmap(on ? &MediaPlayerBGM : &BgmGrayout);
}

void PhotoFullViewBanner::OnSetSlideshow(bool on)
{
    Slideshow = on;
    SlideshowIcon->OnSetBitmap(on ? &MediaPlayerSlideshow : &MediaPlayerSlideshowGray);
}

void PhotoFullViewBanner::UpdateResolution(int32_t width, int32_t height)
{
    // A picture whose size isn't known, with a zero or negative side, clears the line, so the
    // previous picture's resolution doesn't linger.
    if (width > 0 && height > 0)
        ResolutionText->OnSetString(OptionDatabase::TextOf(&Strings::SID_RESOLUTION) + ": " +
                                    Kit::String::FromInt(width) + " X " + Kit::String::FromInt(height));
    else
        ResolutionText->OnSetString(Kit::String());
}

// Only the address is taken from the item; the size is looked up from it, the same way the viewer
// does when a picture first shows.
void PhotoFullViewBanner::UpdateMetadata(Media::MediaItem* item)
{
    if (item)
        ShowFileSize(item->Uri);
}

// Starts with the player's figures and then writes the animator's over them, since the animator
// knows what is on screen. For a pushed picture, or without a viewer, the player's figures stand.
void PhotoFullViewBanner::GetPlaybackInfo()
{
    MediaPlayerBannerTemplate::GetPlaybackInfo();
    auto* viewer = Kit::Cast<PhotoSingleView>(OnGetParent());
    if (!viewer || Settings().OnGetIsInDmrPlay())
        return;
    Media::SlideShowAnimator& show = *viewer->slideshowAnimator;
    Overlay::PlaybackInfo& info = *PlaybackInfo;
    info.MediaKind = 10;
    info.RepeatMode = show.Repeat;
    info.ItemPosition = show.OnGetCurrentUID() + 1;
    // The animator counts from 0 and the banner from 1: UID 4 of 12 pictures reads "5/12". A UID
    // of -1 gives position 0, and the count is then forced to 0 too, for "0/0".
    info.ItemCount = info.ItemPosition == 0 ? 0 : show.GetTotalItems();
    info.NavStatus = show.State;
    // The banner names the picture on screen. The playlist's current entry
    // is not it while a show runs: the next picture is decoded, and made
    // current in the playlist, while this one is still shown.
    if (Media::PictureDataItem* shown = show.CurrentItem.Get())
        if (Media::DataItem* entry = Media::TheBridge().FolderEntryOf(shown))
            info.Title = entry->Title;
}

void PhotoFullViewBanner::ShowInfo(bool show)
{
    MediaPlayerBannerTemplate::ShowInfo(show);
    // The pushed view ignores OK, so there is no slide show to mark, and the music mark goes with
    // it.
    if (Settings().OnGetIsInDmrPlay()) {
        SlideshowIcon->OnSetVisible(false);
        BgmIcon->OnSetVisible(false);
    } else {
        SlideshowIcon->OnSetVisible(true);
        BgmIcon->OnSetBitmap(Settings().OnGetBackgroundMusicOnOff() == 1 ? &MediaPlayerBGM : &BgmGrayout);
        BgmIcon->OnSetVisible(show);
    }
    ResolutionText->OnSetVisible(show);
}

void PhotoFullViewBanner::TimeOutSlot(Kit::XObject* sender)
{
    // The banner is hidden first, whatever its parent; the help line and captions belong to the
    // viewer and are handled only when there is one.
    MediaPlayerBannerTemplate::TimeOutSlot(sender);
    auto* viewer = Kit::Cast<PhotoSingleView>(OnGetParent());
    if (!viewer)
        return;
    RuziRiv::WidgetManager* forms = MainApp::WidgetManager.Get();
    bool keep = false;
    // One open form from the list is enough to keep the help line, which that form may be using.
    // The 3D captions go in either case.
    for (int32_t winId : HelpKeepingForms)
        keep = keep || forms->FindForm(winId) != nullptr;
    if (!keep)
        viewer->HideHelpBar();
    viewer->Show3DInfo(false);
}

// ---- The movie and music banners -------------------------------------------------

MovieMusicFullViewBanner::MovieMusicFullViewBanner()
{
    OnSetBounds({0, 0, 800, 110});
    // Centred across the 960-pixel screen with 80 pixels on each side; the lower edge is at 410 +
    // 110 = 520.
    WidgetOrigin = {80, 410};
    Background->OnSetOpacity(200);
    TitleText->OnSetBounds({30, 45, 380, 67});
    CounterText->OnSetBounds({30, 20, 380, 43});
    RepeatIcon->OnSetOrigin({610, 85});
    // The file size grows to the right of its place: the box is too narrow
    // for "File Size: " and an amount.
    FileSizeText->OnSetBounds({30, 70, 95, 94});
    FileSizeText->OnSetAlignH(Views::AlignLeft);
    FileSizeText->OnSetAutoSize(true);
    PlayPanel->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    PlayPanel->OnSetBounds({392, 20, 780, 80});
    Add(PlayPanel);
    // A playing time from a file's header may run to six digits of hours
    // ("596523:14:07"): the times grow from their places (the elapsed time
    // to the right, the total to the left) and are drawn whole.
    SetUpText(*ElapsedText, {480, 25, 557, 46}, Colors::White);
    ElapsedText->OnSetFont(Fonts::BannerDescription);
    ElapsedText->OnSetAutoSize(true);
    ElapsedText->OnSetString("00:00:00");
    Add(ElapsedText);
    SetUpText(*TotalText, {680, 25, 750, 46}, Colors::White);
    TotalText->OnSetFont(Fonts::BannerDescription);
    TotalText->OnSetAlignH(Views::AlignRight);
    TotalText->OnSetAutoSize(true);
    TotalText->OnSetString("00:00:00");
    Add(TotalText);
    ProgressBar->OnSetBounds({480, 44, 750, 56});
    ProgressBar->OnSetStretchIndicator(2);
    ProgressBar->OnSetValue(0);
    Add(ProgressBar);
    NavIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    NavIcon->OnSetBounds({390, 20, 450, 80});
    NavIcon->OnSetAlignH(Views::AlignCenter);
    NavIcon->OnSetAlignV(Views::AlignMiddle);
    Add(NavIcon);
    SetUpText(*RateText, {410, 85, 427, 107}, Colors::White);
    RateText->OnSetAutoSize(true);
    RateText->OnSetString("x2");
    // The text is only a placeholder; OnSetPlayRate writes the real rate and shows it when winding
    // starts.
    RateText->OnSetVisible(false);
    Add(RateText);
}

void MovieMusicFullViewBanner::Open()
{
    auto* player = Kit::Cast<MediaPlayerFullScreenTemplate>(OnGetParent());
    // A pushed item has no repeat mode, and for other kinds of player the icon keeps its state.
    if (player && !player->IsDMR &&
        (player->MediaFilter == MediaPlayerFullScreenTemplate::FilterMusic ||
         player->MediaFilter == MediaPlayerFullScreenTemplate::FilterVideo))
        OnSetRepeatMode(static_cast<int16_t>(player->GetRepeatMode()));
    MediaPlayerBannerTemplate::Open();
    // The title, counter and repeat icon stay hidden until the first RefreshBannerInfo has real
    // values for them.
    ShowInfo(false);
}

void MovieMusicFullViewBanner::OnSetRepeatMode(int16_t mode)
{
    if (mode == RepeatMode)
        return;
    RepeatMode = mode;
    Kit::Trace("++++MovieMusicFullViewBanner.RepeatMode : ", mode);
    RepeatIcon->OnSetBitmap(mode == Media::Repeat::All   ? &Bitmaps::MediaRepeatAll
                            : mode == Media::Repeat::One ? &Bitmaps::MediaRepeatOne
                                                         : &Bitmaps::MediaRepeatOff);
}

void MovieMusicFullViewBanner::OnSetNavStatus(int16_t status)
{
    if (status == NavStatus)
        return;
    // Stored before the switch because OnSetPlayRate, called below for winding, acts only when
    // NavStatus is already Forward or Rewind.
    NavStatus = status;
    switch (status) {
    case Media::Nav::Play:
        NavIcon->OnSetBitmap(&Bitmaps::MediaPlay);
        break;
    case Media::Nav::Pause:
        NavIcon->OnSetBitmap(&Bitmaps::MediaPause);
        break;
    case Media::Nav::Stop:
    case Media::Nav::Stopped:
        NavIcon->OnSetBitmap(&Bitmaps::MediaStop);
        break;
    case Media::Nav::Forward:
    case Media::Nav::Rewind:
        OnSetPlayRate(PlaybackInfo->PlayRate);
        break;
    // A step to another item is short-lived, so the icon of the state before it is kept; an
    // unknown status, by contrast, clears the icon.
    case Media::Nav::Previous:
    case Media::Nav::Next:
        break;
    default:
        NavIcon->OnSetBitmap(nullptr);
        break;
    }
    // Once the player is playing or stopped there is nothing left to wait for, so the waiting
    // circle is taken down. Pausing, winding and stepping leave it alone.
    if (status == Media::Nav::Play || status == Media::Nav::Stop || status == Media::Nav::Stopped) {
        // The new message is held by no reference of ours while it is sent, so collection is held
        // off until the block ends.
        Kit::NoCollection holding;
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr,
                                          NonMenuSystem::NonMenuSystem::WaitingCircleClear),
            &NonMenuSystem::NonMenuSystem::ClassOf());
    }
}

void MovieMusicFullViewBanner::OnSetPlayRate(int32_t rate)
{
    if (rate == PlayRate)
        return;
    PlayRate = rate;
    if (NavStatus != Media::Nav::Forward && NavStatus != Media::Nav::Rewind)
        return;
    // A rate of 0 or 1 is normal speed and gets the play icon. A rate of 8 while rewinding gives
    // the backward icon and "x8"; a rate outside the list, such as 3, changes neither.
    if (rate == 0 || rate == 1) {
        NavIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    } else if (rate == 2 || rate == 4 || rate == 8 || rate == 16 || rate == 32) {
        NavIcon->OnSetBitmap(NavStatus == Media::Nav::Forward ? &Bitmaps::MediaForward : &Bitmaps::MediaBackward);
        RateText->OnSetString(Kit::String("x") + Kit::String::FromInt(rate));
        RateText->OnSetVisible(true);
    }
}

void MovieMusicFullViewBanner::UpdateTime()
{
    Overlay::PlaybackInfo& info = *PlaybackInfo;
    ProgressBar->OnSetValue(info.GetProgress());
    // A position past the duration can't be right and is shown as zero; so is each position but 0
    // while the duration is still 0.
    ElapsedText->OnSetString(Overlay::PlaybackInfo::FormatTime(info.Position > info.Duration ? 0 : info.Position));
    TotalText->OnSetString(Overlay::PlaybackInfo::FormatTime(info.Duration));
}

void MovieMusicFullViewBanner::RefreshBannerInfo()
{
    MediaPlayerBannerTemplate::RefreshBannerInfo();
    // The status goes before the rate: OnSetPlayRate checks NavStatus, so in the other order a
    // rate arriving with the start of winding would be judged by the old status.
    OnSetNavStatus(PlaybackInfo->NavStatus);
    OnSetPlayRate(PlaybackInfo->PlayRate);
    UpdateTime();
    ShowInfo(true);
}

void MovieMusicFullViewBanner::UpdateMetadata(Media::MediaItem* item)
{
    if (item)
        ShowFileSize(item->Uri);
}

void MovieMusicFullViewBanner::ShowInfo(bool show)
{
    MediaPlayerBannerTemplate::ShowInfo(show);
    Invalidate();
}

MusicFullViewBanner::MusicFullViewBanner()
{
    OnSetBounds({0, 0, 800, 140});
    // Thirty pixels taller than the movie banner and thirty higher up, so the lower edge stays at
    // 380 + 140 = 520.
    WidgetOrigin = {80, 380};
    TitleText->OnSetBounds({47, 14, 397, 36});
    TitleText->OnSetString("Title: ");
    CounterText->OnSetBounds({430, 10, 780, 33});
    RepeatIcon->OnSetOrigin({610, 108});
    // Stays hidden for good: ShowInfo never touches this line, and UpdateMetadata fills the
    // artist, album and genre lines instead.
    FileSizeText->OnSetVisible(false);
    // The play panel and everything on it move down by 20 pixels together; a change to one of
    // these boxes has to be made to the others as well.
    PlayPanel->OnSetBounds({392, 40, 780, 100});
    ElapsedText->OnSetBounds({480, 45, 557, 66});
    TotalText->OnSetBounds({680, 45, 750, 66});
    ProgressBar->OnSetBounds({480, 64, 750, 76});
    NavIcon->OnSetBounds({390, 40, 450, 100});
    RateText->OnSetBounds({410, 108, 427, 130});
    // The bare captions stand in the lines until UpdateMetadata writes the values behind them.
    const struct {
        Views::Text* Line;
        Kit::Rect Bounds;
        Kit::String Caption;
    } lines[] = {
        {ArtistText, {47, 46, 383, 67}, OptionDatabase::TextOf(&Strings::SID_DLNA_CONTENT_ARTIST) + ": "},
        {AlbumText, {47, 78, 383, 99}, "Album: "},
        {GenreText, {47, 110, 383, 131}, "Genre: "},
    };
    for (const auto& line : lines) {
        SetUpText(*line.Line, line.Bounds, Colors::TitleTextColor);
        line.Line->OnSetEllipsis(true);
        line.Line->OnSetOutsideText(true);
        line.Line->OnSetString(line.Caption);
        Add(line.Line);
    }
    const struct {
        Views::Image* Icon;
        Resources::Bitmap* Bitmap;
        int32_t Top;
    } icons[] = {
        {TitleIcon, &MediaMusicTitle, 9},
        {ArtistIcon, &MediaMusicArtist, 40},
        {AlbumIcon, &MediaMusicAlbum, 71},
        {GenreIcon, &MediaMusicGenre, 102},
    };
    for (const auto& icon : icons) {
        icon.Icon->OnSetBitmap(icon.Bitmap);
        // The box matches the 28 x 28 artwork, so a top of 40 gives {13, 40, 41, 68}. It ends at
        // 41, and the texts begin at 47.
        icon.Icon->OnSetBounds({13, icon.Top, 41, icon.Top + 28});
        Add(icon.Icon);
    }
}

void MusicFullViewBanner::RefreshBannerInfo()
{
    MovieMusicFullViewBanner::RefreshBannerInfo();
    // The base refresh has just written the bare title; it is replaced by the one with its
    // caption, so this line must come after that call.
    TitleText->OnSetString(OptionDatabase::TextOf(&Strings::SID_DLNA_CONTENT_TITLE) +
                           OptionDatabase::TextOf(&Strings::SID_PSIP_TITLE_COMMA) + PlaybackInfo->Title);
}

void MusicFullViewBanner::UpdateMetadata(Media::MediaItem* item)
{
    // A null item, or metadata that isn't for music, leaves the lines as they were; unlike the
    // other banners, this one reads the item's tags and not its address.
    auto* music = item ? Kit::Cast<Media::MusicMetadata>(item->Metadata.Get()) : nullptr;
    if (!music)
        return;
    ArtistText->OnSetString(OptionDatabase::TextOf(&Strings::SID_DLNA_CONTENT_ARTIST) + ": " + music->Artist);
    AlbumText->OnSetString(Kit::String("Album: ") + music->Album);
    GenreText->OnSetString(Kit::String("Genre: ") + music->Genre);
}

}  // namespace MediaPlayer
