#pragma once

#include <cstdint>

namespace MainApp {

// One key of a new settings file.
struct DefaultKey {
    enum Kind { Integer, Bool, Text };
    const char* Key;
    Kind Type;
    int32_t Number;
    const char* String;
};

// The keys a new settings file starts with, in the order they are written
// (which is also their order in the file). The root writes them on a new or
// unreadable file and again after every reset of the settings object
// (Root::DefaultAppData). Keys not listed have no default here: their readers
// supply one. "SetupStep" in particular is missing, so a new set starts with
// first-time setup. A key of the settings object's catalogue
// (facade/ruziriv/PropertyCatalogue.h) carries the same value there, as its
// Written(...) first-start value.
inline constexpr DefaultKey DefaultKeys[] = {
    {"Language", DefaultKey::Integer, 0, nullptr},
    {"OSDLockStatus", DefaultKey::Bool, 0, nullptr},
    {"CBListMask", DefaultKey::Integer, 111, nullptr},
    {"AutoInput_TV", DefaultKey::Integer, 0, nullptr},
    {"AutoInput_Cable", DefaultKey::Integer, -1, nullptr},
    {"AutoInput_BD", DefaultKey::Integer, -1, nullptr},
    {"AutoInput_AUX", DefaultKey::Integer, -1, nullptr},
    {"ChannelTuningMode", DefaultKey::Integer, 1, nullptr},
    {"ThreeD_AutoStart", DefaultKey::Integer, 1, nullptr},
    {"ThreeD_StartMessage", DefaultKey::Integer, 1, nullptr},
    {"ThreeD_First", DefaultKey::Integer, 1, nullptr},
    {"NoSignalPowerDown", DefaultKey::Integer, 0x3FFFFF, nullptr},  // one bit per input, all set
    {"MaxVolSetupDefault", DefaultKey::Integer, 50, nullptr},
    {"StickerDemo", DefaultKey::Integer, 1, nullptr},
    {"OnTimer_Volume", DefaultKey::Integer, 30, nullptr},
    {"AmplifierControl", DefaultKey::Integer, 1, nullptr},
    {"MM_IntervalTime", DefaultKey::Integer, 1, nullptr},
    {"USBSDAutoStart", DefaultKey::Integer, 1, nullptr},
    {"AddAnalog", DefaultKey::Integer, 1, nullptr},
    {"AddDigital", DefaultKey::Integer, 1, nullptr},
    {"ScreenSaverActivationDelay", DefaultKey::Integer, 30, nullptr},
    {"ScreenSaverColor", DefaultKey::Text, 0, "06017017017"},
    {"PhotoBrowseMode", DefaultKey::Integer, 0, nullptr},
    {"PlaybackSortType", DefaultKey::Integer, 0, nullptr},
    {"EnableDlna", DefaultKey::Integer, 0, nullptr},
    {"EPGCountry", DefaultKey::Integer, 0, nullptr},
    {"EPGMedium", DefaultKey::Integer, 0, nullptr},
    {"IsEPGAccountSetup", DefaultKey::Integer, 0, nullptr},
    {"IsEPGZIPCodeSetup", DefaultKey::Integer, 0, nullptr},
    {"EnablePopMessage", DefaultKey::Integer, 0, nullptr},
    {"EPGTuningMode", DefaultKey::Integer, 1, nullptr},
};

}  // namespace MainApp
