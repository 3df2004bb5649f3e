#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kit/graphics/Blend.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/Surface.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

using namespace Graphics;
using GraphicsTest::InkBounds;
using GraphicsTest::PixelAt;

namespace {

// A bitmap of one frame whose pixels are given as ARGB words, row by row.
class TestBitmap : public Resources::Bitmap {
public:
    TestBitmap(int width, int height, const std::vector<std::uint32_t>& argb) : Resources::Bitmap(width, height, 1)
    {
        const Resources::PixelBuffer pixels = Pixels();
        for (int i = 0; i < width * height; ++i)
            pixels.Pixels[i] = argb[static_cast<size_t>(i)];
    }
};

struct BlendCase {
    const char* Name;
    std::uint32_t Destination;  // ARGB
    Color Source;               // 0xAABBGGRR
    std::uint8_t Opacity;
    std::uint32_t Expected;  // ARGB
};

// Compositing "over" a non-premultiplied target: the OSD keeps real alpha, so
// translucent drawing on transparent areas must keep its colour (no dark fringe).
const BlendCase kBlendCases[] = {
    {"opaque replaces", 0xFF000000, 0xFF0000FF, 255, 0xFFFF0000},
    {"half over opaque mixes", 0xFF000000, 0xFFFFFFFF, 128, 0xFF808080},
    {"translucent over transparent keeps colour", 0x00000000, 0x800000FF, 255, 0x80FF0000},
    {"opacity scales alpha over transparent", 0x00000000, 0xFF00FF00, 64, 0x4000FF00},
    {"alpha and opacity multiply", 0xFF000000, 0x80FFFFFF, 128, 0xFF404040},
    {"translucent over translucent", 0x80FF0000, 0x80FF0000, 255, 0xC05500AA},
    {"opacity 0 leaves target", 0xFF123456, 0xFFFFFFFF, 0, 0xFF123456},
    {"transparent colour leaves target", 0x80123456, 0x00FFFFFF, 255, 0x80123456},
};

TEST(PainterTest, FillAndBlitCompositeOverTheTarget)
{
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.Name);
        Canvas filled(2, 2);
        Canvas blitted(2, 2);
        filled.Clear(FromArgb(c.Destination));
        blitted.Clear(FromArgb(c.Destination));
        {
            Painter painter(filled);
            painter.FillRect({0, 0, 2, 2}, c.Source, c.Opacity);
        }
        const TestBitmap source(1, 1, {ToArgb(c.Source)});
        {
            Painter painter(blitted);
            painter.DrawBitmap({1, 1}, source, 0, c.Opacity);
        }
        EXPECT_EQ(PixelAt(filled, 0, 0), c.Expected);
        EXPECT_EQ(PixelAt(blitted, 1, 1), c.Expected);
        EXPECT_EQ(PixelAt(blitted, 0, 0), c.Destination) << "the blit went outside its bitmap";
    }
}

TEST(PainterTest, NestedClipsLimitEveryOperation)
{
    Canvas canvas(64, 48);
    const TestBitmap opaque(40, 40, std::vector<std::uint32_t>(1600, 0xFF00FF00));
    Painter painter(canvas);
    {
        Painter::Scope parent(painter);
        painter.ClipTo({10, 8, 40, 30});
        painter.Translate(20, 4);
        // The child asks for more than its parent allows.
        painter.ClipTo({-5, 0, 100, 100});
        EXPECT_EQ(painter.Clip(), (Kit::Rect {-5, 4, 20, 26}));
        painter.FillRect({-100, -100, 100, 100}, 0xFFFFFFFF);
        painter.DrawBitmap({-10, -10}, opaque);
        painter.DrawNinePart({-20, -20, 60, 60}, opaque);
        painter.DrawBitmapStretched({-30, -30, 90, 90}, opaque, 0, 255, Filter::Bilinear);
        painter.DrawText(GraphicsTest::UiFont(), u"Clipped text", {-8, 20}, 0xFF0000FF);
        painter.DrawLine({-50, -50}, {50, 50}, 0xFFFF0000);
    }
    EXPECT_EQ(InkBounds(canvas), (Kit::Rect {15, 8, 40, 30}));
    // After the scope the whole canvas is drawable again.
    painter.FillRect({0, 0, 1, 1}, 0xFFFFFFFF);
    EXPECT_EQ(PixelAt(canvas, 0, 0), 0xFFFFFFFFu);
}

