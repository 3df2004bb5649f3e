// The value bar: clamping, key steps, and where the indicator goes for each
// mode, orientation and kind of indicator.

#include <gtest/gtest.h>

#include <optional>

#include "core/progress/Progress.h"
#include "kit/resources/Bitmap.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"  // prints rectangles

namespace {

// Bitmaps outlive the views that show them, as resources do.
Resources::Bitmap FrameArt(12, 12);  // b = 12: edges 2b/3 = 8, b/3 = 4
// Image indicators keep this 10 pixel size across the bar, so the image cases expect heights of 10
// on a bar 20 high, where the frame cases fill all 20.
Resources::Bitmap KnobArt(10, 10);

// Counts OnValueChanged.
class Listener : public Kit::XObject {
    KIT_CLASS(ProgressTest, Listener, Kit::XObject)
public:
    void Changed(Kit::XObject*) { ++Count; }
    int Count = 0;
};

// Each test gets a focused bar under Root and a listener on its change signal. Keys sent with
// Press therefore reach the bar, and Changes->Count tells whether a change was reported.
class ProgressTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        // The base must come first: Root, used just below, is set up there.
        ScreenTest::Fixture::SetUp();
        Bar = Kit::New<Progress::Progress>();
        Root->Add(Bar);
        Root->OnSetFocus(Bar);
        Changes = Kit::New<Listener>();
        Bar->OnValueChanged = Kit::SlotOf(Changes.Get(), &Listener::Changed);
    }
    // Undoes SetUp in reverse. The pins are emptied here because members are destroyed only after
    // TearDown, which would keep both objects past the base's teardown.
    void TearDown() override
    {
        Root->Remove(Bar);
        Bar = Kit::Pin<Progress::Progress>();
        Changes = Kit::Pin<Listener>();
        ScreenTest::Fixture::TearDown();
    }

    Kit::Pin<Progress::Progress> Bar;
    Kit::Pin<Listener> Changes;
};

TEST_F(ProgressTest, TheValueStaysInRangeAndOnlyKeysReportChanges)
{
    EXPECT_EQ(Bar->Min, 0);
    EXPECT_EQ(Bar->Max, 100);
    EXPECT_EQ(Bar->Step, 1);
    Bar->OnSetValue(150);
    EXPECT_EQ(Bar->OnGetValue(), 100);
    Bar->OnSetValue(-5);
    EXPECT_EQ(Bar->OnGetValue(), 0);
    // Both calls above moved or clamped the value, yet neither counts: setting it from code is
    // silent.
    EXPECT_EQ(Changes->Count, 0);

    Turn([&] { Bar->OnSetValue(99); });
    EXPECT_EQ(Press(Core::KEY_RIGHT), Bar.Get());
    EXPECT_EQ(Press(Core::KEY_RIGHT), Bar.Get());
    EXPECT_EQ(Bar->OnGetValue(), 100);
    EXPECT_EQ(Changes->Count, 2) << "a step at the end still reports";
    Bar->Step = 30;
    // Down from 100 by the new step of 30. This is the third report.
    EXPECT_EQ(Press(Core::KEY_LEFT), Bar.Get());
    EXPECT_EQ(Bar->OnGetValue(), 70);
    EXPECT_EQ(Press(Core::KEY_UP), nullptr);

    // Both keys the same: increase wins.
    Bar->DecreaseKey = Core::KEY_RIGHT;
    // From 70, increase gives 100; had decrease won, the value would be 40.
    EXPECT_EQ(Press(Core::KEY_RIGHT), Bar.Get());
    EXPECT_EQ(Bar->OnGetValue(), 100);

    Bar->ReadOnly = true;
    EXPECT_EQ(Press(Core::KEY_LEFT), nullptr);
    // KEY_RIGHT is both the increase and the decrease key by now, so this press covers both. A
    // read-only bar leaves it unhandled, and the count stays at 4.
    EXPECT_EQ(Press(Core::KEY_RIGHT), nullptr);
    EXPECT_EQ(Bar->OnGetValue(), 100);
    EXPECT_EQ(Changes->Count, 4);
}

TEST_F(ProgressTest, AStepNearTheInt32EdgeStopsThere)
{
    Bar->Max = INT32_MAX;
    Bar->Step = INT32_MAX;
    Bar->OnSetValue(INT32_MAX - 1);
    // The plain sum is 4294967293, which wraps to -3 in 32 bits and would then be clamped to 0
    // instead of the maximum.
    EXPECT_EQ(Press(Core::KEY_RIGHT), Bar.Get());
    EXPECT_EQ(Bar->OnGetValue(), INT32_MAX);
}

TEST_F(ProgressTest, AnEmptyRangeGrowsByOne)
{
    Bar->Min = 10;
    Bar->Max = 10;
    Turn([&] { Bar->OnSetValue(10); });
    // The upper end gives way, not the lower: 10..10 becomes 10..11.
    EXPECT_EQ(Bar->Max, 11);
}

