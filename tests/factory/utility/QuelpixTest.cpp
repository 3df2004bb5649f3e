// The light-sensor picture control, one task pass at a time (a pass is the
// task's 200 ms tick): the backlight level a reading asks for, the steps
// towards it, the zero readings it distrusts, the offsets it writes, and the
// gamma tables.

#include "PlatformTestFixture.h"

#include "factory/utility/Quelpix.h"
#include "factory/utility/QuelpixTables.h"
#include "platform/plix/Plix.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Sim::TestMode::CallCount;
using Sim::TestMode::SetResult;

class QuelpixTest : public PlatformTest::Fixture {
protected:
    void SetUp() override
    {
        PlatformTest::Fixture::SetUp();
        VELK_GetVideoPreset(0, &Preset);
        Quelpix::ResetTask();
    }

    // The sensor reports `reading` from now on.
    void Sensor(int32_t reading) { Sim::Tv::Instance().SetRuntimeValue("LightSensor", reading); }

    // The backlight level of an ambient-light step in the current picture mode.
    void Curve(int32_t step, int32_t level)
    {
        int32_t record[3] = {Preset, step, level};
        ASSERT_EQ(VELK_SetExtOemProperty(0x31, reinterpret_cast<intptr_t>(record)), VELK_OK);
    }

    // The backlight level after each of `passes` passes.
    std::vector<int16_t> Passes(int passes)
    {
        std::vector<int16_t> levels;
        for (int i = 0; i < passes; ++i) {
            Quelpix::RunPass();
            levels.push_back(Quelpix::Task().Current);
        }
        return levels;
    }

    int32_t Preset = 0;
};

TEST_F(QuelpixTest, AReadingGivesTheLevelBetweenItsTwoSteps)
{
    // The factory curve rises 30, 37, ..., 100 from step 0 to step 10.
    struct Case {
        uint32_t reading;
        int32_t low, high;  // the curve at steps 4 and 5; -1 keeps the factory curve
        int16_t level;
    };
    const Case cases[] = {
        {1023, -1, -1, 100},  // step 10 itself
        {512, -1, -1, 65},    // 50 %: step 5 exactly
        {481, 40, 55, 47},    // 47 %: 40 + 7 x (15 / 10 truncated to 1)
        {0, -1, -1, 30},      // step 0
        {5000, -1, -1, 100},  // beyond the sensor's range: as 1023
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        if (c.low >= 0) {
            Curve(4, c.low);
            Curve(5, c.high);
        }
        int16_t level = -1;
        EXPECT_EQ(get_backlight_index(c.reading, &level), 0);
        EXPECT_EQ(level, c.level);
    }
}

TEST_F(QuelpixTest, TheBacklightMovesInLargeStepsOnlyAfterAForcedApply)
{
    Curve(0, 0);
    // The first reading sets the level at once; the next reading comes six passes later.
    Sensor(1);
    EXPECT_EQ(Passes(6), (std::vector<int16_t> {0, 0, 0, 0, 0, 0}));
    // Right after the start: 50 levels a step until it is closer than that, then onto the target.
    Sensor(1023);
    EXPECT_EQ(Passes(6), (std::vector<int16_t> {50, 100, 100, 100, 100, 100}));
    EXPECT_FALSE(Quelpix::Task().FirstSetup);
    // Falling in normal running: 4 levels every second pass.
    Sensor(1);
    EXPECT_EQ(Passes(6), (std::vector<int16_t> {100, 96, 96, 92, 92, 88}));
    // A forced apply: large steps again.
    VELK_Utility_Quelpix_ForceApply();
    EXPECT_EQ(Passes(6), (std::vector<int16_t> {88, 0, 0, 0, 0, 0}));
    // Rising in normal running: 4 levels a pass.
    Sensor(1023);
    EXPECT_EQ(Passes(6), (std::vector<int16_t> {4, 8, 12, 16, 20, 24}));
}

TEST_F(QuelpixTest, ThreeZeroReadingsInARowKeepTheTargetAndTheFourthSetsIt)
{
    Sensor(1023);
    Passes(6);
    ASSERT_EQ(Quelpix::Task().Target, 100);
    Sensor(0);
    for (int skipped = 0; skipped < 3; ++skipped) {
        Quelpix::RunPass();
        EXPECT_EQ(Quelpix::Task().Target, 100) << skipped;
    }
    Quelpix::RunPass();
    EXPECT_EQ(Quelpix::Task().Target, 30);
}

