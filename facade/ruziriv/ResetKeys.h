#pragma once

#include <string_view>

// What the resets of the settings object do to the settings file's keys.
// Every key the program stores is reset (removed here, or written again by
// the root's defaults, root/mainapp/DefaultKeys.h, which the resets put back
// at their end) or kept with its reason below; RootTest checks it.
namespace RuziRiv::ResetKeys {

// A key the reset removes, or, as a prefix, every key that begins with it.
struct Removed {
    const char* Key;
    bool Prefix = false;

    bool Covers(std::string_view key) const { return Prefix ? key.starts_with(Key) : key == Key; }
};

// The factory reset (Wrapper::ResetAll), in this order: the PIN, every key of
// the inputs (their labels, custom labels and skip marks), the viewer's
// choices, then the 3D, channel-browser, change-mark and on-timer families.
inline constexpr Removed FactoryReset[] = {
    {"Password"},
    {"Source", true},
    {"OSDLockStatus"},
    {"Language"},
    {"RRTRegion"},
    {"RetailMode"},
    {"Pandrel"},
    {"NetworkType"},
    {"InputLock"},
    {"GameTimerActivated"},
    {"EnableAutoInput"},
    {"PIN3D"},
    {"AutomaticPowerDown"},
    {"AutomaticPowerDown_User"},
    {"MainMenuIndex"},
    {"HDMIInformationDisplay"},
    {"ThreeD_", true},
    {"CB_", true},
    {"ResetMark_", true},
    {"OnTimer_", true},
};

// The media player's settings (Wrapper::ResetMMSettings, which the factory
// reset runs first), in this order.
inline constexpr Removed MediaReset[] = {
    {"USBSDAutoStart"},   {"MediaRenderer", true},  {"MM_SortMode"},     {"MM_IntervalTime"},
    {"Photo_Repeat"},     {"Movie_Repeat"},         {"Music_Repeat"},    {"TV_Auto_PowerOn"},
    {"TV_Auto_PowerOff"}, {"WallpaperOrientation"}, {"Playback_Repeat"},
};

// A key the factory reset leaves as it is, and why.
struct Kept {
    const char* Key;
    const char* Why;
};

inline constexpr Kept KeptByFactoryReset[] = {
    {"SetupStep", "the first-time setup stays done: the reset does not send the set back to it"},
    {"TVForceOn", "the reset itself sets it"},
    {"AgingMode", "the factory's aging mode, set by the middleware's aging event, not by the viewer"},
    {"USBUpdate", "a software update under way; the update removes it when it ends"},
    {"ConfirmedVersion", "a software update under way; the update removes it when it ends"},
    {"ServiceMenuCode", "the service staff's code for the service menu, not the viewer's"},
    {"AudioEffect", "the set's fixed list of keys to reset leaves the audio effect choice"},
    {"EPGDataService", "the set's fixed list of keys to reset leaves the guide-data service choice"},
    {"AdditiveScan", "the set's fixed list of keys to reset leaves the additive scan choice"},
};

}  // namespace RuziRiv::ResetKeys
