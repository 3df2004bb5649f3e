/*
 * Lets the media service layer work on the program's media objects through C functions: it creates
 * entries, fills pages, metadata and thumbnails, and prepares events. Each function has Expect
 * turn the handle into the class it needs, converts the arguments and calls the method or reads
 * the field. When Expect gives null, the getters answer null or 0 and the setters do nothing.
 * Truth values cross as int32_t, where any value but 0 is true.
 */
#include "media/data/DataModelExports.h"

#include "core/events/ForeignObject.h"
#include "media/data/DataSources.h"
#include "media/data/MediaAvailability.h"
#include "media/data/MediaEvents.h"

#include <algorithm>
#include <cstring>
#include <string>

// The class tables the layer creates objects from and tests classes against.
KIT_EXPORT_CLASS(ListWidgets, DataItem)
KIT_EXPORT_CLASS(ListWidgets, DataSource)
KIT_EXPORT_CLASS(Media, DataItem)
KIT_EXPORT_CLASS(Media, MediaDataItem)
KIT_EXPORT_CLASS(Media, PictureDataItem)
KIT_EXPORT_CLASS(Media, MusicDataItem)
KIT_EXPORT_CLASS(Media, VideoDataItem)
KIT_EXPORT_CLASS(Media, UsbRootDataItem)
KIT_EXPORT_CLASS(Media, ServerRootDataItem)
KIT_EXPORT_CLASS(Media, OpticalRootDataItem)
KIT_EXPORT_CLASS(Media, PlaylistRootDataItem)
KIT_EXPORT_CLASS(Media, DmcRootDataItem)
KIT_EXPORT_CLASS(Media, ContainerDataSource)
KIT_EXPORT_CLASS(Media, RootDataSource)
KIT_EXPORT_CLASS(Media, DataItemList)
KIT_EXPORT_CLASS(Media, PictureMetadata)
KIT_EXPORT_CLASS(Media, MusicMetadata)
KIT_EXPORT_CLASS(Media, VideoMetadata)
KIT_EXPORT_CLASS(Media, DataItemListEvent)
KIT_EXPORT_CLASS(Media, MetadataEvent)
KIT_EXPORT_CLASS(Media, PictureEvent)
KIT_EXPORT_CLASS(Media, ServerEvent)
KIT_EXPORT_CLASS(Media, NetworkEvent)

namespace {

// Null stands for an object that was not accepted as a T, so callers test the result before using
// it. `entry` is the exported function's own name; keep the two the same when renaming.
template <class T>
T* Expect(KitObject object, const char* entry)
{
    return Events::ExpectObject<T>(object, entry);
}

Kit::String Text(KitString text)
{
    return Kit::String::FromC(text);
}

}  // namespace

