#pragma once

#include <cstddef>
#include <string_view>

namespace Graphics {

// The character starting at `index` of UTF-16 text; advances `index` past it.
// A surrogate that is not part of a pair reads as U+FFFD.
inline char32_t NextCodePoint(std::u16string_view text, std::size_t& index)
{
    const char16_t unit = text[index++];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit <= 0xDBFF && index < text.size() && text[index] >= 0xDC00 && text[index] <= 0xDFFF) {
        const char16_t low = text[index++];
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
    return 0xFFFD;
}

}  // namespace Graphics
