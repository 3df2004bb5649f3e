#pragma once

#include "kit/runtime/String.h"

#include <cstdint>
#include <optional>

namespace NonMenuSystem {

// The screen saver's colour as the persistent store keeps it under
// "ScreenSaverColor": eleven digits, the colour pad's row and column, then
// red, green and blue as three zero-padded decimals each ("06017017017" is
// row 0, column 6, #111111).
struct ScreenSaverColor {
    static constexpr const char* Key = "ScreenSaverColor";
    static constexpr int32_t Length = 11;

    // The row and column digits as stored (not range-checked).
    int32_t Row = 0;
    int32_t Column = 0;
    // The three components as stored; each may be 256 or more.
    int32_t Red = 0;
    int32_t Green = 0;
    int32_t Blue = 0;

    // Reads the stored text through the settings object's persistent store.
    // Nothing when the store or the key is missing; a text that is not eleven
    // digits counts as missing too, with a diagnostic line, so no reader ever
    // looks past its end.
    static std::optional<ScreenSaverColor> Read();
    static std::optional<ScreenSaverColor> Parse(const Kit::String& text);
    // The text stored for a choice: row and column, then the three
    // components when there is a colour.
    static Kit::String Format(int32_t row, int32_t column, std::optional<uint32_t> color);
    // Stores a text; false without a store.
    static bool Write(const Kit::String& text);
};

}  // namespace NonMenuSystem
