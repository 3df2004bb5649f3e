// The media layer's browsing: the lists of a medium's folders by media type,
// the way up and down its folders, the items of the folder on screen, their
// metadata, sort order and thumbnails.

#include "media/wrapper/MediaWrapper.h"

#include "core/events/MediaEvents.h"
#include "core/events/ProcessState.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "media/data/MediaEvents.h"
#include "platform/dorv/Dorv.h"

#include "kit/system/Paths.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace Media {

// ---- Browsing -----------------------------------------------------------------------------

ContainerDataSource* MediaWrapper::NewTypedList(int32_t mediaType)
{
    // MediaFilter takes the layer's media code, not the screens' type: type 2 gives 10, type 3
    // gives 11, type 1 gives 7. An unsupported type leaves it as it was.
    switch (mediaType) {
    case 2:
        MediaFilter = MediaPicture;
        return Kit::New<PictureContainerDataSource>();
    case 3:
        MediaFilter = MediaVideo;
        return Kit::New<VideoContainerDataSource>();
    case 1:
        MediaFilter = MediaMusic;
        return Kit::New<MusicContainerDataSource>();
    default:
        Kit::Trace("Unsupported media format\n");
        return nullptr;
    }
}

// Opens a medium's root and starts a new folder chain there. The typed list comes first because it
// sets MediaFilter, which both StopMedia and StartMedia need: index -1 with type 3 stops video
// (11) and leaves no current medium.
void MediaWrapper::RequestBrowseMedium(int32_t index, int32_t mediaType)
{
    NewBrowseDataSource = NewTypedList(mediaType);
    if (index < 0 || index >= GetMediumCount()) {
        CurMedium = nullptr;
        StopMedia(MediaFilter);
        return;
    }
    auto* root = Kit::Cast<RootDataItem>(MediumList->GetItemAtAbsolute(index));
    ContainerDataSource* list = NewBrowseDataSource;
    if (!root || !list)
        return;
    list->Parent = root;
    StartMedia(MediaFilter, nullptr);
    // A chain of one: root, current and last are the same list until RequestBrowseFolder adds to
    // it.
    RootBrowseDataSource = list;
    currentBrowseDataSource = list;
    LastBrowseDataSource = list;
    // RequestBgmBrowse finds its own root through this medium's Uri.
    CurMedium = ConvertToMedium(root);
    list->RequestPending = false;
    if (!list->GetItemAtAbsolute(0))
        Kit::Trace("MediaWrapper.RequestBrowseMedium(): GetItemAtAbsolute(0) return null ");
    BgmBrowsing = false;
}

// Goes one folder down. The folder is looked up before the new list is made, so an unknown uri
// leaves the chain and MediaFilter untouched.
void MediaWrapper::RequestBrowseFolder(const Kit::String& uri, int32_t mediaType, int32_t index)
{
    if (!currentBrowseDataSource)
        return;
    auto* folder = Kit::Cast<ContainerDataItem>(currentBrowseDataSource->SearchByUri(uri, index));
    if (!folder)
        return;
    ContainerDataSource* list = NewTypedList(mediaType);
    if (!list)
        return;
    list->Parent = folder;
    // The link from the list above is what BrowsePreviousFolder follows to find its way back.
    if (LastBrowseDataSource)
        LastBrowseDataSource->NextFolder = list;
    LastBrowseDataSource = list;
    currentBrowseDataSource = list;
    list->RequestPending = false;
    list->GetItemAtAbsolute(0);
    BgmBrowsing = false;
}

// Cuts the deepest list off the chain and shows the one before it: in root, A, B it ends at A.
// AcceptNextPage is set from the list being left, so this must come before the current list
// changes.
bool MediaWrapper::BrowsePreviousFolder()
{
    AcceptNextPage = !(currentBrowseDataSource && currentBrowseDataSource->RequestPending);
    if (!RootBrowseDataSource || currentBrowseDataSource == RootBrowseDataSource.Get())
        return false;
    ContainerDataSource* list = RootBrowseDataSource;
    while (list->NextFolder && list->NextFolder != LastBrowseDataSource.Get())
        list = list->NextFolder;
    list->NextFolder = nullptr;
    LastBrowseDataSource = list;
    currentBrowseDataSource = list;
    return true;
}

bool MediaWrapper::IsInRootFolder()
{
    // Also true before any medium was opened, so the depth is then 0.
    return !RootBrowseDataSource || currentBrowseDataSource == RootBrowseDataSource.Get();
}

