// The menu slide effect: the rectangles of its three motions frame by frame,
// when it ends, and the settings that would divide by zero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/widgets/MenuEffect.h"
#include "tests/kit/runtime/RuntimeSupport.h"

namespace {

// The view an effect moves: its bounds, each left edge written, and the
// effect's end.
class Slider : public Kit::XObject {
    KIT_CLASS(MenuEffectTest, Slider, Kit::XObject)
public:
    Kit::Rect OnGetBounds() { return Bounds; }
    void OnSetBounds(Kit::Rect value)
    {
        Bounds = value;
        Lefts.push_back(value.Left);
    }
    void Finished(Kit::XObject*) { ++Finishes; }

    Kit::Rect Bounds;
    std::vector<int32_t> Lefts;
    int Finishes = 0;
};

class MenuEffectTest : public KitTest::RuntimeTest {
protected:
    void SetUp() override
    {
        KitTest::RuntimeTest::SetUp();
        View = Kit::New<Slider>();
        Effect = Kit::New<RuziRiv::MenuEffect>();
        Effect->OnSetPeriod(50);
        Effect->OnFinished = Kit::SlotOf(View.Get(), &Slider::Finished);
    }
    void TearDown() override
    {
        Effect = Kit::Pin<RuziRiv::MenuEffect>();
        View = Kit::Pin<Slider>();
        KitTest::RuntimeTest::TearDown();
    }
    // Runs the effect from `from` (where the view stands) to `to` and
    // answers the left edges the view took.
    std::vector<int32_t> Run(int16_t mode, int32_t frames, int32_t factor, int32_t from, int32_t to)
    {
        View->Bounds = {from, 10, from + 50, 30};
        View->Lefts.clear();
        View->Finishes = 0;
        Effect->OnSetMode(mode);
        Effect->OnSetNoOfFrames(frames);
        Effect->OnSetFactor(factor);
        Effect->OnSetStartValue({from, 10, from + 50, 30});
        Effect->OnSetEndValue({to, 10, to + 50, 30});
        Effect->Actor = Kit::LinkTo(View.Get(), &Slider::OnGetBounds, &Slider::OnSetBounds);
        Effect->OnSetEnabled(true);
        Clock.Advance(50 * 100);
        EXPECT_FALSE(Effect->OnGetEnabled());
        EXPECT_EQ(View->Finishes, 1);
        return View->Lefts;
    }

    Kit::ScopedVirtualClock Clock;
    Kit::Pin<Slider> View;
    Kit::Pin<RuziRiv::MenuEffect> Effect;
};

TEST_F(MenuEffectTest, EachModeMovesTheViewFrameByFrameAndEndsByItsRule)
{
    struct Case {
        int16_t Mode;
        int32_t Frames, Factor, From, To;
        std::vector<int32_t> Lefts;
    };
    const Case cases[] = {
        {0, 5, 2, 0, 100, {0, 20, 40, 60, 80, 100}},
        {0, 6, 2, 0, 100, {0, 16, 33, 50, 66, 83, 100}},  // rounded towards zero
        {0, 4, 2, 100, -100, {100, 50, 0, -50, -100}},
        {1, 5, 2, 0, 7, {3, 5, 6, 7}},    // one-pixel steps at the end, ends on arrival
        {1, 2, 2, 0, 100, {50, 75, 87}},  // or when the frames run out
        {1, 5, 3, 30, 0, {20, 14, 10, 7, 5, 4}},
        {1, 5, 2, 7, 7, {7}},                 // already there
        {2, 3, 2, 10, 20, {10, 20, 10, 20}},  // all frames, alternating
        {2, 4, 2, 10, 20, {10, 20, 10, 20, 10}},
        {9, 3, 2, 10, 20, {0, 0, 0, 0}},  // an unknown mode: the empty rectangle
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.Mode, c.Frames, c.Factor, c.From, c.To), c.Lefts)
            << "mode " << c.Mode << ", " << c.Frames << " frames, factor " << c.Factor;
}

TEST_F(MenuEffectTest, TheApproachStartsFromWhereTheViewStands)
{
    View->Bounds = {40, 10, 90, 30};
    Effect->OnSetMode(1);
    Effect->OnSetNoOfFrames(5);
    Effect->OnSetStartValue({0, 10, 50, 30});
    Effect->OnSetEndValue({100, 10, 150, 30});
    Effect->Actor = Kit::LinkTo(View.Get(), &Slider::OnGetBounds, &Slider::OnSetBounds);
    Effect->OnSetEnabled(true);
    Clock.Advance(0);
    EXPECT_EQ(View->Bounds, (Kit::Rect {70, 10, 120, 30}));
    // 120, 135, 142, 146, 148, 149: the frames run out one pixel short.
    Clock.Advance(1000);
    EXPECT_EQ(View->Bounds.Right, 149);
}

TEST_F(MenuEffectTest, SettingsThatWouldDivideByZeroGoStraightToTheEnd)
{
    // No frames in the linear mode, a factor below 1 in the approach.
    EXPECT_EQ(Run(0, 0, 2, 0, 100), (std::vector<int32_t> {100}));
    EXPECT_EQ(Run(1, 5, 0, 0, 100), (std::vector<int32_t> {100}));
    EXPECT_EQ(Run(1, 5, -4, 100, 0), (std::vector<int32_t> {0}));
}

TEST_F(MenuEffectTest, WithoutAnActorTheEffectEndsAtOnceMovingNothing)
{
    Effect->OnSetNoOfFrames(5);
    Effect->OnSetEndValue({100, 0, 150, 20});
    Effect->OnSetEnabled(true);
    Clock.Advance(0);
    EXPECT_FALSE(Effect->OnGetEnabled());
    EXPECT_EQ(View->Finishes, 1);
    EXPECT_TRUE(View->Lefts.empty());
}

TEST_F(MenuEffectTest, AimingAgainLeavesNoSlotOfTheEarlierMotion)
{
    // The menus reuse an effect for the next motion: what the last motion
    // wanted at its end must not run again.
    Kit::Pin<Core::View> item = Kit::New<Core::View>();
    Effect->OnTrigger = Kit::SlotOf(View.Get(), &Slider::Finished);
    Effect->Aim(item.Get(), 0, 4, {0, 10, 50, 30}, {80, 10, 130, 30});
    Effect->OnSetEnabled(true);
    Clock.Advance(50 * 10);
    EXPECT_FALSE(Effect->OnGetEnabled());
    EXPECT_EQ(item->OnGetBounds(), (Kit::Rect {80, 10, 130, 30}));
    EXPECT_EQ(View->Finishes, 0);
}

}  // namespace
