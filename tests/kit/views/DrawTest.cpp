// Drawing the tree: stacking, clipping, opacity, what a custom view is given,
// partial redraws, and the nine-part frame view.

#include <gtest/gtest.h>

#include "kit/resources/Bitmap.h"
#include "kit/views/Frame.h"
#include "kit/views/Rectangle.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;
using Graphics::ToArgb;

namespace {

constexpr Graphics::Color Red = 0xFF0000FF;
constexpr Graphics::Color Blue = 0xFFFF0000;

// Remembers what the last Draw was given.
class Recorder : public Core::View {
    KIT_CLASS(ViewsTest, Recorder, Core::View)
public:
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override
    {
        // The clip argument and the painter's own clip are kept separately so that a test can
        // check that they agree.
        Clip = clip;
        PainterClip = painter.Clip();
        Offset = offset;
        Opacity = opacity;
        ++Draws;
    }
    Kit::Rect Clip, PainterClip;
    Kit::Point Offset;
    // -1 lies outside the range of uint8_t, so a view that was never drawn differs from one drawn
    // with opacity 0.
    int Opacity = -1;
    int Draws = 0;
};

// A view added later is drawn over its earlier siblings, so the order of these calls sets the
// stacking.
Views::Rectangle* AddRectangle(Core::Group* owner, Kit::Rect bounds, Graphics::Color color)
{
    auto* rectangle = Kit::New<Views::Rectangle>();
    rectangle->OnSetBounds(bounds);
    rectangle->OnSetColor(color);
    owner->Add(rectangle);
    return rectangle;
}

TEST(Draw, ChildrenStackBackToFrontInsideTheirOwnerWithTheOwnersOpacity)
{
    TestScreen screen;
    Core::Group* group = Kit::New<Core::Group>();
    group->OnSetBounds({100, 100, 200, 200});
    screen.Root->Add(group);
    // Child bounds are relative to the group at (100, 100): this one spans 80 to 150 on the
    // screen, of which the group shows 100 to 150, and the next spans 130 to 180.
    Views::Rectangle* back = AddRectangle(group, {-20, -20, 50, 50}, Red);
    Views::Rectangle* front = AddRectangle(group, {30, 30, 80, 80}, Blue);
    screen.Redraw();
    EXPECT_EQ(screen.Pixel(95, 95), 0u);  // clipped to the group
    EXPECT_EQ(screen.Pixel(110, 110), ToArgb(Red));
    EXPECT_EQ(screen.Pixel(140, 140), ToArgb(Blue));

    // Restacking changes only what the moved view covers, so the dirty area is its own {30, 30,
    // 80, 80} shifted by 100. The pixel (140, 140) lies where the two overlap and now shows red.
    group->RestackBack(front);
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {130, 130, 180, 180}));
    EXPECT_EQ(screen.Pixel(140, 140), ToArgb(Red));

    // Opacities multiply down the tree: 128 * 128 / 255 gives 64 for the red view, while the blue
    // one has only its group's 128. Both pixels read below lie outside the overlap, so no blending
    // of the two disturbs them.
    group->OnSetOpacity(128);
    back->OnSetOpacity(128);
    screen.Redraw();
    EXPECT_EQ(screen.Pixel(110, 110), ToArgb(Graphics::WithAlpha(Red, 64)));
    EXPECT_EQ(screen.Pixel(170, 170), ToArgb(Graphics::WithAlpha(Blue, 128)));
}

TEST(Draw, OnlyTheDirtyAreaIsClearedAndDrawn)
{
    TestScreen screen;
    Views::Rectangle* a = AddRectangle(screen.Root, {10, 10, 60, 60}, Red);
    AddRectangle(screen.Root, {40, 40, 90, 90}, Blue);
    screen.Redraw();
    screen.Canvas.Pixels().At(200, 200) = 0xFF123456;  // something the update must not touch
    a->OnSetColor(0x8000FF00);
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {10, 10, 60, 60}));
    EXPECT_EQ(screen.Pixel(200, 200), 0xFF123456u);
    EXPECT_EQ(screen.Pixel(20, 20), ToArgb(0x8000FF00));  // cleared first, so not blended over red
    EXPECT_EQ(screen.Pixel(50, 50), ToArgb(Blue));        // the view above is drawn again
}

TEST(Draw, ACustomViewGetsItsOwnersOriginTheClipAndItsOpacity)
{
    TestScreen screen;
    Core::Group* outer = Kit::New<Core::Group>();
    Core::Group* inner = Kit::New<Core::Group>();
    Recorder* view = Kit::New<Recorder>();
    outer->OnSetBounds({100, 50, 500, 450});
    inner->OnSetBounds({20, 30, 220, 130});
    view->OnSetBounds({150, 80, 250, 180});  // reaches beyond the inner group
    outer->OnSetOpacity(128);
    view->OnSetOpacity(128);
    screen.Root->Add(outer);
    outer->Add(inner);
    inner->Add(view);
    screen.Redraw();
    // The offset is the origin of the view's owner on the screen, without the view's own position:
    // 100 + 20 and 50 + 30.
    EXPECT_EQ(view->Offset, (Kit::Point {120, 80}));
    // On the screen the view spans (270, 160) to (370, 260) and the inner group (120, 80) to (320,
    // 180); the clip is what they share.
    EXPECT_EQ(view->Clip, (Kit::Rect {270, 160, 320, 180}));
    EXPECT_EQ(view->PainterClip, view->Clip);
    EXPECT_EQ(view->Opacity, 64);

    // A redraw that does not meet the view leaves it alone.
    AddRectangle(screen.Root, {0, 0, 10, 10}, Red);
    screen.Redraw();
    EXPECT_EQ(view->Draws, 1);
}

