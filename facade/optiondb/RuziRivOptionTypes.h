#pragma once

#include <cstdint>

// Option ids of the product modules (bit 31 set, id bytes 0x81..0x87). The
// ids listed here are those the settings object's slider-range table names;
// each product module adds the rest of its ids with its records.
namespace RuziRiv {

// Product module 1: product picture options.
constexpr int32_t OPTION_TYPE_BACKLIGHT_AUTO = static_cast<int32_t>(0x81000001u);
constexpr int32_t OPTION_TYPE_DYNAMIC_CONTRAST_AUTO = static_cast<int32_t>(0x81000007u);
constexpr int32_t OPTION_TYPE_COLOR_TEMPERATURE = static_cast<int32_t>(0x81000013u);
constexpr int32_t OPTION_TYPE_COLOR_TEMPERATURE_AUTO = static_cast<int32_t>(0x81000014u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_IRE = static_cast<int32_t>(0x81000015u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_RED = static_cast<int32_t>(0x81000016u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_GREEN = static_cast<int32_t>(0x81000017u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_BLUE = static_cast<int32_t>(0x81000018u);
constexpr int32_t OPTION_TYPE_SUPER_RESOLUTION_LEVEL = static_cast<int32_t>(0x81000019u);
constexpr int32_t OPTION_TYPE_STATIC_GAMMA = static_cast<int32_t>(0x8100001Au);
constexpr int32_t OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO = static_cast<int32_t>(0x8100001Du);

// Product module 2: product sound options.
constexpr int32_t OPTION_TYPE_VOICE_ENHANCEMENT = static_cast<int32_t>(0x82000001u);
constexpr int32_t OPTION_TYPE_DYNAMIC_BASS_BOOST = static_cast<int32_t>(0x82000002u);
constexpr int32_t OPTION_TYPE_DYNAMIC_RANGE_CONTROL = static_cast<int32_t>(0x82000003u);
constexpr int32_t OPTION_TYPE_AMPLIFIER_VOLUME = static_cast<int32_t>(0x82000004u);
constexpr int32_t OPTION_TYPE_AMPLIFIER_MUTE = static_cast<int32_t>(0x82000005u);
constexpr int32_t OPTION_TYPE_QUICK_SPEAKER_PREFERENCE = static_cast<int32_t>(0x82000006u);
constexpr int32_t OPTION_TYPE_MTS_KEY = static_cast<int32_t>(0x82000007u);

// Product module 3: application set-up.
constexpr int32_t OPTION_TYPE_MANUAL_TUNING_CHANNEL = static_cast<int32_t>(0x83000000u);
constexpr int32_t OPTION_TYPE_WINDOW_HPOS = static_cast<int32_t>(0x83000015u);
constexpr int32_t OPTION_TYPE_WINDOW_VPOS = static_cast<int32_t>(0x83000016u);
constexpr int32_t OPTION_TYPE_WINDOW_HSIZE = static_cast<int32_t>(0x83000017u);
constexpr int32_t OPTION_TYPE_WINDOW_VSIZE = static_cast<int32_t>(0x83000018u);

// Product module 4: preferences.
constexpr int32_t OPTION_TYPE_2D_3D_DEPTH = static_cast<int32_t>(0x84000013u);

// Product module 7: colour management and factory adjustments.
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE = static_cast<int32_t>(0x87000000u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_CYAN_BRIGHTNESS = static_cast<int32_t>(0x87000011u);
constexpr int32_t OPTION_TYPE_ADJUSTMENT_BRIGHTNESS_CENTER = static_cast<int32_t>(0x87000012u);
constexpr int32_t OPTION_TYPE_SRV_BLUE_GAIN = static_cast<int32_t>(0x8700001Bu);

}  // namespace RuziRiv