TEST_F(QuelpixTest, TheOffsetsOfTheAutomaticPictureModeAreWrittenUntilTheBacklightSettles)
{
    auto offset = [](int32_t property) {
        return Sim::Tv::Instance().RuntimeValue("VideoPropertyOffset." + std::to_string(property), -999);
    };
    // Another picture mode: the backlight offset only.
    Sensor(1023);
    Quelpix::RunPass();
    EXPECT_EQ(offset(80), 50);
    EXPECT_EQ(CallCount("VELK_SetVideoPropertyOffset"), 1u);

    // The automatic picture mode: every offset, for the level the sensor asks for.
    ASSERT_EQ(VELK_SetVideoPreset(0, 8), VELK_OK);
    Sim::TestMode::ClearCallLog();
    Quelpix::ResetTask();
    Sensor(512);
    Quelpix::RunPass();
    EXPECT_EQ(CallCount("VELK_SetVideoPropertyOffset"), 9u);
    EXPECT_EQ(offset(80), 65 - 50);
    EXPECT_EQ(offset(57), 65 - 50);  // saturation: level - 50 for video
    EXPECT_EQ(offset(68), 3);        // dynamic contrast: (65 - 18) / 15

    // Once the first passes are over, an unchanged backlight writes nothing.
    Passes(20);
    Sim::TestMode::ClearCallLog();
    Passes(6);
    EXPECT_EQ(CallCount("VELK_SetVideoPropertyOffset"), 0u);
}

TEST_F(QuelpixTest, APanelWithoutTablesGetsNoPictureOffsets)
{
    // The model's configuration word (byte 20 of the model information) outside 0-12.
    std::vector<uint8_t> info(92, 0);
    info[20] = 13;
    Sim::TestMode::SetOut("PLIX_GetModelInfo", 0, info);
    quelpix_data_init();
    for (int32_t type = 0; type < QUELPIX_TABLE_COUNT; ++type) {
        int16_t value = 99;
        EXPECT_EQ(get_quelpix_data(type, 1, 0, 0, &value), 0);
        EXPECT_EQ(value, 0) << type;
    }
}

TEST_F(QuelpixTest, EveryTableRisesWithTheLevelAndItsFilmHalfStaysBelowTheVideoHalf)
{
    for (int32_t configuration = 0; configuration < QUELPIX_CONFIGURATIONS; ++configuration) {
        std::vector<uint8_t> info(92, 0);
        info[20] = static_cast<uint8_t>(configuration);
        Sim::TestMode::SetOut("PLIX_GetModelInfo", 0, info, 1);
        quelpix_data_init();
        for (int32_t type = 0; type < QUELPIX_TABLE_COUNT; ++type) {
            int16_t previous[2] = {INT16_MIN, INT16_MIN};
            for (int32_t level = 0; level <= 100; ++level) {
                int16_t value[2][2] = {};
                for (int32_t film = 0; film < 2; ++film)
                    for (int32_t is3D = 0; is3D < 2; ++is3D)
                        get_quelpix_data(type, film, is3D, level, &value[film][is3D]);
                for (int32_t film = 0; film < 2; ++film) {
                    EXPECT_EQ(value[film][0], value[film][1]) << configuration << " " << type << " " << level;
                    EXPECT_GE(value[film][0], previous[film]) << configuration << " " << type << " " << level;
                    previous[film] = value[film][0];
                }
                EXPECT_LE(value[1][0], value[0][0]) << configuration << " " << type << " " << level;
            }
        }
    }
}

TEST_F(QuelpixTest, TheGammaOffsetMovesTheCurveBetweenOnePointTwoAndOnePointEight)
{
    const struct {
        int32_t offset;
        double gamma;
    } cases[] = {{0, 1.5}, {20, 1.8}, {-20, 1.2}, {45, 1.8}, {-45, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<uint16_t> table(3 * 1024, 0xFFFF);
        EXPECT_EQ(VELK_Utility_CreateGamma(c.offset, table.data()), 0);
        for (int i = 0; i < 1024; ++i) {
            ASSERT_EQ(table[3 * i], table[3 * i + 1]);
            ASSERT_EQ(table[3 * i], table[3 * i + 2]);
            if (i > 0) {
                ASSERT_GE(table[3 * i], table[3 * (i - 1)]);
            }
        }
        EXPECT_EQ(table[0], 0);
        EXPECT_GE(table[3 * 1023], 1022);
        for (int i : {256, 512, 768}) {
            const double expected = 1023.0 * std::pow(i / 1023.0, c.gamma);
            EXPECT_NEAR(table[3 * i], expected, 1.5) << i;
        }
    }
}

}  // namespace
