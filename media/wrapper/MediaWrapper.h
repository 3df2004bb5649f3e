#pragma once

#include "core/overlay/PlaybackInfo.h"
#include "facade/ruziriv/MediaSettings.h"
#include "kit/core/Event.h"
#include "kit/core/Root.h"
#include "kit/graphics/Canvas.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"
#include "media/data/Bridge.h"
#include "media/data/DataSources.h"
#include "media/data/MediaItem.h"
#include "media/data/Playlists.h"
#include "media/wrapper/MediumDevice.h"

#include <cstdint>

namespace Media {

// The one object through which the screens use the media service layer: it
// starts the layer, keeps the list of media and the chain of folders the user
// is browsing, answers the screens by index with MediaItem copies, and turns
// the layer's events into events of the screens (HandleEvent).
class MediaWrapper : public Kit::XObject, public Bridge, public RuziRiv::MediaSettings {
    KIT_CLASS(Media, MediaWrapper, Kit::XObject)
public:
    // Home-network modes of the layer (bit 0 player, bit 1 renderer).
    static constexpr int32_t DORV_MEDIA_ENABLE_NONE = 0;
    static constexpr int32_t DORV_MEDIA_ENABLE_DMP = 1;
    static constexpr int32_t DORV_MEDIA_ENABLE_DMR = 2;

    // Media codes of start, stop and playlist calls.
    static constexpr int16_t MediaMusic = 7;
    static constexpr int16_t MediaPicture = 10;
    static constexpr int16_t MediaVideo = 11;

    MediaWrapper();

    // ---- Start-up and reset
    // Starts the media service layer; a further call does nothing once it
    // runs. On success the DLNA mode becomes none (dlna false), the player
    // alone (renderer false) or player and renderer. `access` is not used.
    void DorvInitialize(bool dlna, bool renderer, bool access);
    void DorvDeinitialize();
    void SetEnableDlna(int32_t flags);
    // Switches the DLNA service as the settings object's EnableDlna asks.
    void EnableDlna(int32_t flag) override;
    // Stores the root every media event goes to and makes the media canvas.
    void Initialize(Core::Root* root);
    // No medium, no folder, no playlist; the media list is fetched again.
    void Reset();
    Core::Root* OnGetRoot() { return Root; }
    void OnSetRoot(Core::Root* root) { Root = root; }
    void StartMedia(int32_t code, const char* argument);
    void StopMedia(int32_t code);

    // ---- Media list
    Core::Root* RequestMediumList();
    int32_t GetMediumCount();
    MediumDevice* GetMedium(int32_t index);
    MediumDevice* ConvertToMedium(ListWidgets::DataItem* entry);
    MediumDevice* GetCurMedium() { return CurMedium; }
    int16_t GetCurMediumType() { return CurMedium ? CurMedium->Type : MediumDevice::TypeNone; }
    // The device name of a removable-medium code (242 "usba" … 246 "mmc"),
    // or an empty string.
    static Kit::String ConvertRemovableCode(int32_t code);
    bool RequestWakeOnLan(int32_t uid);
    MediumDevice* GetMediumDetail(const Kit::String& uri);
    bool IsAVCHDContentPresent();

    // ---- Browsing (indices are positions in the folder on screen)
    void RequestBrowseMedium(int32_t index, int32_t mediaType);
    // `index`: where the folder's entry stands in the current folder list,
    // when the caller knows it (the entry is looked for there first); -1
    // when not.
    void RequestBrowseFolder(const Kit::String& uri, int32_t mediaType, int32_t index = -1);
    bool BrowsePreviousFolder();
    bool IsInRootFolder();
    int32_t GetCurrentFolderDepth();
    Kit::String GetCurrentFolder();
    bool IsBrowseDataReady();
    int32_t GetMediaItemCount();
    MediaItem* GetMediaItem(int32_t index);
    bool IsFolderItem(int32_t index);
    void SelectMediaItem(int32_t index);
    bool RequestMetadata(int32_t index);
    // A new order also goes to the layer, and the folder on screen drops its
    // pages so that the screens read it again in that order.
    void SetMediaSortMode(int16_t mode);
    int16_t GetMediaSortMode() { return MediaSortMode; }
    int16_t OnGetMediaFilter() { return MediaFilter; }
    void OnSetMediaFilter(int16_t filter) { MediaFilter = filter; }
    void SetThumbnailSize(int32_t width, int32_t height);
    Graphics::Canvas* GetDecodedPicture();

