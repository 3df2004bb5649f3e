#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Line composing and parsing and the frame check sequence of the settings file.
//
// One line per entry: "[" key "]=<" value ">" and a line feed. Nothing is
// escaped, so a key never holds "]" and a value never holds ">"; neither holds
// a line feed or a zero byte. The file ends in the 16-bit frame check sequence
// of PPP framing over all line bytes, low byte first.

// Limits of the settings file.
inline constexpr int32_t StorageMaxLineSize = 520;    // a line, its line feed included
inline constexpr int32_t StorageMaxFileSize = 64000;  // the whole file, trailer included
inline constexpr int32_t StorageLineOverhead = 6;     // "[", "]=<", ">" and the line feed
inline constexpr uint16_t StorageGoodResidue = 0xF0B8;

// The bytes a key, or a value, never holds: each would end it early or start
// a new line (a zero byte ends the line as it is read).
inline constexpr std::string_view StorageKeyRefusals {"]\n\0", 3};
inline constexpr std::string_view StorageValueRefusals {">\n\0", 3};

// True when the text can stand as a key, or as a value, of one line of the
// file: not empty, and free of the bytes that would end it early or start a
// new line.
bool IsStorableKey(std::string_view key);
bool IsStorableValue(std::string_view value);

// Writes one line of the file, ending in a line feed, into buffer (cleared
// first). Returns 4 when buffer is missing, size <= 0, key or value is empty
// or not storable, or the line would not fit in size bytes; else 0.
int32_t ComposeKeyValue(char* buffer, int32_t size, std::string_view key, std::string_view value);

// Parses the first size bytes of a line (up to its line feed; a zero byte
// ends it early). Returns 4
// for a missing line or size < 1, 5 when the line is not in the format, and 0
// with the key and value copied out.
int32_t ExtractKeyValue(const char* line, int32_t size, std::string* keyOut, std::string* valueOut);

// The stored (complemented) frame check sequence of the bytes; 0 when length <= 0.
uint16_t CalculateChecksum(const unsigned char* bytes, int32_t length);

// 0 when the bytes followed by the trailer's low and high byte give the good
// residue, else 7.
int32_t VerifyChecksum(const unsigned char* bytes, int32_t length, uint16_t trailer);

// An 8-bit copy of a 16-bit text, one byte per character (its low byte).
// An empty text gives an empty copy, which every store operation treats as
// missing.
std::string ConvertXStringToAnsi(std::u16string_view text);
