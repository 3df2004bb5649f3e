/*
 * Adapts the common list screen to movies, music and photos. Each constructor rearranges the views
 * the base class has built, and each override calls the base version first or nearly so, then adds
 * what its kind of media needs. The movie list also moves the video output into the preview window
 * and gives it back on closing, while the music and photo lists ask the bridge for thumbnails that
 * fit their picture areas. On a message, the photo list can replace itself with PhotoMultiView,
 * handing over its device, return class and menu state.
 */
#include "media/player/MediaListViews.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/views/Align.h"
#include "media/data/Metadata.h"
#include "media/data/PlayerStates.h"
#include "media/player/PhotoMultiView.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/MediaListBitmaps.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MediaPlayer {

namespace {

using Media::TheBridge;

using MainApp::Settings;

constexpr int32_t QuickMenuWinId = 0x5000000;
constexpr Kit::Rect FullScreen {0, 0, 960, 540};

void SetUpLine(Views::Rectangle& line, int32_t left, int32_t right, int32_t y)
{
    line.OnSetBounds({left, y, right, y + 1});
    line.OnSetColor(Colors::DefaultOptionBgColor);
}

// The resolution line ends at x 938; it starts far enough left for
// "Resolution: 1920 X 1080" in every menu language (from 820 it cut even
// "Resolution: 640 X 480").
void SetUpResolution(Views::Text& text)
{
    text.OnSetBounds({640, 330, 938, 354});
    text.OnSetFont(Fonts::EPGListFont);
    text.OnSetColor(Colors::White);
    text.OnSetAlignH(Views::AlignRight);
    text.OnSetAlignV(Views::AlignMiddle);
    // Sample text only; the photo list replaces it with the size from the picture's metadata
    // before showing it.
    text.OnSetString(OptionDatabase::TextOf(&Strings::SID_RESOLUTION) + ": 640x480");
    text.OnSetVisible(false);
}

Kit::String ResolutionOf(Media::PictureMetadata& picture)
{
    return OptionDatabase::TextOf(&Strings::SID_RESOLUTION) + ": " + Kit::String::FromInt(picture.PictureWidth) +
           " X " + Kit::String::FromInt(picture.PictureHeight);
}

}  // namespace

// ---- Movie list ------------------------------------------------------------

MovieListView::MovieListView()
{
    OnSetWinID(WinIDs::WIN_ID_MovieListView);
    // The base Initialize copies this filter into the list, and the play key uses it to choose
    // between music and movie playback.
    OnSetMediaFilter(FilterMovie);
    BackgroundImage->OnSetBitmap(&Bitmaps::MovieBackground);
    TitleImage->OnSetBitmap(&Bitmaps::MediaPlayerMovieTitle);
    TitleImage->OnSetBounds({10, 2, 210, 52});
    ContentList->OnSetBounds({25, 87, 361, 497});
    ListFrame->OnSetBounds({10, 50, 376, 530});
    // The black area and the still picture cover exactly the video window, so the picture can
    // stand in when no video shows.
    PreviewRect->OnSetBounds(VideoPreview);
    PreviewRect->OnSetVisible(false);
    PreviewImage->OnSetBounds(VideoPreview);
    PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMovieMain);
    TitleText->OnSetBounds({392, 53, 942, 77});
    ArtistText->OnSetBounds({330, 438, 910, 462});
    ArtistText->OnSetString({});
    ArtistText->OnSetVisible(false);
    FileSizeTextView->OnSetBounds({390, 330, 535, 354});
    RepeatIcon->OnSetBounds({740, 460, 762, 480});
    DetailsCaption->OnSetVisible(false);
    // The background is sent back last, so it ends up behind the playback bar's frame as well.
    RestackBack(PlayBarFrame);
    RestackBack(BackgroundImage);
    SetUpLine(*Separator, 383, 947, 356);
    Add(Separator);
    SetUpResolution(*ResolutionText);
    Add(ResolutionText);
    // With period 0 the timer gives a single call to ReBrowse for each start.
    ReBrowseTimer->OnSetBegin(ReBrowseMs);
    ReBrowseTimer->OnSetPeriod(0);
    ReBrowseTimer->OnTrigger = Kit::SlotOf(this, &MovieListView::ReBrowse);
}

void MovieListView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    OpeningParameter = parameter;
    MediaListViewTemplate::Initialize(parameter);
    // The window is passed as left, top, width and height: 865 - 465 = 400 and 311 - 86 = 225.
    Settings().SetDisplayWindow(VideoPreview.Left, VideoPreview.Top, VideoPreview.Right - VideoPreview.Left,
                                VideoPreview.Bottom - VideoPreview.Top);
}

