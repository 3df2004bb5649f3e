// The bridge's playback requests: the playlist handed to the media service
// layer for a play request, the navigation commands that steer it, the
// playback record, and the video window.

#include "media/wrapper/MediaWrapper.h"

#include "core/events/ProcessState.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "platform/dorv/Dorv.h"
#include "platform/velk/VelkPicture.h"

#include <cstdio>

namespace Media {

namespace {

// The navigation commands of the layer, with the mode each is sent with.
struct NavCommand {
    // The number alone does not always settle the meaning: 38 serves both kinds of seek.
    int32_t Command;
    // Tells the two seeks apart, 2 by time and 1 by playlist position; the other commands here use
    // 0.
    int32_t Mode;
};

// Besides resuming a pause, this starts playing a file's playlist (mode 4). RequestBgmPlay and
// RequestBgmStop send 3, 5 and 38 as plain numbers, so a change here must be made there too.
constexpr NavCommand NavResume {3, 0};
constexpr NavCommand NavStop {5, 0};
constexpr NavCommand NavPause {7, 0};
constexpr NavCommand NavNext {21, 0};
constexpr NavCommand NavPrevious {23, 0};
constexpr NavCommand NavFastForward {25, 0};
constexpr NavCommand NavRewind {27, 0};
constexpr NavCommand NavStepForward {31, 0};
constexpr NavCommand NavStepBackward {32, 0};
constexpr NavCommand NavSeekTime {38, 2};      // argument: seconds
constexpr NavCommand NavSeekPosition {38, 1};  // argument: 1-based playlist position
constexpr NavCommand NavSubtitle {45, 0};
constexpr NavCommand NavAudioTrack {51, 0};
constexpr NavCommand NavShuffle {58, 0};

// Chooses the playlist type from the layer's media code. MediaFilter is 0 until something has been
// browsed, which gives null, and RequestPlay then makes no playlist.
const Kit::Class* PlaylistClassOf(int16_t mediaFilter)
{
    switch (mediaFilter) {
    case MediaWrapper::MediaPicture:
        return &PicturePlaylistDataSource::ClassOf();
    case MediaWrapper::MediaVideo:
        return &VideoPlaylistDataSource::ClassOf();
    case MediaWrapper::MediaMusic:
        return &MusicPlaylistDataSource::ClassOf();
    default:
        return nullptr;
    }
}

}  // namespace

// The one way by which all navigation commands reach the layer; what the argument means depends on
// command and mode.
void MediaWrapper::SendNavCommand(int32_t command, int32_t mode, int32_t argument)
{
    DorvExternalSendNavCommand(globalDorv, command, mode, argument);
}

// For modes 2 to 5 the caller must have set playlistClass. The new playlist is complete before it
// replaces Playlist, so each refusal leaves the old one in use. A mode outside 1 to 5 is a
// programming error and panics.
bool MediaWrapper::SetPlaylist(int32_t mode, ListWidgets::DataItem* item, ContainerDataSource* container)
{
    if (mode < 1 || mode > 5)
        Kit::Panic("Invalid playmode");
    if (!FitsPlaylistMode(mode, item)) {
        // The screen asked with what its list showed; the folder list has
        // changed since (another folder, a page not there yet).
        Kit::Trace("The item does not fit the playlist mode, the playlist is not changed", mode);
        return false;
    }
    if (mode == MediaPlaylistDataSource::ModeCustom) {
        if (!CustomPlaylist) {
            Kit::Trace("No custom playlist: the playlist is not changed");
            return false;
        }
        Playlist = CustomPlaylist.Get();
    } else {
        auto* list = Kit::Cast<MediaPlaylistDataSource>(playlistClass ? playlistClass->New() : nullptr);
        if (!list) {
            Kit::Trace("playlistClass is null");
            return false;
        }
        // Initialize comes before the handle is passed to the layer below, which must get a filled
        // playlist.
        list->Initialize(static_cast<uint16_t>(mode), item, container);
        Playlist = list;
    }
    // Forgets the origin of the previous playlist first, so that modes without a folder origin
    // leave none behind and PlaylistOffset answers -1 for them.
    PlaylistFolder = nullptr;
    PlaylistFileIndex = -1;
    if (mode == MediaPlaylistDataSource::ModeFolderList) {
        PlaylistFolder = container;
    } else if (mode == MediaPlaylistDataSource::ModeFile && item &&
               item->OnGetgroup() == currentBrowseDataSource.Get()) {
        PlaylistFolder = currentBrowseDataSource;
        PlaylistFileIndex = item->UID;
    }
    // The layer is told the media code as well, so MediaFilter must already match the playlist.
    DorvMediaSetPlaylist(globalDorv, Playlist->Handle, MediaFilter, mode);
    return true;
}

bool MediaWrapper::FitsPlaylistMode(int32_t mode, ListWidgets::DataItem* item)
{
    switch (mode) {
    case MediaPlaylistDataSource::ModeCustom:
    case MediaPlaylistDataSource::ModeLayer:
        return !item;
    case MediaPlaylistDataSource::ModeFolder:
    case MediaPlaylistDataSource::ModeFolderList:
        return Kit::Cast<ContainerDataItem>(item) != nullptr;
    // SetPlaylist has ruled out modes beyond 1 to 5, so a single file is what remains.
    default:
        return Kit::Cast<MediaDataItem>(item) != nullptr;
    }
}

// Makes a playlist of the pictures in the folder on screen, with the folder's own entry as its
// source. Null means that no new playlist was made; an earlier one then stays in Playlist.
MediaPlaylistDataSource* MediaWrapper::SetSlideshowPlaylist()
{
    if (!currentBrowseDataSource)
        return nullptr;
    // SetPlaylist creates its list from this class, so it has to be set before the call.
    playlistClass = &PicturePlaylistDataSource::ClassOf();
    const bool made = SetPlaylist(5, Kit::Cast<ListWidgets::DataItem>(currentBrowseDataSource->Parent.Get()),
                                  currentBrowseDataSource);
    return made ? Playlist.Get() : nullptr;
}

// Links positions in the playlist with positions in the folder list. The result is only a starting
// point for searches, which still compare the Uri.
int32_t MediaWrapper::PlaylistOffset()
{
    if (!Playlist || !currentBrowseDataSource || PlaylistFolder.Get() != currentBrowseDataSource.Get())
        return -1;
    if (Playlist->PlaylistMode == MediaPlaylistDataSource::ModeFile)
        return PlaylistFileIndex;
    // Counts on sub-folders standing before the files: 12 entries with a playlist of 9 give offset
    // 3, so playlist entry 0 is folder entry 3. A negative difference means that the two counts do
    // not fit together, and no offset is given.
    const int32_t offset = currentBrowseDataSource->OnGetCount() - Playlist->OnGetCount();
    return offset >= 0 ? offset : -1;
}

void MediaWrapper::SetPlaylistCurrent(const Kit::String& uri, int32_t folderIndex)
{
    if (!Playlist)
        return;
    // The folder position is turned into a playlist position: with offset 3, folder index 5 is
    // looked for first at 2. Without an index or an offset, -1 leaves the search without a hint. A
    // uri that is not found keeps the current entry.
    const int32_t offset = folderIndex >= 0 ? PlaylistOffset() : -1;
    if (Media::DataItem* entry = Playlist->SearchByUri(uri, offset >= 0 ? folderIndex - offset : -1))
        Playlist->OnSetCurrent(entry);
}

// The reverse of the step in SetPlaylistCurrent: with offset 3, the playlist entry with UID 2 is
// looked for first at folder position 5.
Media::DataItem* MediaWrapper::FolderEntryOf(ListWidgets::DataItem* playlistEntry)
{
    auto* entry = Kit::Cast<Media::DataItem>(playlistEntry);
    if (!entry || !currentBrowseDataSource)
        return nullptr;
    const int32_t offset = entry->UID >= 0 ? PlaylistOffset() : -1;
    return currentBrowseDataSource->SearchByUri(entry->Uri, offset >= 0 ? offset + entry->UID : -1);
}

MediaItem* MediaWrapper::GetPlaylistCurrent()
{
    if (!Playlist || !currentBrowseDataSource)
        return nullptr;
    auto* current = Kit::Cast<Media::DataItem>(Playlist->OnGetCurrent());
    // The folder entry is found by its Uri, so a current entry without one cannot be matched.
    if (!current || current->Uri.IsEmpty())
        return nullptr;
    Media::DataItem* entry = FolderEntryOf(current);
    if (!entry)
        return nullptr;
    // The index given is the folder entry's UID, not the playlist's, so the screens can use it
    // with the list they show.
    return CopyOf(entry, entry->UID,
                  ">>>>>MediaWrapper.GetPlaylistCurrent(): unknown media type, return a null item <<<<<");
}

int32_t MediaWrapper::GetPlaylistCurUID()
{
    ListWidgets::DataItem* current = Playlist ? Playlist->OnGetCurrent() : nullptr;
    return current ? current->UID : -1;
}

int32_t MediaWrapper::GetPlaylistTotal()
{
    return Playlist ? Playlist->OnGetCount() : 0;
}

int32_t MediaWrapper::GetCurPlaylistMode()
{
    return Playlist ? Playlist->PlaylistMode : 0;
}

// The layer counts from 1 while UIDs count from 0: UID 0 becomes 1, and -1 for no current entry
// becomes 0.
int32_t MediaWrapper::PlaylistPosition()
{
    const int32_t uid = GetPlaylistCurUID();
    return uid >= 0 ? uid + 1 : 0;
}

// RequestPlay and RequestMoviePreviewPlay ask this first, because PlaylistFor uses both the item
// and the folder list without checking them.
bool MediaWrapper::CanStartPlay(MediaItem* item)
{
    if (!item) {
        Kit::Trace("item is null, Can't start play");
        return false;
    }
    if (!currentBrowseDataSource) {
        Kit::Trace("currentBrowseDataSource is null, Can't start play");
        return false;
    }
    return true;
}

bool MediaWrapper::PlaylistFor(MediaItem* item, int32_t mode)
{
    ContainerDataSource* folder = currentBrowseDataSource;
    switch (mode) {
    case 4: {
        // The entry at the item's place must still be the item's file: a
        // list that changed under the screen plays nothing rather than
        // another file.
        auto* entry = Kit::Cast<Media::DataItem>(folder->GetItemAtAbsolute(item->Index));
        // Only a different file is refused here. A missing entry goes on to SetPlaylist, where
        // FitsPlaylistMode turns it down.
        if (entry && entry->Uri != item->Uri) {
            Kit::Trace("The item is no longer in the folder list, Can't start play", item->Index);
            return false;
        }
        return SetPlaylist(4, entry, nullptr);
    }
    case 1:
    case 2:
        if (!SetPlaylist(mode, nullptr, nullptr))
            return false;
        // These playlists are not made from the folder list, so the item's index there says
        // nothing about its place, and the search goes by Uri alone.
        SetPlaylistCurrent(item->Uri);
        return true;
    case 5:
        if (!SetPlaylist(5, Kit::Cast<ListWidgets::DataItem>(folder->Parent.Get()), folder))
            return false;
        // The playlist holds the folder's files, so the item's folder index serves as a hint for
        // finding it.
        SetPlaylistCurrent(item->Uri, item->Index);
        return true;
    default:
        // The playlist in place is kept, and the play request continues with it.
        return true;
    }
}

// Chooses the playlist type, hands over the playlist, then starts playing. The order is fixed,
// since the position sent at the end is read from the new playlist. If the playlist is refused,
// nothing is sent and the old one plays on.
void MediaWrapper::RequestPlay(MediaItem* item, int32_t mode)
{
    if (!CanStartPlay(item))
        return;
    playlistClass = PlaylistClassOf(MediaFilter);
    if (playlistClass && !PlaylistFor(item, mode))
        return;
    if (MediaFilter == MediaVideo)
        MainApp::Facade().SetDisplayWindow(0, 0, 960, 540);
    // Pictures are shown by the slide show, which walks the playlist itself.
    if (MediaFilter != MediaVideo && MediaFilter != MediaMusic)
        return;
    // A file's playlist begins at the file itself, so a plain start is enough. In other modes
    // playing must begin at the chosen entry, so its position is sent: UID 2 goes out as 3.
    if (mode == 4)
        SendNavCommand(NavResume.Command, NavResume.Mode, 0);
    else
        SendNavCommand(NavSeekPosition.Command, NavSeekPosition.Mode, PlaylistPosition());
}

// Starts a video as RequestPlay does but leaves the display window as it is, so a preview stays in
// its frame.
void MediaWrapper::RequestMoviePreviewPlay(MediaItem* item, int32_t mode)
{
    if (!CanStartPlay(item))
        return;
    if (MediaFilter != MediaVideo) {
        // With no class set, SetPlaylist refuses modes 2 to 5 until another request sets one.
        playlistClass = nullptr;
        Kit::Trace("playlistClass is null");
        return;
    }
    playlistClass = &VideoPlaylistDataSource::ClassOf();
    if (!PlaylistFor(item, mode))
        return;
    if (mode == 4)
        SendNavCommand(NavResume.Command, NavResume.Mode, 0);
    else
        SendNavCommand(NavSeekPosition.Command, NavSeekPosition.Mode, PlaylistPosition());
    Kit::Trace("++++++Started MediaWrapper.RequestMoviePreviewPlay()++++++", mode);
}

// The layer fills the caller's record in place; afterwards only the title is replaced by one the
// wrapper knows.
Overlay::PlaybackInfo* MediaWrapper::GetPlaybackInfo(Overlay::PlaybackInfo* info)
{
    DorvGuiPlaybackGetInfo(globalDorv, Kit::ToC(info));
    if (!info)
        return info;
    // While the renderer is active, the title comes from its own item and not from the playlist.
    if (DmrActive) {
        info->Title = DmrMediaItem->Caption;
    } else if (Playlist && currentBrowseDataSource) {
        // Emptied first, so that an entry missing from the folder list shows no title rather than
        // the layer's. Without a playlist or folder list the layer's title stays.
        info->Title = Kit::String();
        if (Media::DataItem* entry = FolderEntryOf(Playlist->OnGetCurrent()))
            info->Title = entry->Title;
    }
    return info;
}

// The mode goes to the layer unchanged; RequestBgmPlay uses 2 to make the music go round.
void MediaWrapper::SetRepeatMode(int32_t mode)
{
    Kit::Trace("Set Repeat Mode as", mode);
    DorvGuiSetRepeatMode(globalDorv, mode);
}

void MediaWrapper::RequestResume()
{
    SendNavCommand(NavResume.Command, NavResume.Mode, 0);
}

void MediaWrapper::RequestStop()
{
    SendNavCommand(NavStop.Command, NavStop.Mode, 0);
}

void MediaWrapper::RequestPause()
{
    SendNavCommand(NavPause.Command, NavPause.Mode, 0);
}

void MediaWrapper::RequestNext()
{
    SendNavCommand(NavNext.Command, NavNext.Mode, 0);
}

void MediaWrapper::RequestPrevious()
{
    SendNavCommand(NavPrevious.Command, NavPrevious.Mode, 0);
}

void MediaWrapper::RequestFastForward()
{
    SendNavCommand(NavFastForward.Command, NavFastForward.Mode, 0);
}

void MediaWrapper::RequestRewind()
{
    SendNavCommand(NavRewind.Command, NavRewind.Mode, 0);
}

void MediaWrapper::RequestStepForward()
{
    SendNavCommand(NavStepForward.Command, NavStepForward.Mode, 0);
}

void MediaWrapper::RequestStepBackward()
{
    SendNavCommand(NavStepBackward.Command, NavStepBackward.Mode, 0);
}

// The position is a time in seconds, not a playlist position; both seeks share command 38 and
// differ in mode.
void MediaWrapper::RequestSeek(int32_t position)
{
    SendNavCommand(NavSeekTime.Command, NavSeekTime.Mode, position);
}

void MediaWrapper::RequestRestart()
{
    // A restart is a seek to second 0 of what is playing; the playlist and its current entry are
    // not touched.
    SendNavCommand(NavSeekTime.Command, NavSeekTime.Mode, 0);
}

void MediaWrapper::RequestChangeSubtitle()
{
    SendNavCommand(NavSubtitle.Command, NavSubtitle.Mode, 0);
}

void MediaWrapper::RequestChangeAudioTrack()
{
    SendNavCommand(NavAudioTrack.Command, NavAudioTrack.Mode, 0);
}

void MediaWrapper::SetShufflePlayMode(int32_t)
{
    // The layer takes no shuffle mode: the command alone is sent.
    SendNavCommand(NavShuffle.Command, NavShuffle.Mode, 0);
}

void MediaWrapper::SetVideoPreviewWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The values go to the platform as they are, whereas SetMediaPreviewFrame doubles its screen
    // coordinates first.
    VELK_SetDisplayWindow(0, x, y, width, height);
    std::printf("\n >>>>>>>>>>>>>>>>>Set Video Window as %d, %d, %d, %d <<<<<<<<<<<<<<<<<<<<\n\n", x, y, width, height);
}

