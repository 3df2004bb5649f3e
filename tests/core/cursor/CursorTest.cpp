// The focus frame and the navigation arrows: where they go around the client
// rectangle, and when.

#include <gtest/gtest.h>

#include "core/cursor/FocusFrame.h"
#include "core/cursor/Navigator.h"
#include "kit/resources/Bitmap.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"  // prints rectangles

namespace {

// The order is left, top, right, bottom, so the client is 200 wide and 40 high.
constexpr Kit::Rect kClient {100, 50, 300, 90};

// Bitmaps outlive the views that show them, as resources do.
Resources::Bitmap RingArt(12, 12);
// Up and down arrows are 10 high and side arrows 10 wide, so each one reaches 10 pixels out from
// its side of the client.
Resources::Bitmap UpArt(20, 10);
Resources::Bitmap DownArt(20, 10);
Resources::Bitmap LeftArt(10, 20);
Resources::Bitmap RightArt(10, 20);

using CursorTest = ScreenTest::Fixture;

TEST_F(CursorTest, AFocusFrameSurroundsItsClientByTheBorderWidth)
{
    Kit::Pin<Cursor::FocusFrame> frame = Kit::New<Cursor::FocusFrame>();
    frame->BorderWidth = 4;
    frame->OnSetFrameBitmap(&RingArt);
    EXPECT_EQ(frame->Frame->OnGetBitmap(), &RingArt) << "a bitmap shows at once";
    Turn([&] { frame->OnSetClientBounds(kClient); });
    EXPECT_EQ(frame->OnGetBounds(), (Kit::Rect {96, 46, 304, 94}));
    // The inner view is placed relative to the frame, so it starts at 0,0. Its size is the client
    // plus the border on both sides: 200 + 8 by 40 + 8.
    EXPECT_EQ(frame->Frame->OnGetBounds(), (Kit::Rect {0, 0, 208, 48}));
    EXPECT_EQ(frame->Frame->OnGetEdges(), Views::EdgeBorder);
}

TEST_F(CursorTest, ArrowsSurroundTheClientAndOffsetsGrowOrMoveThem)
{
    struct Case {
        const char* Name;
        // An outward offset grows the group on that side; any other only moves the arrow within
        // it. Down by 5 takes the bottom from 100 to 105 and the arrow from 50 to 55, while down
        // by -5 leaves the group alone and puts the arrow at 45.
        Kit::Point UpOffset, DownOffset, LeftOffset, RightOffset;
        Kit::Rect Group;
        // Origins count from the corner of the group. Without offsets Up is centred at (220 - 20)
        // / 2 = 100, Down sits at 60 - 10 = 50, Left at (60 - 20) / 2 = 20 and Right at 220 - 10 =
        // 210.
        Kit::Point Up, Down, Left, Right;
    };
    // Without offsets the group is the client grown by one arrow on each side:
    // (90,40)-(310,100), W 220, H 60.
    const Case cases[] = {
        {"none", {}, {}, {}, {}, {90, 40, 310, 100}, {100, 0}, {100, 50}, {0, 20}, {210, 20}},
        {"down outwards", {}, {0, 5}, {}, {}, {90, 40, 310, 105}, {100, 0}, {100, 55}, {0, 20}, {210, 20}},
        {"down inwards", {}, {0, -5}, {}, {}, {90, 40, 310, 100}, {100, 0}, {100, 45}, {0, 20}, {210, 20}},
        {"up outwards", {0, -5}, {}, {}, {}, {90, 35, 310, 100}, {100, 0}, {100, 50}, {0, 20}, {210, 20}},
        {"up inwards, sideways", {3, 4}, {}, {}, {}, {90, 40, 310, 100}, {103, 4}, {100, 50}, {0, 20}, {210, 20}},
        {"left outwards", {}, {}, {-6, 2}, {}, {84, 40, 310, 100}, {100, 0}, {100, 50}, {0, 22}, {210, 20}},
        {"right both ways", {}, {}, {}, {7, 0}, {90, 40, 317, 100}, {100, 0}, {100, 50}, {0, 20}, {217, 20}},
        {"right inwards", {}, {}, {}, {-7, 1}, {90, 40, 310, 100}, {100, 0}, {100, 50}, {0, 20}, {203, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<Cursor::Navigator> arrows = Kit::New<Cursor::Navigator>();
        arrows->OnSetUpBitmap(&UpArt);
        arrows->OnSetDownBitmap(&DownArt);
        arrows->OnSetLeftBitmap(&LeftArt);
        arrows->OnSetRightBitmap(&RightArt);
        // Only up and down are shown; the hidden side arrows still take room.
        arrows->OnSetUp(true);
        arrows->OnSetDown(true);
        // The offsets must be in place before the client rectangle is set, because they take
        // effect only when that happens.
        arrows->UpOffset = c.UpOffset;
        arrows->DownOffset = c.DownOffset;
        arrows->LeftOffset = c.LeftOffset;
        arrows->RightOffset = c.RightOffset;
        Turn([&] { arrows->OnSetClientBounds(kClient); });
        EXPECT_EQ(arrows->OnGetBounds(), c.Group);
        EXPECT_EQ(arrows->UpImage->OnGetOrigin(), c.Up);
        EXPECT_EQ(arrows->DownImage->OnGetOrigin(), c.Down);
        EXPECT_EQ(arrows->LeftImage->OnGetOrigin(), c.Left);
        EXPECT_EQ(arrows->RightImage->OnGetOrigin(), c.Right);
        // All four arrows have a bitmap, but only the two that were switched on are visible.
        EXPECT_TRUE(arrows->UpImage->OnGetVisible() && arrows->DownImage->OnGetVisible());
        EXPECT_FALSE(arrows->LeftImage->OnGetVisible() || arrows->RightImage->OnGetVisible());
    }
}

TEST_F(CursorTest, ANewOffsetWaitsForTheNextClientRectangle)
{
    Kit::Pin<Cursor::Navigator> arrows = Kit::New<Cursor::Navigator>();
    arrows->OnSetDownBitmap(&DownArt);
    Turn([&] { arrows->OnSetClientBounds(kClient); });
    const Kit::Rect laidOut = arrows->OnGetBounds();
    Turn([&] { arrows->DownOffset = {0, 5}; });
    EXPECT_EQ(arrows->OnGetBounds(), laidOut);
    // The same rectangle is given again, so the setter must lay out anew even when its value has
    // not changed.
    Turn([&] { arrows->OnSetClientBounds(kClient); });
    EXPECT_EQ(arrows->OnGetBounds().Bottom, laidOut.Bottom + 5);
}

}  // namespace