extern "C" {

KitObject MediaContainerDataSource_CreateItem(KitObject list, KitString uri, KitString title, KitObject, int32_t object)
{
    // The layer calls this while DataItemList::GetObjectAt waits for its entry, with the page's
    // Owner as `list`. It therefore runs inside a call the program itself has made to the layer.
    auto* source = Expect<Media::ContainerDataSource>(list, "MediaContainerDataSource_CreateItem");
    return source ? Kit::ToC(source->CreateItem(Text(uri), Text(title), object)) : nullptr;
}

KitObject MediaContainerDataSource_CreateContainer(KitObject list, KitString uri, KitString title, int32_t object,
                                                   int32_t count, int32_t canRecursiveScan, int32_t supportsPaging)
{
    auto* source = Expect<Media::ContainerDataSource>(list, "MediaContainerDataSource_CreateContainer");
    return source ? Kit::ToC(source->CreateContainer(Text(uri), Text(title), object, count, canRecursiveScan != 0,
                                                     supportsPaging != 0))
                  : nullptr;
}

KitObject MediaRootDataSource_CreateRoot(KitObject list, const KitClass* rootClass, KitString uri, KitString title,
                                         int32_t object, int32_t count, int32_t canRecursiveScan, KitString ipAddr)
{
    auto* source = Expect<Media::RootDataSource>(list, "MediaRootDataSource_CreateRoot");
    // Only `list` is tested here; rootClass goes on to CreateRoot as it is.
    return source ? Kit::ToC(source->CreateRoot(rootClass, Text(uri), Text(title), object, count, canRecursiveScan != 0,
                                                Text(ipAddr)))
                  : nullptr;
}

KitObject MediaContainerDataSource_GetItemAtAbsolute(KitObject list, int32_t index)
{
    auto* source = Expect<Media::ContainerDataSource>(list, "MediaContainerDataSource_GetItemAtAbsolute");
    return source ? Kit::ToC(source->GetItemAtAbsolute(index)) : nullptr;
}

int32_t MediaContainerDataSource_OnGetCount(KitObject list)
{
    auto* source = Expect<Media::ContainerDataSource>(list, "MediaContainerDataSource_OnGetCount");
    // An answer of 0 can mean an empty list or a refused object.
    return source ? source->OnGetCount() : 0;
}

int32_t MediaRootDataSource_OnGetHasCustomPlaylist(KitObject list)
{
    auto* source = Expect<Media::RootDataSource>(list, "MediaRootDataSource_OnGetHasCustomPlaylist");
    return source && source->OnGetHasCustomPlaylist() ? 1 : 0;
}

KitObject MediaDataItem_CreateThumb(KitObject item)
{
    auto* entry = Expect<Media::DataItem>(item, "MediaDataItem_CreateThumb");
    // A valid item may still have no canvas to give: CreateThumb answers null when a side of the
    // bridge's thumbnail size is not positive. The entry keeps the canvas as Thumb until
    // DestroyThumb or Release drops it.
    return entry ? Kit::ToC(entry->CreateThumb()) : nullptr;
}

void MediaDataItem_DestroyThumb(KitObject item, int32_t state)
{
    // The state is cut to 16 bits, so it must fit int16_t: 65537 would be stored as 1.
    if (auto* entry = Expect<Media::DataItem>(item, "MediaDataItem_DestroyThumb"))
        entry->DestroyThumb(static_cast<int16_t>(state));
}

void MediaDataItem_OnSetThumbState(KitObject item, int32_t state)
{
    // Changes the state alone; unlike MediaDataItem_DestroyThumb, it keeps the canvas.
    if (auto* entry = Expect<Media::DataItem>(item, "MediaDataItem_OnSetThumbState"))
        entry->OnSetThumbState(static_cast<int16_t>(state));
}

KitObject MediaDataItem__OnGetThumb(KitObject item)
{
    auto* entry = Expect<Media::DataItem>(item, "MediaDataItem__OnGetThumb");
    return entry ? Kit::ToC(entry->OnGetThumb()) : nullptr;
}

KitObject MediaMediaDataItem_CreateMetadata(KitObject item)
{
    auto* entry = Expect<Media::MediaDataItem>(item, "MediaMediaDataItem_CreateMetadata");
    // The entry's MetadataClass decides what is made. A music entry gets MusicMetadata, so
    // MediaMusicMetadata_Initialize is the function that fits it next.
    return entry ? Kit::ToC(entry->CreateMetadata()) : nullptr;
}

KitObject MediaPictureMetadata_Initialize(KitObject metadata, KitString title, KitString artist, KitString cameraMake,
                                          KitString cameraModel, KitString creation, int32_t number)
{
    // The object is handed back even when it was refused and nothing was filled in, so the result
    // does not tell success. The other Initialize functions here do the same.
    if (auto* record = Expect<Media::PictureMetadata>(metadata, "MediaPictureMetadata_Initialize"))
        record->Initialize(Text(title), Text(artist), Text(cameraMake), Text(cameraModel), Text(creation), number);
    return metadata;
}

KitObject MediaMusicMetadata_Initialize(KitObject metadata, KitString title, KitString artist, KitString album,
                                        KitString track, KitString year, KitString genre, int32_t number)
{
    // Six texts of one type follow each other, so the compiler cannot notice two that are swapped;
    // keep the order of MusicMetadata::Initialize.
    if (auto* record = Expect<Media::MusicMetadata>(metadata, "MediaMusicMetadata_Initialize"))
        record->Initialize(Text(title), Text(artist), Text(album), Text(track), Text(year), Text(genre), number);
    return metadata;
}

KitObject MediaVideoMetadata_Initialize(KitObject metadata, KitString title)
{
    if (auto* record = Expect<Media::VideoMetadata>(metadata, "MediaVideoMetadata_Initialize"))
        record->Initialize(Text(title));
    return metadata;
}

KitObject MediaFlashMetadata_Initialize(KitObject metadata, KitString title)
{
    if (auto* record = Expect<Media::FlashMetadata>(metadata, "MediaFlashMetadata_Initialize"))
        record->Initialize(Text(title));
    return metadata;
}

KitObject MediaPictureDataItem_SetPictureInfo(KitObject item, int32_t state, int32_t width, int32_t height)
{
    auto* picture = Expect<Media::PictureDataItem>(item, "MediaPictureDataItem_SetPictureInfo");
    // For the size to reach the metadata too, MediaMediaDataItem_CreateMetadata has to come first:
    // CreateMetadata does not copy the item's size into metadata made later.
    return picture ? Kit::ToC(picture->SetPictureInfo(static_cast<int16_t>(state), width, height)) : nullptr;
}

void MediaPictureDataItem_OnSetPictureState(KitObject item, int32_t state)
{
    // Width and height stay as they are, on the item and in its metadata.
    if (auto* picture = Expect<Media::PictureDataItem>(item, "MediaPictureDataItem_OnSetPictureState"))
        picture->OnSetPictureState(static_cast<int16_t>(state));
}

KitObject MediaPictureDataItem__GetPicture(KitObject item)
{
    auto* entry = Expect<Media::PictureDataItem>(item, "MediaPictureDataItem__GetPicture");
    return entry ? Kit::ToC(entry->Picture.Get()) : nullptr;
}

KitObject MediaDmcRootDataItem_Initialize(KitObject item, KitString deviceText, KitString macAddr, int32_t approved)
{
    if (auto* entry = Expect<Media::DmcRootDataItem>(item, "MediaDmcRootDataItem_Initialize"))
        entry->Initialize(Text(deviceText), Text(macAddr), approved != 0);
    return item;
}

int32_t MediaDataItemList__GetHandle(KitObject list)
{
    auto* page = Expect<Media::DataItemList>(list, "MediaDataItemList__GetHandle");
    // 0 is also the handle of a page without an object list, the value DataItemList::Done tests
    // for.
    return page ? page->Handle : 0;
}

void MediaDataItemList__SetHandle(KitObject list, int32_t handle)
{
    // The page now has to give the object list back: its Done passes this handle to
    // DorvMediaDeleteObjectList unless it is 0.
    if (auto* page = Expect<Media::DataItemList>(list, "MediaDataItemList__SetHandle"))
        page->Handle = handle;
}

int32_t MediaDataItemList__GetCount(KitObject list)
{
    auto* page = Expect<Media::DataItemList>(list, "MediaDataItemList__GetCount");
    return page ? page->Count : 0;
}

void MediaDataItemList__SetCount(KitObject list, int32_t count)
{
    // A negative count such as -1 becomes 0, and GetObjectAt then panics for every index. Until
    // the layer sets a count, the page has the default of 256.
    if (auto* page = Expect<Media::DataItemList>(list, "MediaDataItemList__SetCount"))
        page->Count = count < 0 ? 0 : count;
}

KitObject ListWidgetsDataSource__GetParent(KitObject list)
{
    // Expects the general ListWidgets class, so the list need not be a media source.
    auto* source = Expect<ListWidgets::DataSource>(list, "ListWidgetsDataSource__GetParent");
    return source ? Kit::ToC(source->Parent.Get()) : nullptr;
}

int32_t MediaDataItem__GetObject(KitObject item)
{
    auto* entry = Expect<Media::DataItem>(item, "MediaDataItem__GetObject");
    // The entry keeps its handle and gives it back in Done, so the caller must not delete the
    // object through it.
    return entry ? entry->Object : 0;
}

int32_t MediaDataItem__GetUri(KitObject item, char* text, int32_t size)
{
    auto* entry = Expect<Media::DataItem>(item, "MediaDataItem__GetUri");
    // A size of 0 has to stop here: size - 1 would be -1, which turns into a huge limit as size_t.
    if (!entry || !text || size <= 0)
        return 0;
    const std::string uri = entry->Uri.ToUtf8();
    // One byte is kept for the terminator, which memcpy does not write. With a size of 8, a URI of
    // 12 bytes gives 7 bytes, the terminator at text[7] and the answer 7. The cut counts bytes, so
    // it can fall inside a UTF-8 character.
    const auto length = static_cast<int32_t>(std::min<size_t>(uri.size(), static_cast<size_t>(size - 1)));
    std::memcpy(text, uri.data(), static_cast<size_t>(length));
    text[length] = '\0';
    return length;
}

KitObject MediaMediaAvailability__GetGroup(KitObject record, int32_t group)
{
    auto* availability = Expect<Media::MediaAvailability>(record, "MediaMediaAvailability__GetGroup");
    // The range of `group` is left to MediaAvailability::Group.
    return availability ? Kit::ToC(availability->Group(group)) : nullptr;
}

void MediaMediaCount__SetCounter(KitObject count, int32_t counter, int32_t value)
{
    auto* record = Expect<Media::MediaCount>(count, "MediaMediaCount__SetCounter");
    // Counts is indexed directly, so just 0 to 3 get through; a value for another counter is
    // dropped.
    if (record && counter >= 0 && counter < 4)
        record->Counts[counter] = value;
}

int32_t MediaMediaCount__GetCounter(KitObject count, int32_t counter)
{
    auto* record = Expect<Media::MediaCount>(count, "MediaMediaCount__GetCounter");
    // The whole condition guards the read, as && binds tighter than ?:. Counter 4 answers 0, just
    // like a counter that stands at 0.
    return record && counter >= 0 && counter < 4 ? record->Counts[counter] : 0;
}

KitObject MediaDataItemListEvent__Initialize(KitObject event, KitObject list)
{
    // The list goes through Kit::Cast, not Expect, so an object of another class reaches
    // Initialize as null and the event carries no page. The metadata and picture events treat
    // their items the same way.
    if (auto* page = Expect<Media::DataItemListEvent>(event, "MediaDataItemListEvent__Initialize"))
        page->Initialize(Kit::Cast<Media::DataItemList>(Kit::FromC(list)));
    return event;
}

KitObject MediaMetadataEvent__Initialize(KitObject event, KitObject item)
{
    // MediaDataItem covers pictures, music, video and flash alike, while the picture event below
    // takes a PictureDataItem only.
    if (auto* ready = Expect<Media::MetadataEvent>(event, "MediaMetadataEvent__Initialize"))
        ready->Initialize(Kit::Cast<Media::MediaDataItem>(Kit::FromC(item)));
    return event;
}

KitObject MediaPictureEvent__Initialize(KitObject event, KitObject item)
{
    if (auto* picture = Expect<Media::PictureEvent>(event, "MediaPictureEvent__Initialize"))
        picture->Initialize(Kit::Cast<Media::PictureDataItem>(Kit::FromC(item)));
    return event;
}

KitObject MediaServerEvent__Initialize(KitObject event, int32_t changed, KitString serverId)
{
    if (auto* server = Expect<Media::ServerEvent>(event, "MediaServerEvent__Initialize"))
        server->Initialize(changed != 0, Text(serverId));
    return event;
}

KitObject MediaNetworkEvent__Initialize(KitObject event, int32_t connected)
{
    if (auto* network = Expect<Media::NetworkEvent>(event, "MediaNetworkEvent__Initialize"))
        network->Initialize(connected != 0);
    return event;
}

}  // extern "C"