    // ---- Playback and playlists (MediaWrapperPlayback.cpp)
    // Modes 2 to 5 hand the layer a new playlist of playlistClass; mode 1 the
    // custom playlist (nothing creates one: without it the request is traced
    // and nothing changes). An item that does not fit the mode (a folder for
    // a file, a page not loaded yet) is refused with a trace; false when the
    // playlist did not change.
    bool SetPlaylist(int32_t mode, ListWidgets::DataItem* item, ContainerDataSource* container);
    MediaPlaylistDataSource* SetSlideshowPlaylist();
    // `folderIndex`: where the entry of `uri` stands in the current folder
    // list, when the caller knows it (the search in the playlist starts
    // there); -1 when not.
    void SetPlaylistCurrent(const Kit::String& uri, int32_t folderIndex = -1);
    MediaItem* GetPlaylistCurrent();
    // The current folder list's entry of a playlist entry (the same Uri),
    // looked for first where the playlist's entries stand in that list; null
    // when the list holds none.
    Media::DataItem* FolderEntryOf(ListWidgets::DataItem* playlistEntry);
    int32_t GetPlaylistCurUID();
    int32_t GetPlaylistTotal();
    int32_t GetCurPlaylistMode();
    void RequestPlay(MediaItem* item, int32_t mode);
    void RequestMoviePreviewPlay(MediaItem* item, int32_t mode);
    Overlay::PlaybackInfo* GetPlaybackInfo(Overlay::PlaybackInfo* info);
    void SetRepeatMode(int32_t mode);
    void RequestResume();
    void RequestStop();
    void RequestPause();
    void RequestNext();
    void RequestPrevious();
    void RequestFastForward();
    void RequestRewind();
    void RequestStepForward();
    void RequestStepBackward();
    void RequestSeek(int32_t position);
    void RequestRestart();
    void RequestChangeSubtitle();
    void RequestChangeAudioTrack();
    void SetShufflePlayMode(int32_t mode);
    void SetVideoPreviewWindow(int32_t x, int32_t y, int32_t width, int32_t height);
    void GetVideoWindow();
    void RestoreVideoWindow();
    void SetMediaPreviewFrame(int32_t x, int32_t y, int32_t width, int32_t height);

    // ---- Background music (MediaWrapperBgm.cpp): a folder chain of its own
    // (indices are positions in BgmCurrentBrowseDataSource) and a music
    // playlist, which survive Reset and end with BgmReset.
    void RequestBgmBrowse(const Kit::String& uri);
    bool BrowseBgmPreviousFolder();
    bool IsInBgmRootFolder();
    int32_t GetBgmCurrentFolderDepth();
    Kit::String GetBgmCurrentFolder();
    bool IsBgmBrowseDataReady();
    int32_t GetBgmItemCount();
    MediaItem* GetBgmItem(int32_t index);
    bool IsBgmFolderItem(int32_t index);
    void SelectBgmItem(int32_t index);
    void SetBgmPlaylist(int32_t mode, MediaItem* item);
    void SetBgmPlaylistCurrent(const Kit::String& uri);
    void RequestBgmPlay();
    void RequestBgmStop();
    void BgmReset();
    bool IsBgmSelected() { return BgmCurrentPlaylist != nullptr; }

    // ---- Pictures and the wallpaper
    // Rotates a canvas's picture by 90, 180, 270 or 360 degrees: the rotated
    // size; (0, 0) and nothing done for any other angle, no canvas or no size.
    Kit::Point SetBitmapOrientation(Graphics::Canvas* bitmap, int32_t angle, Kit::Point size);
    // The user's wallpaper, else the default one when present, else "".
    Kit::String GetWallpaperPath();
    bool IsUserWallpaperSet();
    void CopyUserWallpaper(int32_t index, const Kit::String& name);
    void DeleteUserWallpaper(const Kit::String& path);

    // ---- Servers, controllers and the renderer
    void GetMediaServerList();
    int32_t GetMediaServerCount();
    MediaServer* GetMediaServer(int32_t index);
    bool RegisterMediaServer(int32_t index);
    bool UnRegisterMediaServer(int32_t index);
    int32_t GetRegisteredServerCount();
    ListWidgets::DataItem* GetRegisteredMeidaServer(int32_t index);
    void RequestMediaControllorList();
    int32_t GetMediaControllorCount();
    MediaControllor* GetMediaControllor(int32_t index);
    void RegisterMediaControllor(int32_t index);
    void UnRegisterMediaControllor(int32_t index);
    void RemoveMediaControllor();
    // The media renderer is not configured in this product.
    bool IsDmrConfiged() override;
    Kit::String GetDmrName() { return "CORVALEN LCDTV"; }
    int32_t SetDmrName(const Kit::String& name) { return name.Length(); }
    // The renderer's name is fixed in this product: nothing to reset.
    void ResetDmrName() override {}
    bool GetDmrEnable();
    void SetDmrEnable(bool flag);
    Media::DataItem* GetDmrMediaItem() { return DmrMediaItem; }
    void SetMaxDMCVolume(int32_t volume);
    // Access control of the media controllers. The layer takes no part in
    // it; the switch is kept here until the program ends, so that the
    // settings read back what the viewer chose.
    void SetDmcAccessControl(bool on) { DmcAccessControl = on; }
    bool GetDmcAccessControl() { return DmcAccessControl; }
    // Marks the controllers' list changed, so that it is fetched again.
    void ResetDmcAccessControl() override;

    // ---- Events of the layer: true when the event is consumed.
    bool HandleEvent(Core::Event* event);

