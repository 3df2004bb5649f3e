#pragma once

#include "kit/runtime/KitC.h"

#include <stdint.h>

// The functions through which the media service layer builds the media data
// model (it links against these names). They run on the layer's threads while
// it holds the GUI semaphore. Texts are the kit's strings; flags are 0 or 1.
// An object of the wrong class is left alone with a diagnostic line and the
// call answers null (or 0).

extern "C" {

// Lists.
KitObject MediaContainerDataSource_CreateItem(KitObject list, KitString uri, KitString title, KitObject unused,
                                              int32_t object);
KitObject MediaContainerDataSource_CreateContainer(KitObject list, KitString uri, KitString title, int32_t object,
                                                   int32_t count, int32_t canRecursiveScan, int32_t supportsPaging);
KitObject MediaRootDataSource_CreateRoot(KitObject list, const KitClass* rootClass, KitString uri, KitString title,
                                         int32_t object, int32_t count, int32_t canRecursiveScan, KitString ipAddr);
KitObject MediaContainerDataSource_GetItemAtAbsolute(KitObject list, int32_t index);
int32_t MediaContainerDataSource_OnGetCount(KitObject list);
int32_t MediaRootDataSource_OnGetHasCustomPlaylist(KitObject list);

// Entries.
KitObject MediaDataItem_CreateThumb(KitObject item);
void MediaDataItem_DestroyThumb(KitObject item, int32_t state);
void MediaDataItem_OnSetThumbState(KitObject item, int32_t state);
KitObject MediaDataItem__OnGetThumb(KitObject item);
KitObject MediaMediaDataItem_CreateMetadata(KitObject item);
KitObject MediaPictureMetadata_Initialize(KitObject metadata, KitString title, KitString artist, KitString cameraMake,
                                          KitString cameraModel, KitString creation, int32_t number);
KitObject MediaMusicMetadata_Initialize(KitObject metadata, KitString title, KitString artist, KitString album,
                                        KitString track, KitString year, KitString genre, int32_t number);
KitObject MediaVideoMetadata_Initialize(KitObject metadata, KitString title);
KitObject MediaFlashMetadata_Initialize(KitObject metadata, KitString title);
KitObject MediaPictureDataItem_SetPictureInfo(KitObject item, int32_t state, int32_t width, int32_t height);
void MediaPictureDataItem_OnSetPictureState(KitObject item, int32_t state);
// The canvas the picture is decoded into (Picture; null when none was set).
KitObject MediaPictureDataItem__GetPicture(KitObject item);
KitObject MediaDmcRootDataItem_Initialize(KitObject item, KitString deviceText, KitString macAddr, int32_t approved);

// Pages and availability records. Our objects carry the kit's object header,
// so the layer reaches their fields through these accessors rather than by
// byte offset. A page count below 0 is stored as 0.
int32_t MediaDataItemList__GetHandle(KitObject list);
void MediaDataItemList__SetHandle(KitObject list, int32_t handle);
int32_t MediaDataItemList__GetCount(KitObject list);
void MediaDataItemList__SetCount(KitObject list, int32_t count);
// The Parent of a list (the folder entry it shows) and the layer's handle of
// an entry.
KitObject ListWidgetsDataSource__GetParent(KitObject list);
int32_t MediaDataItem__GetObject(KitObject item);
// The URI of an entry as UTF-8 text in `text` (at most `size` bytes with the
// terminating zero); answers its length, 0 for an object that is no entry.
int32_t MediaDataItem__GetUri(KitObject item, char* text, int32_t size);
// Group 0 music, 1 pictures, 2 movies, 3 flash, 4 AVCHD (null outside).
KitObject MediaMediaAvailability__GetGroup(KitObject record, int32_t group);
// Counter 0 to 3 of a MediaCount (ignored outside).
void MediaMediaCount__SetCounter(KitObject count, int32_t counter, int32_t value);
int32_t MediaMediaCount__GetCounter(KitObject count, int32_t counter);

// Event initialisers.
KitObject MediaDataItemListEvent__Initialize(KitObject event, KitObject list);
KitObject MediaMetadataEvent__Initialize(KitObject event, KitObject item);
KitObject MediaPictureEvent__Initialize(KitObject event, KitObject item);
KitObject MediaServerEvent__Initialize(KitObject event, int32_t changed, KitString serverId);
KitObject MediaNetworkEvent__Initialize(KitObject event, int32_t connected);
}
