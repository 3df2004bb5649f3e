#pragma once

#include "core/structures/MessageIds.h"

#include <cstdint>

// The catalogue of the settings object's properties that need no code of
// their own: each row names the property and its backing, and the settings
// object (RuziRiv::Wrapper) declares the cached field and the accessor pair
// OnGet<Name>/OnSet<Name> of every row from these lists. A property whose
// accessors do more than store and forward is declared in the class itself
// (RUZIRIV_PROPERTY, PropertyAccessors.h), its accessors defined with the
// operations of its concern.
//
// The settings-file keys are part of the file's vocabulary: stored files are
// read back by them, so they are spelled exactly as the file has them.

namespace RuziRiv {

// The value the application's default-settings step writes for a key, if any.
struct FirstStart {
    bool Written;
    int32_t Value;
};
inline constexpr FirstStart Unwritten {false, 0};
constexpr FirstStart Written(int32_t value)
{
    return {true, value};
}

}  // namespace RuziRiv

// Cached field only: no backing; screens keep state here for each other.
// X(Name)
#define RUZIRIV_CACHED_INT_PROPERTIES(X) \
    X(USAlternateRating)                 \
    X(TVAgingMode)                       \
    X(AutoBrightnessSetting)             \
    X(WB_SettingType)                    \
    X(WB_Ire)                            \
    X(WB_Red)                            \
    X(WB_Green)                          \
    X(WB_Blue)                           \
    X(OnTimerLED)                        \
    X(HDMI_EnableContentType)            \
    X(BackgroundMusicOnOff)              \
    X(ThreeD_LeftRightImage)             \
    X(WPSConfiguration)                  \
    X(Authentication)                    \
    X(Encryption)                        \
    X(Enhanced11N)                       \
    X(ConnectMode)                       \
    X(WPSPinMode)

// X(Name)
#define RUZIRIV_CACHED_BOOL_PROPERTIES(X) \
    X(IsTuningChannel)                    \
    X(IsSlideshow)                        \
    X(IsInDmrPlay)                        \
    X(IsMediaRenderInstallation)

// Object references kept alive here between screens. X(Name, Type)
#define RUZIRIV_CACHED_OBJECT_PROPERTIES(X)             \
    X(PersistentData, ::PersistentData::PersistentData) \
    X(EventAgent, ::Agent::EventAgent)                  \
    X(ChannelList, ::RuziRiv::ChannelListData)          \
    X(TimerChannelList, ::RuziRiv::ChannelListData)

// The guide and recording readers the lists create on first use and keep
// here; a reader stored here reads through this settings object.
// X(Name, Type)
#define RUZIRIV_READER_PROPERTIES(X)             \
    X(EPGProgramList, EPGEventsInfo_DB)          \
    X(ScheduledRecordList, DB_ScheduledInfo)     \
    X(RecordedShowsList, DB_RecordedInfo)        \
    X(RecordPlaybackList, DB_RecordPlaybackInfo) \
    X(MountedUSBList, USBMountedInfo)            \
    X(ConflictTimerList, ConflictTimerInfo)      \
    X(EPGThemeProgramList, DB_EPGThemeInfo)

