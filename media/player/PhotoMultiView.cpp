/*
 * Lays out a thumbnail grid of photos and folders, keeps the focused entry's details beside it,
 * and runs either as a browser or as a wallpaper chooser. Initialize picks the mode from the
 * opener's class; the help bar, the OK key and the picture events all follow that flag.
 * UpdateMediaList fills the grid once browse data is ready, and UpdateMediaInfo then reads the
 * focused cell. Choosing a wallpaper spans two calls: LaunchFullScreenPlayer starts the copy and
 * notes its index, and HandleEvent matches the answer and returns to the setup. A browse mode
 * message can replace the grid with the list screen.
 */
#include "media/player/PhotoMultiView.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "media/data/MediaEvents.h"
#include "media/data/Metadata.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <string_view>

namespace MediaPlayer {

namespace {

using Media::TheBridge;

// Serves both directions: Initialize compares the opener's name with it, and HandleEvent looks the
// class up by it to go back.
constexpr std::string_view WallpaperSetupClass = "MediaPlayer::PhotoFrameSetup";
constexpr const char* WallpaperFile = "/mnt/persistent/user_wallpaper.jpg";
constexpr int32_t QuickMenuWinId = 0x5000000;

// Gives a text the look the texts of this screen share; horizontal alignment and auto-sizing stay
// with the caller, since they differ from text to text.
void SetUpText(Views::Text& text, Kit::Rect bounds)
{
    text.OnSetBounds(bounds);
    text.OnSetFont(Fonts::EPGListFont);
    text.OnSetColor(Colors::White);
    text.OnSetAlignV(Views::AlignMiddle);
}

}  // namespace

PhotoMultiView::PhotoMultiView()
{
    OnSetWinID(WinIDs::WIN_ID_PhotoMultiView);
    OnSetMediaFilter(FilterPhoto);
    BackgroundImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoBackground);
    TitleImage->OnSetBitmap(&Bitmaps::MediaPlayerPhotoTitle);
    TitleImage->OnSetBounds({10, 5, 210, 55});
    FolderIcon->OnSetBounds({42, 56, 68, 75});
    FolderIcon->OnSetVisible(false);
    SortLabel->OnSetBounds({750, 67, 830, 90});
    FolderPathText->OnSetBounds({71, 56, 270, 82});
    FolderPathText->OnSetVisible(true);
    FolderPathText->OnSetString({});
    RestackTop(FolderPathText);
    CounterText->OnSetBounds({46, 461, 913, 492});
    FileSizeTextView->OnSetBounds({849, 459, 914, 483});
    FileSizeTextView->OnSetAlignH(Views::AlignRight);
    FileSizeTextView->OnSetString("File Size");

    SetUpText(*ResolutionText, {843, 482, 914, 506});
    ResolutionText->OnSetString(OptionDatabase::TextOf(&Strings::SID_UNKNOWN));
    ResolutionText->OnSetAlignH(Views::AlignRight);
    ResolutionText->OnSetAutoSize(true);
    ResolutionText->OnSetVisible(false);
    Add(ResolutionText);
    SetUpText(*NameText, {46, 484, 138, 502});
    NameText->OnSetAutoSize(true);
    Add(NameText);
    PhotoGrid->OnSetOrigin({20, 82});
    Add(PhotoGrid);
    // Right of the title bitmap, level with its line: at (100, 25) it crossed
    // the line.
    SetUpText(*Caption, {215, 18, 415, 42});
    Caption->OnSetString(OptionDatabase::TextOf(&Strings::SID_PHOTO_SELECT));
    Caption->OnSetAutoSize(true);
    Caption->OnSetVisible(false);
    Add(Caption);
    OnSetFocus(PhotoGrid);
}

void PhotoMultiView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerTemplate::Initialize(parameter);
    // Without a parameter, or with data of another type, this is null and the screen opens as the
    // plain photo browser.
    auto* selected = Kit::Cast<SelectedParam>(parameter ? parameter->Data.Get() : nullptr);
    // The names are compared as characters, not as pointers, so the class does not have to be
    // registered for the test to work.
    IsWallpaperSelect =
        selected && selected->ReturnClass && std::string_view(selected->ReturnClass->Name) == WallpaperSetupClass;
    Caption->OnSetVisible(IsWallpaperSelect);
    ShowHelpBar();
    // The size goes to the bridge before UpdateMediaList fills the grid, so thumbnails are asked
    // for at 112 by 84.
    TheBridge().SetThumbnailSize(ThumbWidth, ThumbHeight);
    UpdateMediaList();
}

void PhotoMultiView::Close()
{
    MediaPlayerTemplate::Close();
    // The timer belongs to the grid, so it is stopped here as well; left enabled it could go on
    // firing for a closed screen.
    PhotoGrid->ThumbTimer->OnSetEnabled(false);
}

