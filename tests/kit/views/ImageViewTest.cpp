// Image views: frame numbers, alignment, auto-size and frame animation on the
// virtual clock.

#include <gtest/gtest.h>

#include "kit/resources/Bitmap.h"
#include "kit/views/Image.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;
using Graphics::ToArgb;

namespace {

// Four frames of 20 x 10, frame n filled with Colors[n].
struct Strip {
    Strip()
    {
        // The frames lie one below the other in a 20 x 40 buffer, so y / 10 is the frame number:
        // row 25 belongs to frame 2.
        const Resources::PixelBuffer pixels = Bitmap.Pixels();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                pixels.At(x, y) = ToArgb(Colors[y / 10]);
        Bitmap.Touch();
    }
    // The colours must stay distinct, because FrameAt tells the frames apart by colour alone.
    static constexpr Graphics::Color Colors[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF00FFFF};
    Resources::Bitmap Bitmap {20, 10, 4};
};

// Counts the signals it receives.
class Listener : public Kit::XObject {
    KIT_CLASS(ViewsTest, Listener, Kit::XObject)
public:
    void Finished(Kit::XObject*) { ++*Count; }
    // Must point at a counter before the signal can fire, as Finished writes through it unchecked.
    int* Count = nullptr;
};

struct ImageViews : ::testing::Test {
    Views::Image* Make(Kit::Rect bounds)
    {
        auto* image = Kit::New<Views::Image>();
        image->OnSetBitmap(&Art.Bitmap);
        image->OnSetBounds(bounds);
        Screen.Root->Add(image);
        return image;
    }
    // The frame shown at (x, y), or -1 for none.
    int FrameAt(int x, int y)
    {
        // The match is exact, so a blended pixel counts as no frame.
        for (int n = 0; n < 4; ++n)
            if (Screen.Pixel(x, y) == ToArgb(Strip::Colors[n]))
                return n;
        return -1;
    }

    // Declared before Screen and therefore destroyed after it: the images on the screen were given
    // a pointer to this bitmap.
    Strip Art;
    TestScreen Screen;
};

TEST_F(ImageViews, TheFrameNumberChoosesTheFrameAndAMissingFrameDrawsNothing)
{
    Views::Image* image = Make({0, 0, 20, 10});
    // 4 is one past the last frame and comes right after frame 1 was shown, so the old picture
    // must also be cleared away.
    for (int frame : {0, 3, 1, 4, -1}) {
        image->OnSetFrameNumber(frame);
        Screen.Redraw();
        EXPECT_EQ(FrameAt(10, 5), frame >= 0 && frame < 4 ? frame : -1) << frame;
    }
    image->OnSetBitmap(nullptr);
    Screen.Redraw();
    EXPECT_EQ(FrameAt(10, 5), -1);
}

TEST_F(ImageViews, TheFrameIsAlignedInTheBoundsOrTheBoundsFollowTheFrame)
{
    struct Case {
        int32_t AlignH, AlignV;
        Kit::Point TopLeft;  // of the 20 x 10 frame in the box (100, 100)-(160, 140)
    };
    // The box is 60 x 40. Centring leaves (60 - 20) / 2 = 20 on the left and (40 - 10) / 2 = 15
    // above; right and bottom give 160 - 20 = 140 and 140 - 10 = 130.
    const Case cases[] = {
        {Views::AlignLeft, Views::AlignTop, {100, 100}},
        {Views::AlignCenter, Views::AlignMiddle, {120, 115}},
        {Views::AlignRight, Views::AlignBottom, {140, 130}},
    };
    for (const Case& c : cases) {
        Views::Image* image = Make({100, 100, 160, 140});
        image->OnSetAlignH(c.AlignH);
        image->OnSetAlignV(c.AlignV);
        const Kit::Rect frame {c.TopLeft.X, c.TopLeft.Y, c.TopLeft.X + 20, c.TopLeft.Y + 10};
        EXPECT_EQ(image->GetImageArea(), frame);
        Screen.Redraw();
        EXPECT_EQ(GraphicsTest::InkBounds(Screen.Canvas), frame);
        // The bounds shrink to the area the frame already had, so an aligned frame keeps its
        // place: the centred one ends with {120, 115, 140, 125}.
        image->OnSetAutoSize(true);
        EXPECT_EQ(image->OnGetBounds(), frame);
        // Removed and redrawn so that the ink measured in the next case is that case's alone.
        Screen.Root->Remove(image);
        Screen.Redraw();
    }
    // Auto-sized from a zero-size start position, as arrows are placed.
    Views::Image* arrow = Kit::New<Views::Image>();
    // Auto-size is on before there is a bitmap; setting one then gives the empty bounds the
    // frame's size, 419 + 20 and 268 + 10, without the view being on a screen.
    arrow->OnSetAutoSize(true);
    arrow->OnSetBounds({419, 268, 419, 268});
    arrow->OnSetBitmap(&Art.Bitmap);
    EXPECT_EQ(arrow->OnGetBounds(), (Kit::Rect {419, 268, 439, 278}));
}

TEST_F(ImageViews, FrameAnimationStepsOnTheClockAndEndsOrWraps)
{
    Kit::ScopedVirtualClock clock;
    Views::Image* image = Make({0, 0, 20, 10});
    int finished = 0;
    Kit::Pin<Listener> listener = Kit::New<Listener>();
    listener->Count = &finished;
    image->OnFinished = Kit::SlotOf(listener.Get(), &Listener::Finished);
    image->OnSetFrameDelay(40);
    image->OnSetEndless(false);
    image->OnSetAnimated(true);
    EXPECT_TRUE(Kit::IsAnimationActive());
    std::vector<int> frames;
    // Each advance equals the frame delay, so it is one step. The third reaches the last frame,
    // and the remaining ones must neither move on nor signal a second time.
    for (int step = 0; step < 5; ++step) {
        clock.Advance(40);
        frames.push_back(image->OnGetFrameNumber());
    }
    EXPECT_EQ(frames, (std::vector<int> {1, 2, 3, 3, 3}));  // stops on the last frame
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(image->OnGetAnimated());
    EXPECT_FALSE(Kit::IsAnimationActive());

    image->OnSetEndless(true);
    image->OnSetAnimated(true);
    clock.Advance(40);
    EXPECT_EQ(image->OnGetFrameNumber(), 0);  // wraps
    // Two delays in one advance make two steps, from frame 0 to 2.
    clock.Advance(80);
    EXPECT_EQ(image->OnGetFrameNumber(), 2);

    // Off the screen the animation pauses; drawing it again resumes it.
    image->OnSetVisible(false);
    // Time for five steps passes while the view is hidden, and none is taken.
    clock.Advance(200);
    EXPECT_EQ(image->OnGetFrameNumber(), 2);
    EXPECT_FALSE(Kit::IsAnimationActive());
    image->OnSetVisible(true);
    // The redraw is what resumes the animation. It goes on from frame 2 without catching up on the
    // hidden time, so one delay leads to frame 3.
    Screen.Redraw();
    clock.Advance(40);
    EXPECT_EQ(image->OnGetFrameNumber(), 3);
    // Stopping by hand is not finishing: the counter stays at 1.
    image->OnSetAnimated(false);
    EXPECT_FALSE(Kit::IsAnimationActive());
    EXPECT_EQ(finished, 1);
}

}  // namespace