// Persistent key, stored as decimal text; a missing key reads 0. Without a
// store attached the accessors work on the cached field alone.
// X(Name, "Key", first-start value)
#define RUZIRIV_PERSISTENT_INT_PROPERTIES(X)                       \
    X(IsEPGZIPCodeSetup, "IsEPGZIPCodeSetup", Written(0))          \
    X(IsEPGAccountSetup, "IsEPGAccountSetup", Written(0))          \
    X(EPGDataService, "EPGDataService", Unwritten)                 \
    X(EPGTuningMode, "EPGTuningMode", Written(1))                  \
    X(EPGMedium, "EPGMedium", Written(0))                          \
    X(EPGCountry, "EPGCountry", Written(0))                        \
    X(EnablePopMessage, "EnablePopMessage", Written(0))            \
    X(WallpaperOrientation, "WallpaperOrientation", Unwritten)     \
    X(ScreenSaverDelay, "ScreenSaverActivationDelay", Written(30)) \
    X(USBSDAutoStart, "USBSDAutoStart", Written(1))                \
    X(MediaRenderer, "MediaRenderer", Unwritten)                   \
    X(TV_Auto_PowerOn, "TV_Auto_PowerOn", Unwritten)               \
    X(TV_Auto_PowerOff, "TV_Auto_PowerOff", Unwritten)             \
    X(AddDigital, "AddDigital", Written(1))                        \
    X(AddAnalog, "AddAnalog", Written(1))                          \
    X(AdditiveScan, "AdditiveScan", Unwritten)                     \
    X(CurrentCBList, "CB_CurrentList", Unwritten)                  \
    X(Navigation, "CB_NavigationMode", Unwritten)                  \
    X(HDMIInformationDisplay, "HDMIInformationDisplay", Unwritten) \
    X(AmplifierControl, "AmplifierControl", Written(1))            \
    X(AudioEffect, "AudioEffect", Unwritten)                       \
    X(Max_Volume_Setup, "MaxVolSetupDefault", Written(50))         \
    X(NoSignalPowerDown, "NoSignalPowerDown", Written(0x3FFFFF))   \
    X(AutoInputTV, "AutoInput_TV", Written(0))                     \
    X(AutoInputCableSat, "AutoInput_Cable", Written(-1))           \
    X(AutoInputBDDVD, "AutoInput_BD", Written(-1))                 \
    X(AutoInputAUX, "AutoInput_AUX", Written(-1))                  \
    X(EnableAutoInput, "EnableAutoInput", Unwritten)               \
    X(ThreeDAutoStart, "ThreeD_AutoStart", Written(1))             \
    X(ThreeDStartMessage, "ThreeD_StartMessage", Written(1))       \
    X(ThreeDLock, "ThreeD_Lock", Unwritten)                        \
    X(ThreeDTimerLock, "ThreeD_TimerLock", Unwritten)              \
    X(ThreeD_DisplayInfo, "ThreeD_DisplayInfo", Unwritten)         \
    X(Pandrel, "Pandrel", Unwritten)

// Persistent key stored as "1" or "0"; a missing key reads false.
// X(Name, "Key", first-start value)
#define RUZIRIV_PERSISTENT_BOOL_PROPERTIES(X) \
    X(RetailMode, "RetailMode", Unwritten)    \
    X(TVForceOn, "TVForceOn", Unwritten)

// Persistent key whose setter, after the key is written, tells the media and
// recording screens by a message to every receiver.
// X(Name, "Key", first-start value, message id)
#define RUZIRIV_PERSISTENT_MESSAGE_PROPERTIES(X)                                             \
    X(Playback_Repeat, "Playback_Repeat", Unwritten, Constants::MSG_APPLY_REPEAT)            \
    X(PlaybackSortType, "PlaybackSortType", Written(0), Constants::MSG_CHANGE_PLAYBACK_SORT) \
    X(Photo_Repeat, "Photo_Repeat", Unwritten, Constants::MSG_APPLY_REPEAT)                  \
    X(Movie_Repeat, "Movie_Repeat", Unwritten, Constants::MSG_APPLY_REPEAT)                  \
    X(Music_Repeat, "Music_Repeat", Unwritten, Constants::MSG_APPLY_REPEAT)                  \
    X(PhotoBrowseMode, "PhotoBrowseMode", Written(0), Constants::MSG_APPLY_PHOTO_BROWSE)

// The channel-browser lists, each one bit of the key "CBListMask".
// X(Name, list number)
#define RUZIRIV_CB_LIST_PROPERTIES(X) \
    X(HistoryList, 0)                 \
    X(AntCableList, 1)                \
    X(InputsList, 2)                  \
    X(FavoritesList, 3)               \
    X(KELSALinkList, 4)

// Numbered product property of the middleware: the getter reads the id into
// the cached field, the setter stores the field and writes the id.
// X(Name, id)
#define RUZIRIV_PRODUCT_PROPERTIES(X) \
    X(RearSharedAudio, 0x24)          \
    X(SideSharedAudio, 0x25)          \
    X(RoomLighting, 0x2F)             \
    X(SRV_Red_Gain, 0x39)             \
    X(SRV_Green_Gain, 0x3A)           \
    X(SRV_Blue_Gain, 0x3B)            \
    X(SRV_Red_Offset, 0x3C)           \
    X(SRV_Green_Offset, 0x3D)         \
    X(SRV_Blue_Offset, 0x3E)          \
    X(BrightnessCenter, 0x3F)         \
    X(ColorCenter, 0x40)              \
    X(BasebandTint, 0x41)             \
    X(ContrastMax, 0x42)              \
    X(PowerLed, 0x60)                 \
    X(HDMI_InputMode, 0x62)           \
    X(HDMI_Hoplet, 0x63)              \
    X(OrvelDCR, 0x65)                 \
    X(TVPowerOnControl, 0x69)         \
    X(WindowHPos, 0x6C)               \
    X(WindowVPos, 0x6D)               \
    X(WindowHSize, 0x6E)              \
    X(WindowVSize, 0x6F)              \
    X(DisplayLED, 0x70)

