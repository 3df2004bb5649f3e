// Background music behind a slide show: the music folder chain of the
// music-selection dialog, kept apart from the folder on screen, the music
// playlist and its playing flag.

#include "media/wrapper/MediaWrapper.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

namespace Media {

// Opens a folder of the current medium as the newest list of the music chain. A uri of "/", or no
// list yet, starts a new chain at the medium's root; any other uri must name a folder in the
// current music list, or nothing changes.
void MediaWrapper::RequestBgmBrowse(const Kit::String& uri)
{
    if (!CurMedium)
        return;
    MusicContainerDataSource* list = nullptr;
    if (!BgmCurrentBrowseDataSource || uri == Kit::String("/")) {
        // The medium's root, afresh.
        list = Kit::New<MusicContainerDataSource>();
        BgmNewBrowseDataSource = list;
        Media::DataItem* root = MediumList->SearchByUri(CurMedium->Uri);
        if (!root)
            return;
        // The list needs its parent before the first entry is asked for below, since the parent is
        // the folder it lists.
        list->Parent = root;
        StartMedia(MediaMusic, nullptr);
        BgmRootBrowseDataSource = list;
        BgmLastBrowseDataSource = list;
        BgmCurrentBrowseDataSource = list;
    } else {
        auto* folder = Kit::Cast<ContainerDataItem>(BgmCurrentBrowseDataSource->SearchByUri(uri));
        if (!folder)
            return;
        list = Kit::New<MusicContainerDataSource>();
        list->Parent = folder;
        // Links the new list behind the deepest one. BrowseBgmPreviousFolder and
        // GetBgmCurrentFolderDepth follow these links from the root.
        if (BgmLastBrowseDataSource)
            BgmLastBrowseDataSource->NextFolder = list;
        BgmLastBrowseDataSource = list;
        BgmCurrentBrowseDataSource = list;
    }
    list->RequestPending = false;
    // The entry itself is not used; asking for the first one sets off the reading of the list.
    list->GetItemAtAbsolute(0);
    // The pages that arrive now are the music chain's.
    BgmBrowsing = true;
}

// Goes one folder up by dropping the deepest list. False at the root or before any browsing, yet
// AcceptNextPage is renewed even then: it turns false when the list being left still has a request
// pending.
bool MediaWrapper::BrowseBgmPreviousFolder()
{
    AcceptNextPage = !(BgmCurrentBrowseDataSource && BgmCurrentBrowseDataSource->RequestPending);
    if (!BgmRootBrowseDataSource || BgmCurrentBrowseDataSource == BgmRootBrowseDataSource.Get())
        return false;
    ContainerDataSource* list = BgmRootBrowseDataSource;
    // Lists know only their successor, so the parent is found by walking from the root. With root,
    // A and B, where B is last, the walk stops at A, which loses its link to B and becomes both
    // last and current.
    while (list->NextFolder && list->NextFolder != BgmLastBrowseDataSource.Get())
        list = list->NextFolder;
    list->NextFolder = nullptr;
    BgmLastBrowseDataSource = Kit::Cast<MusicContainerDataSource>(list);
    BgmCurrentBrowseDataSource = BgmLastBrowseDataSource.Get();
    return true;
}

bool MediaWrapper::IsInBgmRootFolder()
{
    return !BgmRootBrowseDataSource || BgmCurrentBrowseDataSource == BgmRootBrowseDataSource.Get();
}

// Counts the links from the root to the current list: 0 at the root, 2 for B in the chain root, A,
// B.
int32_t MediaWrapper::GetBgmCurrentFolderDepth()
{
    if (IsInBgmRootFolder())
        return 0;
    int32_t depth = 0;
    for (ContainerDataSource* list = BgmRootBrowseDataSource; list && list != BgmCurrentBrowseDataSource.Get();
         list = list->NextFolder)
        ++depth;
    return depth;
}

Kit::String MediaWrapper::GetBgmCurrentFolder()
{
    if (!BgmCurrentBrowseDataSource)
        return {};
    auto* folder = Kit::Cast<Media::DataItem>(BgmCurrentBrowseDataSource->Parent.Get());
    return folder ? folder->Title : Kit::String();
}

bool MediaWrapper::IsBgmBrowseDataReady()
{
    return BgmCurrentBrowseDataSource && BgmCurrentBrowseDataSource->FirstList;
}

int32_t MediaWrapper::GetBgmItemCount()
{
    return BgmCurrentBrowseDataSource ? BgmCurrentBrowseDataSource->OnGetCount() : 0;
}

MediaItem* MediaWrapper::GetBgmItem(int32_t index)
{
    if (!BgmCurrentBrowseDataSource) {
        Kit::Trace("BgmCurrentBrowseDataSource is null");
        return nullptr;
    }
    ListWidgets::DataItem* entry = BgmCurrentBrowseDataSource->GetItemAtAbsolute(index);
    if (!entry)
        return nullptr;
    // Only folders and music.
    const int16_t type = MediaTypeOf(entry);
    if (type != MediaItem::TypeFolder && type != MediaItem::TypeMusic) {
        Kit::Trace(">>>>>MediaWrapper.GetBgmItam(): unknown media type, return a null item <<<<<");
        return nullptr;
    }
    // The test above has already let only folders and music through, so no trace text is handed
    // on.
    return CopyOf(entry, index, "");
}

bool MediaWrapper::IsBgmFolderItem(int32_t index)
{
    if (!BgmCurrentBrowseDataSource) {
        Kit::Trace("currentBrowseDataSource is null");
        return false;
    }
    return !Kit::Cast<MediaDataItem>(BgmCurrentBrowseDataSource->GetItemAtAbsolute(index));
}

// Only music entries can be selected; a folder at this index is passed over.
void MediaWrapper::SelectBgmItem(int32_t index)
{
    if (!BgmCurrentBrowseDataSource)
        return;
    if (auto* entry = Kit::Cast<MusicDataItem>(BgmCurrentBrowseDataSource->GetItemAtAbsolute(index)))
        entry->Select();
}

// Makes a new music playlist and remembers mode and item for RequestBgmPlay, which is what hands
// them to the layer. Item->Index must be a position in the current music list, as mode 4 looks the
// file up there.
void MediaWrapper::SetBgmPlaylist(int32_t mode, MediaItem* item)
{
    BgmCurrentPlaylist = Kit::New<MusicPlaylistDataSource>();
    ContainerDataSource* folder = BgmCurrentBrowseDataSource;
    if (!folder || !item || !BgmCurrentPlaylist) {
        Kit::Trace("BgmCurrentBrowseDataSource or aItem or BgmCurrentPlaylist is null, Can't start play");
        return;
    }
    BgmPlayMode = static_cast<int16_t>(mode);
    BgmSelectedItem = item;
    switch (mode) {
    case 1:
    case 2:
        BgmCurrentPlaylist->Initialize(static_cast<uint16_t>(mode), nullptr, nullptr);
        break;
    case 4:
        BgmCurrentPlaylist->Initialize(4, folder->GetItemAtAbsolute(item->Index), nullptr);
        break;
    case 5:
        BgmCurrentPlaylist->Initialize(5, Kit::Cast<ListWidgets::DataItem>(folder->Parent.Get()), folder);
        break;
    default:
        // Without a playlist IsBgmSelected answers false again.
        BgmCurrentPlaylist = nullptr;
        Kit::Trace("Invalid BGM playmode");
        break;
    }
    Kit::Trace("BGM Playlist is set");
}

void MediaWrapper::SetBgmPlaylistCurrent(const Kit::String& uri)
{
    if (!BgmCurrentPlaylist)
        return;
    if (Media::DataItem* entry = BgmCurrentPlaylist->SearchByUri(uri))
        BgmCurrentPlaylist->OnSetCurrent(entry);
}

// The order matters: the layer gets the playlist, the chosen item becomes its current entry, and
// only then is the position read and sent.
void MediaWrapper::RequestBgmPlay()
{
    if (BgmCurrentPlaylist)
        DorvMediaSetPlaylist(globalDorv, BgmCurrentPlaylist->Handle, MediaMusic, BgmPlayMode);
    if (BgmSelectedItem)
        SetBgmPlaylistCurrent(BgmSelectedItem->Uri);
    ListWidgets::DataItem* current = BgmCurrentPlaylist ? BgmCurrentPlaylist->OnGetCurrent() : nullptr;
    // Command 38 in mode 1 takes a 1-based playlist position, so an entry with UID 4 is sent as 5,
    // and 0 means no current entry. The numbers here match the NavCommand table in
    // MediaWrapperPlayback.cpp.
    SendNavCommand(38, 1, current ? current->UID + 1 : 0);
    SendNavCommand(3, 0, 0);
    // The music goes round the playlist.
    SetRepeatMode(2);
    Kit::Trace(">>>>>MediaWrapper.RequestBgmPlay()<<<<<");
    BgmPlaying = true;
}

void MediaWrapper::RequestBgmStop()
{
    // The stop command does not say which media it is for, so it is sent only while music started
    // here counts as playing.
    if (!BgmPlaying)
        return;
    SendNavCommand(5, 0, 0);
    BgmPlaying = false;
}

void MediaWrapper::BgmReset()
{
    // The layer is stopped first, while the playlist it was given is still held.
    if (BgmCurrentPlaylist)
        StopMedia(MediaMusic);
    BgmPlaying = false;
    BgmBrowsing = false;
    BgmNewBrowseDataSource = nullptr;
    BgmRootBrowseDataSource = nullptr;
    BgmLastBrowseDataSource = nullptr;
    BgmCurrentBrowseDataSource = nullptr;
    BgmCurrentPlaylist = nullptr;
}

}  // namespace Media
