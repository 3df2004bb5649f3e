/*
 * Checks how changed rectangles are collected and what a redraw then touches. The first tests feed
 * rectangles straight into a DirtyRegion and compare the resulting list, its bounds and its
 * length. The later ones change views on a TestScreen, read the root's dirty regions before Redraw
 * empties them, and then look at single pixels. A marker pixel written directly into the canvas
 * shows whether the area between two changes was left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ViewsTestSupport.h"
#include "kit/core/DirtyRegion.h"
#include "kit/views/Rectangle.h"

using namespace ViewsTest;

namespace {

// Puts both lists into one order before they are compared, so the tests do not depend on the order
// in which a region keeps its rectangles. All four edges take part, so only equal rectangles tie.
std::vector<Kit::Rect> Sorted(std::vector<Kit::Rect> rects)
{
    std::sort(rects.begin(), rects.end(), [](const Kit::Rect& a, const Kit::Rect& b) {
        return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
    });
    return rects;
}

TEST(DirtyRegion, JoinsOnlyWhatCostsLessThanDrawingApart)
{
    struct Case {
        const char* What;
        std::vector<Kit::Rect> Added;
        std::vector<Kit::Rect> Expected;
    };
    // The areas explain the outcomes. The overlapping pair covers 8000 pixels each and 15000
    // joined, less than the 16000 drawn apart. The two small ones cover 100 each and 300 joined,
    // yet they join, since a separate rectangle has a cost of its own. The menu rows cover 20400
    // each but 259760 joined, so they stay two.
    const Case cases[] = {
        {"two far rectangles stay two",
         {{0, 0, 100, 30}, {800, 500, 900, 530}},
         {{0, 0, 100, 30}, {800, 500, 900, 530}}},
        {"overlapping ones join", {{100, 100, 300, 140}, {150, 120, 350, 160}}, {{100, 100, 350, 160}}},
        {"the old and the new row of a focus move join",
         {{137, 107, 823, 143}, {137, 139, 823, 175}},
         {{137, 107, 823, 175}}},
        {"small ones with a gap cheaper than a rectangle join", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 30, 10}}},
        {"the first and the last row of a long menu stay two",
         {{140, 110, 820, 140}, {140, 462, 820, 492}},
         {{140, 110, 820, 140}, {140, 462, 820, 492}}},
        {"one inside another adds nothing", {{0, 0, 960, 540}, {10, 10, 20, 20}}, {{0, 0, 960, 540}}},
        {"one covering listed ones replaces them",
         {{10, 10, 20, 20}, {900, 10, 910, 20}, {0, 0, 960, 540}},
         {{0, 0, 960, 540}}},
        {"a join that then meets another joins it too",
         {{0, 0, 100, 100}, {200, 0, 300, 100}, {100, 0, 200, 100}},
         {{0, 0, 300, 100}}},
        {"empty ones are ignored", {{5, 5, 5, 50}, {}, {30, 30, 20, 40}}, {}},
    };
    for (const Case& c : cases) {
        Core::DirtyRegion region;
        for (const Kit::Rect& r : c.Added)
            region.Add(r);
        EXPECT_EQ(Sorted(region.Rects()), Sorted(c.Expected)) << c.What;
        // Starts as a default Rect, so in the last case, where nothing is expected, Bounds() must
        // equal that default too.
        Kit::Rect bounds;
        for (const Kit::Rect& r : c.Expected)
            bounds = bounds.Union(r);
        EXPECT_EQ(region.Bounds(), bounds) << c.What;
    }
}

// Many scattered changes: the list stays short and still covers every one.
TEST(DirtyRegion, StaysShortAndCoversEveryChange)
{
    Core::DirtyRegion region;
    std::vector<Kit::Rect> added;
    for (int i = 0; i < 40; ++i) {
        // The multipliers and remainders scatter 12 x 9 rectangles over the screen: i = 0 gives
        // (0, 0), i = 5 gives (155, 485).
        const Kit::Rect r {(i * 211) % 900, (i * 97) % 500, (i * 211) % 900 + 12, (i * 97) % 500 + 9};
        added.push_back(r);
        region.Add(r);
        // Checked after each Add, so the list may not outgrow its capacity even for a moment.
        ASSERT_LE(region.Rects().size(), Core::DirtyRegion::Capacity);
    }
    // Each change must lie within a single listed rectangle, which is stricter than being covered
    // by several together.
    for (const Kit::Rect& r : added)
        EXPECT_TRUE(std::any_of(region.Rects().begin(), region.Rects().end(),
                                [&](const Kit::Rect& listed) { return listed.Contains(r); }))
            << r.Left << "," << r.Top;
    // No listed rectangle may contain another, as its area would then be drawn twice; a rectangle
    // is not compared with itself.
    for (std::size_t i = 0; i < region.Rects().size(); ++i)
        for (std::size_t j = 0; j < region.Rects().size(); ++j)
            EXPECT_TRUE(i == j || !region.Rects()[i].Contains(region.Rects()[j]));
}

// Two far changes are drawn as two areas: the screen between them is left as
// it was, and the update answers the area around both.
TEST(DirtyRegion, TheRootDrawsFarChangesApart)
{
    TestScreen screen;
    auto* top = Kit::New<Views::Rectangle>();
    top->OnSetBounds({10, 10, 50, 30});
    auto* bottom = Kit::New<Views::Rectangle>();
    bottom->OnSetBounds({900, 500, 940, 530});
    screen.Root->Add(top);
    screen.Root->Add(bottom);
    screen.Redraw();
    // Written past the views, so no area becomes dirty; the value survives only if the next redraw
    // neither clears nor draws here.
    screen.Canvas.Pixels().At(480, 270) = 0xFF123456;

    top->OnSetColor(0xFFFFFFFF);
    bottom->OnSetColor(0xFF00FF00);
    EXPECT_EQ(Sorted(screen.Root->GetDirtyRegions()), Sorted({{10, 10, 50, 30}, {900, 500, 940, 530}}));
    // The answer is the union of both areas and so includes the marker at (480, 270), although
    // that pixel is not drawn.
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {10, 10, 940, 530}));
    EXPECT_EQ(screen.Pixel(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(screen.Pixel(920, 520), 0xFF00FF00u);
    EXPECT_EQ(screen.Pixel(480, 270), 0xFF123456u) << "the area between the changes was drawn";
    EXPECT_TRUE(screen.Root->GetDirtyRegions().empty());
    EXPECT_EQ(screen.Redraw(), Kit::Rect {});
}

// A view moved far away (a focus ring jumping from the last row to the first)
// leaves its old place and takes its new one: both are redrawn, the screen
// between them is not, and it shows up only at its new place.
TEST(DirtyRegion, AViewMovedFarRedrawsItsOldAndNewPlacesOnly)
{
    TestScreen screen;
    auto* ring = Kit::New<Views::Rectangle>();
    ring->OnSetColor(0xFF00FF00);
    ring->OnSetBounds({137, 459, 823, 495});
    screen.Root->Add(ring);
    screen.Redraw();
    screen.Canvas.Pixels().At(480, 270) = 0xFF123456;

    // The places cover 24696 pixels each, while one rectangle around both would cover 266168, so
    // they stay apart with the marker between them.
    ring->OnSetBounds({137, 107, 823, 143});
    EXPECT_EQ(Sorted(screen.Root->GetDirtyRegions()), Sorted({{137, 107, 823, 143}, {137, 459, 823, 495}}));
    screen.Redraw();
    EXPECT_EQ(screen.Pixel(480, 120), 0xFF00FF00u);
    // Only the alpha byte is compared: the old place must be cleared to fully transparent.
    EXPECT_EQ(screen.Pixel(480, 470) >> 24, 0u) << "the old place still shows the view";
    EXPECT_EQ(screen.Pixel(480, 270), 0xFF123456u) << "the area between the places was drawn";
}

}  // namespace