void MovieListView::Close()
{
    // Tested here as well as in the base class, because the lines after the base Close would
    // otherwise run on a screen that was not open and reset the display window.
    if (!IsOpen())
        return;
    ReBrowseTimer->OnSetEnabled(false);
    MediaListViewTemplate::Close();
    PreviewImage->OnSetVisible(false);
    PreviewRect->OnSetVisible(false);
    // Gives the video the whole screen again. Right and Bottom can serve as width and height only
    // because FullScreen starts at 0, 0.
    Settings().SetDisplayWindow(FullScreen.Left, FullScreen.Top, FullScreen.Right, FullScreen.Bottom);
}

Kit::XObject* MovieListView::HandleEvent(Core::Event* event)
{
    // The base class handles the event first and its result is returned unchanged. When the player
    // refuses a file there is no video to see, so the still picture is shown in its place.
    Kit::XObject* handler = MediaListViewTemplate::HandleEvent(event);
    if (auto* status = Kit::Cast<Events::StatusEvent>(event);
        status && status->Status() == Events::MediaStatus::Refused)
        PreviewImage->OnSetVisible(true);
    return handler;
}

void MovieListView::HandleMessage(Structures::Message* message)
{
    MediaListViewTemplate::HandleMessage(message);
    // Sets the preview window through the bridge on request. The message is ignored while the
    // screen is closed, so it cannot shrink the video behind another screen.
    if (message && message->Id == Constants::MSG_SET_VIDEO_PREVIEW_WINDOW && IsOpen())
        TheBridge().SetVideoPreviewWindow(VideoPreview.Left, VideoPreview.Top, VideoPreview.Right - VideoPreview.Left,
                                          VideoPreview.Bottom - VideoPreview.Top);
}

void MovieListView::DoItemActivate(ListForm::MediaListItem* row)
{
    // Remembers the folder being entered, before the base class acts on the row, so that ReBrowse
    // can ask for the same folder again.
    if (row && row->Item && row->Item->Type == Media::MediaItem::TypeFolder)
        CurrentFolder = row->Item->Uri;
    MediaListViewTemplate::DoItemActivate(row);
}

// Asks the bridge for the remembered folder again and redraws. If the new data is not ready yet,
// UpdateMediaList hides the list and returns.
void MovieListView::ReBrowse(Kit::XObject*)
{
    ReBrowseTimer->OnSetEnabled(false);
    TheBridge().RequestBrowseFolder(CurrentFolder, FilterMovie);
    UpdateFolderInfo();
    UpdateMediaList();
}

void MovieListView::UpdateContentInfo()
{
    MediaListViewTemplate::UpdateContentInfo();
    ListForm::MediaContentListItem* row = FocusedRow();
    if (!row || row->IsFolder)
        return;
    // Brings back the playback views that HideMediaInfo took away on a folder row. The speed text
    // is left out because OnSetPlayRate decides when it shows.
    for (Core::View* view : std::initializer_list<Core::View*> {ElapsedText.Get(), TotalText.Get(), ProgressBar.Get(),
                                                                StateIcon.Get(), PlayBarFrame.Get()})
        view->OnSetVisible(true);
}

// Chooses between picture and video: a folder row shows the folder picture, a file row hides it so
// that the video can be seen. With no content row focused the picture stays as it is.
void MovieListView::UpdateMediaInfo()
{
    MediaListViewTemplate::UpdateMediaInfo();
    ArtistText->OnSetVisible(false);
    ListForm::MediaContentListItem* row = FocusedRow();
    if (!row)
        return;
    if (row->IsFolder) {
        PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMovieFolder);
        PreviewImage->OnSetVisible(true);
        return;
    }
    FileSizeTextView->OnSetVisible(true);
    // The video itself plays in the preview window.
    PreviewImage->OnSetVisible(false);
    ResolutionText->OnSetVisible(false);
}

// The base UpdateContentInfo calls this for a folder row, so the resolution goes together with the
// other details.
void MovieListView::HideMediaInfo()
{
    MediaListViewTemplate::HideMediaInfo();
    FileSizeTextView->OnSetVisible(false);
    ResolutionText->OnSetVisible(false);
}

// The order matters: the base class fills the record first, then the play state is set, and only
// then the rate, because OnSetPlayRate shows a speed only in forward or rewind.
void MovieListView::RefreshBannerInfo()
{
    MediaListViewTemplate::RefreshBannerInfo();
    OnSetNavStatus(static_cast<uint16_t>(PlaybackInfo->NavStatus));
    OnSetPlayRate(PlaybackInfo->PlayRate);
    UpdateTime();
}

