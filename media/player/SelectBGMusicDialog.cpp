/*
 * Lets the user walk the music folders of the current medium and turns the chosen file into the
 * background-music playlist. Folder, depth and item count are not kept here but read from the
 * media bridge whenever the view is refreshed. Browse requests go out to the bridge, and a
 * DataListUpdateEvent brings control back through HandleEvent to UpdateList, which swaps between
 * the hidden list, the filled list and the empty text. Playback and picture events, and the event
 * behind a device removal, are handed to the photo viewer, which is looked up by window id.
 */
#include "media/player/SelectBGMusicDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "media/data/MediaEvents.h"
#include "media/players/PhotoSingleView.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <string_view>

namespace MediaPlayer {

namespace {

using Media::TheBridge;

// The media layer's status codes the dialog looks at.

}  // namespace

SelectBGMusicDialog::SelectBGMusicDialog()
{
    OnSetBounds({0, 0, 444, 386});
    // The menu's class is looked up by name, so this file needs no header of it. It serves as both
    // previous and next state.
    const Kit::Class* menu = Kit::FindClass("QuickMenu::BgMusicMenu");
    OnSetPrevState(menu);
    OnSetNextState(menu);
    OnSetWinID(WinIDs::WIN_ID_BGM_SELECT);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_SELECT_MUSIC));
    OnSetFrameWidth(0);

    MusicList->OnSetBounds({20, 70, 356, 298});
    // Moving the focus neither selects nor previews a file.
    MusicList->IsPlayOnFocus = false;
    Add(MusicList);
    FolderIcon->OnSetBounds({17, 46, 43, 65});
    FolderIcon->OnSetBitmap(&Bitmaps::MediaPlayerListFolderWhite);
    FolderIcon->OnSetAutoSize(true);
    Add(FolderIcon);
    PathText->OnSetBounds({44, 44, 364, 68});
    PathText->OnSetFont(Fonts::EPGListFont);
    PathText->OnSetColor(Colors::White);
    PathText->OnSetAutoSize(false);
    PathText->OnSetEllipsis(true);
    PathText->OnSetOutsideText(true);
    PathText->OnSetString(Kit::String());
    Add(PathText);
    // Taking over the list's bounds puts the text exactly where the rows would be, so MusicList
    // must have its bounds by now. The text starts hidden because only UpdateList can tell whether
    // there is anything to show.
    EmptyText->OnSetBounds(MusicList->OnGetBounds());
    EmptyText->OnSetFont(Fonts::EPGListFont);
    EmptyText->OnSetColor(Colors::White);
    EmptyText->OnSetAlignH(Views::AlignCenter);
    EmptyText->OnSetAlignV(Views::AlignMiddle);
    EmptyText->OnSetString(OptionDatabase::TextOf(&Strings::SID_NO_APPLICABLE_MEDIA_FILES));
    EmptyText->OnSetVisible(false);
    Add(EmptyText);
    OnSetFocus(MusicList);
}

void SelectBGMusicDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerDialogTemplate::Initialize(parameter);
    TheBridge().RequestBgmBrowse("/");
    UpdateFolderInfo();
    ShowHelp();
    // Without a medium no answer comes: the list says so at once.
    OnSetShowWaiting(TheBridge().GetCurMedium() ? 1 : 0);
    // This comes after the waiting circle was switched on, because UpdateList switches it off when
    // the first page is already there. In the other order the circle would be left turning over a
    // filled list.
    UpdateList();
}

void SelectBGMusicDialog::HandleFocus(bool focused)
{
    MediaPlayerDialogTemplate::HandleFocus(focused);
    // The photo viewer underneath puts its own help back when it loses the
    // focus to this dialog.
    if (focused)
        ShowHelp();
}

void SelectBGMusicDialog::ShowHelp()
{
    // Without a subsystem there is no help bar to write to, and the call does nothing.
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->UpdateHelp(NonMenuSystem::HelpOk | NonMenuSystem::HelpPageUD | NonMenuSystem::HelpReturn,
                              RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_PAGE, Strings::SID_BACK));
}

