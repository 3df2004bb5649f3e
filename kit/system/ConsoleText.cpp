#include "kit/system/ConsoleText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Kit {

namespace {

bool IsSafeByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte != '\\' && byte >= 0x20 && byte != 0x7F;
}

}  // namespace

bool IsConsoleSafe(std::string_view text)
{
    // Every trace line passes here, so whole words of eight bytes are checked
    // at once: a word is let through when no byte is below 0x20, 0x7F or a
    // backslash (the bit tricks for "a byte below n" and "a zero byte" answer
    // exactly whether there is one). A word that may hold one is looked at
    // byte by byte, as is the tail.
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    const auto anyBelow = [](std::uint64_t word, std::uint64_t n) { return (word - Ones * n) & ~word & Highs; };
    const auto anyEqual = [anyBelow](std::uint64_t word, std::uint64_t value) {
        return anyBelow(word ^ (Ones * value), 1);
    };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (anyBelow(word, 0x20) | anyEqual(word, 0x7F) | anyEqual(word, '\\'))
            break;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), IsSafeByte);
}

namespace {

// Every byte below 0x20, 0x7F and every byte above `highest` as "\xNN", a
// backslash as "\\".
std::string Escaped(std::string_view text, unsigned char highest)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            safe += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F || byte > highest) {
            safe += "\\x";
            safe += Hex[byte >> 4];
            safe += Hex[byte & 0x0F];
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace

std::string ConsoleText(std::string_view text)
{
    // Most lines have nothing to show otherwise: copied whole.
    if (IsConsoleSafe(text))
        return std::string(text);
    return Escaped(text, 0xFF);
}

std::string AsciiConsoleText(std::string_view text)
{
    return Escaped(text, 0x7E);
}

}  // namespace Kit
