/*
 * Checks a canvas as a collected object, a bitmap and a drawing target. Pixels go in through a
 * lock, a painter, calls on the canvas itself or DirectFB, and are read back from the canvas's own
 * words. InkBounds counts every pixel whose alpha is not 0, which suits canvases that start
 * transparent; the text test has an opaque ground and measures by colour instead.
 */
#include <gtest/gtest.h>

#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/TextLayout.h"
#include "kit/runtime/Kit.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

using namespace Graphics;
using GraphicsTest::InkBounds;
using GraphicsTest::PixelAt;

namespace {

// A canvas made with Kit::New is an object of the kit that the collector
// reclaims once nothing holds it; one kept as a member or on the stack, like
// the static bitmap resources, is a plain object the collector leaves alone.
TEST(CanvasTest, MadeAsAnObjectItIsCollectedElseItIsPlain)
{
    Canvas plain(4, 4);
    EXPECT_TRUE(plain.IsUnmanaged());
    EXPECT_TRUE(Kit::Cast<Resources::Bitmap>(&plain));

    // The baseline is taken after the plain canvas exists, so later counts measure only the two
    // made with Kit::New.
    const std::size_t before = Kit::LiveObjectCount();
    Kit::Pin<Canvas> kept = Kit::New<Canvas>(8, 6);
    // Nothing holds this second canvas, so of the two only the pinned one may outlive the reclaim.
    Kit::New<Canvas>(8, 6);
    EXPECT_FALSE(kept->IsUnmanaged());
    EXPECT_STREQ(kept->GetClass().Name, "Graphics::Canvas");
    EXPECT_TRUE(Kit::IsA(kept.Get(), &Resources::Bitmap::ClassOf()));
    Kit::ReclaimMemory();
    EXPECT_EQ(Kit::LiveObjectCount(), before + 1) << "the unreferenced canvas is reclaimed, the pinned one kept";
    EXPECT_EQ(kept->Size(), (Kit::Point {8, 6}));
    kept = Kit::Pin<Canvas>();
    Kit::ReclaimMemory();
    EXPECT_EQ(Kit::LiveObjectCount(), before);
    EXPECT_EQ(plain.Size(), (Kit::Point {4, 4}));
}

TEST(CanvasTest, RawPixelsRoundTripThroughDrawing)
{
    Canvas decoded(5, 3);
    const std::uint32_t version = decoded.Version();
    {
        const Resources::PixelBuffer pixels = decoded.Lock();
        ASSERT_TRUE(pixels.IsValid());
        // Red holds y, green x and blue their sum, so each place has its own opaque word: (4, 2)
        // gets 0xFF020406.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                pixels.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y << 16 | x << 8 | (x + y));
        decoded.Unlock();
    }
    EXPECT_NE(decoded.Version(), version) << "views cannot tell that the content changed";
    // Shown as a bitmap, the canvas puts its pixels where they were written.
    Canvas screen(9, 7);
    {
        Painter painter(screen);
        painter.DrawBitmap({2, 3}, decoded);
    }
    EXPECT_EQ(InkBounds(screen), (Kit::Rect {2, 3, 7, 6}));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(PixelAt(screen, 2 + x, 3 + y), PixelAt(decoded, x, y));
}

TEST(CanvasTest, ResizingGivesAnEmptyCanvasOfTheNewSize)
{
    Canvas canvas(4, 4);
    // The old content is made opaque first, so a pixel that survived the resize would show as ink.
    canvas.Clear(0xFFFFFFFF);
    canvas.OnSetSize({6, 2});
    EXPECT_EQ(canvas.Size(), (Kit::Point {6, 2}));
    EXPECT_EQ(canvas.FrameCount(), 1);
    EXPECT_TRUE(InkBounds(canvas).IsEmpty());
    canvas.OnSetSize({0, 0});
    canvas.Clear(0xFFFFFFFF);  // nothing to draw on, nothing breaks
    EXPECT_FALSE(canvas.Pixels().IsValid());
}

TEST(CanvasTest, ScaledDrawingStaysInsideItsClip)
{
    Canvas cover(112, 84);
    cover.Clear(0xFF3060C0);
    Canvas list(240, 180);
    list.DrawScaledBitmap({0, 0, 240, 180}, {10, 20, 100, 90}, {0, 0, 112, 84}, cover, 0, 255);
    EXPECT_EQ(InkBounds(list), (Kit::Rect {10, 20, 100, 90}));
    // The cover has one colour, so scaling leaves it alone; ToArgb swaps red and blue, giving
    // 0xFFC06030.
    EXPECT_EQ(PixelAt(list, 50, 50), ToArgb(0xFF3060C0));
    // A source without pixels draws nothing.
    Canvas empty;
    // The clip is now the whole list, so a stray pixel outside the earlier area would widen the
    // ink bounds.
    list.DrawScaledBitmap({0, 0, 240, 180}, {0, 0, 240, 180}, {0, 0, 10, 10}, empty, 0, 255);
    EXPECT_EQ(InkBounds(list), (Kit::Rect {10, 20, 100, 90}));
}

TEST(CanvasTest, TextDrawnIntoACanvasIsCentred)
{
    Canvas picture(960, 540);
    picture.Clear(0xFF000000);
    {
        Painter painter(picture);
        DrawTextLine(painter, GraphicsTest::UiFont(), u"Unsupported File", {0, 0, 960, 540}, 0xFFFFFFFF, AlignH::Center,
                     AlignV::Center, false);
    }
    Kit::Rect ink;
    const Resources::PixelBuffer pixels = picture.Pixels();
    // InkBounds would return the whole picture here, since the black ground is opaque; any other
    // word counts as ink.
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x)
            if (pixels.At(x, y) != 0xFF000000u)
                ink = ink.Union({x, y, x + 1, y + 1});
    EXPECT_NEAR((ink.Left + ink.Right) / 2, 480, 2);
    EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 270, 8);
}

TEST(CanvasTest, DirectFBDrawsIntoTheCanvasPixels)
{
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    Canvas canvas(8, 8);
    IDirectFBSurface* surface = canvas.DfbSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(canvas.DfbSurface(), surface);
    surface->SetColor(surface, 0x11, 0x22, 0x33, 0xFF);
    // The last two arguments are a width and a height: columns and rows 2 to 4 are filled, so (3,
    // 3) is inside and (0, 0) is not.
    surface->FillRectangle(surface, 2, 2, 3, 3);
    EXPECT_EQ(PixelAt(canvas, 3, 3), 0xFF112233u);
    EXPECT_EQ(PixelAt(canvas, 0, 0), 0u);
    canvas.OnSetSize({4, 4});
    // The surface is asked for again after the resize, and the earlier pointer is not used any
    // more.
    IDirectFBSurface* resized = canvas.DfbSurface();
    ASSERT_NE(resized, nullptr);
    int width = 0;
    int height = 0;
    resized->GetSize(resized, &width, &height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 4);
}

}  // namespace