TEST_F(ProgressTest, TheIndicatorFollowsTheValue)
{
    enum class Indicator { None, Frame, Image };
    struct Case {
        const char* Name;
        Indicator Kind;
        int16_t Mode;
        bool Vertical;
        Kit::Rect Bounds;
        // Insets that shorten the track. With 10 at both ends of a 200 wide bar, the track runs
        // from 10 to 190, and value 50 of 100 lands at 10 + 90 = 100.
        Kit::Point TopLeft, BottomRight;
        int32_t Max, Value;
        bool Inverse;
        // Empty when there is no indicator; then only Pos is checked.
        std::optional<Kit::Rect> Expected;
        int32_t Pos;
    };
    const Case cases[] = {
        {"track only", Indicator::None, 0, false, {0, 0, 200, 20}, {10, 0}, {10, 0}, 100, 50, false, {}, 100},
        {"inverse", Indicator::None, 0, false, {0, 0, 100, 20}, {}, {}, 100, 30, true, {}, 70},
        // 6,000,000 x 500 does not fit 32 bits.
        {"two-hour recording", Indicator::None, 0, false, {0, 0, 500, 20}, {}, {}, 7200000, 6000000, false, {}, 416},
        {"vertical track", Indicator::None, 0, true, {0, 0, 20, 200}, {}, {}, 100, 25, false, {}, 50},
        {"image knob",
         Indicator::Image,
         0,
         false,
         {0, 0, 200, 20},
         {0, 5},
         {},
         100,
         50,
         false,
         {{95, 5, 105, 15}},
         105},
        {"image unit", Indicator::Image, 1, false, {0, 0, 200, 20}, {}, {}, 10, 5, false, {{90, 0, 110, 10}}, 110},
        {"image bar", Indicator::Image, 2, false, {0, 0, 200, 20}, {}, {}, 100, 25, false, {{0, 0, 50, 10}}, 50},
        {"image bar at min", Indicator::Image, 2, false, {0, 0, 200, 20}, {}, {}, 100, 0, false, {{0, 0, 0, 10}}, 0},
        {"frame knob", Indicator::Frame, 0, false, {0, 0, 200, 20}, {}, {}, 100, 50, false, {{90, 0, 110, 20}}, 106},
        {"frame unit", Indicator::Frame, 1, false, {0, 0, 200, 20}, {}, {}, 10, 5, false, {{104, 0, 123, 20}}, 119},
        {"frame unit at min", Indicator::Frame, 1, false, {0, 0, 200, 20}, {}, {}, 10, 0, false, {{0, 0, 27, 20}}, 23},
        {"frame bar", Indicator::Frame, 2, false, {0, 0, 200, 20}, {}, {}, 100, 50, false, {{0, 0, 104, 20}}, 100},
        {"frame bar inverse", Indicator::Frame, 2, false, {0, 0, 200, 20}, {}, {}, 100, 75, true, {{0, 0, 56, 20}}, 52},
        // Vertically a unit indicator at the minimum starts at the top, not at the track's start.
        {"vertical frame unit at min",
         Indicator::Frame,
         1,
         true,
         {0, 0, 20, 200},
         {0, 10},
         {},
         10,
         0,
         false,
         {{0, 0, 20, 36}},
         32},
        {"vertical frame bar",
         Indicator::Frame,
         2,
         true,
         {0, 0, 20, 200},
         {0, 10},
         {},
         100,
         50,
         false,
         {{0, 10, 20, 109}},
         105},
    };
    // One bar serves all cases, so each pass sets every property that another case may have
    // changed. Min is never touched and stays 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Turn([&] {
            // Passing null for the kind not wanted clears what an earlier case left.
            Bar->OnSetIndicatorFrameBitmap(c.Kind == Indicator::Frame ? &FrameArt : nullptr);
            Bar->OnSetIndicatorImageBitmap(c.Kind == Indicator::Image ? &KnobArt : nullptr);
            Bar->OnSetStretchIndicator(c.Mode);
            Bar->OnSetPositionMode(c.Vertical ? 0 : 1);
            Bar->OnSetBounds(c.Bounds);
            Bar->OnSetIndicatorTopLeft(c.TopLeft);
            Bar->OnSetIndicatorBottomRight(c.BottomRight);
            Bar->Max = c.Max;
            Bar->Inverse = c.Inverse;
            // The value goes last because it is clamped to Max: set before it, 6000000 would meet
            // the previous case's 100.
            Bar->OnSetValue(c.Value);
        });
        // Without an indicator this is the value's point on the track. With an image it is the
        // indicator's far edge (105 for the knob at 95..105), and with a frame that edge less b/3
        // (110 - 4 = 106 for the knob).
        EXPECT_EQ(Bar->CurrentIndicatorPos, c.Pos);
        if (c.Expected) {
            // The cast gives both branches a common type; the two indicators are different view
            // classes.
            Core::View* indicator = c.Kind == Indicator::Frame ? static_cast<Core::View*>(Bar->IndicatorFrame.Get())
                                                               : Bar->IndicatorImage.Get();
            EXPECT_EQ(indicator->OnGetBounds(), *c.Expected);
        }
    }
}

}  // namespace
