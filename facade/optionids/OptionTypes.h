/*
 * Defines how an option id is packed into 32 bits, with helpers that take it apart and build it,
 * and lists the ids of the general modules. A lookup first tests the product bit, then uses the
 * module number to choose a module and the index to choose a record in it. The helpers are
 * constexpr, so tables of options can be laid out and checked at compile time.
 */
#pragma once

#include <cstdint>

// Option ids of the general option database. An option id is the module
// number shifted left 24 bits, OR'd with the option's index in its module;
// bit 31 is clear for the general modules (1 picture, 2 audio, 3 basic TV,
// 4 advanced TV) and set for the product modules.
namespace OptionDatabase {

// The parts of an option id.
constexpr uint32_t ProductBit = 0x80000000u;
// Needed beside ModuleOf, which gives the same number for a general and a product module:
// 0x01000001 and 0x81000001 both yield module 1 but are different options.
constexpr bool IsProductOption(int32_t optionId)
{
    // Tested on the unsigned form; as int32_t, every product id is negative.
    return (static_cast<uint32_t>(optionId) & ProductBit) != 0;
}
constexpr int32_t ModuleOf(int32_t optionId)
{
    // Shifting the unsigned value keeps the sign bit from spreading. For 0x84000013 the shift
    // gives 0x84 and the mask leaves 4.
    return static_cast<int32_t>((static_cast<uint32_t>(optionId) >> 24) & 0x7F);
}
constexpr int32_t IndexOf(int32_t optionId)
{
    // Keeps the low 24 bits, so 0x84000013 gives 0x13, or 19. The module is lost, so a caller must
    // already know which module the index belongs to.
    return static_cast<int32_t>(static_cast<uint32_t>(optionId) & 0xFFFFFF);
}
// The id of option `index` of the module whose id byte (0x01..0x04,
// 0x81..0x87) is `idByte`.
constexpr int32_t MakeOptionId(uint32_t idByte, int32_t index)
{
    // The mask keeps an oversized or negative index from spilling into the module byte. Byte 0x85
    // with index 17 gives 0x85000011, from which ModuleOf returns 5 and IndexOf 17.
    return static_cast<int32_t>((idByte << 24) | (static_cast<uint32_t>(index) & 0xFFFFFF));
}

// Module 1: picture.
constexpr int32_t OPTION_TYPE_BACKLIGHT = 0x01000001;
constexpr int32_t OPTION_TYPE_CONTRAST = 0x01000002;
constexpr int32_t OPTION_TYPE_BRIGHTNESS = 0x01000003;
constexpr int32_t OPTION_TYPE_COLOR = 0x01000004;
constexpr int32_t OPTION_TYPE_TINT = 0x01000005;
constexpr int32_t OPTION_TYPE_SHARPNESS = 0x01000006;
// The indexes are not consecutive: 7 and 9 have no constant here. Take an index from the id
// itself, never from the position in this list.
constexpr int32_t OPTION_TYPE_DIGITAL_NR = 0x01000008;
constexpr int32_t OPTION_TYPE_RED_OFFSET = 0x0100000A;
constexpr int32_t OPTION_TYPE_GREEN_OFFSET = 0x0100000B;
constexpr int32_t OPTION_TYPE_BLUE_OFFSET = 0x0100000C;
constexpr int32_t OPTION_TYPE_RED_GAIN = 0x0100000D;
constexpr int32_t OPTION_TYPE_GREEN_GAIN = 0x0100000E;
constexpr int32_t OPTION_TYPE_BLUE_GAIN = 0x0100000F;
constexpr int32_t OPTION_TYPE_ANALOG_NR = 0x01000010;
constexpr int32_t OPTION_TYPE_DYNAMIC_CONTRAST = 0x01000011;
constexpr int32_t OPTION_TYPE_SUPER_RESOLUTION = 0x01000012;
constexpr int32_t OPTION_TYPE_COLOR_MANAGER = 0x01000013;
constexpr int32_t OPTION_TYPE_GAME_MODE = 0x01000014;
constexpr int32_t OPTION_TYPE_VERTICAL_POSITION = 0x01000015;
constexpr int32_t OPTION_TYPE_HORIZONTAL_POSITION = 0x01000016;
constexpr int32_t OPTION_TYPE_VERTICAL_SIZE = 0x01000017;
constexpr int32_t OPTION_TYPE_HORIZONTAL_SIZE = 0x01000018;
constexpr int32_t OPTION_TYPE_VGA_PHASE = 0x01000019;
constexpr int32_t OPTION_TYPE_FRC_MODE = 0x0100001A;
constexpr int32_t OPTION_TYPE_FRC_FILM = 0x0100001B;
constexpr int32_t OPTION_TYPE_FRC_VIDEO = 0x0100001C;

// Module 2: audio.
constexpr int32_t OPTION_TYPE_MTS = 0x02000000;
// This module starts at index 0 with OPTION_TYPE_MTS, so an index of 0 is a real option and cannot
// stand for "none".
constexpr int32_t OPTION_TYPE_BALANCE = 0x02000001;
constexpr int32_t OPTION_TYPE_BASS = 0x02000002;
constexpr int32_t OPTION_TYPE_TREBLE = 0x02000003;
constexpr int32_t OPTION_TYPE_VOLUME = 0x02000004;
constexpr int32_t OPTION_TYPE_AUDYSSEY_EQ = 0x02000005;
constexpr int32_t OPTION_TYPE_DYNAMIC_VOLUME = 0x02000006;
constexpr int32_t OPTION_TYPE_AUDIO_EFFECT = 0x02000007;
constexpr int32_t OPTION_TYPE_EQUALIZER = 0x02000008;
constexpr int32_t OPTION_TYPE_SPDIF_FORMAT = 0x02000009;
constexpr int32_t OPTION_TYPE_MUTE_PREFERENCE = 0x0200000A;
constexpr int32_t OPTION_TYPE_AUTO_VOLUME_LEVEL = 0x0200000B;
constexpr int32_t OPTION_TYPE_SRS_TRUVOLUME = 0x0200000C;
constexpr int32_t OPTION_TYPE_SRS_TRUSURROUND = 0x0200000D;
constexpr int32_t OPTION_TYPE_SS_TRUVOLUME = 0x0200000E;
constexpr int32_t OPTION_TYPE_SS_TRUSURROUND = 0x0200000F;
constexpr int32_t OPTION_TYPE_DIGITAL_PREFERENCE = 0x02000010;
constexpr int32_t OPTION_TYPE_LIP_SYNC = 0x02000011;
constexpr int32_t OPTION_TYPE_MUTE = 0x02000012;
constexpr int32_t OPTION_TYPE_HDMI_AUDIO_OUTPUT = 0x02000013;

// Module 3: basic TV set-up.
constexpr int32_t OPTION_TYPE_ENABLE_ON_TIMER = 0x03000001;
constexpr int32_t OPTION_TYPE_TIME_ZONE = 0x03000002;
constexpr int32_t OPTION_TYPE_DAYLIGHT_SAVING_TIME = 0x03000003;
constexpr int32_t OPTION_TYPE_MENU_LANGUAGE = 0x03000004;
constexpr int32_t OPTION_TYPE_ANT_CABLE_IN = 0x03000005;
constexpr int32_t OPTION_TYPE_AUTO_ASPECT = 0x03000006;
constexpr int32_t OPTION_TYPE_4_3_STRETCH = 0x03000007;
constexpr int32_t OPTION_TYPE_PANEL_LOCK = 0x03000008;
// Indexes 9 and 10 have no constant, so this one follows 8 with 0x0B, which is 11.
constexpr int32_t OPTION_TYPE_BASIC_CC_MODE = 0x0300000B;
constexpr int32_t OPTION_TYPE_CC_FONT_SIZE = 0x0300000C;
constexpr int32_t OPTION_TYPE_CC_FONT_STYLE = 0x0300000D;
constexpr int32_t OPTION_TYPE_CC_EDGE_TYPE = 0x0300000E;
constexpr int32_t OPTION_TYPE_CC_EDGE_COLOR = 0x0300000F;
constexpr int32_t OPTION_TYPE_CC_FG_COLOR = 0x03000010;
constexpr int32_t OPTION_TYPE_CC_FG_OPACITY = 0x03000011;
constexpr int32_t OPTION_TYPE_CC_BG_COLOR = 0x03000012;
constexpr int32_t OPTION_TYPE_CC_BG_OPACITY = 0x03000013;
// Another jump, from 0x13 to 0x17; a new constant must not assume that the numbers between are
// free.
constexpr int32_t OPTION_TYPE_YES_NO = 0x03000017;
constexpr int32_t OPTION_TYPE_ADDITIVE_SCAN = 0x03000018;
constexpr int32_t OPTION_TYPE_ADD_ANALOG = 0x03000019;
constexpr int32_t OPTION_TYPE_ADD_DIGITAL = 0x0300001A;
constexpr int32_t OPTION_TYPE_ADVANCED_CC_MODE = 0x0300001B;
constexpr int32_t OPTION_TYPE_CC_PREFERENCE = 0x0300001C;
constexpr int32_t OPTION_TYPE_BLOCK_UNRATED_CONTENT = 0x0300001D;
constexpr int32_t OPTION_TYPE_TIME_ZONE_ZORN = 0x0300001E;
constexpr int32_t OPTION_TYPE_SCREEN_SAVER_DELAY = 0x0300001F;

// Module 4: advanced TV set-up (HDMI-CEC links and network).
constexpr int32_t OPTION_TYPE_ENABLE_CEC = 0x04000000;
// As in module 2, the indexes begin at 0, here with OPTION_TYPE_ENABLE_CEC, and run without a gap
// to 0x0D.
constexpr int32_t OPTION_TYPE_TV_AUTO_POWER = 0x04000001;
constexpr int32_t OPTION_TYPE_AUTO_STANDBY = 0x04000002;
constexpr int32_t OPTION_TYPE_AMPLIFIER_CONTROL = 0x04000003;
constexpr int32_t OPTION_TYPE_SPEAKER_PREFERENCE = 0x04000004;
constexpr int32_t OPTION_TYPE_NETWORK_TYPE = 0x04000005;
constexpr int32_t OPTION_TYPE_WPS_CONFIGURATION = 0x04000006;
constexpr int32_t OPTION_TYPE_AUTHENTICATION = 0x04000007;
constexpr int32_t OPTION_TYPE_ENCRYPTION = 0x04000008;
constexpr int32_t OPTION_TYPE_ENHANCED_11N = 0x04000009;
constexpr int32_t OPTION_TYPE_AUTO_SETUP = 0x0400000A;
constexpr int32_t OPTION_TYPE_KEY_ID = 0x0400000B;
constexpr int32_t OPTION_TYPE_WIFI_CONNECT_MODE = 0x0400000C;
constexpr int32_t OPTION_TYPE_WPS_PIN_MODE = 0x0400000D;

}  // namespace OptionDatabase
