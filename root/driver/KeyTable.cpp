/*
 * Turns platform key codes into the kit's key codes through a flat lookup table that the compiler
 * fills in. Single codes come from one list and consecutive stretches from another; both are
 * merged into the table, so a lookup at run time is one range check and one array read.
 * Front-panel button names are found separately, by their distance from the panel's first code.
 * Nothing here changes after compilation, so no call order matters.
 */
#include "root/driver/KeyTable.h"

#include "core/subsystem/KeyRoles.h"
#include "kit/core/KeyCodes.h"

#include <initializer_list>

namespace MainApp {

namespace {

// One row per key code: the platform codes that give it.
struct Row {
    int KeyCode;
    // The lists' backing arrays last as long as kRows, since it is a namespace-scope constant.
    std::initializer_list<int> PlatformCodes;
};

// A run of consecutive key codes given by a run of consecutive platform codes.
struct Run {
    int FirstKeyCode;
    int FirstPlatformCode;
    // Both sides advance together: with first platform code 9 and count 10, platform code 12 gives
    // KEY_0 + 3, and 18 is the last one covered.
    int Count;
};

constexpr Row kRows[] = {
    {Core::KEY_OK, {20}},
    {Core::KEY_ESCAPE, {133, 188}},
    {Core::KEY_MENU, {23, PlatformCodePanelMenu}},
    {Core::KEY_UP, {32}},
    {Core::KEY_DOWN, {33}},
    {Core::KEY_LEFT, {30}},
    {Core::KEY_RIGHT, {31}},
    {SubSystem::KeyNavigation8, {273}},
    {SubSystem::KeyNavigation9, {274}},
    {Core::KEY_FUNC1, {112}},
    {Core::KEY_FUNC2, {27, 113}},
    {Core::KEY_FUNC3, {28, 115}},
    {Core::KEY_FUNC4, {114}},
    {Core::KEY_CHANNEL_UP, {37, 258}},
    {Core::KEY_CHANNEL_DOWN, {38, 259}},
    {Core::KEY_PICTURE_MODE, {6}},
    {Core::KEY_PREVIOUS, {107}},
    {Core::KEY_NEXT, {108}},
    {Core::KEY_BACK, {134}},
    {Core::KEY_DOT, {19, 205}},
    {Core::KEY_EXIT, {25}},
    {Core::KEY_VOLUME_UP, {34, 256}},
    {Core::KEY_VOLUME_DOWN, {35, 257}},
    {Core::KEY_QUICK, {119}},
    {Core::KEY_PLAY, {102}},
    {Core::KEY_PAUSE, {104}},
    {Core::KEY_RECORD, {111}},
    {Core::KEY_STOP, {103}},
    {Core::KEY_RETURN, {29}},
    {Core::KEY_REWIND, {109}},
    {Core::KEY_FAST_FORWARD, {110}},
    {Core::KEY_TV, {3, 78}},
    {SubSystem::KeyIdle64, {77}},
    {SubSystem::KeyIdle65, {75, 92}},
    {Core::KEY_GUIDE, {21}},
    {Core::KEY_MTS, {40}},
    {SubSystem::KeyIdle73, {62}},
    {Core::KEY_CLOSED_CAPTION, {42}},
    {Core::KEY_PICTURE_SIZE, {7}},
    {Core::KEY_INFO, {24}},
    {Core::KEY_POWER, {2, PlatformCodePanelPower}},
    {SubSystem::KeyFactory, {61}},
    {Core::KEY_INPUT, {8, 261}},
    {Core::KEY_MUTE, {36}},
    {SubSystem::KeyMemorize, {266}},
    {SubSystem::KeyIdle87, {265}},
    {SubSystem::KeyIdle88, {272}},
    {Core::KEY_FREEZE, {39}},
    {SubSystem::KeyTVLike1, {54}},
    {SubSystem::KeyTVLike2, {263}},
    {SubSystem::KeyTVLike3, {55}},
    {SubSystem::KeyIdle93, {56}},
    {SubSystem::KeyOutputMode, {58, 277}},
    {Core::KEY_3D, {49}},
    {SubSystem::KeyPanelLock, {262}},
    {SubSystem::KeySleepTimer, {46}},
    {SubSystem::KeyIdle98, {76, 79}},
    {SubSystem::KeyChannelBrowser, {91, 275}},
    {SubSystem::KeyChannelBrowserBySource, {276}},
    {SubSystem::KeyNotAvailable, {268}},
    {SubSystem::KeyFlashApp, {121, 269}},
    {SubSystem::KeyWidgetEngine, {122, 270}},
    {SubSystem::KeyClearAll, {123, 267}},
    {SubSystem::KeyChannelBrowserBySource2, {26}},
};

constexpr Run kRuns[] = {
    {Core::KEY_0, 9, 10},                       // KEY_0 to KEY_9
    {SubSystem::KeyLetterCapitalA, 136, 26},    // letters "A" to "Z"
    {SubSystem::KeyLetterSmallA, 162, 26},      // letters "a" to "z"
    {SubSystem::KeyPunctuationFirst, 190, 15},  // keys with punctuation characters
    {SubSystem::KeyPunctuationMore, 206, 19},   // more punctuation keys and keys without a character
    {SubSystem::KeyNoCharacterFirst, 229, 2},   // keys without a character
};

// Being evaluated at compile time, a platform code outside 0 to 277 in either list stops the build
// instead of writing past the array.
constexpr std::array<uint8_t, PlatformKeyCodeCount> BuildTable()
{
    // Zeroed first, so a code that no row or run names reads as 0, the "means nothing" answer.
    std::array<uint8_t, PlatformKeyCodeCount> table {};
    for (const Row& row : kRows)
        for (int code : row.PlatformCodes)
            table[code] = static_cast<uint8_t>(row.KeyCode);
    // Runs are written after rows, so a run would silently replace a row for the same platform
    // code; at present the two lists share none. The cast keeps only the low eight bits, so key
    // codes must stay within 0 to 255.
    for (const Run& run : kRuns)
        for (int i = 0; i < run.Count; ++i)
            table[run.FirstPlatformCode + i] = static_cast<uint8_t>(run.FirstKeyCode + i);
    return table;
}

constexpr auto kTable = BuildTable();

}  // namespace

int KeyCodeForPlatformCode(int platformCode)
{
    // Both ends are checked because the array read below does no checking of its own.
    if (platformCode < 0 || platformCode >= PlatformKeyCodeCount)
        return 0;
    return kTable[platformCode];
}

const char* FrontPanelButtonName(int platformCode)
{
    // The order must follow the panel's platform codes 255 to 261: code 258 gives index 3, "CH+".
    static const char* const kNames[] = {"Power", "Vol+", "Vol-", "CH+", "CH-", "Menu", "Input"};
    return IsFrontPanelCode(platformCode) ? kNames[platformCode - PlatformCodePanelPower] : nullptr;
}

}  // namespace MainApp