void SelectBGMusicDialog::OnSetShowWaiting(int32_t value)
{
    // A negative value is dropped before it is stored, so ShowWaiting keeps its last value; -1 is
    // seen only until the first accepted call.
    if (value < 0)
        return;
    ShowWaiting = value;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, value),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

void SelectBGMusicDialog::UpdateList()
{
    UpdateFolderInfo();
    Media::MediaWrapper& media = TheBridge();
    // Runs both right after a request and again for each DataListUpdateEvent. While the data is
    // pending it returns early, leaving the waiting circle as the caller set it.
    if (!media.IsBgmBrowseDataReady()) {
        // The next page of the music folder brings the list back.
        MusicList->OnSetVisible(false);
        // With a medium present an answer is still on its way, so "no files" would be premature;
        // only a missing medium is reported at this point.
        EmptyText->OnSetVisible(!media.GetCurMedium());
        return;
    }
    MusicList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    MusicList->OnSetVisible(true);
    // A folder that was read but holds no items gets the text over an empty list, which still
    // takes the focus so that the keys keep working.
    EmptyText->OnSetVisible(media.GetBgmItemCount() == 0);
    OnSetFocus(MusicList);
    OnSetShowWaiting(0);
}

void SelectBGMusicDialog::UpdateFolderInfo()
{
    Media::MediaWrapper& media = TheBridge();
    if (media.IsInBgmRootFolder()) {
        PathText->OnSetString("/");
        return;
    }
    FolderIcon->OnSetVisible(true);
    PathText->OnSetVisible(true);
    const Kit::String folder = media.GetBgmCurrentFolder();
    const int32_t depth = media.GetBgmCurrentFolderDepth();
    // Without a usable folder name or depth the path text stays as it was.
    if (folder.IsEmpty() || depth <= 0)
        return;
    Kit::String path;
    for (int32_t level = 0; level < depth; ++level)
        path += "/";
    // Only the last part of the folder is shown, behind one slash per level. With depth 2 and
    // folder "Music/Rock", the slash is at 5 and the length is 10, so the last 10 - 5 - 1 = 4
    // characters are taken and the text becomes "//Rock". A name without a slash is used whole.
    const size_t slash = folder.View().rfind(u'/');
    path +=
        slash == std::u16string_view::npos ? folder : folder.Right(folder.Length() - static_cast<int32_t>(slash) - 1);
    PathText->OnSetString(path);
}

void SelectBGMusicDialog::DoItemActivate(ListForm::MediaListItem* row)
{
    // HandleEvent passes on whatever has the focus, so the row may be null or of another kind;
    // both end here, as does a row without an item.
    auto* music = Kit::Cast<ListForm::BGMListItem>(row);
    if (!music || !music->Item)
        return;
    Kit::NoCollection holding;
    Media::MediaItem* item = music->Item;
    Media::MediaWrapper& media = TheBridge();
    if (item->Type == Media::MediaItem::TypeFolder) {
        // Entering a folder follows the same order as Initialize: request, circle on, then
        // UpdateList, which hides the old rows or shows the new ones if they are already there.
        media.RequestBgmBrowse(item->Uri);
        OnSetShowWaiting(1);
        UpdateList();
        return;
    }
    // The music that may be running is stopped before its playlist is replaced.
    media.RequestBgmStop();
    media.SetBgmPlaylist(FolderPlayMode, item);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Outside a slide show, or with background music off, the playlist is only stored and nothing
    // starts to play.
    if (settings.OnGetBackgroundMusicOnOff() == 1 && settings.OnGetIsSlideshow())
        media.RequestBgmPlay();
    auto* viewer = Kit::Cast<PhotoSingleView>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_PhotoSingleView));
    // The flag is read after the play request above, so the banner shows the state that results
    // from this choice. The viewer may be closed or have no banner.
    if (viewer && viewer->Banner)
        viewer->Banner->OnSetIsBGM(media.BgmPlaying);
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->ClearHelpBar();
    EnterPrevState();
}

void SelectBGMusicDialog::CloseWithoutHelp()
{
    // The subsystem is fetched while the dialog is still open, so clearing the bar does not depend
    // on what a closed dialog reports.
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    Close();
    if (subsystem)
        subsystem->ClearHelpBar();
}

