/*
 * Sizes and places the background and indicator views of a value bar. The setters only store a
 * value or hand a bitmap to its view; those for the geometry and the modes also post a refresh.
 * Refresh then fits the background to the current size, makes sure the range is not empty and
 * calls PlaceIndicator, which turns value, range and insets into the indicator's bounds.
 * CurrentIndicatorPos is worked out there too, so after a change it holds the old place until that
 * refresh has run.
 */
#include "core/progress/Progress.h"

#include <algorithm>
#include <cstdint>

#include "kit/resources/Bitmap.h"

namespace Progress {

Progress::Progress()
{
    BgFrame->OnSetBitmap(nullptr);
    BgFrame->OnSetEdges(Views::EdgeInterior);
    BgFrame->OnSetBounds({0, 0, 200, 20});
    BgImage->OnSetBitmap(nullptr);
    BgImage->OnSetBounds({56, 0, 56, 0});
    IndicatorFrame->OnSetBitmap(nullptr);
    IndicatorFrame->OnSetEdges(Views::EdgeInterior);
    IndicatorFrame->OnSetBounds({20, 0, 170, 12});
    IndicatorImage->OnSetBitmap(nullptr);
    IndicatorImage->OnSetBounds({46, 56, 94, 104});
    Add(BgFrame);
    Add(BgImage);
    Add(IndicatorFrame);
    Add(IndicatorImage);
}

void Progress::OnSetBounds(Kit::Rect bounds)
{
    // Read before the base call replaces the bounds; a pure move keeps the size and needs no new
    // layout.
    const Kit::Point oldSize = OnGetSize();
    ProgressClass::OnSetBounds(bounds);
    if (bounds.Size() != oldSize)
        PostRefresh();
}

void Progress::Refresh()
{
    ProgressClass::Refresh();
    const int32_t width = OnGetBounds().Width();
    const int32_t height = OnGetBounds().Height();
    if (BgFrame->OnGetBitmap())
        BgFrame->OnSetBounds({0, 0, width, height});
    // The bottom-right point is added to the size, so a negative one insets the image: width 200
    // with X -10 ends it at 190. The indicator's bottom-right point is subtracted instead.
    if (BgImage->OnGetBitmap())
        BgImage->OnSetBounds({BackgroundImageTopLeft_.X, BackgroundImageTopLeft_.Y,
                              width + BackgroundImageBottomRight_.X, height + BackgroundImageBottomRight_.Y});
    // An empty range is widened by one in Max itself, not just for this layout; at INT32_MAX that
    // would overflow, so PlaceIndicator's lower limit of 1 covers the division there.
    if (Max == Min && Min < INT32_MAX)
        Max = Min + 1;
    PlaceIndicator(width, height);
}

// Lays the indicator out along the bar's axis (x when horizontal, y when
// vertical). The products of the filled amount and a track length are taken
// in 64 bits: a position in milliseconds of a long recording times a track of
// a few hundred pixels does not fit 32 bits.
void Progress::PlaceIndicator(int32_t width, int32_t height)
{
    const bool horizontal = PositionMode_ == 1;
    auto along = [&](Kit::Point p) { return horizontal ? p.X : p.Y; };
    auto across = [&](Kit::Point p) { return horizontal ? p.Y : p.X; };
    auto place = [&](Core::View* view, int32_t pos, int32_t length, int32_t crossPos, int32_t crossLength) {
        view->OnSetBounds(horizontal ? Kit::Rect {pos, crossPos, pos + length, crossPos + crossLength}
                                     : Kit::Rect {crossPos, pos, crossPos + crossLength, pos + length});
    };

    const int64_t range = std::max<int64_t>(int64_t {Max} - Min, 1);
    const int64_t filled = Inverse ? int64_t {Max} - OnGetValue() : int64_t {OnGetValue()} - Min;
    auto scaled = [&](int64_t span) { return static_cast<int32_t>(filled * span / range); };
    const int32_t barLength = horizontal ? width : height;
    const int32_t thickness = horizontal ? height : width;
    const int32_t start = along(OnGetIndicatorTopLeft());
    const int32_t crossStart = across(OnGetIndicatorTopLeft());
    const int32_t track = barLength - start - along(OnGetIndicatorBottomRight());
    const bool atMin = OnGetValue() <= Min;
    const int16_t mode = OnGetStretchIndicator();

    if (Resources::Bitmap* bitmap = IndicatorFrame->OnGetBitmap()) {
        const int32_t b = along(bitmap->Size());
        // Two thirds of the bitmap's length are kept for the frame's two ends: a 30 pixel bitmap
        // gives 20.
        const int32_t edges = 2 * b / 3;
        int32_t pos = start;
        int32_t length = 0;
        if (mode == StretchKnob) {
            length = thickness;
            // The square knob travels the track less its own length, so it stays inside: track 200
            // and knob 20 at half the range start 90 in.
            pos = start + scaled(track - length);
        } else if (mode == StretchUnit) {
            // One step's share of the track, at least a pixel. With track 150, edges 20 and range
            // 10 it is 13; four steps in, it starts 20 + 52 = 72 past the start.
            length = std::max<int32_t>(static_cast<int32_t>((track - edges) / range), 1);
            pos = start + edges + scaled(track - edges);
            if (atMin) {
                // The far edge stays; a vertical bar starts at the top.
                const int32_t end = pos + length;
                pos = horizontal ? start : 0;
                length = end - pos;
            }
        } else {
            // The ends stay whole and only the middle grows: track 150 with edges 20 is 85 long at
            // half.
            length = atMin ? 0 : scaled(track - edges) + edges;
        }
        place(IndicatorFrame, pos, length, crossStart, thickness);
        CurrentIndicatorPos = pos + length - b / 3;
    } else if (IndicatorImage->OnGetBitmap()) {
        const Kit::Point size = IndicatorImage->GetFrameSize();
        int32_t pos = start;
        int32_t length = along(size);
        if (mode == StretchKnob) {
            // Centred on the value's point, so an image knob overhangs the track by half its
            // length at both extremes, unlike the frame knob.
            pos = start + scaled(track) - length / 2;
        } else if (mode == StretchUnit) {
            length = std::max<int32_t>(static_cast<int32_t>(track / range), 1);
            pos = start + scaled(track) - length / 2;
            if (atMin) {
                const int32_t end = pos + length;
                pos = start;
                length = end - pos;
            }
        } else {
            length = atMin ? 0 : scaled(track);
        }
        place(IndicatorImage, pos, length, crossStart, across(size));
        CurrentIndicatorPos = pos + length;
    } else {
        // With no indicator bitmap the position is still kept up to date, held within the bar.
        CurrentIndicatorPos = std::clamp(start + scaled(track), 0, barLength);
    }
}

void Progress::OnSetIndicatorFrameBitmap(Resources::Bitmap* bitmap)
{
    ProgressClass::OnSetIndicatorFrameBitmap(bitmap);
    IndicatorFrame->OnSetBitmap(bitmap);
}

void Progress::OnSetBgFrameBitmap(Resources::Bitmap* bitmap)
{
    ProgressClass::OnSetBgFrameBitmap(bitmap);
    BgFrame->OnSetBitmap(bitmap);
}

void Progress::OnSetStretchIndicator(int16_t mode)
{
    ProgressClass::OnSetStretchIndicator(mode);
    PostRefresh();
}

void Progress::OnSetBgImageBitmap(Resources::Bitmap* bitmap)
{
    ProgressClass::OnSetBgImageBitmap(bitmap);
    BgImage->OnSetBitmap(bitmap);
}

void Progress::OnSetIndicatorImageBitmap(Resources::Bitmap* bitmap)
{
    ProgressClass::OnSetIndicatorImageBitmap(bitmap);
    IndicatorImage->OnSetBitmap(bitmap);
}

void Progress::OnSetPositionMode(int16_t mode)
{
    PositionMode_ = mode;
    PostRefresh();
}

void Progress::OnSetIndicatorTopLeft(Kit::Point point)
{
    IndicatorTopLeft_ = point;
    PostRefresh();
}

void Progress::OnSetIndicatorBottomRight(Kit::Point point)
{
    IndicatorBottomRight_ = point;
    PostRefresh();
}

void Progress::OnSetBackgroundImageTopLeft(Kit::Point point)
{
    BackgroundImageTopLeft_ = point;
    PostRefresh();
}

void Progress::OnSetBackgroundImageBottomRight(Kit::Point point)
{
    BackgroundImageBottomRight_ = point;
    PostRefresh();
}

}  // namespace Progress