// A two-frame bitmap of 30 x 30 whose second frame has a colour per third.
struct NinePartBitmap {
    NinePartBitmap()
    {
        // The buffer holds both frames, one below the other, 30 x 60 in all. In the second, pixel
        // (25, 45) gets part 15 / 10 * 3 + 25 / 10 = 5. The first is plain white, a colour no part
        // has, so drawing the wrong frame shows up as an error.
        const Resources::PixelBuffer pixels = Bitmap.Pixels();
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 30; ++x)
                pixels.At(x, y) = y < 30 ? 0xFFFFFFFF : ToArgb(Colors[(y - 30) / 10 * 3 + x / 10]);
        Bitmap.Touch();
    }
    // Neighbouring parts differ by a single step in one byte, so even slight blending between them
    // would fail the exact comparison.
    static constexpr Graphics::Color Colors[9] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005,
                                                  0xFF000006, 0xFF000007, 0xFF000008, 0xFF000009};
    Resources::Bitmap Bitmap {30, 30, 2};
};

// The part (row * 3 + column) a pixel of a nine-part frame of `size` shows:
// corners of 10 pixels, halved when two do not fit.
int PartAt(int x, int y, Kit::Point size)
{
    // Finds the band along one axis: 0 for the first corner, 1 for the middle, 2 for the last. A
    // length of 23 leaves 3 pixels for the middle; a length of 12 splits into 6 and 6 with no
    // middle at all.
    auto third = [](int u, int length) {
        const int first = length < 20 ? length / 2 : 10;
        const int last = length < 20 ? length - first : 10;
        return u < first ? 0 : (u >= length - last ? 2 : 1);
    };
    return third(y, size.Y) * 3 + third(x, size.X);
}

TEST(FrameView, NinePartsFillTheBoundsAtEverySizeAndEdgeChoice)
{
    NinePartBitmap art;
    struct Case {
        Kit::Point Size;
        uint32_t Edges;
    };
    const Case cases[] = {
        {{30, 30}, Views::EdgeAll},
        {{100, 40}, Views::EdgeAll},
        {{41, 23}, Views::EdgeAll},
        {{16, 12}, Views::EdgeAll},
        {{100, 40}, Views::EdgeBorder},
        {{16, 12}, Views::EdgeBorder},
        {{100, 40}, Views::EdgeAll & ~Views::EdgeLeft},
        {{100, 40}, Views::EdgeTop | Views::EdgeInterior},
        {{100, 40}, Views::EdgeInterior},
    };
    for (const Case& c : cases) {
        TestScreen screen;
        auto* frame = Kit::New<Views::Frame>();
        frame->OnSetBitmap(&art.Bitmap);
        frame->OnSetFrameNumber(1);
        frame->OnSetEdges(c.Edges);
        frame->OnSetBounds({200, 100, 200 + c.Size.X, 100 + c.Size.Y});
        screen.Root->Add(frame);
        screen.Redraw();
        int wrong = 0;
        // Runs one pixel beyond the bounds on each side, where the expected value is 0, so drawing
        // outside the frame counts as an error too.
        for (int y = -1; y <= c.Size.Y; ++y)
            for (int x = -1; x <= c.Size.X; ++x) {
                std::uint32_t expected = 0;
                if (x >= 0 && y >= 0 && x < c.Size.X && y < c.Size.Y) {
                    // A missing edge lends its room to the parts beside it.
                    const int columns = (c.Edges & Views::EdgeLeft ? 0 : 10) + (c.Edges & Views::EdgeRight ? 0 : 10);
                    const int rows = (c.Edges & Views::EdgeTop ? 0 : 10) + (c.Edges & Views::EdgeBottom ? 0 : 10);
                    // The pixel is looked up in a frame enlarged by 10 pixels for each missing
                    // edge. Without the left edge, a width of 100 becomes 110 and x = 0 becomes
                    // 10, the first middle column; the right corner still starts at x = 90.
                    const int part =
                        PartAt(x + (c.Edges & Views::EdgeLeft ? 0 : 10), y + (c.Edges & Views::EdgeTop ? 0 : 10),
                               {c.Size.X + columns, c.Size.Y + rows});
                    // Only the interior needs a check here: the parts of a missing edge fall
                    // outside the range looked up, so they never come out as `part`.
                    const bool drawn = part == 4 ? (c.Edges & Views::EdgeInterior) != 0 : true;
                    expected = drawn ? ToArgb(NinePartBitmap::Colors[part]) : 0;
                }
                // Mismatches are counted so that a failing case gives one message instead of one
                // for each pixel.
                wrong += screen.Pixel(200 + x, 100 + y) != expected;
            }
        EXPECT_EQ(wrong, 0) << c.Size.X << "x" << c.Size.Y << " edges " << c.Edges;
    }
}

}  // namespace
