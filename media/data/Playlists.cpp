/*
 * Keeps a playlist in step with its counterpart in the service layer, which is addressed by
 * Handle, MediaType and PlaylistMode. Setting the mode comes first, then Initialize creates the
 * layer's list and fixes the type. An external list answers count, item and current entry from the
 * layer, while a dynamic one answers from the base class and also passes its additions and
 * removals on to the layer.
 */
#include "media/data/Playlists.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

namespace Media {

namespace {

Kit::String Adopt(KitString text)
{
    return Kit::String::AdoptC(text);
}

}  // namespace

void MediaPlaylistDataSource::OnSetPlaylistMode(uint16_t mode)
{
    if (PlaylistMode != 0)
        Kit::Panic("Can only set playlist mode once");
    PlaylistMode = mode;
    if (mode == ModeCustom)
        Initialize(ModeCustom, nullptr, nullptr);
}

// PlaylistMode can change only from 0, so a later call with another mode panics. A later call with
// the same mode checks its item again but keeps the playlist already created, whatever the new
// item is.
void MediaPlaylistDataSource::Initialize(uint16_t mode, ListWidgets::DataItem* item, ContainerDataSource* container)
{
    // For mode 1 this call already comes back into Initialize and creates the playlist;
    // PlaylistMode is set by then, so the nested call does not recurse further, and the outer one
    // finds Handle filled.
    if (mode != PlaylistMode)
        OnSetPlaylistMode(mode);
    switch (mode) {
    case ModeCustom:
    case ModeLayer:
        if (item)
            Kit::Panic("DataItem should be null");
        break;
    case ModeFolder:
    case ModeFolderList:
        if (!Kit::Cast<ContainerDataItem>(item))
            Kit::Panic("DataItem should be a container");
        break;
    case ModeFile:
        if (!Kit::Cast<MediaDataItem>(item))
            Kit::Panic("DataItem should be a file");
        break;
    default:
        Kit::Panic("Invalid playlist mode");
    }
    Type = mode == ModeCustom ? Dynamic : External;
    // Mode 1 initializes itself when the mode is set; the layer's playlist is
    // made only the first time.
    if (Handle == 0)
        DorvMediaPlaylistCreate(globalDorv, MediaType, PlaylistMode, Kit::ToC(item), Kit::ToC(container), &Handle);
}

ListWidgets::DataItem* MediaPlaylistDataSource::NewEntry(int32_t index, const Kit::String& uri)
{
    auto* entry = Kit::Cast<Media::DataItem>(ItemClass ? ItemClass->New() : nullptr);
    if (!entry)
        return nullptr;
    // UID carries the position in the playlist, which OnSetCurrent later hands to the layer as the
    // seek index.
    entry->UID = index;
    entry->Uri = uri;
    entry->group = this;
    return entry;
}

int32_t MediaPlaylistDataSource::OnGetCount()
{
    if (!IsExternal())
        return Super::OnGetCount();
    int32_t count = 0;
    DorvMediaPlaylistCount(globalDorv, Handle, MediaType, PlaylistMode, &count);
    return count;
}

// With 5 entries the valid indexes are 0 to 4; others give null. An external list builds a new
// object on each call, so compare entries by UID, not by pointer.
ListWidgets::DataItem* MediaPlaylistDataSource::GetItemAtAbsolute(int32_t index)
{
    const int32_t count = OnGetCount();
    if (index < 0 || count <= 0 || index >= count)
        return nullptr;
    if (!IsExternal())
        return Super::GetItemAtAbsolute(index);
    KitString uri = nullptr;
    DorvMediaPlaylistGetItemAt(globalDorv, Handle, MediaType, PlaylistMode, index, &uri);
    return NewEntry(index, Adopt(uri));
}

ListWidgets::DataItem* MediaPlaylistDataSource::OnGetCurrent()
{
    if (!IsExternal())
        return Super::OnGetCurrent();
    KitString uri = nullptr;
    // Stays -1 unless the layer reports a current entry, and then null is returned.
    int32_t index = -1;
    DorvMediaPlaylistCurrent(globalDorv, Handle, MediaType, PlaylistMode, &uri, &index);
    const Kit::String text = Adopt(uri);
    return index >= 0 ? NewEntry(index, text) : nullptr;
}

void MediaPlaylistDataSource::OnSetCurrent(ListWidgets::DataItem* item)
{
    const int32_t count = OnGetCount();
    if (count <= 0)
        return;
    if (item && item->UID >= count)
        Kit::Panic("Index out of bounds");
    if (!IsExternal() || !item) {
        Super::OnSetCurrent(item);
        return;
    }
    KitString uri = nullptr;
    DorvMediaPlaylistSeek(globalDorv, Handle, MediaType, PlaylistMode, item->UID, &uri);
    // The base class gets a fresh entry with the uri the layer reported for that position, not the
    // caller's object.
    Super::OnSetCurrent(NewEntry(item->UID, Adopt(uri)));
}

void MediaPlaylistDataSource::Insert(ListWidgets::DataItem* item, ListWidgets::DataItem* before,
                                     ListWidgets::DataItem* after)
{
    if (Kit::Cast<ContainerDataItem>(item))
        Kit::Panic("Cannot add container to list");
    if (Type == Dynamic)
        Super::Insert(item, before, after);
    DorvMediaPlaylistAdd(globalDorv, Handle, MediaType, PlaylistMode, Kit::ToC(item));
    if (item)
        item->group = this;
}

void MediaPlaylistDataSource::Remove(ListWidgets::DataItem* item)
{
    DorvMediaPlaylistRemove(globalDorv, Handle, MediaType, PlaylistMode, Kit::ToC(item));
    if (item)
        item->group = nullptr;
    if (Type == Dynamic)
        Super::Remove(item);
}

void MediaPlaylistDataSource::Done()
{
    // Handle is 0 when Initialize never created a layer playlist, and then there is nothing to
    // destroy.
    if (Handle != 0)
        DorvMediaPlaylistDestroy(globalDorv, Handle, MediaType, PlaylistMode);
}

MusicPlaylistDataSource::MusicPlaylistDataSource()
{
    // Set at construction because creating the playlist already passes the media type to the
    // layer; ItemClass decides which entries NewEntry makes.
    MediaType = 7;
    ItemClass = &MusicDataItem::ClassOf();
}

PicturePlaylistDataSource::PicturePlaylistDataSource()
{
    MediaType = 10;
    ItemClass = &PictureDataItem::ClassOf();
}

VideoPlaylistDataSource::VideoPlaylistDataSource()
{
    MediaType = 11;
    ItemClass = &VideoDataItem::ClassOf();
}

}  // namespace Media