// Remembers the present window in VideoWindow for RestoreVideoWindow, so it has to be called
// before the window is changed.
void MediaWrapper::GetVideoWindow()
{
    int32_t x = 0;
    int32_t y = 0;
    // The full picture, 1920 x 1080 at 0, 0, is what gets stored if the call below writes nothing.
    int32_t width = 1920;
    int32_t height = 1080;
    VELK_GetDisplayWindow(0, &x, &y, &width, &height);
    VideoWindow->X = x;
    VideoWindow->Y = y;
    VideoWindow->Width = width;
    VideoWindow->Height = height;
}

// Puts back what the last GetVideoWindow stored; calling it does not clear the stored values, so
// it can be repeated.
void MediaWrapper::RestoreVideoWindow()
{
    VELK_SetDisplayWindow(0, VideoWindow->X, VideoWindow->Y, VideoWindow->Width, VideoWindow->Height);
    std::printf("\n >>>>>>>>>>>>>>>>>Restore Video Window as %d, %d, %d, %d <<<<<<<<<<<<<<<<<<<<\n\n", VideoWindow->X,
                VideoWindow->Y, VideoWindow->Width, VideoWindow->Height);
}

// Each value is doubled, as 960 x 540 becomes 1920 x 1080: a frame at 100, 50 of 480 x 270 is set
// as 200, 100, 960, 540.
void MediaWrapper::SetMediaPreviewFrame(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Screen coordinates of the 960 x 540 display to video coordinates.
    MainApp::Facade().SetDisplayWindow(x * 2, y * 2, width * 2, height * 2);
}

}  // namespace Media
