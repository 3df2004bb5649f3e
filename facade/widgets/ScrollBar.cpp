/*
 * Assembles a vertical scroll bar from four images and keeps two of them in place. A change of
 * size moves the down arrow, while the thumb moves only when the tracker is arranged. Both steps
 * read the images' current bounds, so their heights are not repeated as constants.
 */
#include "facade/widgets/ScrollBar.h"

#include <cstdint>

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

namespace {

void AddImage(Core::Group* owner, Views::Image* image, Resources::Bitmap* bitmap, Kit::Rect bounds)
{
    image->OnSetAutoSize(true);
    image->OnSetBitmap(bitmap);
    image->OnSetBounds(bounds);
    owner->Add(image);
}

}  // namespace

ScrollBar::ScrollBar()
{
    AddImage(this, Background, &Bitmaps::ScrollBackground, {0, 0, 16, 331});
    AddImage(this, UpArrow, &Bitmaps::ScrollUp, {0, 0, 16, 16});
    AddImage(this, DownArrow, &Bitmaps::ScrollDown, {0, 315, 16, 331});
    AddImage(this, Thumb, &Bitmaps::ScrollBar, {0, 100, 16, 180});
    OnSetBounds({0, 0, 16, 331});
}

void ScrollBar::OnSetBounds(Kit::Rect bounds)
{
    // Read before the base call, which may already store the new size and hide the change from the
    // test below.
    const Kit::Point oldSize = OnGetSize();
    Forms::ScrollBar::OnSetBounds(bounds);
    if (bounds.Size() == oldSize)
        return;
    const Kit::Rect arrow = DownArrow->OnGetBounds();
    const int32_t top = bounds.Height() - arrow.Height();
    DownArrow->OnSetBounds({arrow.Left, top, arrow.Right, top + arrow.Height()});
}

void ScrollBar::ArrangeTracker(int32_t pos, int32_t page, int32_t content)
{
    const int32_t arrowHeight = UpArrow->OnGetBounds().Height();
    const Kit::Rect thumb = Thumb->OnGetBounds();
    int32_t top = arrowHeight;
    if (content != 0 && page != 0 && content != page) {
        // The track between the arrows (the down arrow as tall as the up one)
        // less the thumb; the inner quotient is an integer division.
        const int64_t track = OnGetBounds().Height() - 2 * arrowHeight - thumb.Height();
        // The guard above keeps this divisor from being zero. With a track of 219, content 1000
        // and page 200, this gives 273; at pos 800 the thumb's top is then 16 + 218 = 234.
        const int64_t perPage = int64_t {content} * track / (int64_t {content} - page);
        top = arrowHeight + static_cast<int32_t>(static_cast<double>(pos) * static_cast<double>(perPage) / content);
    }
    Thumb->OnSetBounds({thumb.Left, top, thumb.Right, top + thumb.Height()});
}

}  // namespace RuziRiv
