#include "facade/widgets/MultilineText.h"

#include <algorithm>

#include "kit/graphics/Font.h"

namespace RuziRiv {

void MultilineText::Forget()
{
    Memo_ = {};
    std::fill(std::begin(CachePosition_), std::end(CachePosition_), 0);
}

void MultilineText::TextChanged()
{
    Forget();
    Views::MultilineText::TextChanged();
}

int32_t MultilineText::BucketOf(int32_t above, int32_t height)
{
    // A text that starts below the owner's top (centred or bottom-aligned in
    // a taller view) has nothing above it: the first bucket.
    if (above <= 0)
        return 0;
    // 90 pixels above in a view 400 high give bucket 22. 500 pixels give 125, which wraps to 25,
    // so distant scroll positions share buckets. The division needs a height above 0, which Draw
    // checks beforehand.
    return static_cast<int32_t>(static_cast<int64_t>(above) * 100 / height % BucketCount);
}

MultilineText::Start MultilineText::Shifted(const Start& start, int32_t textTop, int32_t clipTop, int32_t lines)
{
    if (start.Position < 1 || start.Position > lines)
        return {};
    // A line keeps its distance from the text's top: with the text moved from 0 to -25, a line at
    // 40 is now at 15.
    const int32_t lineTop = start.LineTop + (textTop - start.TextTop);
    if (lineTop > clipTop)
        return {};
    return {textTop, lineTop, start.Position};
}

void MultilineText::Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity)
{
    const Graphics::Font* font = GetGraphicsFont();
    const Kit::Rect bounds = OnGetBounds().Offset(offset);
    if (!font || bounds.Height() <= 0)
        return;
    const std::vector<Graphics::TextLine>& lines = GetLines();
    if (lines.empty())
        return;
    if (bounds.Size() != DrawnSize_) {
        Forget();
        DrawnSize_ = bounds.Size();
    }
    const int32_t shadow = OnGetShadow();
    const Kit::Rect box {bounds.Left, bounds.Top, bounds.Right - shadow, bounds.Bottom - shadow};
    const auto count = static_cast<int32_t>(lines.size());
    const int32_t pitch = GetLinePitch();
    const int32_t textTop = GetBlockTop(box, count);
    clip = clip.Intersect(bounds);
    const int32_t bucket = BucketOf(offset.Y - textTop, bounds.Height());

    Start start;
    if (Memo_.Position >= 2 && Memo_.TextTop - 30 < textTop && textTop <= Memo_.TextTop)
        start = Shifted(Memo_, textTop, clip.Top, count);
    if (start.Position == 0)
        start =
            Shifted({CacheTextTop_[bucket], CacheLineTop_[bucket], CachePosition_[bucket]}, textTop, clip.Top, count);
    if (start.Position == 0)
        start = {textTop, textTop, 1};
    while (start.Position <= count && start.LineTop + pitch <= clip.Top) {
        start.LineTop += pitch;
        ++start.Position;
    }
    if (start.Position > count)
        return;
    Memo_ = start;
    // The first start found for a bucket stays until Forget; later draws do not overwrite it.
    if (CachePosition_[bucket] == 0) {
        CacheTextTop_[bucket] = start.TextTop;
        CacheLineTop_[bucket] = start.LineTop;
        CachePosition_[bucket] = start.Position;
    }
    const int32_t justifyWidth = box.Width() - OnGetRowDistance();
    // Positions count from 1 but the lines from 0, hence the - 1.
    for (int32_t index = start.Position - 1, top = start.LineTop; index < count && top < clip.Bottom;
         ++index, top += pitch)
        DrawLine(painter, *font, index, top, box, justifyWidth, opacity);
}

}  // namespace RuziRiv
