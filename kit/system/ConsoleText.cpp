#include "kit/system/ConsoleText.h"

#include <algorithm>

namespace Kit {

bool IsConsoleSafe(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != '\\' && byte >= 0x20 && byte != 0x7F;
    });
}

std::string ConsoleText(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Most lines have nothing to show otherwise: copied whole.
    if (IsConsoleSafe(text))
        return std::string(text);
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            safe += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            safe += "\\x";
            safe += Hex[byte >> 4];
            safe += Hex[byte & 0x0F];
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace Kit