void PhotoMultiView::Refresh()
{
    // The texts keep their anchors whatever size their content gives them.
    FolderIcon->OnSetOrigin({42, 60});
    const Kit::Rect sort = SortLabel->OnGetBounds();
    // Keeps the label's right edge at 912 by moving its left edge: a label 80 wide starts at 832,
    // one 100 wide at 812.
    SortLabel->OnSetOrigin({912 - (sort.Right - sort.Left), 67});
    FolderPathText->OnSetOrigin({71, 60});
    CounterText->OnSetOrigin({46, 464});
    CounterText->OnSetAlignH(Views::AlignLeft);
    CounterText->OnSetAutoSize(true);
}

void PhotoMultiView::UpdateMediaList()
{
    // Until the data is there, the grid and the details stay hidden and the waiting circle is left
    // as it is; a later call fills the screen.
    if (!TheBridge().IsBrowseDataReady()) {
        PhotoGrid->OnSetVisible(false);
        HideMediaInfo();
        return;
    }
    PhotoGrid->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // The index counts from 1 here: 5 goes to the first item and then four further. It is set back
    // to -1 so that a later reload does not jump there again. With 1 the scroll distance is zero.
    if (InitialItemIndex > 0) {
        PhotoGrid->ScrollToFirst();
        PhotoGrid->ScrollItems(InitialItemIndex - 1);
        InitialItemIndex = -1;
    }
    // An empty folder leaves the grid hidden, yet it still takes the focus below.
    PhotoGrid->OnSetVisible(TheBridge().GetMediaItemCount() > 0);
    OnSetFocus(PhotoGrid);
    OnSetShowWaiting(0);
    Refresh();
}

// Null when nothing has the grid's focus or the focused object is not a list item, so callers have
// to check.
ListForm::MediaListItem* PhotoMultiView::GetFocusItem()
{
    return Kit::Cast<ListForm::MediaListItem>(PhotoGrid->OnGetFocus());
}

void PhotoMultiView::HideMediaInfo()
{
    NameText->OnSetVisible(false);
    ResolutionText->OnSetVisible(false);
    CounterText->OnSetVisible(false);
}

void PhotoMultiView::UpdateMediaInfo()
{
    auto* cell = Kit::Cast<ListForm::PhotoGridItem>(PhotoGrid->OnGetFocus());
    // With no focused cell, or a cell not yet tied to an item, the details are cleared rather than
    // left showing the previous entry.
    if (!cell || !cell->Item) {
        Kit::Trace(">>>>>PhotoMultiView.UpdateMediaInfo() Focus is NULL <<<<");
        ResolutionText->OnSetVisible(false);
        NameText->OnSetVisible(false);
        CounterText->OnSetVisible(false);
        FileSizeTextView->OnSetVisible(false);
        return;
    }
    NameText->OnSetString(cell->OnGetText());
    NameText->OnSetVisible(true);
    // Cell indexes start at 0 and the viewer's count at 1: index 0 of 12 items reads "1/12".
    CounterText->OnSetString(Kit::String::FromInt(cell->Index + 1) + "/" +
                             Kit::String::FromInt(TheBridge().GetMediaItemCount()));
    CounterText->OnSetVisible(true);
    Media::MediaItem* item = cell->Item;
    auto* picture = Kit::Cast<Media::PictureMetadata>(item->Metadata.Get());
    // Folders, and items without picture metadata, keep their name and position but have no
    // resolution or size to show.
    if (cell->IsFolder || !picture) {
        ResolutionText->OnSetVisible(false);
        FileSizeTextView->OnSetVisible(false);
    } else {
        // A width or height of zero means no usable dimensions; only the resolution is hidden
        // then, and the file size is still shown.
        if (picture->PictureWidth > 0 && picture->PictureHeight > 0) {
            ResolutionText->OnSetString(OptionDatabase::TextOf(&Strings::SID_RESOLUTION) + ": " +
                                        Kit::String::FromInt(picture->PictureWidth) + " X " +
                                        Kit::String::FromInt(picture->PictureHeight));
            ResolutionText->OnSetVisible(true);
        } else {
            ResolutionText->OnSetVisible(false);
        }
        ShowFileSize(item->Uri);
    }
    // The new strings may have resized the texts, so they are anchored again last.
    Refresh();
}