// Turns the choice stored in the movie settings into a repeat mode; the base Initialize applies it
// when the list opens.
uint16_t MovieListView::GetRepeatMode()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    return settings ? Media::Repeat::OfChoice(settings->OnGetMovie_Repeat()) : Media::Repeat::Off;
}

// ---- Music list ------------------------------------------------------------

MusicListView::MusicListView()
{
    OnSetWinID(WinIDs::WIN_ID_MusicListView);
    OnSetMediaFilter(FilterMusic);
    ContentList->Filter = FilterMusic;
    BackgroundImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoBackground);
    TitleImage->OnSetBitmap(&Bitmaps::MediaPlayerMusicTitle);
    TitleImage->OnSetBounds({7, 2, 230, 50});
    PreviewRect->OnSetVisible(false);
    // Here the picture sits in the lower left under the list, not in the video window on the
    // right.
    PreviewImage->OnSetBounds({10, 324, 376, 530});
    PreviewImage->OnSetAutoSize(true);
    // Each line as high as the face's ascent and descent, centred on its icon.
    TitleText->OnSetBounds({430, 117, 930, 141});
    ArtistText->OnSetBounds({430, 149, 930, 173});
    FileSizeTextView->OnSetBounds({390, 330, 535, 354});
    // Beside the file size rather than over it.
    SortLabel->OnSetBounds({620, 330, 656, 354});
    CounterText->OnSetBounds({820, 330, 940, 354});
    CounterText->OnSetAlignH(Views::AlignRight);
    RestackBack(PlayBarFrame);
    RestackBack(BackgroundImage);
    // The base class drew this rule in the left column; the music list moves it to the right,
    // under the line with file size, sort order and counter.
    SetUpLine(*LeftRule, 383, 947, 356);
    // The hidden border measures 320 by 180 (353 - 33 and 517 - 337), the thumbnail size
    // Initialize asks for.
    PreviewBorder->OnSetBounds({33, 337, 353, 517});
    PreviewBorder->OnSetVisible(false);

    // One row of the details: an icon view, its bitmap and its top. The tops are 32 apart and each
    // icon is 28 high, which leaves a gap of 4.
    struct Icon {
        Views::Image* View;
        Resources::Bitmap* Bitmap;
        int32_t Top;
    };
    const Icon icons[] = {{TitleIcon.Get(), &Bitmaps::MediaPlayerTitleIcon, 115},
                          {ArtistIcon.Get(), &Bitmaps::MediaPlayerArtistIcon, 147},
                          {AlbumIcon.Get(), &Bitmaps::MediaPlayerAlbumIcon, 179},
                          {GenreIcon.Get(), &Bitmaps::MediaPlayerGenreIcon, 211}};
    for (const Icon& icon : icons) {
        icon.View->OnSetBounds({396, icon.Top, 424, icon.Top + 28});
        icon.View->OnSetBitmap(icon.Bitmap);
        icon.View->OnSetVisible(false);
        Add(icon.View);
    }
    // Each text is 24 high and starts 2 below its icon's top (181 against 179), which centres it
    // on the 28 of the icon.
    AlbumText->OnSetBounds({430, 181, 930, 205});
    AlbumText->OnSetString(OptionDatabase::TextOf(&Strings::SID_ALBUM) + ": ");
    GenreText->OnSetBounds({430, 213, 930, 237});
    GenreText->OnSetString(OptionDatabase::TextOf(&Strings::SID_GENRE) + ": ");
    for (Views::Text* text : {AlbumText.Get(), GenreText.Get()}) {
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetColor(Colors::White);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetEllipsis(true);
        text->OnSetOutsideText(true);
        text->OnSetVisible(false);
        Add(text);
    }
    AlbumArtFrame->OnSetBounds({10, 324, 376, 530});
    AlbumArtFrame->OnSetBitmap(&Bitmaps::VideoBorderFrame);
    Add(AlbumArtFrame);
}

void MusicListView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaListViewTemplate::Initialize(parameter);
    // Set after the base Initialize.
    TheBridge().SetThumbnailSize(320, 180);
}

