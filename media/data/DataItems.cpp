/*
 * Implements the media entries: their thumbnails and metadata, the requests they send to the media
 * service layer and the type number of an entry. Requests hand the entry itself to the layer.
 * Release drops what can be made again, the thumbnail and the metadata, while Done gives the
 * layer's object back.
 */
#include "media/data/DataItems.h"

#include "core/events/ProcessState.h"
#include "kit/resources/Bitmap.h"
#include "media/data/Bridge.h"
#include "media/data/DataSources.h"
#include "platform/dorv/Dorv.h"

#include <cstdio>

namespace Media {

void DataItem::Release()
{
    // Object is left alone, so the entry still has its layer handle after a release.
    DestroyThumb(0);
}

void DataItem::Done()
{
    // The layer's object behind the entry goes with it (0: the entry has none).
    if (Object != 0)
        DorvMediaDeleteObject(globalDorv, Object);
}

Graphics::Canvas* DataItem::CreateThumb()
{
    const Kit::Point size = BridgeThumbSize();
    // Leaving here keeps an earlier Thumb and its state as they were.
    if (size.X <= 0 || size.Y <= 0) {
        Kit::Trace(">>>>>Media::DataItem.CreateThumb Can not create thumb<<<<<");
        return nullptr;
    }
    Thumb = Kit::New<Graphics::Canvas>(size.X, size.Y);
    return Thumb;
}

void DataItem::DestroyThumb(int16_t state)
{
    ThumbState = state;
    Thumb = nullptr;
}

void MediaDataItem::Select()
{
    DorvMediaSelectItem(globalDorv, Kit::ToC(this));
    DataItem::Select();
}

void MediaDataItem::Release()
{
    DataItem::Release();
    DestroyMetadata();
}

void MediaDataItem::DebugMetadata()
{
    Kit::Panic("This can only be used in prototyper");
}

Media::Metadata* MediaDataItem::CreateMetadata()
{
    // The result replaces earlier metadata even when it is null, which happens without a
    // MetadataClass or when the class makes some other kind of object.
    Kit::XObject* made = MetadataClass ? MetadataClass->New() : nullptr;
    Metadata = Kit::Cast<Media::Metadata>(made);
    return Metadata;
}

void MediaDataItem::RequestMetadata(Kit::XObject*)
{
    DorvMediaRequestMetadata(globalDorv, Kit::ToC(this));
}

void FlashDataItem::Select()
{
    // The named string keeps the bytes behind c_str() alive during the call. MediaDataItem::Select
    // is not called, so a flash entry sends no DorvMediaSelectItem.
    const std::string uri = Uri.ToAnsi();
    DorvMediaStart(globalDorv, 26, uri.c_str());
}

PictureMetadata* PictureDataItem::SetPictureInfo(int16_t state, int32_t width, int32_t height)
{
    // State and size are stored on the item first, so a null answer means no picture metadata, not
    // that the values were dropped.
    PictureState = state;
    PictureWidth = width;
    PictureHeight = height;
    auto* picture = Kit::Cast<PictureMetadata>(Metadata.Get());
    if (picture) {
        picture->PictureWidth = width;
        picture->PictureHeight = height;
    }
    return picture;
}

void PictureDataItem::RequestPicture()
{
    // The reset must come before the request: the layer reports the new state and size through
    // SetPictureInfo, and a later reset could wipe them out.
    SetPictureInfo(0, 0, 0);
    DorvMediaRequestPicture(globalDorv, Kit::ToC(this), 0);
    std::printf("DorvMediaRequestPicture %s:%d\n", __func__, __LINE__);
}

PictureContainerDataItem::PictureContainerDataItem()
{
    DataSourceClass = &PictureContainerDataSource::ClassOf();
}

MusicContainerDataItem::MusicContainerDataItem()
{
    DataSourceClass = &MusicContainerDataSource::ClassOf();
}

VideoContainerDataItem::VideoContainerDataItem()
{
    DataSourceClass = &VideoContainerDataSource::ClassOf();
}

UsbTopDataItem::UsbTopDataItem()
{
    DataSourceClass = &MediaTopDataSource::ClassOf();
    MenuClass = nullptr;
    InfoClass = nullptr;
}

ServerTopDataItem::ServerTopDataItem()
{
    DataSourceClass = &MediaTopDataSource::ClassOf();
    MenuClass = nullptr;
    InfoClass = nullptr;
}

OpticalTopDataItem::OpticalTopDataItem()
{
    DataSourceClass = &MediaTopDataSource::ClassOf();
    MenuClass = nullptr;
    InfoClass = nullptr;
}

DmcRootDataItem* DmcRootDataItem::Initialize(const Kit::String& deviceText, const Kit::String& macAddr, bool approved)
{
    DeviceText = deviceText;
    MacAddr = macAddr;
    Approved = approved;
    return this;
}

namespace {

Kit::XObject* CreateLoadingItem()
{
    auto* item = Kit::New<DataItem>();
    item->Bitmap = &Resources::DefaultBitmap;
    item->Caption = "Loading";
    return item;
}

Kit::XObject* CreateEndPictureItem()
{
    auto* item = Kit::New<PictureDataItem>();
    item->Bitmap = &Resources::DefaultBitmap;
    item->PictureState = 1;
    return item;
}

constinit KitAutoObject LoadingDescriptor {"Media::LoadingDataItem", &CreateLoadingItem};
constinit KitAutoObject EndPictureDescriptor {"Media::EndPictureDataItem", &CreateEndPictureItem};

}  // namespace

DataItem* LoadingDataItem()
{
    return static_cast<DataItem*>(Kit::GetAutoObject(LoadingDescriptor));
}

PictureDataItem* EndPictureDataItem()
{
    // The cast is unchecked and relies on CreateEndPictureItem making a PictureDataItem; change
    // the two together.
    return static_cast<PictureDataItem*>(Kit::GetAutoObject(EndPictureDescriptor));
}

int16_t MediaTypeOf(ListWidgets::DataItem* item)
{
    // The controller test must come before the folder test: DmcRootDataItem derives from
    // ContainerDataItem through RootDataItem, so the other order would answer 0 instead of 6. The
    // file kinds are siblings and can be tested in any order. A plain DataItem, such as the
    // loading placeholder, falls through to 4.
    if (Kit::Cast<DmcRootDataItem>(item))
        return 6;
    if (Kit::Cast<ContainerDataItem>(item))
        return 0;
    if (Kit::Cast<VideoDataItem>(item))
        return 1;
    if (Kit::Cast<PictureDataItem>(item))
        return 2;
    if (Kit::Cast<MusicDataItem>(item))
        return 3;
    if (Kit::Cast<FlashDataItem>(item))
        return 5;
    return 4;
}

}  // namespace Media
