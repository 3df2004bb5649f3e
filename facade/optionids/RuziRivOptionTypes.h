/*
 * Gives the options of seven product modules fixed 32-bit ids, so that a screen and a module can
 * mean the same option by the same number. The top byte holds bit 31 plus the module number, and
 * the low part is the option's index within that module: 0x84000012 is index 0x12 of module 4. The
 * constants hold no state and run no code. As constexpr values at namespace scope they give each
 * including source file its own copy without a clash at link time, and they can serve as case
 * labels.
 */
#pragma once

#include <cstdint>

// Option ids of the product modules (bit 31 set, id bytes 0x81..0x87): every
// id that a screen, the settings object or a module's row names. A module's
// row whose id nothing else names is written by its index, a constant of the
// module's own (PictureModule.cpp's PictureModeRow, for one).
namespace RuziRiv {

// Product module 1: product picture options.
constexpr int32_t OPTION_TYPE_PANDREL = static_cast<int32_t>(0x81000000u);
// The literals are unsigned because they exceed the largest int32_t; the cast keeps the bits and
// makes the id negative, here -2130706431. To get the module number back, convert to uint32_t
// before shifting right by 24, then drop bit 31: 0x81 leaves 1. Shifting the signed value would
// drag copies of the sign bit along.
constexpr int32_t OPTION_TYPE_BACKLIGHT_AUTO = static_cast<int32_t>(0x81000001u);
constexpr int32_t OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR = static_cast<int32_t>(0x81000002u);
// Index 3 has no name in this list. By the rule above, a module's row may still use such an index,
// so check the module before giving the number to a new option, and do not renumber to close the
// gap.
constexpr int32_t OPTION_TYPE_ROOM_LIGHTING = static_cast<int32_t>(0x81000004u);
constexpr int32_t OPTION_TYPE_GLIMROD = static_cast<int32_t>(0x81000005u);
constexpr int32_t OPTION_TYPE_DNR = static_cast<int32_t>(0x81000006u);
constexpr int32_t OPTION_TYPE_DYNAMIC_CONTRAST_AUTO = static_cast<int32_t>(0x81000007u);
// The _240 variant is an option with its own id, not a value of the plain one, and it comes first:
// index 8 here, 9 for the plain option. Code meant for both has to name both.
constexpr int32_t OPTION_TYPE_SHARNIX_240 = static_cast<int32_t>(0x81000008u);
constexpr int32_t OPTION_TYPE_SHARNIX = static_cast<int32_t>(0x81000009u);
// Indexes are hexadecimal, so 9 is followed by 0x0A, not 0x10. The three filters run red, green,
// blue without a gap.
constexpr int32_t OPTION_TYPE_RED_FILTER = static_cast<int32_t>(0x8100000Au);
constexpr int32_t OPTION_TYPE_GREEN_FILTER = static_cast<int32_t>(0x8100000Bu);
constexpr int32_t OPTION_TYPE_BLUE_FILTER = static_cast<int32_t>(0x8100000Cu);
// Three separate ids, in the order 240, automatic, plain. The step from the 240 variant to the
// plain option is 2 here but 1 for SHARNIX, so one cannot be computed from the other by a common
// offset.
constexpr int32_t OPTION_TYPE_FILM_STABILIZATION_240 = static_cast<int32_t>(0x8100000Du);
constexpr int32_t OPTION_TYPE_FILM_STABILIZATION_AUTO = static_cast<int32_t>(0x8100000Eu);
constexpr int32_t OPTION_TYPE_FILM_STABILIZATION = static_cast<int32_t>(0x8100000Fu);
constexpr int32_t OPTION_TYPE_WB_WINDOW_DISPLAY = static_cast<int32_t>(0x81000010u);
constexpr int32_t OPTION_TYPE_WB_SETTING_TYPE = static_cast<int32_t>(0x81000011u);
constexpr int32_t OPTION_TYPE_TEST_PATTERN = static_cast<int32_t>(0x81000012u);
constexpr int32_t OPTION_TYPE_COLOR_TEMPERATURE = static_cast<int32_t>(0x81000013u);
constexpr int32_t OPTION_TYPE_COLOR_TEMPERATURE_AUTO = static_cast<int32_t>(0x81000014u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_IRE = static_cast<int32_t>(0x81000015u);
// Red, green and blue take 0x16 to 0x18 in that order. The IRE option just before them has its own
// id and is not part of the triple.
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_RED = static_cast<int32_t>(0x81000016u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_GREEN = static_cast<int32_t>(0x81000017u);
constexpr int32_t OPTION_TYPE_WHITE_BALANCE_BLUE = static_cast<int32_t>(0x81000018u);
constexpr int32_t OPTION_TYPE_SUPER_RESOLUTION_LEVEL = static_cast<int32_t>(0x81000019u);
constexpr int32_t OPTION_TYPE_STATIC_GAMMA = static_cast<int32_t>(0x8100001Au);
constexpr int32_t OPTION_TYPE_PICTURE_MODE = static_cast<int32_t>(0x8100001Bu);
constexpr int32_t OPTION_TYPE_PICTURE_SIZE = static_cast<int32_t>(0x8100001Cu);
// Sits four places after OPTION_TYPE_SUPER_RESOLUTION_LEVEL (0x19), with gamma, picture mode and
// picture size between. Adding one finds the automatic partner of the colour temperature (0x13,
// 0x14) but not this one.
constexpr int32_t OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO = static_cast<int32_t>(0x8100001Du);
constexpr int32_t OPTION_TYPE_VEMBA_CINEMA_MODE = static_cast<int32_t>(0x8100001Eu);
constexpr int32_t OPTION_TYPE_MOTREL_X_240 = static_cast<int32_t>(0x8100001Fu);
// The ids are plain integers, so the compiler does not object to a number used twice; a duplicate
// shows up at compile time just where both names are case labels of one switch.
constexpr int32_t OPTION_TYPE_HDMI_OUTPUT = static_cast<int32_t>(0x81000020u);

// Product module 2: product sound options.
constexpr int32_t OPTION_TYPE_VOICE_ENHANCEMENT = static_cast<int32_t>(0x82000001u);
// The names of this module start at index 1, not 0, so an option's index equals its place in this
// list counted from one: this second name has index 2.
constexpr int32_t OPTION_TYPE_DYNAMIC_BASS_BOOST = static_cast<int32_t>(0x82000002u);
constexpr int32_t OPTION_TYPE_DYNAMIC_RANGE_CONTROL = static_cast<int32_t>(0x82000003u);
constexpr int32_t OPTION_TYPE_AMPLIFIER_VOLUME = static_cast<int32_t>(0x82000004u);
constexpr int32_t OPTION_TYPE_AMPLIFIER_MUTE = static_cast<int32_t>(0x82000005u);
constexpr int32_t OPTION_TYPE_QUICK_SPEAKER_PREFERENCE = static_cast<int32_t>(0x82000006u);
constexpr int32_t OPTION_TYPE_MTS_KEY = static_cast<int32_t>(0x82000007u);

// Product module 3: application set-up.
constexpr int32_t OPTION_TYPE_MANUAL_TUNING_CHANNEL = static_cast<int32_t>(0x83000000u);
// Indexes start afresh in each module: this one and OPTION_TYPE_VOICE_ENHANCEMENT both have index
// 1. Compare whole ids, since the low bytes alone do not tell options apart.
constexpr int32_t OPTION_TYPE_COUNTRY = static_cast<int32_t>(0x83000001u);
constexpr int32_t OPTION_TYPE_LOCATION = static_cast<int32_t>(0x83000002u);
constexpr int32_t OPTION_TYPE_SLEEP_TIMER = static_cast<int32_t>(0x83000003u);
constexpr int32_t OPTION_TYPE_CHANNEL_TUNING_MODE = static_cast<int32_t>(0x83000004u);
constexpr int32_t OPTION_TYPE_SYSINFO_ORVEL_DCR = static_cast<int32_t>(0x83000005u);
constexpr int32_t OPTION_TYPE_USB_AUTO_START = static_cast<int32_t>(0x83000006u);
constexpr int32_t OPTION_TYPE_STICKER_DEMO = static_cast<int32_t>(0x83000007u);
constexpr int32_t OPTION_TYPE_ONTIMER_INPUT = static_cast<int32_t>(0x83000008u);
// The list goes from 8 to 0x0A; index 9 has no name here. The on-timer options are therefore not
// one unbroken run.
constexpr int32_t OPTION_TYPE_ONTIMER_CHANNEL = static_cast<int32_t>(0x8300000Au);
constexpr int32_t OPTION_TYPE_ONTIMER_VOLUME = static_cast<int32_t>(0x8300000Bu);
constexpr int32_t OPTION_TYPE_ONTIMER_TIME = static_cast<int32_t>(0x8300000Cu);
constexpr int32_t OPTION_TYPE_GUIDE_CHANNEL = static_cast<int32_t>(0x8300000Du);
constexpr int32_t OPTION_TYPE_CLOSED_CAPTION_STATE = static_cast<int32_t>(0x8300000Eu);
constexpr int32_t OPTION_TYPE_PIP_INPUT = static_cast<int32_t>(0x8300000Fu);
constexpr int32_t OPTION_TYPE_PIP_SIZE = static_cast<int32_t>(0x83000010u);
constexpr int32_t OPTION_TYPE_PIP_MODE = static_cast<int32_t>(0x83000011u);
constexpr int32_t OPTION_TYPE_PIP_AUDIO = static_cast<int32_t>(0x83000012u);
constexpr int32_t OPTION_TYPE_TIMER_TIMES_TYPE = static_cast<int32_t>(0x83000013u);
constexpr int32_t OPTION_TYPE_TIMESHIFT_DURATION = static_cast<int32_t>(0x83000014u);
// The window options are ordered position before size, and horizontal before vertical within each
// pair: 0x15, 0x16, then 0x17, 0x18.
constexpr int32_t OPTION_TYPE_WINDOW_HPOS = static_cast<int32_t>(0x83000015u);
constexpr int32_t OPTION_TYPE_WINDOW_VPOS = static_cast<int32_t>(0x83000016u);
constexpr int32_t OPTION_TYPE_WINDOW_HSIZE = static_cast<int32_t>(0x83000017u);
constexpr int32_t OPTION_TYPE_WINDOW_VSIZE = static_cast<int32_t>(0x83000018u);
constexpr int32_t OPTION_TYPE_TIMER_START_EARLY = static_cast<int32_t>(0x8300001Au);
constexpr int32_t OPTION_TYPE_TIMER_END_DELAY = static_cast<int32_t>(0x8300001Bu);
// Each tuner has its own id for this option, 0x1C and 0x1D, so the tuner number is part of the id
// and not of the option's value.
constexpr int32_t OPTION_TYPE_TUNER1_RECORD_ALL = static_cast<int32_t>(0x8300001Cu);
constexpr int32_t OPTION_TYPE_TUNER2_RECORD_ALL = static_cast<int32_t>(0x8300001Du);
constexpr int32_t OPTION_TYPE_EPG_TUNING_MODE = static_cast<int32_t>(0x8300001Eu);
constexpr int32_t OPTION_TYPE_EPG_SERVICE = static_cast<int32_t>(0x8300001Fu);
// Follows 0x1F with 0x21; index 0x20 has no name here.
constexpr int32_t OPTION_TYPE_DISPLAY_LED = static_cast<int32_t>(0x83000021u);

// Product module 4: preferences.
constexpr int32_t OPTION_TYPE_3D_AUTO_START = static_cast<int32_t>(0x84000000u);
constexpr int32_t OPTION_TYPE_3D_START_MESSAGE = static_cast<int32_t>(0x84000001u);
constexpr int32_t OPTION_TYPE_3D_LOCK = static_cast<int32_t>(0x84000002u);
constexpr int32_t OPTION_TYPE_3D_TIMER_LOCK = static_cast<int32_t>(0x84000003u);
constexpr int32_t OPTION_TYPE_INPUT_LOCK = static_cast<int32_t>(0x84000004u);
constexpr int32_t OPTION_TYPE_MEDIA_RENDERER = static_cast<int32_t>(0x84000005u);
constexpr int32_t OPTION_TYPE_DMC_ACCESS_CONTROL = static_cast<int32_t>(0x84000006u);
constexpr int32_t OPTION_TYPE_HDMI_INFORMATION_DISPLAY = static_cast<int32_t>(0x84000007u);
constexpr int32_t OPTION_TYPE_POWER_LED = static_cast<int32_t>(0x84000008u);
constexpr int32_t OPTION_TYPE_IR_CONTROL = static_cast<int32_t>(0x84000009u);
constexpr int32_t OPTION_TYPE_NAVIGATION = static_cast<int32_t>(0x8400000Au);
constexpr int32_t OPTION_TYPE_HISTORY_LIST = static_cast<int32_t>(0x8400000Bu);
constexpr int32_t OPTION_TYPE_ANT_CABLE_LIST = static_cast<int32_t>(0x8400000Cu);
constexpr int32_t OPTION_TYPE_INPUTS_LIST = static_cast<int32_t>(0x8400000Du);
constexpr int32_t OPTION_TYPE_FAVORITES_LIST = static_cast<int32_t>(0x8400000Eu);
constexpr int32_t OPTION_TYPE_KELSA_LINK_LIST = static_cast<int32_t>(0x8400000Fu);
constexpr int32_t OPTION_TYPE_ENABLE_RATING_BLOCK = static_cast<int32_t>(0x84000010u);
constexpr int32_t OPTION_TYPE_GAME_TIMER = static_cast<int32_t>(0x84000011u);
constexpr int32_t OPTION_TYPE_CURRENT_CBLIST = static_cast<int32_t>(0x84000012u);
// The 3D options form two groups, 0 to 3 and 0x13 to 0x16. A single range test from the first to
// the last would also catch unrelated ones such as OPTION_TYPE_INPUT_LOCK (4) and
// OPTION_TYPE_GAME_TIMER (0x11).
constexpr int32_t OPTION_TYPE_2D_3D_DEPTH = static_cast<int32_t>(0x84000013u);
constexpr int32_t OPTION_TYPE_ENABLE_3D_TIMER = static_cast<int32_t>(0x84000014u);
constexpr int32_t OPTION_TYPE_3D_IMPORTANT_INFO = static_cast<int32_t>(0x84000015u);
constexpr int32_t OPTION_TYPE_3D_LEFT_RIGHT_IMAGE = static_cast<int32_t>(0x84000016u);
constexpr int32_t OPTION_TYPE_TV_POWERON_CONTROL = static_cast<int32_t>(0x84000017u);
// This module's names fill the indexes 0 to 0x18 without a gap, 25 in all.
constexpr int32_t OPTION_TYPE_ENABLE_DLNA = static_cast<int32_t>(0x84000018u);

// Product module 5: shared inputs, HDMI, automatic input and the caption key.
constexpr int32_t OPTION_TYPE_SIDE_AUDIO = static_cast<int32_t>(0x85000000u);
constexpr int32_t OPTION_TYPE_REAR_AUDIO = static_cast<int32_t>(0x85000001u);
constexpr int32_t OPTION_TYPE_PC_INPUT = static_cast<int32_t>(0x85000002u);
constexpr int32_t OPTION_TYPE_VIDEO1_HD1_AUDIO = static_cast<int32_t>(0x85000003u);
constexpr int32_t OPTION_TYPE_PC_HDMI3_AUDIO = static_cast<int32_t>(0x85000004u);
// Index 5 has no name here, so the audio and PC input options before it end at 4 and this one
// starts at 6.
constexpr int32_t OPTION_TYPE_HOPLET = static_cast<int32_t>(0x85000006u);
constexpr int32_t OPTION_TYPE_RGB_RANGE = static_cast<int32_t>(0x85000007u);
constexpr int32_t OPTION_TYPE_HDMI_INPUT_MODE = static_cast<int32_t>(0x85000008u);
constexpr int32_t OPTION_TYPE_DIGITAL_OUTPUT = static_cast<int32_t>(0x85000009u);
constexpr int32_t OPTION_TYPE_AUTO_INPUT_ENABLE = static_cast<int32_t>(0x8500000Au);
constexpr int32_t OPTION_TYPE_AUTOMATIC_POWER_DOWN = static_cast<int32_t>(0x8500000Bu);
// The per-input options run from 0x0C to 0x0F. OPTION_TYPE_AUTO_INPUT_ENABLE is at 0x0A, and a
// range stretched down to it would take in OPTION_TYPE_AUTOMATIC_POWER_DOWN at 0x0B.
constexpr int32_t OPTION_TYPE_AUTO_INPUT_TV = static_cast<int32_t>(0x8500000Cu);
constexpr int32_t OPTION_TYPE_AUTO_INPUT_CABLE_SAT = static_cast<int32_t>(0x8500000Du);
constexpr int32_t OPTION_TYPE_AUTO_INPUT_BD_DVD = static_cast<int32_t>(0x8500000Eu);
constexpr int32_t OPTION_TYPE_AUTO_INPUT_AUX = static_cast<int32_t>(0x8500000Fu);
constexpr int32_t OPTION_TYPE_TV_MODEL_ID = static_cast<int32_t>(0x85000010u);
constexpr int32_t OPTION_TYPE_CC_KEY = static_cast<int32_t>(0x85000011u);
// Distinct from OPTION_TYPE_AUTOMATIC_POWER_DOWN (0x0B) in the same module; the names are close,
// so take care which one a row binds to.
constexpr int32_t OPTION_TYPE_NO_SIGNAL_POWERDOWN = static_cast<int32_t>(0x85000012u);

// Product module 6: the media player's browsing, repeat, background-music and
// skip-time options (those the quick menu binds its rows to), the yes/no
// choice of the media questions and the photo frame's auto power-off.
constexpr int32_t OPTION_TYPE_SELECT_YESNO = static_cast<int32_t>(0x86000000u);
constexpr int32_t OPTION_TYPE_MM_SORT = static_cast<int32_t>(0x86000001u);
constexpr int32_t OPTION_TYPE_MM_INTERVAL_TIME = static_cast<int32_t>(0x86000002u);
// Photo, movie and music each have their own repeat id, 3 to 5, and OPTION_TYPE_PLAYBACK_REPEAT
// (0x10) is a fourth. A row must be bound to the one it means.
constexpr int32_t OPTION_TYPE_PHOTO_REPEAT = static_cast<int32_t>(0x86000003u);
constexpr int32_t OPTION_TYPE_MOVIE_REPEAT = static_cast<int32_t>(0x86000004u);
constexpr int32_t OPTION_TYPE_MUSIC_REPEAT = static_cast<int32_t>(0x86000005u);
constexpr int32_t OPTION_TYPE_TV_AUTO_POWEROFF = static_cast<int32_t>(0x86000007u);
constexpr int32_t OPTION_TYPE_MAX_VOLUME_SETUP = static_cast<int32_t>(0x86000008u);
// Two indexes in this module have no name here: 6, before the power-off option, and 9, before this
// one.
constexpr int32_t OPTION_TYPE_BGM_ONOFF = static_cast<int32_t>(0x8600000Au);
constexpr int32_t OPTION_TYPE_PHOTO_BROWSE = static_cast<int32_t>(0x8600000Bu);
constexpr int32_t OPTION_TYPE_POP_MESSAGE = static_cast<int32_t>(0x8600000Cu);
constexpr int32_t OPTION_TYPE_FORWARD_SKIP_TIME = static_cast<int32_t>(0x8600000Du);
constexpr int32_t OPTION_TYPE_BACKWARD_SKIP_TIME = static_cast<int32_t>(0x8600000Eu);
constexpr int32_t OPTION_TYPE_PLAYBACK_SORT_TYPE = static_cast<int32_t>(0x8600000Fu);
constexpr int32_t OPTION_TYPE_PLAYBACK_REPEAT = static_cast<int32_t>(0x86000010u);

// Product module 7: colour management and factory adjustments.
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE = static_cast<int32_t>(0x87000000u);
// The first eighteen ids form a grid of six colours by three components, with index = 3 * colour +
// component. Colours run red, green, blue, yellow, magenta, cyan from 0; components run hue,
// saturation, brightness from 0. Magenta brightness is 3 * 4 + 2 = 14, which is 0x0E. Inserting an
// id inside the grid would break this pattern.
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_RED_SATURATION = static_cast<int32_t>(0x87000001u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_RED_BRIGHTNESS = static_cast<int32_t>(0x87000002u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_GREEN_HUE = static_cast<int32_t>(0x87000003u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_GREEN_SATURATION = static_cast<int32_t>(0x87000004u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_GREEN_BRIGHTNESS = static_cast<int32_t>(0x87000005u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_BLUE_HUE = static_cast<int32_t>(0x87000006u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_BLUE_SATURATION = static_cast<int32_t>(0x87000007u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_BLUE_BRIGHTNESS = static_cast<int32_t>(0x87000008u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE = static_cast<int32_t>(0x87000009u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_SATURATION = static_cast<int32_t>(0x8700000Au);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_BRIGHTNESS = static_cast<int32_t>(0x8700000Bu);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_HUE = static_cast<int32_t>(0x8700000Cu);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_SATURATION = static_cast<int32_t>(0x8700000Du);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_BRIGHTNESS = static_cast<int32_t>(0x8700000Eu);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_CYAN_HUE = static_cast<int32_t>(0x8700000Fu);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_CYAN_SATURATION = static_cast<int32_t>(0x87000010u);
constexpr int32_t OPTION_TYPE_BASECOLOR_ADJUST_CYAN_BRIGHTNESS = static_cast<int32_t>(0x87000011u);
// The colour grid ends at 0x11; from here on the three-component pattern no longer applies.
constexpr int32_t OPTION_TYPE_ADJUSTMENT_BRIGHTNESS_CENTER = static_cast<int32_t>(0x87000012u);
constexpr int32_t OPTION_TYPE_ADJUSTMENT_COLOR_CENTER = static_cast<int32_t>(0x87000013u);
constexpr int32_t OPTION_TYPE_ADJUSTMENT_BASEBAND_TINT = static_cast<int32_t>(0x87000014u);
constexpr int32_t OPTION_TYPE_ADJUSTMENT_CONTRAST_MAX = static_cast<int32_t>(0x87000015u);
constexpr int32_t OPTION_TYPE_SRV_RED_OFFSET = static_cast<int32_t>(0x87000016u);
constexpr int32_t OPTION_TYPE_SRV_GREEN_OFFSET = static_cast<int32_t>(0x87000017u);
constexpr int32_t OPTION_TYPE_SRV_BLUE_OFFSET = static_cast<int32_t>(0x87000018u);
// Gains follow the offsets in the same red, green, blue order, so a colour's gain id is its offset
// id plus 3: green is 0x17 and 0x1A.
constexpr int32_t OPTION_TYPE_SRV_RED_GAIN = static_cast<int32_t>(0x87000019u);
constexpr int32_t OPTION_TYPE_SRV_GREEN_GAIN = static_cast<int32_t>(0x8700001Au);
constexpr int32_t OPTION_TYPE_SRV_BLUE_GAIN = static_cast<int32_t>(0x8700001Bu);

}  // namespace RuziRiv