void MusicListView::UpdateContentInfo()
{
    MediaListViewTemplate::UpdateContentInfo();
    ListForm::MediaContentListItem* row = FocusedRow();
    if (!row || row->IsFolder)
        return;
    // The base class shows only title and counter. These views were hidden by HideMediaInfo if a
    // folder had the focus before, so each file row shows them again.
    for (Core::View* view :
         std::initializer_list<Core::View*> {ArtistText.Get(), TitleIcon.Get(), ArtistIcon.Get(), AlbumIcon.Get(),
                                             GenreIcon.Get(), AlbumText.Get(), GenreText.Get(), ElapsedText.Get(),
                                             TotalText.Get(), ProgressBar.Get(), StateIcon.Get(), PlayBarFrame.Get()})
        view->OnSetVisible(true);
}

// Fills in the song's details and picture. Every path that has an item writes all three tag lines,
// so no value of the row focused before is left standing.
void MusicListView::UpdateMediaInfo()
{
    MediaListViewTemplate::UpdateMediaInfo();
    ListForm::MediaContentListItem* row = FocusedRow();
    if (!row)
        return;
    RemovePreviewWarnMsg();
    if (row->IsFolder) {
        PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMusicFolder);
        PreviewImage->OnSetVisible(true);
        return;
    }
    const Kit::String artist = OptionDatabase::TextOf(&Strings::SID_ARTIST) + ": ";
    // A row whose item has not been set gets the bare artist label and the standard picture; the
    // times are not touched.
    if (!row->Item) {
        ArtistText->OnSetString(artist);
        PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMusicMain);
        return;
    }
    Media::MediaItem* item = row->Item;
    const Kit::String album = OptionDatabase::TextOf(&Strings::SID_ALBUM) + ": ";
    const Kit::String genre = OptionDatabase::TextOf(&Strings::SID_GENRE) + ": ";
    if (auto* music = Kit::Cast<Media::MusicMetadata>(item->Metadata.Get())) {
        ArtistText->OnSetString(artist + music->Artist);
        AlbumText->OnSetString(album + music->Album);
        GenreText->OnSetString(genre + music->Genre);
    } else {
        // Without music metadata the labels stand alone, which clears the former song's values.
        ArtistText->OnSetString(artist);
        AlbumText->OnSetString(album);
        GenreText->OnSetString(genre);
    }
    Resources::Bitmap* thumb = item->Thumb.Get();
    // The standard music picture stands in until the item has a thumbnail.
    PreviewImage->OnSetBitmap(thumb ? thumb : &Bitmaps::MediaPlayerMusicMain);
    // The times still belong to the file focused before; they start from zero here and are filled
    // again by UpdateTime from the playback record.
    ElapsedText->OnSetString("00:00:00");
    TotalText->OnSetString("00:00:00");
    ProgressBar->OnSetValue(0);
    PreviewImage->Invalidate();
    PreviewImage->OnSetVisible(true);
}

void MusicListView::HideMediaInfo()
{
    MediaListViewTemplate::HideMediaInfo();
    // Only the views this class adds; the artist line is already among those the base class hides.
    for (Core::View* view : std::initializer_list<Core::View*> {TitleIcon.Get(), ArtistIcon.Get(), AlbumIcon.Get(),
                                                                GenreIcon.Get(), AlbumText.Get(), GenreText.Get()})
        view->OnSetVisible(false);
}

// Same order as in the movie list: record, play state, rate, times. OnSetPlayRate would otherwise
// judge the rate by the old state.
void MusicListView::RefreshBannerInfo()
{
    MediaListViewTemplate::RefreshBannerInfo();
    OnSetNavStatus(static_cast<uint16_t>(PlaybackInfo->NavStatus));
    OnSetPlayRate(PlaybackInfo->PlayRate);
    UpdateTime();
}

// The music list has its own stored choice, separate from the movie list's.
uint16_t MusicListView::GetRepeatMode()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    return settings ? Media::Repeat::OfChoice(settings->OnGetMusic_Repeat()) : Media::Repeat::Off;
}

// ---- Photo list ------------------------------------------------------------

