// The settings object's slider ranges: the ends of every adjustment bar, the
// factory step and the ranges that depend on the set's state.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using OptionDatabase::SliderCourier;

// Asks the settings object for a range the way a slider does: it hands over links to a courier's
// fields, the settings object writes through them, and the test reads the courier.
class AdjustBarRangeTest : public OptionDatabaseTest::Fixture {
protected:
    void TearDown() override
    {
        Bar = nullptr;
        OptionDatabaseTest::Fixture::TearDown();
    }

    // The range of `id` as the slider data step asks for it.
    SliderCourier* RangeOf(uint32_t id, bool withStep = true)
    {
        // The courier is used again for each request, so its fields are reset first. The step
        // starts at 77, a value no test expects to be written, so finding 77 afterwards means the
        // step was left alone.
        Bar->Max = Bar->Min = 0;
        Bar->Step = 77;
        const Kit::Int32LinkValue step =
            withStep ? Kit::LinkTo(Bar.Get(), &SliderCourier::OnGetStep, &SliderCourier::OnSetStep)
                     : Kit::Int32LinkValue {};
        // A fatal assertion cannot be used in a function that returns a value, hence EXPECT here.
        EXPECT_EQ(Settings->GetAdjustBarRange(
                      static_cast<int32_t>(id),
                      Kit::LinkTo(Bar.Get(), &SliderCourier::OnGetMax, &SliderCourier::OnSetMax),
                      Kit::LinkTo(Bar.Get(), &SliderCourier::OnGetMin, &SliderCourier::OnSetMin), step),
                  0);
        // The same courier comes back every time, so a later call overwrites what an earlier
        // result showed.
        return Bar;
    }

    Kit::Pin<SliderCourier> Bar = Kit::New<SliderCourier>();
};

TEST_F(AdjustBarRangeTest, EveryOptionGetsTheEndsOfItsBar)
{
    struct Case {
        // Unsigned because ids from 0x80000000 up do not fit int32_t and could not be written in
        // the table without a cast; RangeOf converts them.
        uint32_t Id;
        int32_t Max;
        int32_t Min;
    };
    // The columns are id, upper end, lower end. Neighbouring ids can differ: 0x01000003 to
    // 0x01000006 run from -50 to 50, but 0x01000007 runs from 0 to 100. A range need not reach
    // above zero either, as 0x83000017 shows with -100 to 0.
    const Case cases[] = {
        {0x01000003, 50, -50},
        {0x01000004, 50, -50},
        {0x01000005, 50, -50},
        {0x01000006, 50, -50},
        {0x02000001, 50, -50},
        {0x02000002, 50, -50},
        {0x02000003, 50, -50},
        {0x81000001, 50, -50},
        {0x81000016, 50, -50},
        {0x81000017, 50, -50},
        {0x81000018, 50, -50},
        {0x83000015, 50, -50},
        {0x83000016, 50, -50},
        {0x0100000A, 15, -15},
        {0x0100000F, 15, -15},
        {0x01000019, 15, -15},
        {0x8100001A, 15, -15},
        {0x87000000, 15, -15},
        {0x87000011, 15, -15},
        {0x01000011, 10, 0},
        {0x81000013, 10, 0},
        {0x01000016, 10, -10},
        {0x01000018, 5, -5},
        {0x81000007, 5, -5},
        {0x81000014, 5, -5},
        {0x0100001B, 10, 1},
        {0x0100001C, 10, 1},
        {0x02000011, 3, -3},
        {0x81000015, 100, 10},
        {0x81000019, 5, 1},
        {0x84000013, 5, 1},
        {0x8100001D, 2, -2},
        {0x83000017, 0, -100},
        {0x83000018, 0, -100},
        {0x87000012, 255, 0},
        {0x87000015, 255, 0},
        {0x87000016, 255, 0},
        {0x8700001B, 255, 0},
        // Everything else runs from 0 to 100: backlight, contrast, volume,
        // vertical size, and ids next to the listed runs.
        {0x01000001, 100, 0},
        {0x01000002, 100, 0},
        {0x02000004, 100, 0},
        {0x01000017, 100, 0},
        {0x01000007, 100, 0},
        {0x02000000, 100, 0},
        {0x81000002, 100, 0},
        {0x8700001C, 100, 0},
        {0x03000003, 100, 0},
        {0x00000000, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id);
        SliderCourier* bar = RangeOf(c.Id);
        EXPECT_EQ(bar->Max, c.Max);
        EXPECT_EQ(bar->Min, c.Min);
        EXPECT_EQ(bar->Step, 1);
    }
}

TEST_F(AdjustBarRangeTest, FactoryAdjustmentModeStepsEveryBarByFour)
{
    Settings->FactoryMode = RuziRiv::FactoryModeKind::Factory;
    SliderCourier* bar = RangeOf(OptionDatabase::OPTION_TYPE_BRIGHTNESS);
    EXPECT_EQ(bar->Max, 50);
    EXPECT_EQ(bar->Min, -50);
    EXPECT_EQ(bar->Step, 4);
    // A bar from 0 to 255 gets the same step as one from -50 to 50, so the step does not depend on
    // the range.
    EXPECT_EQ(RangeOf(0x87000012)->Step, 4);

    // Through the option database, as a bar sees it.
    const OptionDatabase::SliderOptionView shown = Client().ShowSlider(OptionDatabase::OPTION_TYPE_BACKLIGHT);
    EXPECT_EQ(shown.Step, 4);
    EXPECT_EQ(shown.Max, 100);

    // Service mode steps by 1 again: only the Factory value is tested for, not just a mode other
    // than the normal one.
    Settings->FactoryMode = RuziRiv::FactoryModeKind::Service;
    EXPECT_EQ(RangeOf(OptionDatabase::OPTION_TYPE_BRIGHTNESS)->Step, 1);
}

TEST_F(AdjustBarRangeTest, NullStepReferenceLeavesTheStepButSetsTheEnds)
{
    // The empty step link must be passed over without stopping the other two writes, so the step
    // keeps its starting 77 while the ends become 3 and -3.
    SliderCourier* bar = RangeOf(OptionDatabase::OPTION_TYPE_LIP_SYNC, false);
    EXPECT_EQ(bar->Max, 3);
    EXPECT_EQ(bar->Min, -3);
    EXPECT_EQ(bar->Step, 77);
}

TEST_F(AdjustBarRangeTest, ManualTuningRunsOverTheChannelsOfTheTunerInput)
{
    // The range is worked out at each request: the same id gives 2 to 69 on medium 0 and 1 to 135
    // on medium 1, with nothing but SetMedium in between.
    Settings->SetMedium(0);
    SliderCourier* bar = RangeOf(0x83000000);
    EXPECT_EQ(bar->Max, 69);
    EXPECT_EQ(bar->Min, 2);
    Settings->SetMedium(1);
    bar = RangeOf(0x83000000);
    EXPECT_EQ(bar->Max, 135);
    EXPECT_EQ(bar->Min, 1);
}

}  // namespace