bool SelectBGMusicDialog::PassToViewer(Core::Event* event)
{
    Primitives::KeyRoutingForm* viewer = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_PhotoSingleView);
    if (!viewer)
        return false;
    // The viewer's return value is dropped; true only says that a viewer was found.
    viewer->HandleEvent(event);
    return true;
}

void SelectBGMusicDialog::ExitByDeviceRemoved(Core::Event* cause)
{
    Kit::NoCollection holding;
    Close();
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    // Everything is cleared before the removal message is sent, so the message is not meant for
    // the screen being cleared but for the one left afterwards.
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    OnSetShowWaiting(0);
    agent->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeDeviceRemoved),
        &NonMenuSystem::NonMenuSystem::ClassOf());
    // The photo viewer underneath shows the same medium: it takes its own
    // way out, instead of staying on screen over a medium that is gone.
    if (cause)
        PassToViewer(cause);
}

Kit::XObject* SelectBGMusicDialog::HandleEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    Media::MediaWrapper& media = TheBridge();
    // Only key presses are handled; a release matches none of the casts below and ends in the base
    // class.
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        switch (key->Code) {
        case Core::KEY_OK:
        case Core::KEY_PLAY:
            DoItemActivate(Kit::Cast<ListForm::MediaListItem>(MusicList->OnGetFocus()));
            return this;
        case Core::KEY_ESCAPE:
        case Core::KEY_EXIT:
            // The dialog is closed first and the key still goes to the base class, so these keys
            // keep their general effect.
            CloseWithoutHelp();
            OnSetShowWaiting(0);
            return MediaPlayerDialogTemplate::HandleEvent(event);
        case Core::KEY_BACK:
            OnSetShowWaiting(0);
            // Back climbs one folder as long as the bridge has a previous one. Once it reports
            // false, the same key closes the dialog.
            if (media.BrowseBgmPreviousFolder()) {
                UpdateList();
                return this;
            }
            CloseWithoutHelp();
            return MediaPlayerDialogTemplate::HandleEvent(event);
        default:
            return MediaPlayerDialogTemplate::HandleEvent(event);
        }
    }
    if (Kit::Cast<Media::DataListUpdateEvent>(event)) {
        UpdateList();
        return this;
    }
    auto* network = Kit::Cast<Media::NetworkEvent>(event);
    if (Kit::Cast<Events::NetworkInterfaceDownEvent>(event) || (network && network->Connected)) {
        // A USB medium does not depend on the network, so for it the event is consumed without
        // effect.
        if (media.GetCurMediumType() == Media::MediumDevice::TypeServer)
            ExitByDeviceRemoved(event);
        return this;
    }
    if (Kit::Cast<Events::NetworkInterfaceUpEvent>(event))
        return this;
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        if (status->IsMedium(Events::MediumChange::Removed) &&
            media.GetCurMediumType() == Media::MediumDevice::TypeUsb) {
            const Kit::String device = Media::MediaWrapper::ConvertRemovableCode(status->SubCode2);
            Media::MediumDevice* medium = media.GetCurMedium();
            // The device code must occur in the medium's Uri, so pulling out another USB device
            // leaves the dialog open. An empty code is ruled out first, as it identifies no
            // device.
            if (!device.IsEmpty() && medium && medium->Uri.Find(device) >= 0)
                ExitByDeviceRemoved(status);
        } else if (status->Status() == Events::MediaStatus::PlaybackStatus) {
            // The slide show goes on underneath while the dialog receives the events, so its
            // progress has to be passed down by hand.
            PassToViewer(status);
        }
        return this;
    }
    if (Kit::Cast<Media::PictureEvent>(event)) {
        PassToViewer(event);
        return this;
    }
    if (auto* server = Kit::Cast<Media::ServerEvent>(event)) {
        Media::MediumDevice* medium = media.GetCurMedium();
        // A server that merely changed is ignored; the dialog leaves only when the id of the
        // server concerned is part of the current medium's Uri.
        if (!server->Changed && medium && !server->ServerId.IsEmpty() && medium->Uri.Find(server->ServerId) >= 0)
            ExitByDeviceRemoved(server);
        return this;
    }
    return MediaPlayerDialogTemplate::HandleEvent(event);
}

}  // namespace MediaPlayer
