#pragma once

#include "facade/listform/ListCourier.h"
#include "lists/listform/ListItem.h"
#include "media/data/MediaItem.h"

namespace ListForm {

// One media entry (file or folder of the folder on screen) on its way to a
// row or a grid cell.
class MediaContentListItemCourier : public ListCourier {
    KIT_CLASS(ListForm, MediaContentListItemCourier, ListCourier)
public:
    Kit::Ref<Media::MediaItem> Item {this};
};

// The base of the media rows and grid cells: the entry it shows, whether it
// is a folder, and its metadata, asked for one row at a time by its list.
class MediaListItem : public ListItem {
    KIT_CLASS(ListForm, MediaListItem, ListItem)
public:
    MediaListItem();

    // A media courier with the row's fields and its entry.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy; then, for a media courier with an entry: the entry, its
    // title as the text, enabled, and IsFolder for a folder entry.
    Kit::XObject* SetData(Kit::XObject* data) override;

    bool OnGetIsFolder() { return IsFolder; }
    virtual void OnSetIsFolder(bool value) { IsFolder = value; }
    // Takes the thumbnail and metadata of a metadata answer for this row's
    // entry and marks the entry loaded; a null item changes nothing.
    virtual void UpdateMetadata(Media::MediaItem* item);
    // Asks the media bridge for the metadata of a file entry that has none
    // yet; true when a request went out.
    bool LoadMetadata();

    bool IsFolder = false;
    Kit::Ref<Media::MediaItem> Item {this};
};

}  // namespace ListForm
