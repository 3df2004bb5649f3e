#include "kit/system/ConsoleText.h"

namespace Kit {

std::string ConsoleText(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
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