// A 9 x 9 frame bitmap: every pixel different, so misplaced pixels show.
std::vector<std::uint32_t> FramePattern()
{
    std::vector<std::uint32_t> pixels(81);
    for (int i = 0; i < 81; ++i)
        pixels[static_cast<size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030201);
    return pixels;
}

TEST(PainterTest, NinePartFrameKeepsCornersAndStretchesTheRest)
{
    const std::vector<std::uint32_t> pattern = FramePattern();
    const TestBitmap frame(9, 9, pattern);
    auto source = [&](int x, int y) { return pattern[static_cast<size_t>(y * 9 + x)]; };
    struct Size {
        int Width;
        int Height;
    };
    for (const Size size : {Size {9, 9}, Size {30, 20}, Size {100, 9}, Size {7, 40}, Size {4, 5}}) {
        SCOPED_TRACE(testing::Message() << size.Width << " x " << size.Height);
        Canvas canvas(size.Width + 4, size.Height + 4);
        {
            Painter painter(canvas);
            painter.DrawNinePart({2, 2, 2 + size.Width, 2 + size.Height}, frame);
        }
        EXPECT_EQ(InkBounds(canvas), (Kit::Rect {2, 2, 2 + size.Width, 2 + size.Height}));
        // Corners are copied unscaled (when the frame is smaller than two
        // corners each keeps its outer half), edges stretch along their side
        // only, the centre both ways: every pixel must come from the source
        // rows and columns of its part.
        const int left = std::min(3, size.Width / 2);
        const int right = std::min(3, size.Width - left);
        const int top = std::min(3, size.Height / 2);
        const int bottom = std::min(3, size.Height - top);
        auto sources = [](int u, int length, int first, int last) {
            if (u < first)
                return std::vector<int> {u};
            if (u >= length - last)
                return std::vector<int> {9 - last + u - (length - last)};
            return std::vector<int> {3, 4, 5};
        };
        for (int y = 0; y < size.Height; ++y) {
            for (int x = 0; x < size.Width; ++x) {
                bool found = false;
                for (int sy : sources(y, size.Height, top, bottom))
                    for (int sx : sources(x, size.Width, left, right))
                        found = found || PixelAt(canvas, 2 + x, 2 + y) == source(sx, sy);
                ASSERT_TRUE(found) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(PainterTest, NinePartDrawsOnlyTheChosenParts)
{
    const TestBitmap frame(9, 9, FramePattern());
    Canvas canvas(30, 30);
    {
        Painter painter(canvas);
        painter.DrawNinePart({0, 0, 30, 30}, frame, 0, 255, NinePart::Border);
    }
    EXPECT_EQ(PixelAt(canvas, 15, 15), 0u);
    EXPECT_NE(PixelAt(canvas, 15, 1), 0u);
}

// Frames, icons and their clipped parts over one background are copied from
// images kept from the first time: they give what drawing the parts over
// each pixel gives (as over a background where one pixel differs, which
// nothing is kept for), and a bitmap's changed pixels are drawn, not the image
// of the old ones.
TEST(PainterTest, KeptImagesGiveWhatDrawingThePartsGives)
{
    constexpr std::uint32_t kPanel = 0xC0382418u;
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    std::vector<std::uint32_t> translucent = FramePattern();
    for (std::size_t i = 0; i < translucent.size(); ++i)
        translucent[i] = (translucent[i] & 0xFFFFFFu) | static_cast<std::uint32_t>(i % 5 * 0x3F) << 24;
    TestBitmap frame(9, 9, translucent);
    TestBitmap icon(7, 5, std::vector<std::uint32_t>(translucent.begin(), translucent.begin() + 35));
    const Kit::Rect frameArea {4, 4, 50, 30};
    const Kit::Rect iconArea {10, 12, 17, 17};
    auto check = [&](const char* name) {
        for (const Kit::Rect clip :
             {Kit::Rect {0, 0, kWidth, kHeight}, Kit::Rect {0, 0, 13, kHeight}, Kit::Rect {0, 14, kWidth, 20}}) {
            for (const std::uint8_t opacity : {std::uint8_t {255}, std::uint8_t {128}}) {
                SCOPED_TRACE(testing::Message()
                             << name << ", clip " << clip.Right << "," << clip.Top << ", opacity " << int {opacity});
                auto draw = [&](Canvas& canvas, Kit::Point differs) {
                    const Resources::PixelBuffer pixels = canvas.Pixels();
                    std::fill(pixels.Pixels, pixels.Pixels + kWidth * kHeight, kPanel);
                    if (differs.X >= 0)
                        pixels.At(differs.X, differs.Y) = kPanel ^ 0x01000000u;
                    Painter painter(canvas);
                    painter.ClipTo(clip);
                    painter.DrawNinePart(frameArea, frame, 0, opacity);
                    painter.DrawBitmap(iconArea.Origin(), icon, 0, opacity);
                };
                Canvas kept(kWidth, kHeight);
                draw(kept, {-1, -1});
                draw(kept, {-1, -1});
                // One differing pixel where the frame and the icon are both
                // drawn: both are then drawn part by part.
                const Kit::Point differs {12, 14};
                Canvas drawn(kWidth, kHeight);
                draw(drawn, differs);
                int wrong = 0;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x)
                        wrong += (Kit::Point {x, y} != differs) && PixelAt(kept, x, y) != PixelAt(drawn, x, y);
                EXPECT_EQ(wrong, 0);
            }
        }
    };
    check("first pixels");
    for (Resources::Bitmap* bitmap :
         {static_cast<Resources::Bitmap*>(&frame), static_cast<Resources::Bitmap*>(&icon)}) {
        const Resources::PixelBuffer pixels = bitmap->Pixels();
        for (int i = 0; i < pixels.Width * pixels.Height; ++i)
            pixels.Pixels[i] ^= 0x00FF00FFu;
        bitmap->Touch();
    }
    check("changed pixels");
}

// A clear left waiting for the layers gives the pixels of a clear stored at
// once, whether a frame covers it (and stores its own pixels over it) or not.
TEST(PainterTest, ClearUnderLayersGivesTheClearedPicture)
{
    std::vector<std::uint32_t> pattern = FramePattern();
    pattern[4] = 0x00FFFFFFu;   // a transparent pixel with a colour, in the centre
    pattern[10] = 0x40FFFFFFu;  // a translucent one on an edge
    const TestBitmap frame(9, 9, pattern);
    // A picture too large to be kept whole, drawn where only the clear is.
    std::vector<std::uint32_t> picturePixels(70 * 60);
    for (std::size_t i = 0; i < picturePixels.size(); ++i)
        picturePixels[i] = static_cast<std::uint32_t>(i % 7 * 0x28) << 24 | static_cast<std::uint32_t>(i * 0x010203);
    const TestBitmap picture(70, 60, picturePixels);
    const struct {
        const char* Name;
        Kit::Rect Cleared;
        Kit::Rect Clip;  // of the frame
        Kit::Rect Dest;
        std::uint8_t Opacity;
        unsigned Parts;
    } cases[] = {
        {"frame over the whole clear", {0, 0, 24, 16}, {0, 0, 24, 16}, {0, 0, 24, 16}, 255, NinePart::All},
        {"frame inside the clear", {0, 0, 24, 16}, {0, 0, 24, 16}, {3, 2, 20, 13}, 255, NinePart::All},
        {"frame with an opacity", {2, 1, 22, 15}, {0, 0, 24, 16}, {3, 2, 20, 13}, 90, NinePart::All},
        {"frame cut by its clip", {0, 0, 24, 16}, {4, 3, 18, 12}, {0, 0, 24, 16}, 255, NinePart::All},
        {"frame larger than the clear", {4, 3, 18, 12}, {0, 0, 24, 16}, {2, 2, 22, 14}, 255, NinePart::All},
        {"border only", {0, 0, 24, 16}, {0, 0, 24, 16}, {3, 2, 20, 13}, 255, NinePart::Border},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::uint32_t> waiting(24 * 16, 0x12345678u);
        std::vector<std::uint32_t> stored = waiting;
        for (const bool wait : {true, false}) {
            Painter painter(Resources::PixelBuffer {(wait ? waiting : stored).data(), 24, 16, 24});
            {
                Painter::Scope scope(painter);
                painter.ClipTo(c.Cleared);
                if (wait)
                    painter.ClearUnderLayers();
                else
                    painter.Clear(0);
            }
            {
                Painter::Scope scope(painter);
                painter.ClipTo(c.Clip);
                painter.DrawNinePart(c.Dest, frame, 0, c.Opacity, c.Parts);
            }
            painter.DrawBitmap({16, 10}, frame);
            painter.DrawBitmap({-60, 13}, picture);
            painter.StorePending();
        }
        EXPECT_EQ(waiting, stored);
    }
}

// A panel's middle of one colour over such a clear waits too: whatever is
// drawn over it afterwards (pictures, frames and icons copied whole, fills,
// stretched bitmaps, single pixels, copies), inside the clip or cut by it,
// gives what it gives over a clear and a panel stored at once.
TEST(PainterTest, PanelMiddlesThatWaitGiveTheStoredPicture)
{
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    std::vector<std::uint32_t> panelPixels(81, 0xC0382418u);
    for (int i = 0; i < 81; ++i)
        if (i / 9 < 3 || i / 9 > 5 || i % 9 < 3 || i % 9 > 5)
            panelPixels[static_cast<size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030201);
    const TestBitmap panel(9, 9, panelPixels);
    std::vector<std::uint32_t> pattern = FramePattern();
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = (pattern[i] & 0xFFFFFFu) | static_cast<std::uint32_t>(0x40 + i % 3 * 0x50) << 24;
    const TestBitmap frame(9, 9, pattern);
    const TestBitmap icon(5, 5, std::vector<std::uint32_t>(pattern.begin(), pattern.begin() + 25));
    // A picture too large to be kept whole, which the smallest clip keeps
    // over the middle alone.
    std::vector<std::uint32_t> picturePixels(70 * 60);
    for (std::size_t i = 0; i < picturePixels.size(); ++i)
        picturePixels[i] = static_cast<std::uint32_t>(i % 7 * 0x28) << 24 | static_cast<std::uint32_t>(i * 0x010203);
    const TestBitmap picture(70, 60, picturePixels);
    for (const Kit::Rect clip :
         {Kit::Rect {0, 0, kWidth, kHeight}, Kit::Rect {0, 0, 35, kHeight}, Kit::Rect {5, 5, 35, 30}}) {
        for (const std::uint8_t opacity : {std::uint8_t {255}, std::uint8_t {200}}) {
            SCOPED_TRACE(testing::Message() << "clip " << clip.Right << ", opacity " << int {opacity});
            auto draw = [&](std::vector<std::uint32_t>& pixels, bool wait) {
                Painter painter(Resources::PixelBuffer {pixels.data(), kWidth, kHeight, kWidth});
                painter.ClipTo(clip);
                if (wait)
                    painter.ClearUnderLayers();
                else
                    painter.Clear(0);
                painter.DrawNinePart({0, 0, kWidth, kHeight}, panel, 0, opacity);
                painter.DrawBitmap({5, 5}, picture, 0, 160);
                painter.DrawNinePart({8, 8, 40, 20}, frame);
                painter.DrawBitmap({30, 24}, icon);
                painter.FillRect({20, 28, 50, 34}, 0x80F9BC28);
                painter.DrawBitmapStretched({2, 26, 14, 36}, icon, 0, 255, Filter::Bilinear);
                painter.CopyRect({44, 4, 55, 9}, 0x40102030);
                painter.DrawBitmap({40, 6}, icon);
                painter.BlendPixel(33, 35, 0xFF00FF00, 128);
            };
            std::vector<std::uint32_t> stored(kWidth * kHeight, 0x12345678u);
            draw(stored, false);
            for (int frameCount = 0; frameCount < 2; ++frameCount) {
                std::vector<std::uint32_t> waited(kWidth * kHeight, 0x12345678u);
                draw(waited, true);
                EXPECT_EQ(waited, stored) << "frame " << frameCount;
            }
        }
    }
}

TEST(PainterTest, StretchingReplicatesAndFiltersWithoutDarkEdges)
{
    const TestBitmap checker(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF});
    Canvas nearest(4, 4);
    {
        Painter painter(nearest);
        painter.DrawBitmapStretched({0, 0, 4, 4}, checker, 0);
    }
    EXPECT_EQ(PixelAt(nearest, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(nearest, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(nearest, 2, 1), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(nearest, 3, 3), 0xFFFFFFFFu);

    // Between an opaque red pixel and a transparent black one, bilinear
    // filtering fades the alpha but must keep the colour red.
    const TestBitmap fade(2, 1, {0xFFFF0000, 0x00000000});
    Canvas filtered(16, 1);
    {
        Painter painter(filtered);
        painter.DrawBitmapStretched({0, 0, 16, 1}, fade, 0, 255, Filter::Bilinear);
    }
    std::uint32_t previousAlpha = 256;
    for (int x = 0; x < 16; ++x) {
        const std::uint32_t pixel = PixelAt(filtered, x, 0);
        EXPECT_LE(pixel >> 24, previousAlpha);
        previousAlpha = pixel >> 24;
        if (pixel >> 24) {
            EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u) << "column " << x;
        }
    }
    EXPECT_EQ(PixelAt(filtered, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(filtered, 15, 0), 0u);
}

// A stretched row is composited in runs: a long run of one colour at once and
// the varied pixels between runs one span at a time. Stretched four times, the
// source's first five pixels make a 20-pixel run; every pixel must still come
// out as the single-pixel blend of its source pixel over what was there.
TEST(PainterTest, StretchedRunsBlendAsEachPixelWould)
{
    const std::vector<std::uint32_t> source {0xC0336699, 0xC0336699, 0xC0336699, 0xC0336699,
                                             0xC0336699, 0xFF102030, 0x00FFFFFF, 0x80FF8000};
    const TestBitmap row(8, 1, source);
    for (std::uint8_t opacity : {255, 200}) {
        SCOPED_TRACE(::testing::Message() << "opacity " << int(opacity));
        Canvas canvas(32, 2);
        std::vector<std::uint32_t> under(32);
        for (int x = 0; x < 32; ++x) {
            // Opaque, translucent and transparent targets, some repeated.
            under[x] = x < 8    ? 0xFF000000u | static_cast<std::uint32_t>(x) * 0x10203u
                       : x < 20 ? 0x60A0B0C0u
                                : static_cast<std::uint32_t>(x % 3) * 0x40000000u | 0x123456u;
            canvas.Pixels().At(x, 0) = canvas.Pixels().At(x, 1) = under[x];
        }
        {
            Painter painter(canvas);
            painter.DrawBitmapStretched({0, 0, 32, 2}, row, 0, opacity);
        }
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 32; ++x) {
                std::uint32_t expected = under[x];
                Blend::OverPixel(expected, source[x / 4], opacity);
                EXPECT_EQ(PixelAt(canvas, x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(PainterTest, TranslucentBordersAndLinesCoverEachPixelOnce)
{
    Canvas canvas(20, 20);
    {
        Painter painter(canvas);
        painter.DrawBorder({0, 0, 20, 20}, 0x80FFFFFF, 3);
        painter.DrawLine({5, 5}, {14, 10}, 0x80FFFFFF);
    }
    const std::uint32_t edge = PixelAt(canvas, 10, 1);
    EXPECT_EQ(edge, 0x80FFFFFFu);
    EXPECT_EQ(PixelAt(canvas, 1, 1), edge) << "the corner was drawn twice";
    EXPECT_EQ(PixelAt(canvas, 10, 10), 0u);
    int linePixels = 0;
    for (int y = 3; y < 17; ++y)
        for (int x = 3; x < 17; ++x)
            if (PixelAt(canvas, x, y)) {
                EXPECT_EQ(PixelAt(canvas, x, y), 0x80FFFFFFu);
                ++linePixels;
            }
    EXPECT_EQ(linePixels, 10);
}

// Copies and opaque fills set exactly their rectangle, whether the colour is
// one byte four times (set as bytes) or not, in whole rows or in part of a
// wider buffer.
TEST(PainterTest, CopiesAndOpaqueFillsSetExactlyTheirArea)
{
    constexpr int kWidth = 12;
    constexpr int kStride = 16;
    constexpr int kHeight = 6;
    const struct {
        const char* Name;
        int Width;  // of the buffer; the stride stays kStride unless it is kStride
        Kit::Rect Area;
        std::uint32_t Argb;
        bool Opaque;  // FillRect with an opaque colour instead of CopyRect
    } cases[] = {
        {"transparent, whole rows", kStride, {0, 1, kStride, 4}, 0x00000000u, false},
        {"transparent, part of rows", kWidth, {3, 2, 9, 5}, 0x00000000u, false},
        {"white, whole rows", kStride, {-2, -1, 40, 3}, 0xFFFFFFFFu, true},
        {"white, part of rows", kWidth, {0, 0, kWidth, kHeight}, 0xFFFFFFFFu, false},
        {"a colour, part of rows", kWidth, {1, 1, 5, 6}, 0x80402010u, false},
        {"an opaque colour", kStride, {2, 0, 7, 2}, 0xFF402010u, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::uint32_t> pixels(kStride * kHeight, 0x12345678u);
        Painter painter(Resources::PixelBuffer {pixels.data(), c.Width, kHeight, kStride});
        if (c.Opaque)
            painter.FillRect(c.Area, FromArgb(c.Argb));
        else
            painter.CopyRect(c.Area, FromArgb(c.Argb));
        const Kit::Rect inside = c.Area.Intersect({0, 0, c.Width, kHeight});
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kStride; ++x)
                EXPECT_EQ(pixels[y * kStride + x], inside.Contains(Kit::Point {x, y}) ? c.Argb : 0x12345678u)
                    << x << "," << y;
    }
}

// The screen a redraw leaves clear is not cleared again by the next painter on
// the same surface, but only while nothing else drew there: each redraw gives
// the picture a redraw on a cleared buffer gives, whatever came between two
// of them (the panel moved away, a fill where the clear was, another
// wrapper's painter, pixels handed out by Target, a painter inside another,
// DirectFB's own clear), and twice in a row.
TEST(PainterTest, ARedrawOverItsOwnClearGivesTheClearedPicture)
{
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    IDirectFBSurface* dfb = Kit::Display::Instance().Osd();
    ASSERT_NE(dfb, nullptr);
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    std::vector<std::uint32_t> panelPixels(81, 0xC0382418u);
    for (int i = 0; i < 81; ++i)
        if (i / 9 < 3 || i / 9 > 5 || i % 9 < 3 || i % 9 > 5)
            panelPixels[static_cast<size_t>(i)] = 0xA0000000u | static_cast<std::uint32_t>(i * 0x030201);
    const TestBitmap panel(9, 9, panelPixels);
    // A redraw: everything cleared, a panel with a caption and a fill.
    const auto scene = [&panel](Painter& painter, int left) {
        painter.ClearUnderLayers();
        painter.DrawNinePart({left, 100, left + 300, 300}, panel);
        painter.DrawText(GraphicsTest::UiFont(20), u"Caption", {left + 20, 140}, 0xFFFFFFFF);
        painter.FillRect({left + 20, 200, left + 100, 220}, 0x80F9BC28);
    };
    const auto expected = [&scene](int left) {
        std::vector<std::uint32_t> pixels(kWidth * kHeight, 0x12345678u);
        Painter painter(Resources::PixelBuffer {pixels.data(), kWidth, kHeight, kWidth});
        scene(painter, left);
        return pixels;
    };
    // The OSD's pixels, read through DirectFB (a lock of the wrapper would
    // itself count as a drawing).
    const auto shown = [dfb] {
        void* data = nullptr;
        int pitch = 0;
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        if (dfb->Lock(dfb, DSLF_READ, &data, &pitch) != DFB_OK)
            return pixels;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(data) + y * pitch),
                        kWidth, pixels.begin() + static_cast<std::ptrdiff_t>(y) * kWidth);
        dfb->Unlock(dfb);
        return pixels;
    };
    // Where two pictures differ first, or "" when they are the same.
    const auto difference = [](const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& wanted) {
        const auto [a, b] = std::mismatch(actual.begin(), actual.end(), wanted.begin(), wanted.end());
        if (a == actual.end())
            return std::string();
        const auto at = a - actual.begin();
        char text[96];
        std::snprintf(text, sizeof text, "pixel %d,%d is %08x, not %08x", static_cast<int>(at % kWidth),
                      static_cast<int>(at / kWidth), *a, *b);
        return std::string(text);
    };
    const std::vector<std::uint32_t> atLeft = expected(40);
    const std::vector<std::uint32_t> atRight = expected(500);
    const struct {
        const char* Name;
        // Between the two redraws, with the wrapper of the redraws.
        std::function<void(Surface& osd)> Between;
        int SecondLeft;
    } cases[] = {
        {"the same redraw again", [](Surface&) {}, 40},
        {"the panel moved away", [](Surface&) {}, 500},
        {"a fill where the clear was",
         [](Surface& osd) {
             Painter painter(osd);
             painter.FillRect({600, 400, 700, 450}, 0xFF00FF00);
         },
         40},
        {"another wrapper's painter",
         [dfb](Surface&) {
             Surface other(dfb);
             Painter painter(other);
             painter.FillRect({600, 400, 700, 450}, 0xFF00FF00);
         },
         40},
        {"pixels handed out",
         [&scene](Surface& osd) {
             Painter painter(osd);
             scene(painter, 40);
             const Resources::PixelBuffer pixels = painter.Target();
             pixels.At(700, 20) = 0xFFFFFFFFu;
         },
         40},
        {"a painter inside another",
         [dfb, &scene](Surface& osd) {
             Painter outer(osd);
             scene(outer, 40);
             Surface other(dfb);
             Painter inner(other);
             inner.FillRect({600, 400, 700, 450}, 0xFF00FF00);
         },
         40},
        {"DirectFB's own clear", [dfb](Surface&) { dfb->Clear(dfb, 0, 0, 0, 0); }, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Surface osd(dfb);
        {
            Painter painter(osd);
            scene(painter, 40);
        }
        EXPECT_EQ(difference(shown(), atLeft), "");
        c.Between(osd);
        for (int time = 0; time < 2; ++time) {
            {
                Painter painter(osd);
                scene(painter, c.SecondLeft);
            }
            EXPECT_EQ(difference(shown(), c.SecondLeft == 40 ? atLeft : atRight), "") << "time " << time;
        }
    }
}

}  // namespace