void PhotoMultiView::ShowHelpBar()
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!subsystem)
        return;
    const Kit::String select = OptionDatabase::TextOf(&Strings::SID_SELECT);
    const Kit::String page = OptionDatabase::TextOf(&Strings::SID_PAGE);
    const Kit::String back = OptionDatabase::TextOf(&Strings::SID_BACK);
    // The labels are joined in the same order as the flags are listed, so a key added to one must
    // be added to the other. Choosing a wallpaper leaves out the quick menu key and its label.
    if (IsWallpaperSelect)
        subsystem->UpdateHelp(NonMenuSystem::HelpOk | NonMenuSystem::HelpPageUD | NonMenuSystem::HelpReturn,
                              select + "," + page + "," + back);
    else
        subsystem->UpdateHelp(NonMenuSystem::HelpOk | NonMenuSystem::HelpQuick | NonMenuSystem::HelpPageUD |
                                  NonMenuSystem::HelpReturn,
                              select + "," + OptionDatabase::TextOf(&Strings::SID_FEATURES) + "," + page + "," + back);
}

void PhotoMultiView::LaunchFullScreenPlayer()
{
    if (!IsWallpaperSelect) {
        MediaPlayerTemplate::LaunchFullScreenPlayer();
        return;
    }
    ListForm::MediaListItem* row = GetFocusItem();
    if (!row)
        return;
    OnSetShowWaiting(1);
    // Noted before the copy is requested, so the answering picture event can be matched in
    // HandleEvent.
    WallpaperIndex_ = row->Index;
    TheBridge().CopyUserWallpaper(row->Index, WallpaperFile);
    MainApp::Settings().OnSetWallpaperOrientation(0);
}

Kit::XObject* PhotoMultiView::HandleEvent(Core::Event* event)
{
    if (auto* picture = Kit::Cast<Media::PictureEvent>(event); picture && IsWallpaperSelect) {
        OnSetShowWaiting(0);
        // Picture events for other items, or arriving while no copy is awaited, are consumed here
        // and leave the screen open.
        if (WallpaperIndex_ < 0 || !picture->Item || picture->Item->UID != WallpaperIndex_)
            return this;
        // The copy could not be written (a full disk): the wallpaper stays
        // the one before, and the viewer is told.
        if (picture->Item->PictureState == 2)
            MainApp::Settings().ChangeNotKept();
        // A failed copy takes this path too: the screen returns to the setup either way.
        NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
        Media::MediaWrapper& media = TheBridge();
        media.RequestStop();
        media.RequestBrowseMedium(-1, MediaFilter);
        media.Reset();
        // Clearing the index first means a further picture event no longer counts as the awaited
        // answer.
        WallpaperIndex_ = -1;
        Close();
        if (const Kit::Class* setup = Kit::FindClass(WallpaperSetupClass); setup && subsystem) {
            Kit::NoCollection holding;
            subsystem->ChangeState(
                Kit::New<SubSystem::State>(setup, Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_NONMENUSYSTEM)));
        }
        return this;
    }
    // A refused status ends here whether or not background music plays, so the base class does not
    // see it.
    if (auto* status = Kit::Cast<Events::StatusEvent>(event);
        status && status->Status() == Events::MediaStatus::Refused) {
        // A refused background-music track: the next one plays.
        if (TheBridge().BgmPlaying)
            TheBridge().RequestNext();
        return this;
    }
    return MediaPlayerTemplate::HandleEvent(event);
}

void PhotoMultiView::HandleMessage(Structures::Message* message)
{
    MediaPlayerTemplate::HandleMessage(message);
    // The base class handles the message first, so the open check also covers a screen it has just
    // closed.
    if (!message || message->Id != Constants::MSG_APPLY_PHOTO_BROWSE || !IsOpen())
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.OnGetPhotoBrowseMode() != 1)
        return;
    // The photo list takes over; while it is not built the grid stays.
    const Kit::Class* list = Kit::FindClass("MediaPlayer::PhotoListView");
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!list || !subsystem)
        return;
    Kit::NoCollection holding;
    // Both flags are copied before Close and handed to the new view once it exists.
    const bool menu = MenuTriggered;
    const bool quick = QuickMenuTriggered;
    auto* selected = Kit::New<SelectedParam>();
    selected->DeviceIndex = DeviceIndex;
    selected->ReturnClass = SavedReturnClass;
    auto* state = Kit::New<SubSystem::State>(list, selected);
    // The list takes over the grid's neighbouring states, so stepping back from it leads where
    // stepping back from the grid would have.
    state->PrevState = OnGetPrevState();
    state->NextState = OnGetNextState();
    Close();
    auto* view = Kit::Cast<NonMenuSystem::WidgetClass>(subsystem->ChangeState(state));
    if (view) {
        view->OnSetMenuTriggered(menu);
        view->QuickMenuTriggered = quick;
    }
    // Runs after the state change, so that a quick menu still open gets the focus back from the
    // new screen.
    if (Primitives::KeyRoutingForm* quickMenu = MainApp::WidgetManager.Get()->FindForm(QuickMenuWinId))
        if (Core::Group* owner = quickMenu->OnGetOwner())
            owner->OnSetFocus(quickMenu);
}

}  // namespace MediaPlayer
