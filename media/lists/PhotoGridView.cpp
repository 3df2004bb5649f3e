/*
 * Shows the open folder as a paged grid of thumbnails and fetches their metadata one request at a
 * time. Initialize fills the grid or reports an empty folder; LoadItemMetadata then asks for the
 * first cell in the window that still lacks metadata, and the answer comes back through
 * HandleEvent. A matched answer updates its cell and starts ThumbTimer, which leads to the next
 * request, so the chain runs until no cell in the window needs one. IsMetadataRequested is the
 * shared guard that keeps a second request from starting meanwhile.
 */
#include "media/lists/PhotoGridView.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "media/data/MediaEvents.h"
#include "media/lists/MediaListOwner.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"

namespace ListForm {

// ---- Cell ------------------------------------------------------------------

PhotoGridItem::PhotoGridItem()
{
    OnSetBounds({0, 0, 112, 84});
    OnSetText({});
    Caption->OnSetVisible(false);
    IconImage->OnSetVisible(false);
    Thumbnail->OnSetAutoSize(true);
    Add(Thumbnail);
    // During construction this call runs PhotoGridItem's own version, which gives the new cell the
    // photo placeholder.
    OnSetIsFolder(false);
}

void PhotoGridItem::Refresh()
{
    MediaListItem::Refresh();
    CentreThumbnail();
}

void PhotoGridItem::CentreThumbnail()
{
    const Kit::Point cell = OnGetSize();
    const Kit::Point size = Thumbnail->OnGetSize();
    // A 96 x 64 picture in a 112 x 84 cell lands at (8, 10). The thumbnail sizes itself to its
    // bitmap, so this has to run again after each bitmap change.
    Thumbnail->OnSetOrigin({(cell.X - size.X) / 2, (cell.Y - size.Y) / 2});
}

void PhotoGridItem::OnSetIsFolder(bool value)
{
    MediaListItem::OnSetIsFolder(value);
    // Sets the placeholder for the entry's kind, which also removes the picture a reused cell had
    // from its previous entry.
    OnSetBitmap(value ? &Bitmaps::MediaPlayerThumbnailFolder : &Bitmaps::MediaPlayerThumbnailPhoto);
}

void PhotoGridItem::UpdateMetadata(Media::MediaItem* item)
{
    MediaListItem::UpdateMetadata(item);
    if (!item || IsFolder)
        return;
    // The base call has already stored the answer's thumbnail in Item, so it is read from there.
    // An answer without a thumbnail shows the broken picture, while folders have returned above
    // and keep theirs.
    Resources::Bitmap* thumb = Item ? static_cast<Resources::Bitmap*>(Item->Thumb.Get()) : nullptr;
    OnSetBitmap(thumb ? thumb : &Bitmaps::MediaPlayerThumbnailBroken);
}

void PhotoGridItem::OnSetBitmap(Resources::Bitmap* bitmap)
{
    Bitmap = bitmap;
    Thumbnail->OnSetBitmap(bitmap);
    // Only the picture moves: a whole refresh of a cell without the focus
    // would hide the focus frame the cells share.
    CentreThumbnail();
    Invalidate();
}

// ---- Grid ------------------------------------------------------------------

PhotoGridView::PhotoGridView()
{
    OnSetBounds({0, 0, 916, 388});
    OnSetTotalRows(4);
    // Seven 112-pixel cells, six gaps of 14 and the offset of 24 reach x = 892, just short of the
    // right arrow at 898. Four rows of 84, three gaps of 12 and the offset of 6 end at 378 of 388.
    OnSetItemsPerRow(7);
    OnSetItemXOffset(24);
    OnSetItemYOffset(6);
    OnSetItemXInterval(14);
    OnSetItemYInterval(12);
    OnSetWrapAround(true);
    OnSetWrapAroundPage(false);
    OnSetItemClass(&PhotoGridItem::ClassOf());
    OnActivateOption = Kit::SlotOf(this, &PhotoGridView::DoOnActivate);
    OnFocusOption = Kit::SlotOf(this, &PhotoGridView::DoFocus);
    RightArrow->OnSetBitmap(&Bitmaps::MediaPlayerArrowRight);
    RightArrow->OnSetBounds({898, 329, 916, 343});
    RightArrow->OnSetAutoSize(true);
    LeftArrow->OnSetBitmap(&Bitmaps::MediaPlayerArrowLeft);
    LeftArrow->OnSetBounds({0, 41, 18, 55});
    LeftArrow->OnSetAutoSize(true);
    Add(RightArrow);
    Add(LeftArrow);
    Frame->OnSetFrameBitmap(&Bitmaps::MediaPlayerThumbnailCellFocus);
    Frame->OnSetVisible(false);
    Add(Frame);
    ThumbTimer->OnSetBegin(ThumbnailDelay);
    ThumbTimer->OnSetPeriod(0);
    ThumbTimer->OnTrigger = Kit::SlotOf(this, &PhotoGridView::StartRetrieveThumb);
}

Kit::XObject* PhotoGridView::HandleEvent(Core::Event* event)
{
    if (auto* ready = Kit::Cast<Media::MetadataReadyEvent>(event); ready && ready->Item) {
        if (UpdateItemMetadata(ready)) {
            // Switching the timer off and on restarts its delay, leaving a pause before the next
            // request.
            ThumbTimer->OnSetEnabled(false);
            ThumbTimer->OnSetEnabled(true);
        } else {
            // The answer fitted no cell in the window, for instance after a page change, so
            // nothing was redrawn and the next request goes out without the delay.
            LoadItemMetadata();
        }
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // While the grid is hidden, key presses are taken here so that they cannot move the focus or
    // open an entry; the three leaving keys return null and are not taken.
    if (key && key->Down && !OnGetVisible()) {
        if (key->Code == Core::KEY_ESCAPE || key->Code == Core::KEY_BACK || key->Code == Core::KEY_EXIT)
            return nullptr;
        return this;
    }
    return GridView::HandleEvent(event);
}

void PhotoGridView::updateScrollBars()
{
    GridView::updateScrollBars();
    // Pages count from 0: of three pages, the first shows only the right arrow, the second both
    // and the last only the left.
    LeftArrow->OnSetVisible(CurrentPage >= 1);
    RightArrow->OnSetVisible(CurrentPage < PageCount - 1);
}

void PhotoGridView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    GridView::Initialize(parameter);
    const int32_t count = Media::Wrapper.Get()->GetMediaItemCount();
    // Clears the state of the previous folder. A guard left set would block requests for the new
    // one until some answer arrived.
    IsMetadataRequested = false;
    ThumbTimer->OnSetEnabled(false);
    if (count <= 0) {
        OnSetItemNum(0);
        RightArrow->OnSetVisible(false);
        LeftArrow->OnSetVisible(false);
        OnSetVisible(false);
        Frame->OnSetVisible(false);
        OnSetFocus(nullptr);
        Kit::Trace(">>>>ListForm::PhotoGridView.Initialize(): No Media Item Found!<<<<", count);
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_NO_MEDIA_FILES), nullptr);
        return;
    }
    // A new source for every folder: the cells read the new entries.
    OnSetDataSource(Kit::New<ListDataSource>());
    ShowFirstPage(count);
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetVisible(PageCount > 1);
    // The cells share a single focus frame, so each one among the children is given the same
    // pointer. This follows ShowFirstPage so that it covers the cells present by then.
    for (int32_t child = 0; child < ChildCount(); ++child)
        if (auto* cell = Kit::Cast<PhotoGridItem>(ChildAt(child)))
            cell->FocusFrame = Frame.Get();
    // The order matters: the frame goes above the cells, then the arrows above the frame.
    RestackTop(Frame);
    RestackTop(LeftArrow);
    RestackTop(RightArrow);
}

