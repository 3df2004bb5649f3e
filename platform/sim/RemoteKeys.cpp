/*
 * Holds one table that ties each button of the simulated remote and front panel to its platform
 * code and PC key, and answers lookups by name or by key symbol from it. Name lookups go through a
 * hash index built from the table on first use, while keyboard lookups scan the rows. Both take
 * the first row that matches, so a second row with the same name or key symbol would never be
 * found.
 */
#include "platform/sim/RemoteKeys.h"

#include <cstddef>
#include <unordered_map>

namespace Sim {

const std::vector<RemoteButton>& RemoteButtons()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid. Rows that leave out the colour get a null one.
    static const std::vector<RemoteButton> buttons = {
        {"POWER", 2, DIKS_SMALL_P, "p"},
        {"OK", 20, DIKS_RETURN, "Enter"},
        {"ESCAPE", 133, DIKS_NULL, ""},
        {"MENU", 23, DIKS_SMALL_M, "m"},
        {"UP", 32, DIKS_CURSOR_UP, "Up"},
        {"DOWN", 33, DIKS_CURSOR_DOWN, "Down"},
        {"LEFT", 30, DIKS_CURSOR_LEFT, "Left"},
        {"RIGHT", 31, DIKS_CURSOR_RIGHT, "Right"},
        {"0", 9, DIKS_0, "0"},
        {"1", 10, DIKS_1, "1"},
        {"2", 11, DIKS_2, "2"},
        {"3", 12, DIKS_3, "3"},
        {"4", 13, DIKS_4, "4"},
        {"5", 14, DIKS_5, "5"},
        {"6", 15, DIKS_6, "6"},
        {"7", 16, DIKS_7, "7"},
        {"8", 17, DIKS_8, "8"},
        {"9", 18, DIKS_9, "9"},
        {"DOT", 19, DIKS_PERIOD, "."},
        {"FUNC1", 112, DIKS_F1, "F1", "red"},
        {"FUNC2", 27, DIKS_F2, "F2", "green"},
        {"FUNC3", 28, DIKS_F3, "F3", "blue"},
        {"FUNC4", 114, DIKS_F4, "F4", "yellow"},
        {"CHANNEL_UP", 37, DIKS_PAGE_UP, "Page Up"},
        {"CHANNEL_DOWN", 38, DIKS_PAGE_DOWN, "Page Down"},
        {"VOLUME_UP", 34, DIKS_PLUS_SIGN, "+"},
        {"VOLUME_DOWN", 35, DIKS_MINUS_SIGN, "-"},
        {"MUTE", 36, DIKS_SMALL_U, "u"},
        {"PICTURE_MODE", 6, DIKS_SMALL_V, "v"},
        {"PICTURE_SIZE", 7, DIKS_SMALL_Z, "z"},
        {"PREVIOUS", 107, DIKS_LESS_THAN_SIGN, "<"},
        {"NEXT", 108, DIKS_GREATER_THAN_SIGN, ">"},
        {"BACK", 134, DIKS_BACKSPACE, "Backspace"},
        {"EXIT", 25, DIKS_ESCAPE, "Esc"},
        {"QUICK", 119, DIKS_SMALL_Q, "q"},
        {"PLAY", 102, DIKS_SPACE, "Space"},
        {"PAUSE", 104, DIKS_SMALL_K, "k"},
        {"RECORD", 111, DIKS_SMALL_R, "r"},
        {"STOP", 103, DIKS_SMALL_O, "o"},
        {"RETURN", 29, DIKS_SMALL_L, "l"},
        {"REWIND", 109, DIKS_SQUARE_BRACKET_LEFT, "["},
        {"FAST_FORWARD", 110, DIKS_SQUARE_BRACKET_RIGHT, "]"},
        {"TV", 3, DIKS_SMALL_T, "t"},
        {"GUIDE", 21, DIKS_SMALL_G, "g"},
        {"MTS", 40, DIKS_SMALL_A, "a"},
        {"CLOSED_CAPTION", 42, DIKS_SMALL_C, "c"},
        {"INFO", 24, DIKS_SMALL_I, "i"},
        {"INPUT", 8, DIKS_SMALL_S, "s"},
        {"FREEZE", 39, DIKS_SMALL_F, "f"},
        {"3D", 49, DIKS_SMALL_D, "d"},
        {"SLEEP", 46, DIKS_SMALL_N, "n"},
        {"CHANNEL_BROWSER", 91, DIKS_SMALL_B, "b"},
        // The page keys of the grids (the photo grid, the logo picker); in
        // normal viewing they open the channel browser.
        {"PAGE_UP", 275, DIKS_HOME, "Home"},
        {"PAGE_DOWN", 276, DIKS_END, "End"},
        {"PANEL_POWER", 255, DIKS_F5, "F5"},
        {"PANEL_VOL_UP", 256, DIKS_F6, "F6"},
        {"PANEL_VOL_DOWN", 257, DIKS_F7, "F7"},
        {"PANEL_CH_UP", 258, DIKS_F8, "F8"},
        {"PANEL_CH_DOWN", 259, DIKS_F9, "F9"},
        {"PANEL_MENU", 260, DIKS_F10, "F10"},
        {"PANEL_INPUT", 261, DIKS_F11, "F11"},
    };
    return buttons;
}

int PlatformCodeForName(std::string_view name)
{
    // A long script names a key on nearly every line, so the name is
    // upper-cased into a small buffer (no name is that long) and looked up in
    // a table made once, without building a string for it.
    char upper[32];
    // The limit counts a "KEY_" prefix too: 32 characters just fill the buffer, and a longer name
    // is turned away before anything is copied.
    if (name.size() > sizeof upper)
        return -1;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Only ASCII letters change, whatever the locale; digits and underscores pass as they are,
        // so "3d" becomes "3D".
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::string_view key(upper, name.size());
    // Tested after the upper-casing, so "key_menu" turns into "KEY_MENU", then "MENU", and gives
    // 23.
    if (key.starts_with("KEY_"))
        key.remove_prefix(4);
    // The keys are views of the table's string literals, which outlive the map; `key` views the
    // local buffer and serves only for the search.
    static const std::unordered_map<std::string_view, int> codes = [] {
        std::unordered_map<std::string_view, int> table;
        for (const auto& button : RemoteButtons())
            table.emplace(button.Name, button.PlatformCode);
        return table;
    }();
    const auto found = codes.find(key);
    return found == codes.end() ? -1 : found->second;
}

int PlatformCodeForKeyboard(DFBInputDeviceKeySymbol symbol)
{
    // Buttons without a PC key carry DIKS_NULL in the table; without this test, such a symbol
    // would match the ESCAPE row and give 133.
    if (symbol == DIKS_NULL)
        return -1;
    // The keypad's and the shifted "=" key also turn the volume.
    if (symbol == DIKS_EQUALS_SIGN)
        return 34;
    for (const auto& button : RemoteButtons())
        if (button.Keyboard == symbol)
            return button.PlatformCode;
    return -1;
}

}  // namespace Sim
