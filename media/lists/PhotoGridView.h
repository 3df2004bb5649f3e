#pragma once

#include "facade/widgets/FocusFrame.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "lists/listform/GridView.h"
#include "media/data/Pictures.h"
#include "media/lists/MediaListItem.h"

namespace Media {
class MetadataReadyEvent;
}

namespace ListForm {

// One cell of the photo grid, 112 x 84: the entry's thumbnail, or a
// placeholder (folder, photo still loading, broken photo), centred.
class PhotoGridItem : public MediaListItem {
    KIT_CLASS(ListForm, PhotoGridItem, MediaListItem)
public:
    PhotoGridItem();

    // The base layout, then the picture centred in the cell.
    void Refresh() override;
    // Shows the folder or the photo placeholder.
    void OnSetIsFolder(bool value) override;
    // The base update; a photo cell then shows the thumbnail, or the broken
    // placeholder when the entry has none.
    void UpdateMetadata(Media::MediaItem* item) override;

    Resources::Bitmap* OnGetBitmap() { return Bitmap; }
    void OnSetBitmap(Resources::Bitmap* bitmap);
    // Puts the picture in the middle of the cell.
    void CentreThumbnail();

    Kit::Ref<Resources::Bitmap> Bitmap {this};
    Kit::Ref<Media::ScalableImage> Thumbnail {this, Kit::New<Media::ScalableImage>()};
};

// The photo browser's grid: the entries of the folder on screen, 4 rows of
// 7 cells a page, with one focus frame that the focused cell moves over
// itself and an arrow at each side while there are pages that way. The
// thumbnails load one at a time in cell order, each 100 ms after the
// previous one arrived; folders never ask for one.
class PhotoGridView : public GridView {
    KIT_CLASS(ListForm, PhotoGridView, GridView)
public:
    static constexpr int32_t CellsPerPage = 28;
    // The pause between a thumbnail's arrival and the next request.
    static constexpr int32_t ThumbnailDelay = 100;

    PhotoGridView();

    // Metadata answers; while the grid is hidden, every key press but
    // escape, back and exit is kept from the owner; then the grid's keys.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Each arrow shows while there are pages on its side.
    void updateScrollBars() override;
    // The folder's first page with the focus on its first cell; an empty
    // folder hides the grid and announces that there are no media files.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The grid's reload; with a focused cell, the owner's texts and the first
    // thumbnail request of the page.
    void forceReload() override;

    // The focused entry changed: the owner shows its texts.
    void DoFocus(Kit::XObject* sender = nullptr);
    // OK on a cell: the owner enters the folder or opens the photo.
    void DoOnActivate(Kit::XObject* sender = nullptr);
    // Unless a request is outstanding, the first enabled cell that needs
    // metadata asks for it.
    void LoadItemMetadata();
    // Hands an answer to its cell: false when no shown cell has that entry.
    bool UpdateItemMetadata(Media::MetadataReadyEvent* event);
    void StartRetrieveThumb(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<RuziRiv::FocusFrame> Frame {this, Kit::New<RuziRiv::FocusFrame>()};
    Kit::Ref<Core::Timer> ThumbTimer {this, Kit::New<Core::Timer>()};
    bool IsMetadataRequested = false;
};

}  // namespace ListForm
