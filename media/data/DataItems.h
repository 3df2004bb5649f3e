#pragma once

#include "kit/graphics/Canvas.h"
#include "kit/runtime/Kit.h"
#include "media/data/Metadata.h"
#include "media/listwidgets/DataItem.h"

#include <cstdint>

// The entries of the media lists: files, folders, media roots and media
// controllers. The media service layer creates them through their lists'
// exported functions and fills thumbnails, metadata and picture state through
// the exported functions of DataModelExports.cpp; the screens never hold them
// but get Media::MediaItem copies from the bridge.

namespace Media {

// Any media entry. `Object` is the media service layer's handle of the entry;
// it is handed back to the layer when the entry is reclaimed.
class DataItem : public ListWidgets::DataItem {
    KIT_CLASS(Media, DataItem, ListWidgets::DataItem)
public:
    void Release() override;
    void Done() override;

    // A canvas of the bridge's thumbnail size, kept as `Thumb`; null (with a
    // trace) when none can be made.
    Graphics::Canvas* CreateThumb();
    void DestroyThumb(int16_t state);
    bool HasThumb() { return Thumb != nullptr; }
    Graphics::Canvas* OnGetThumb() { return Thumb; }
    void OnSetThumbState(int16_t state) { ThumbState = state; }

    Kit::String OnGetUri() { return Uri; }
    Kit::String OnGetTitle() { return Title; }

    int16_t ThumbState = 0;
    Kit::String Uri = "0";
    Kit::String Title = "0";
    int32_t Object = 0;
    Kit::Ref<Graphics::Canvas> Thumb {this};
};

// A playable file.
class MediaDataItem : public DataItem {
    KIT_CLASS(Media, MediaDataItem, DataItem)
public:
    void Select() override;
    void Release() override;
    // Stops with a panic on this system (sample metadata is a prototyping aid).
    virtual void DebugMetadata();

    // An object of MetadataClass stored as `Metadata` (null when the class is
    // no metadata class).
    Media::Metadata* CreateMetadata();
    bool HasMetadata() { return Metadata != nullptr; }
    void DestroyMetadata() { Metadata = nullptr; }
    void RequestMetadata(Kit::XObject* root);

    const Kit::Class* MetadataClass = &Media::Metadata::ClassOf();
    Kit::Ref<Media::Metadata> Metadata {this};
    Kit::String CreationInfo;
};

class PictureDataItem : public MediaDataItem {
    KIT_CLASS(Media, PictureDataItem, MediaDataItem)
public:
    PictureDataItem() { MetadataClass = &PictureMetadata::ClassOf(); }

    // Stores the picture's state and size, also in its picture metadata when
    // there is some; answers that metadata or null.
    PictureMetadata* SetPictureInfo(int16_t state, int32_t width, int32_t height);
    void OnSetPictureState(int16_t state) { PictureState = state; }
    // Asks the layer to decode the picture into `Picture`; a PictureEvent
    // follows.
    void RequestPicture();

    int16_t PictureState = 0;
    Kit::Ref<Graphics::Canvas> Picture {this};
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
    int32_t Rotation = 0;
};

class MusicDataItem : public MediaDataItem {
    KIT_CLASS(Media, MusicDataItem, MediaDataItem)
public:
    MusicDataItem() { MetadataClass = &MusicMetadata::ClassOf(); }
};

class VideoDataItem : public MediaDataItem {
    KIT_CLASS(Media, VideoDataItem, MediaDataItem)
public:
    VideoDataItem() { MetadataClass = &VideoMetadata::ClassOf(); }
};

// A flash application: selecting it starts it.
class FlashDataItem : public MediaDataItem {
    KIT_CLASS(Media, FlashDataItem, MediaDataItem)
public:
    FlashDataItem() { MetadataClass = &FlashMetadata::ClassOf(); }
    void Select() override;
};

// A folder; `Count` is the number of entries the layer announced for it.
class ContainerDataItem : public DataItem {
    KIT_CLASS(Media, ContainerDataItem, DataItem)
public:
    bool SupportsPaging = true;
    bool CanRecursiveScan = false;
    int32_t Count = 64;
};

class PictureContainerDataItem : public ContainerDataItem {
    KIT_CLASS(Media, PictureContainerDataItem, ContainerDataItem)
public:
    PictureContainerDataItem();
};

class MusicContainerDataItem : public ContainerDataItem {
    KIT_CLASS(Media, MusicContainerDataItem, ContainerDataItem)
public:
    MusicContainerDataItem();
};

class VideoContainerDataItem : public ContainerDataItem {
    KIT_CLASS(Media, VideoContainerDataItem, ContainerDataItem)
public:
    VideoContainerDataItem();
};

// The root folder of a medium.
class RootDataItem : public ContainerDataItem {
    KIT_CLASS(Media, RootDataItem, ContainerDataItem)
public:
    RootDataItem() { SupportsPaging = false; }
    Kit::String IpAddr = "NA";
};

class UsbRootDataItem : public RootDataItem {
    KIT_CLASS(Media, UsbRootDataItem, RootDataItem)
};

class ServerRootDataItem : public RootDataItem {
    KIT_CLASS(Media, ServerRootDataItem, RootDataItem)
};

class OpticalRootDataItem : public RootDataItem {
    KIT_CLASS(Media, OpticalRootDataItem, RootDataItem)
};

// The entries of the media list: their content starts with the media-type
// list ("Music", "Picture", "Video").
class UsbTopDataItem : public UsbRootDataItem {
    KIT_CLASS(Media, UsbTopDataItem, UsbRootDataItem)
public:
    UsbTopDataItem();
};

class ServerTopDataItem : public ServerRootDataItem {
    KIT_CLASS(Media, ServerTopDataItem, ServerRootDataItem)
public:
    ServerTopDataItem();
};

class OpticalTopDataItem : public OpticalRootDataItem {
    KIT_CLASS(Media, OpticalTopDataItem, OpticalRootDataItem)
public:
    OpticalTopDataItem();
};

class PlaylistRootDataItem : public RootDataItem {
    KIT_CLASS(Media, PlaylistRootDataItem, RootDataItem)
};

// An entry of the media-controller list.
class DmcRootDataItem : public RootDataItem {
    KIT_CLASS(Media, DmcRootDataItem, RootDataItem)
public:
    DmcRootDataItem* Initialize(const Kit::String& deviceText, const Kit::String& macAddr, bool approved);

    bool Approved = false;
    Kit::String MacAddr;
    Kit::String DeviceText;
};

// An entry of a medium's media-type list; UID 1 music, 2 picture, 3 video.
class MediaTopDataItem : public RootDataItem {
    KIT_CLASS(Media, MediaTopDataItem, RootDataItem)
};

// The shared placeholder a paged list answers while a page is on its way
// (caption "Loading"), and the end marker of the slide show.
DataItem* LoadingDataItem();
PictureDataItem* EndPictureDataItem();

// The Type of a MediaItem for an entry: 0 folder, 1 video, 2 picture,
// 3 music, 5 flash, 6 media controller, 4 anything else.
int16_t MediaTypeOf(ListWidgets::DataItem* item);

}  // namespace Media
