#pragma once

#include <cstdint>
#include <string_view>

namespace NonMenuSystem {

// The character sets of the on-screen keyboard. A normal mode is one of the
// four bits; the accent mode adds KeyboardModeLatin to upper or lower case.
inline constexpr uint8_t KeyboardModeUpper = 0x1;
inline constexpr uint8_t KeyboardModeLower = 0x2;
inline constexpr uint8_t KeyboardModeNumber = 0x4;
inline constexpr uint8_t KeyboardModeSymbol = 0x8;
inline constexpr uint8_t KeyboardModeLatin = 0x10;

namespace KeyboardTables {

// The letters of the alphabet: indexes 0 to 25 of the upper and lower tables.
inline constexpr int32_t LetterCount = 26;

// The keys of a normal mode, one character per key in key order; empty for
// any other mode.
std::u16string_view Keys(uint8_t mode);
// The number of accented forms of the letter at `letter` (0 to 25), the
// letter itself included; 0 for a letter without accents or another index.
int32_t LatinCount(int32_t letter);
// The keys of the accent mode for a letter: the letter, then its accented
// forms, upper or lower case; empty where LatinCount is 0.
std::u16string_view LatinKeys(int32_t letter, bool upper);

}  // namespace KeyboardTables

}  // namespace NonMenuSystem
