#pragma once

#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"
#include "media/data/DataItemList.h"
#include "media/data/DataItems.h"
#include "media/data/MediaItem.h"

#include <cstdint>

// The events of the media unit: those the media service layer makes and
// broadcasts to the root view (through the exported initialisers), and those
// the bridge makes for the screens.

namespace Media {

// The base of the layer's events.
class MediaEvent : public Core::Event {
    KIT_CLASS(Media, MediaEvent, Core::Event)
};

// One page of browse results.
class DataItemListEvent : public MediaEvent {
    KIT_CLASS(Media, DataItemListEvent, MediaEvent)
public:
    DataItemListEvent* Initialize(DataItemList* list);
    Kit::Ref<DataItemList> List {this};
};

// The metadata of an entry are ready.
class MetadataEvent : public MediaEvent {
    KIT_CLASS(Media, MetadataEvent, MediaEvent)
public:
    MetadataEvent* Initialize(MediaDataItem* item);
    Kit::Ref<MediaDataItem> Item {this};
};

// The picture of an entry is decoded.
class PictureEvent : public MediaEvent {
    KIT_CLASS(Media, PictureEvent, MediaEvent)
public:
    PictureEvent* Initialize(PictureDataItem* item);
    Kit::Ref<PictureDataItem> Item {this};
};

// A media server came or went.
class ServerEvent : public MediaEvent {
    KIT_CLASS(Media, ServerEvent, MediaEvent)
public:
    ServerEvent* Initialize(bool changed, const Kit::String& serverId);
    bool Changed = false;
    Kit::String ServerId;
};

// The home network's link changed.
class NetworkEvent : public MediaEvent {
    KIT_CLASS(Media, NetworkEvent, MediaEvent)
public:
    NetworkEvent* Initialize(bool connected);
    bool Connected = false;
};

// A media controller's request or state.
class DmcEvent : public MediaEvent {
    KIT_CLASS(Media, DmcEvent, MediaEvent)
public:
    DmcEvent* Initialize(const Kit::String& text, int16_t code);
    int16_t Code = 2;
    Kit::String Text;
};

// New entries arrived in the browse list.
class DataListUpdateEvent : public Core::Event {
    KIT_CLASS(Media, DataListUpdateEvent, Core::Event)
};

// Metadata for the screens, in a copy of the entry.
class MetadataReadyEvent : public Core::Event {
    KIT_CLASS(Media, MetadataReadyEvent, Core::Event)
public:
    Kit::Ref<MediaItem> Item {this};
};

// Not made by this system: decoded pictures reach the screens as the layer's
// PictureEvent.
class PictureReadyEvent : public Core::Event {
    KIT_CLASS(Media, PictureReadyEvent, Core::Event)
public:
    int32_t Index = -1;
};

}  // namespace Media
