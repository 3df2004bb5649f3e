/*
 * Converts byte strings to and from other forms: UTF-8 to UTF-16, and raw bytes to percent-escaped
 * ASCII and back. The functions share no state and each makes one pass from left to right.
 * Malformed UTF-8 is replaced and decoding goes on, while a zero byte makes DecodeUriBytes give up
 * the whole text.
 */
#include "kit/system/Utf8.h"

namespace Kit {

std::u16string DecodeUtf8(std::string_view in)
{
    std::u16string out;
    // Enough for the whole result: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Continuation bytes the lead byte calls for, or -1. C0 and C1 are refused here since they
        // could only start overlong forms, so the check after the loop needs no two-byte case.
        int extra = b >= 0xF0 && b <= 0xF4 ? 3 : (b >= 0xE0 ? (b < 0xF0 ? 2 : -1) : (b >= 0xC2 ? 1 : -1));
        char32_t cp = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
        bool ok = extra > 0 && i + extra < in.size();
        if (ok) {
            for (int k = 1; k <= extra; ++k) {
                unsigned char cb = static_cast<unsigned char>(in[i + k]);
                if ((cb & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (cb & 0x3F);
            }
        }
        if (ok && ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                   (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            // E2 82 41 gives one U+FFFD for E2 and 82 together, then 41 decodes as "A".
            while (i < in.size() && (static_cast<unsigned char>(in[i]) & 0xC0) == 0x80)
                ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

std::string EncodeUriBytes(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, a byte above 0x7F would otherwise be negative and index before
        // Digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '%') {
            text.push_back(c);
            continue;
        }
        text.push_back('%');
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0xF]);
    }
    return text;
}

std::optional<std::string> DecodeUriBytes(std::string_view text)
{
    const auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            const auto byte = static_cast<char>(hex(text[i + 1]) << 4 | hex(text[i + 2]));
            if (byte == '\0')
                return std::nullopt;
            bytes.push_back(byte);
            // Steps over both digits, so a decoded "%" is not read again: "%2541" gives "%41", not
            // "A".
            i += 2;
            continue;
        }
        if (text[i] == '\0')
            return std::nullopt;
        bytes.push_back(text[i]);
    }
    return bytes;
}

}  // namespace Kit
