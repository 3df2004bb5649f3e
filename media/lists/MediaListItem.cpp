/*
 * Carries a media entry from the wrapper to a row and tracks whether its metadata has arrived.
 * ListDataSource puts the entry in a courier, SetData places it on the row, LoadMetadata requests
 * the missing details by index, and UpdateMetadata stores the answer in the entry.
 */
#include "media/lists/MediaListItem.h"

#include "lists/listform/ListDataSource.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

MediaListItem::MediaListItem()
{
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::MediumFont;
}

Kit::XObject* MediaListItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<MediaContentListItemCourier>(data);
    if (!courier)
        courier = Kit::New<MediaContentListItemCourier>();
    ListItem::GetData(courier);
    courier->Item = Item.Get();
    courier->IsDisabled = OnGetIsDisabled();
    return courier;
}

Kit::XObject* MediaListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<MediaContentListItemCourier>(data);
    if (!courier || !courier->Item)
        return taken;
    Media::MediaItem* item = courier->Item;
    Item = item;
    OnSetText(item->Title);
    OnSetIsDisabled(false);
    // The virtual setter is used so that a derived cell can change its picture along with the
    // flag.
    OnSetIsFolder(item->Type == Media::MediaItem::TypeFolder);
    return taken;
}

void MediaListItem::UpdateMetadata(Media::MediaItem* item)
{
    if (!item || !Item)
        return;
    // Set even when the answer brings no thumbnail, so LoadMetadata does not ask for the same
    // entry again.
    Item->Flag = true;
    Item->Thumb = item->Thumb.Get();
    Item->Metadata = item->Metadata.Get();
}

bool MediaListItem::LoadMetadata()
{
    if (!Item || Item->Flag || IsFolder)
        return false;
    Media::Wrapper.Get()->RequestMetadata(Index);
    return true;
}

// ---- Rows of the media lists ------------------------------------------------

Kit::XObject* ListDataSource::GetMediaListItemData(int32_t index)
{
    auto* courier = Kit::New<MediaContentListItemCourier>();
    courier->Index = index;
    courier->Item = Media::Wrapper.Get()->GetMediaItem(index);
    return courier;
}

}  // namespace ListForm