    // What the screens outside the media player ask (MediaSettings).
    bool HasMediaSources() override { return GetMediumCount() + GetRegisteredServerCount() > 0; }
    bool BrowsesServer() override { return GetCurMediumType() == MediumDevice::TypeServer; }
    Kit::String RemovableName(int32_t code) override { return ConvertRemovableCode(code); }
    bool BrowsesUsb(const Kit::String& name) override;
    bool ApplyBackgroundMusic(bool on, bool slideshow) override;

    // Bridge (what the data model reads).
    Core::Group* BridgeRoot() override { return Root; }
    Kit::Point ThumbSize() override { return {ThumbWidth, ThumbHeight}; }
    bool IsDlnaEnabled() override { return DlnaEnabled; }

    bool AcceptNextPage = true;
    bool BgmPlaying = false;
    bool DmrActive = false;
    bool BgmBrowsing = false;
    bool DorvInitialized = false;
    bool DmrEnabled = false;
    bool DlnaEnabled = false;
    bool DmcAccessControl = false;
    int16_t BgmPlayMode = 5;
    int16_t MediaSortMode = 0;
    int16_t MediaFilter = 0;
    Kit::Ref<Core::Root> Root {this};
    Kit::Ref<Media::DataSource> RegisteredServers {this};
    Kit::Ref<MediaPlaylistDataSource> CustomPlaylist {this};
    Kit::Ref<MediaPlaylistDataSource> BgmCurrentPlaylist {this};
    Kit::Ref<MediaPlaylistDataSource> Playlist {this};
    Kit::Ref<MediumDevice> CurMedium {this};
    Kit::Ref<MediumTopDataSource> MediumList {this, Kit::New<MediumTopDataSource>()};
    Kit::Ref<MediaControllorDataSource> ControllerList {this, Kit::New<MediaControllorDataSource>()};
    Kit::Ref<ContainerDataSource> RootBrowseDataSource {this};
    Kit::Ref<ContainerDataSource> currentBrowseDataSource {this};
    Kit::Ref<ContainerDataSource> NewBrowseDataSource {this};
    Kit::Ref<ContainerDataSource> LastBrowseDataSource {this};
    const Kit::Class* playlistClass = nullptr;
    int32_t ThumbWidth = 160;
    int32_t ThumbHeight = 120;
    Kit::Ref<Graphics::Canvas> DecodedPicture {this};
    Kit::Ref<Media::DataSource> MediaServers {this};
    Kit::Ref<MusicContainerDataSource> BgmNewBrowseDataSource {this};
    Kit::Ref<MusicContainerDataSource> BgmRootBrowseDataSource {this};
    Kit::Ref<MusicContainerDataSource> BgmLastBrowseDataSource {this};
    Kit::Ref<MusicContainerDataSource> BgmCurrentBrowseDataSource {this};
    Kit::Ref<Media::DataItem> DmrMediaItem {this, Kit::New<Media::DataItem>()};
    Kit::Ref<MediaItem> BgmSelectedItem {this};
    Kit::Ref<VideoPlayWindow> VideoWindow {this, Kit::New<VideoPlayWindow>()};

private:
    // What `Playlist` was made from: the folder list of a folder's files
    // (mode 5) or of a file (mode 4, the file at PlaylistFileIndex); null
    // for the other modes.
    Kit::Ref<ContainerDataSource> PlaylistFolder {this};
    int32_t PlaylistFileIndex = -1;
    // Where the playlist's first entry stands in the current folder list:
    // a file's playlist at its file, a folder's after the folder's entries
    // that are not in its playlist (its sub-folders); -1 when the playlist
    // was not made from the current folder list.
    int32_t PlaylistOffset();
    // A MediaItem copy of a folder entry (Index: its UID); null with a trace
    // naming `caller` for entries that are no media.
    MediaItem* CopyOf(ListWidgets::DataItem* entry, int32_t index, const char* unknownTrace);
    // The 1-based position of the playlist's current entry, 0 without one.
    int32_t PlaylistPosition();
    // Whether a playlist of `mode` can be made from `item` (the contract
    // of MediaPlaylistDataSource::Initialize).
    static bool FitsPlaylistMode(int32_t mode, ListWidgets::DataItem* item);
    // A play request's item and folder list are there (else traced).
    bool CanStartPlay(MediaItem* item);
    // The playlist of a play request of `mode` for `item` of the current
    // folder list (modes other than 1, 2, 4 and 5 keep the playlist); false,
    // with a trace, when the list no longer holds what the item names.
    bool PlaylistFor(MediaItem* item, int32_t mode);
    void SendNavCommand(int32_t command, int32_t mode, int32_t argument);
    // A new folder list of the media type (1 music, 2 picture, 3 video) with
    // MediaFilter set to match; null (with a trace) for any other type.
    ContainerDataSource* NewTypedList(int32_t mediaType);
    ListWidgets::DataItem* CurrentEntry(int32_t index);
};

// The one media wrapper of the program, created on first use.
inline constinit Kit::AutoObject<MediaWrapper> Wrapper {"Media::Wrapper"};

// The program's media bridge, as the media screens and lists reach it.
inline MediaWrapper& TheBridge()
{
    return *Wrapper.Get();
}

}  // namespace Media