PhotoListView::PhotoListView()
{
    OnSetWinID(WinIDs::WIN_ID_PhotoMultiView);
    OnSetMediaFilter(FilterPhoto);
    BackgroundImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoBackground);
    TitleImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoTitle);
    TitleImage->OnSetBounds({10, 2, 210, 52});
    ContentList->OnSetBounds({25, 87, 361, 497});
    ListFrame->OnSetBounds({10, 50, 376, 530});
    PreviewRect->OnSetBounds(VideoPreview);
    PreviewRect->OnSetVisible(false);
    PreviewImage->OnSetBounds(VideoPreview);
    PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMovieMain);
    TitleText->OnSetBounds({392, 53, 942, 77});
    ArtistText->OnSetBounds({330, 438, 910, 462});
    ArtistText->OnSetString({});
    ArtistText->OnSetVisible(false);
    FileSizeTextView->OnSetBounds({390, 330, 535, 354});
    RepeatIcon->OnSetBounds({740, 460, 762, 480});
    DetailsCaption->OnSetVisible(false);
    // A photo has no playback to show. The base UpdateContentInfo, which is not extended here,
    // shows only title and counter, so the bar stays out of sight.
    StateIcon->OnSetVisible(false);
    PlayBarFrame->OnSetVisible(false);
    SetUpLine(*Separator, 383, 947, 356);
    Add(Separator);
    SetUpResolution(*ResolutionText);
    Add(ResolutionText);
}

void PhotoListView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaListViewTemplate::Initialize(parameter);
    // The size of the preview area: 400 by 225, as 865 - 465 and 311 - 86.
    TheBridge().SetThumbnailSize(400, 225);
}

// The early return keeps the lines after the base Close from running twice, for example when
// HandleMessage has already closed the screen.
void PhotoListView::Close()
{
    if (!IsOpen())
        return;
    MediaListViewTemplate::Close();
    PreviewImage->OnSetVisible(false);
    PreviewRect->OnSetVisible(false);
}

// Swaps this list for the grid when the message comes and the stored browse mode is 0; with
// another mode the list stays. Without a non-menu system nothing has been closed yet, so the
// screen simply remains.
void PhotoListView::HandleMessage(Structures::Message* message)
{
    MediaListViewTemplate::HandleMessage(message);
    if (!message || message->Id != Constants::MSG_APPLY_PHOTO_BROWSE || !IsOpen())
        return;
    if (Settings().OnGetPhotoBrowseMode() != 0)
        return;
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!subsystem)
        return;
    Kit::NoCollection holding;
    // The menu flags are copied before Close, along with the device, return class and neighbouring
    // states below, so the grid receives the values the open screen had.
    const bool menu = MenuTriggered;
    const bool quick = QuickMenuTriggered;
    auto* selected = Kit::New<SelectedParam>();
    selected->DeviceIndex = DeviceIndex;
    selected->ReturnClass = SavedReturnClass;
    auto* state = Kit::New<SubSystem::State>(&PhotoMultiView::ClassOf(), selected);
    state->PrevState = OnGetPrevState();
    state->NextState = OnGetNextState();
    // Both screens share the window id: this one goes first.
    Close();
    // The cast gives null if the change produced no such widget; the flags are then dropped.
    if (auto* grid = Kit::Cast<NonMenuSystem::WidgetClass>(subsystem->ChangeState(state))) {
        grid->OnSetMenuTriggered(menu);
        grid->QuickMenuTriggered = quick;
    }
    // If the quick menu is open, it gets the focus back after the change of screens, so the user's
    // keys still reach it.
    if (Primitives::KeyRoutingForm* quickMenu = MainApp::WidgetManager.Get()->FindForm(QuickMenuWinId))
        if (Core::Group* owner = quickMenu->OnGetOwner())
            owner->OnSetFocus(quickMenu);
}

void PhotoListView::UpdateMediaInfo()
{
    MediaListViewTemplate::UpdateMediaInfo();
    ArtistText->OnSetVisible(false);
    ListForm::MediaContentListItem* row = FocusedRow();
    if (!row)
        return;
    // A folder returns before the file size and resolution are shown.
    if (row->IsFolder) {
        PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoFolder);
        PreviewImage->OnSetVisible(true);
        return;
    }
    FileSizeTextView->OnSetVisible(true);
    Media::MediaItem* item = row->Item;
    // Both the item and its metadata may be missing. The resolution is shown only for real picture
    // metadata, so a former photo's size does not stay on screen.
    auto* picture = item ? Kit::Cast<Media::PictureMetadata>(item->Metadata.Get()) : nullptr;
    ResolutionText->OnSetVisible(picture != nullptr);
    if (picture)
        ResolutionText->OnSetString(ResolutionOf(*picture));
    // Without its thumbnail yet the picture shows nothing rather than the
    // folder of a row focused before.
    if (item && item->Thumb)
        PreviewImage->OnSetBitmap(item->Thumb.Get());
    PreviewImage->OnSetVisible(item && item->Thumb);
}

void PhotoListView::HideMediaInfo()
{
    MediaListViewTemplate::HideMediaInfo();
    FileSizeTextView->OnSetVisible(false);
    ResolutionText->OnSetVisible(false);
}

}  // namespace MediaPlayer
