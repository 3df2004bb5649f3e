/*
 * Writes and reads single lines of the settings file and computes the check sequence that closes
 * it. Composing refuses the bytes that would end a key or value early in parsing, so a composed
 * line parses back to the same pair. The checksum functions share one table-driven step: the
 * stored value is the complement of the running one, and a check runs on through the trailer to a
 * fixed residue. The functions keep no state between calls.
 */
#include "core/store/storageFunction.h"

#include "core/store/storageEntry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The 256-entry table of the reflected polynomial 0x8408.
constexpr std::array<uint16_t, 256> MakeFcsTable()
{
    std::array<uint16_t, 256> table {};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t v = b;
        // Eight shift steps carry one byte's effect through the polynomial; entry 1, for example,
        // becomes 0x1189.
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 1) ? (v >> 1) ^ 0x8408 : v >> 1;
        table[b] = static_cast<uint16_t>(v);
    }
    return table;
}

constexpr std::array<uint16_t, 256> FcsTable = MakeFcsTable();

constexpr uint16_t FcsStep(uint16_t fcs, unsigned char byte)
{
    return static_cast<uint16_t>((fcs >> 8) ^ FcsTable[(fcs ^ byte) & 0xFF]);
}

uint16_t RunningFcs(const unsigned char* bytes, int32_t length)
{
    uint16_t fcs = 0xFFFF;
    for (int32_t i = 0; i < length; ++i)
        fcs = FcsStep(fcs, bytes[i]);
    return fcs;
}

}  // namespace

bool IsStorableKey(std::string_view key)
{
    return !key.empty() && key.find_first_of(StorageKeyRefusals) == std::string_view::npos;
}

bool IsStorableValue(std::string_view value)
{
    return !value.empty() && value.find_first_of(StorageValueRefusals) == std::string_view::npos;
}

int32_t ComposeKeyValue(char* buffer, int32_t size, std::string_view key, std::string_view value)
{
    if (!buffer || size <= 0 || !IsStorableKey(key) || !IsStorableValue(value))
        return UDSM_INVALID_ARGUMENT;
    // Exactly size bytes are allowed, and such a line leaves no terminating zero in the buffer, so
    // callers must work from the length.
    if (key.size() + value.size() + StorageLineOverhead > static_cast<size_t>(size))
        return UDSM_INVALID_ARGUMENT;
    std::memset(buffer, 0, static_cast<size_t>(size));
    char* out = buffer;
    *out++ = '[';
    out = std::copy(key.begin(), key.end(), out);
    *out++ = ']';
    *out++ = '=';
    *out++ = '<';
    out = std::copy(value.begin(), value.end(), out);
    *out++ = '>';
    *out = '\n';
    return UDSM_OK;
}

int32_t ExtractKeyValue(const char* line, int32_t size, std::string* keyOut, std::string* valueOut)
{
    if (!line || size < 1)
        return UDSM_INVALID_ARGUMENT;
    // A line ends at its line feed, or early at a zero byte.
    std::string_view text(line, ::strnlen(line, static_cast<size_t>(size)));
    text = text.substr(0, text.find('\n'));

    // Text before the first "[" and after the closing ">" is ignored.
    const size_t open = text.find('[');
    if (open == std::string_view::npos)
        return UDSM_PARSE_ERROR;
    const size_t keyStart = open + 1;
    const size_t keyEnd = text.find(']', keyStart);
    if (keyEnd == std::string_view::npos || keyEnd == keyStart)
        return UDSM_PARSE_ERROR;
    if (text.substr(keyEnd + 1, 2) != "=<")
        return UDSM_PARSE_ERROR;
    // In "[a]=<b>" the key ends at 2, the value starts at 2 + 3 = 5 and ends at 6.
    const size_t valueStart = keyEnd + 3;
    const size_t valueEnd = text.find('>', valueStart);
    if (valueEnd == std::string_view::npos || valueEnd == valueStart)
        return UDSM_PARSE_ERROR;

    // Written only after the whole line has parsed, so a failed call leaves both strings as they
    // were; either pointer may be null.
    if (keyOut)
        keyOut->assign(text.substr(keyStart, keyEnd - keyStart));
    if (valueOut)
        valueOut->assign(text.substr(valueStart, valueEnd - valueStart));
    return UDSM_OK;
}

uint16_t CalculateChecksum(const unsigned char* bytes, int32_t length)
{
    if (!bytes || length <= 0)
        return 0;
    return static_cast<uint16_t>(~RunningFcs(bytes, length));
}

int32_t VerifyChecksum(const unsigned char* bytes, int32_t length, uint16_t trailer)
{
    // An empty body keeps the start value 0xFFFF, whose complement is 0, so the trailer 0x00 0x00
    // that belongs to it passes.
    uint16_t fcs = (bytes && length > 0) ? RunningFcs(bytes, length) : 0xFFFF;
    fcs = FcsStep(fcs, static_cast<unsigned char>(trailer & 0xFF));
    fcs = FcsStep(fcs, static_cast<unsigned char>(trailer >> 8));
    return fcs == StorageGoodResidue ? UDSM_OK : UDSM_CHECKSUM_ERROR;
}

std::string ConvertXStringToAnsi(std::u16string_view text)
{
    std::string ansi;
    ansi.reserve(text.size());
    // Code units above 0xFF lose their high byte: 0x0141 becomes 0x41.
    for (char16_t c : text)
        ansi.push_back(static_cast<char>(c & 0xFF));
    return ansi;
}