int32_t MediaWrapper::GetCurrentFolderDepth()
{
    if (IsInRootFolder())
        return 0;
    int32_t depth = 0;
    for (ContainerDataSource* list = RootBrowseDataSource; list && list != currentBrowseDataSource.Get();
         list = list->NextFolder)
        ++depth;
    return depth;
}

Kit::String MediaWrapper::GetCurrentFolder()
{
    if (!currentBrowseDataSource)
        return {};
    auto* folder = Kit::Cast<Media::DataItem>(currentBrowseDataSource->Parent.Get());
    return folder ? folder->Title : Kit::String();
}

bool MediaWrapper::IsBrowseDataReady()
{
    // FirstList is empty until entries have arrived, and SetMediaSortMode empties it again.
    return currentBrowseDataSource && currentBrowseDataSource->FirstList;
}

int32_t MediaWrapper::GetMediaItemCount()
{
    return currentBrowseDataSource ? currentBrowseDataSource->OnGetCount() : 0;
}

ListWidgets::DataItem* MediaWrapper::CurrentEntry(int32_t index)
{
    return currentBrowseDataSource ? currentBrowseDataSource->GetItemAtAbsolute(index) : nullptr;
}

MediaItem* MediaWrapper::GetMediaItem(int32_t index)
{
    if (!currentBrowseDataSource) {
        Kit::Trace("currentBrowseDataSource is null");
        return nullptr;
    }
    return CopyOf(CurrentEntry(index), index,
                  ">>>>>MediaWrapper.GetMeidaItam(): unknown media type, return a null item <<<<<");
}

// Makes the screens' own snapshot of an entry, a new object on each call. Index is taken from the
// caller, and later play requests use it to find the entry again in the folder list.
MediaItem* MediaWrapper::CopyOf(ListWidgets::DataItem* item, int32_t index, const char* unknownTrace)
{
    auto* entry = Kit::Cast<Media::DataItem>(item);
    if (!entry)
        return nullptr;
    const int16_t type = MediaTypeOf(entry);
    if (type == MediaItem::TypeNone || type == MediaItem::TypeController) {
        Kit::Trace(unknownTrace);
        return nullptr;
    }
    auto* copy = Kit::New<MediaItem>();
    copy->Bitmap = entry->Bitmap.Get();
    copy->Title = entry->Caption;
    copy->Uri = entry->Uri;
    copy->Index = index;
    copy->Flag = false;
    copy->Type = type;
    return copy;
}

bool MediaWrapper::IsFolderItem(int32_t index)
{
    // Decided by exclusion: an entry that is no MediaDataItem counts as a folder.
    return currentBrowseDataSource && !Kit::Cast<MediaDataItem>(CurrentEntry(index));
}

void MediaWrapper::SelectMediaItem(int32_t index)
{
    if (auto* entry = Kit::Cast<MediaDataItem>(CurrentEntry(index)))
        entry->Select();
}

bool MediaWrapper::RequestMetadata(int32_t index)
{
    if (!currentBrowseDataSource) {
        Kit::Trace("currentBrowseDataSource is null");
        return false;
    }
    auto* entry = Kit::Cast<MediaDataItem>(CurrentEntry(index));
    if (!entry)
        return false;
    // The answer is not returned here; true says only that the entry passed the request on, with
    // Root as its target.
    entry->RequestMetadata(Root);
    return true;
}

void MediaWrapper::SetMediaSortMode(int16_t mode)
{
    // Choosing the same order again must not throw away the pages already read.
    if (mode == MediaSortMode)
        return;
    MediaSortMode = mode;
    DorvMediaSetSortMode(globalDorv, mode);
    // The folder on screen is read again in the new order.
    if (ContainerDataSource* list = currentBrowseDataSource) {
        // Has to be read before RequestPending is cleared below; a page still on its way belongs
        // to the old order.
        AcceptNextPage = !list->RequestPending;
        list->FirstList = nullptr;
        list->RequestPending = false;
        list->Count = -1;
        // Comes last, so that whoever reads the list in response finds it already emptied.
        list->Notify();
    }
}

void MediaWrapper::SetThumbnailSize(int32_t width, int32_t height)
{
    // Kept for the data model, which reads the size through ThumbSize; nothing already loaded is
    // asked for again.
    ThumbWidth = width;
    ThumbHeight = height;
}

Graphics::Canvas* MediaWrapper::GetDecodedPicture()
{
    Kit::Trace("This API is obsolete, Do not use it");
    return DecodedPicture;
}

}  // namespace Media
