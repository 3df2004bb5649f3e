// The ends and the step of every slider option: what the user sees as the
// two ends of each adjustment bar.

#include "facade/ruziriv/WrapperAdjustBarRange.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "platform/velk/VelkSource.h"

namespace RuziRiv {

namespace {

using namespace OptionDatabase;

// One run of consecutive option ids that share a range.
struct BarRange {
    int32_t First;
    int32_t Last;
    int32_t Max;
    int32_t Min;
};

constexpr BarRange BarRanges[] = {
    {OPTION_TYPE_BRIGHTNESS, OPTION_TYPE_SHARPNESS, 50, -50},
    {OPTION_TYPE_BALANCE, OPTION_TYPE_TREBLE, 50, -50},
    {OPTION_TYPE_BACKLIGHT_AUTO, OPTION_TYPE_BACKLIGHT_AUTO, 50, -50},
    {OPTION_TYPE_WHITE_BALANCE_RED, OPTION_TYPE_WHITE_BALANCE_BLUE, 50, -50},
    {OPTION_TYPE_WINDOW_HPOS, OPTION_TYPE_WINDOW_VPOS, 50, -50},
    {OPTION_TYPE_RED_OFFSET, OPTION_TYPE_BLUE_GAIN, 15, -15},
    {OPTION_TYPE_VGA_PHASE, OPTION_TYPE_VGA_PHASE, 15, -15},
    {OPTION_TYPE_STATIC_GAMMA, OPTION_TYPE_STATIC_GAMMA, 15, -15},
    {OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE, OPTION_TYPE_BASECOLOR_ADJUST_CYAN_BRIGHTNESS, 15, -15},
    {OPTION_TYPE_DYNAMIC_CONTRAST, OPTION_TYPE_DYNAMIC_CONTRAST, 10, 0},
    {OPTION_TYPE_COLOR_TEMPERATURE, OPTION_TYPE_COLOR_TEMPERATURE, 10, 0},
    {OPTION_TYPE_HORIZONTAL_POSITION, OPTION_TYPE_HORIZONTAL_POSITION, 10, -10},
    {OPTION_TYPE_HORIZONTAL_SIZE, OPTION_TYPE_HORIZONTAL_SIZE, 5, -5},
    {OPTION_TYPE_DYNAMIC_CONTRAST_AUTO, OPTION_TYPE_DYNAMIC_CONTRAST_AUTO, 5, -5},
    {OPTION_TYPE_COLOR_TEMPERATURE_AUTO, OPTION_TYPE_COLOR_TEMPERATURE_AUTO, 5, -5},
    {OPTION_TYPE_FRC_FILM, OPTION_TYPE_FRC_VIDEO, 10, 1},
    {OPTION_TYPE_LIP_SYNC, OPTION_TYPE_LIP_SYNC, 3, -3},
    {OPTION_TYPE_WHITE_BALANCE_IRE, OPTION_TYPE_WHITE_BALANCE_IRE, 100, 10},
    {OPTION_TYPE_SUPER_RESOLUTION_LEVEL, OPTION_TYPE_SUPER_RESOLUTION_LEVEL, 5, 1},
    {OPTION_TYPE_2D_3D_DEPTH, OPTION_TYPE_2D_3D_DEPTH, 5, 1},
    {OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO, OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO, 2, -2},
    {OPTION_TYPE_WINDOW_HSIZE, OPTION_TYPE_WINDOW_VSIZE, 0, -100},
    {OPTION_TYPE_ADJUSTMENT_BRIGHTNESS_CENTER, OPTION_TYPE_SRV_BLUE_GAIN, 255, 0},
};

// Any option not in the table.
constexpr int32_t DefaultMax = 100;
constexpr int32_t DefaultMin = 0;

// The frame-rate code of a 75 Hz signal.
constexpr int32_t FrameRate75Hz = 13;

// Manual tuning runs over the RF channels of the tuner's input.
constexpr int32_t CableMaxChannel = 135;
constexpr int32_t CableMinChannel = 1;
constexpr int32_t AntennaMaxChannel = 69;
constexpr int32_t AntennaMinChannel = 2;

// Every bar steps by 4 while the factory's adjustment mode runs.
constexpr int32_t FactoryStep = 4;

bool InRun(const BarRange& run, int32_t optionId)
{
    // Ids compare as unsigned so that the product ids (bit 31 set) sort after
    // the general ones.
    const auto id = static_cast<uint32_t>(optionId);
    return id >= static_cast<uint32_t>(run.First) && id <= static_cast<uint32_t>(run.Last);
}

}  // namespace

int32_t WrapperAdjustBarRange::GetAdjustBarRange(int32_t optionId, Kit::Int32LinkValue maxRef,
                                                 Kit::Int32LinkValue minRef, Kit::Int32LinkValue stepRef)
{
    int32_t max = DefaultMax;
    int32_t min = DefaultMin;
    if (optionId == OPTION_TYPE_VERTICAL_POSITION) {
        // The vertical position's range depends on the picture of the main
        // window: a PC signal at 75 Hz moves by 8 lines either way.
        max = 10;
        min = -5;
        if (Facade_.GetSourceType(Facade_.GetCurrentSource(0)) == VELK_SOURCE_TYPE_AV_VGA) {
            const bool at75Hz = Facade_.GetVideoContentInfo(0)->FrameRate == FrameRate75Hz;
            max = at75Hz ? 8 : 10;
            min = at75Hz ? -8 : -10;
        }
    } else if (optionId == OPTION_TYPE_MANUAL_TUNING_CHANNEL) {
        const bool cable = Facade_.OnGetAntCableIn() == 1;
        max = cable ? CableMaxChannel : AntennaMaxChannel;
        min = cable ? CableMinChannel : AntennaMinChannel;
    } else {
        for (const BarRange& run : BarRanges) {
            if (InRun(run, optionId)) {
                max = run.Max;
                min = run.Min;
                break;
            }
        }
    }
    maxRef.Set(max);
    minRef.Set(min);
    stepRef.Set(OnGetFactoryMode() == FactoryModeKind::Factory ? FactoryStep : 1);
    return 0;
}

}  // namespace RuziRiv
