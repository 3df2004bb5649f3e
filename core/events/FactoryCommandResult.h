#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// One service-remote command as the platform hands it over (the payload of
// middleware event 106 after its sub-kind word). A shorter payload is read
// with its missing bytes as zero.
struct FactoryCommandRecord {
    uint32_t Code;
    char MacText[20];  // NUL-terminated within its 20 bytes, or not at all
    int32_t Repeat;    // non-zero: a held key repeats the code
};
static_assert(sizeof(FactoryCommandRecord) == 28);

// What the factory command processor answers for one service-remote command.
// The layout after the kind word depends on the kind:
//   kind 1 (menu):    a result class at byte 4, the 0-based item at byte 8;
//   kind 2 (value):   a 32-byte name at byte 4 and the value at byte 36;
//   kind 3 (raw):     the code to carry out at byte 4;
//   kind 4 (message): a result class at byte 4, a 256-byte text at byte 8 and
//                     the message flags at byte 264.
// Any other kind means there is nothing to show. Texts need not be
// terminated within their field.
struct FactoryCommandResult {
    int32_t Kind;
    uint8_t Data[264];
};
static_assert(sizeof(FactoryCommandResult) == 268);

enum FactoryResultKind : int32_t {
    FACTORY_RESULT_NONE = 0,
    FACTORY_RESULT_DISPLAY_MENU = 1,
    FACTORY_RESULT_DISPLAY_VALUE = 2,
    FACTORY_RESULT_RAW_COMMAND = 3,
    FACTORY_RESULT_DISPLAY_MESSAGE = 4,
};

// A form class in a result's 4-byte class word: an index into the names
// below, which the event side looks up among the registered classes. Both
// sides read this one table; index 0 names no class.
enum FactoryResultClass : int32_t {
    FactoryResultNoClass = 0,
    FactoryResultCommonVolumeBar,
    FactoryResultSmallMessage,
    FactoryResultLargeMessage,
    FactoryResultPictureMenu,
    FactoryResultSoundMenu,
    FactoryResultDigitalCCMenu,
    FactoryResultExternalInputDialog,
    FactoryResultPreferencesMenu,
    FactoryResultAdvancedPictureMenu,
    FactoryResultAdvancedSoundSettingsMenu,
    FactoryResultAVConnectionMenu,
};

inline constexpr const char* FactoryResultClassNames[] = {
    nullptr,
    "NonMenuSystem::CommonVolumeBar",
    "FactorySystem::SmallMessage",
    "FactorySystem::LargeMessage",
    "MenuSystem::PictureMenu",
    "MenuSystem::SoundMenu",
    "MenuSystem::DigitalCCMenu",
    "NonMenuSystem::ExternalInputDialog",
    "MenuSystem::PreferencesMenu",
    "MenuSystem::AdvancedPictureMenu",
    "MenuSystem::AdvancedSoundSettingsMenu",
    "MenuSystem::AVConnectionMenu",
};
static_assert(std::size(FactoryResultClassNames) == FactoryResultAVConnectionMenu + 1);

// The class name of a result's class word; null for 0 or a word outside the table.
inline const char* FactoryResultClassName(int32_t index)
{
    return index > 0 && static_cast<size_t>(index) < std::size(FactoryResultClassNames) ? FactoryResultClassNames[index]
                                                                                        : nullptr;
}
