/*
 * Fills events with what they carry; each Initialize stores its arguments and answers the event
 * itself, so that making and filling fit in one expression, as where ContainerDataSource reports
 * an empty folder.
 */
#include "media/data/MediaEvents.h"

namespace Media {

DataItemListEvent* DataItemListEvent::Initialize(DataItemList* list)
{
    List = list;
    return this;
}

MetadataEvent* MetadataEvent::Initialize(MediaDataItem* item)
{
    Item = item;
    return this;
}

PictureEvent* PictureEvent::Initialize(PictureDataItem* item)
{
    Item = item;
    return this;
}

ServerEvent* ServerEvent::Initialize(bool changed, const Kit::String& serverId)
{
    Changed = changed;
    ServerId = serverId;
    return this;
}

NetworkEvent* NetworkEvent::Initialize(bool connected)
{
    Connected = connected;
    return this;
}

DmcEvent* DmcEvent::Initialize(const Kit::String& text, int16_t code)
{
    Text = text;
    Code = code;
    return this;
}

}  // namespace Media