// Colour management: one component byte (stored as value + 128) of a
// colour's word in the middleware: hue bits 0-7, saturation 8-15, brightness
// 16-23; colours 0 red, 1 green, 2 blue, 3 yellow, 4 magenta, 5 cyan.
// X(Name, colour, shift)
#define RUZIRIV_COLOR_MANAGEMENT_PROPERTIES(X) \
    X(RedHue, 0, 0)                            \
    X(RedSaturation, 0, 8)                     \
    X(RedBrightness, 0, 16)                    \
    X(GreenHue, 1, 0)                          \
    X(GreenSaturation, 1, 8)                   \
    X(GreenBrightness, 1, 16)                  \
    X(BlueHue, 2, 0)                           \
    X(BlueSaturation, 2, 8)                    \
    X(BlueBrightness, 2, 16)                   \
    X(YellowHue, 3, 0)                         \
    X(YellowSaturation, 3, 8)                  \
    X(YellowBrightness, 3, 16)                 \
    X(MagentaHue, 4, 0)                        \
    X(MagentaSaturation, 4, 8)                 \
    X(MagentaBrightness, 4, 16)                \
    X(CyanHue, 5, 0)                           \
    X(CyanSaturation, 5, 8)                    \
    X(CyanBrightness, 5, 16)

namespace RuziRiv {

// One key of the settings file that a property of the settings object keeps
// its value under, with the value the default-settings step writes for it.
struct PersistentKey {
    const char* Property;
    const char* Key;
    bool IsBool;
    FirstStart First;
};

// Every key of the lists above, and the keys of the hand-written persistent
// properties, in one table.
inline constexpr PersistentKey PersistentKeys[] = {
#define RUZIRIV_INT_KEY_ROW(Name, Key, First) {#Name, Key, false, First},
#define RUZIRIV_BOOL_KEY_ROW(Name, Key, First) {#Name, Key, true, First},
#define RUZIRIV_MESSAGE_KEY_ROW(Name, Key, First, Message) {#Name, Key, false, First},
    RUZIRIV_PERSISTENT_INT_PROPERTIES(RUZIRIV_INT_KEY_ROW) RUZIRIV_PERSISTENT_BOOL_PROPERTIES(RUZIRIV_BOOL_KEY_ROW)
        RUZIRIV_PERSISTENT_MESSAGE_PROPERTIES(RUZIRIV_MESSAGE_KEY_ROW)
#undef RUZIRIV_INT_KEY_ROW
#undef RUZIRIV_BOOL_KEY_ROW
#undef RUZIRIV_MESSAGE_KEY_ROW
            {"MenuLanguage", "Language", false, Written(0)},
    {"NetworkType", "NetworkType", false, Unwritten},
    {"GameTimerIndex", "GameTimerActivated", true, Unwritten},
    {"MM_IntervalTime", "MM_IntervalTime", false, Written(1)},
    {"MM_SortMode", "MM_SortMode", false, Unwritten},
    {"EnableDlna", "EnableDlna", false, Written(0)},
    {"ChannelTuningMode", "ChannelTuningMode", false, Written(1)},
    {"HistoryList AntCableList InputsList FavoritesList KELSALinkList", "CBListMask", false, Written(111)},
    {"InputLock", "InputLock", false, Unwritten},
    {"ThreeD_EnableTimer", "ThreeD_EnableTimer", false, Unwritten},
    {"AutomaticPowerDown", "AutomaticPowerDown", false, Unwritten},
    {"StickerDemo", "StickerDemo", false, Written(1)},
    {"Location", "AutomaticPowerDown_User", false, Unwritten},
    {"OnTimerTime", "OnTimer_Time", false, Unwritten},
};

}  // namespace RuziRiv