void PhotoGridView::forceReload()
{
    GridView::forceReload();
    // Without a focused photo cell, neither the owner's texts nor the metadata chain is started.
    if (!Kit::Cast<PhotoGridItem>(OnGetFocus()))
        return;
    DoFocus(this);
    LoadItemMetadata();
}

void PhotoGridView::DoFocus(Kit::XObject*)
{
    auto* owner = dynamic_cast<MediaListOwner*>(OnGetOwner());
    if (owner && Kit::Cast<PhotoGridItem>(OnGetFocus()))
        owner->UpdateMediaInfo();
}

void PhotoGridView::DoOnActivate(Kit::XObject*)
{
    auto* owner = dynamic_cast<MediaListOwner*>(OnGetOwner());
    auto* cell = Kit::Cast<PhotoGridItem>(OnGetFocus());
    if (owner && cell)
        owner->DoItemActivate(cell);
}

void PhotoGridView::LoadItemMetadata()
{
    if (IsMetadataRequested)
        return;
    // Folders and entries already loaded answer false and are passed over; the first cell that
    // sends a request ends the search.
    for (Forms::Ctrl* view : GetWindow()) {
        auto* cell = Kit::Cast<PhotoGridItem>(view);
        if (cell && cell->LoadMetadata()) {
            IsMetadataRequested = true;
            return;
        }
    }
}

bool PhotoGridView::UpdateItemMetadata(Media::MetadataReadyEvent* event)
{
    // Cleared before the checks, so that even an answer without an item or a matching cell lets
    // the next request through.
    IsMetadataRequested = false;
    Media::MediaItem* item = event ? event->Item.Get() : nullptr;
    if (!item)
        return false;
    for (Forms::Ctrl* view : GetWindow()) {
        auto* cell = Kit::Cast<PhotoGridItem>(view);
        // Cells are matched by entry index, because the cell that made the request may show
        // another entry by now.
        if (!cell || cell->Index != item->Index)
            continue;
        cell->UpdateMetadata(item);
        if (cell == OnGetFocus())
            DoFocus(this);
        return true;
    }
    return false;
}

void PhotoGridView::StartRetrieveThumb(Kit::XObject*)
{
    // The timer is stopped here, so one start leads to one attempt; the next matched answer starts
    // it again.
    ThumbTimer->OnSetEnabled(false);
    LoadItemMetadata();
}

}  // namespace ListForm
