#include "nonmenu/keypad/KeyboardTables.h"

#include <array>

namespace NonMenuSystem::KeyboardTables {

namespace {

constexpr std::u16string_view Upper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr std::u16string_view Lower = u"abcdefghijklmnopqrstuvwxyz ";
constexpr std::u16string_view Digits = u"1234567890";
// The printable ASCII characters that are neither letters, digits nor the
// space, in code order, then the space.
constexpr std::u16string_view Symbols = u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";

// The accent sets by letter, a to z; the letters without one are empty.
constexpr std::array<std::u16string_view, LetterCount> LowerAccents {
    u"aàáâãäåæ", u"",        u"cç", u"", u"eèéêë", u"",   u"gğ", u"",      u"iìíîï", u"", u"", u"",   u"",
    u"nñ",       u"oòóôõöœ", u"",   u"", u"",      u"sş", u"",   u"uùúûü", u"",      u"", u"", u"yÿ", u"",
};
// The upper-case sets; the set of y ends in "ß".
constexpr std::array<std::u16string_view, LetterCount> UpperAccents {
    u"AÀÁÂÃÄÅÆ", u"",        u"CÇ", u"", u"EÈÉÊË", u"",   u"GĞ", u"",      u"IÌÍÎÏ", u"", u"", u"",   u"",
    u"NÑ",       u"OÒÓÔÕÖŒ", u"",   u"", u"",      u"SŞ", u"",   u"UÙÚÛÜ", u"",      u"", u"", u"Yß", u"",
};

}  // namespace

std::u16string_view Keys(uint8_t mode)
{
    switch (mode) {
    case KeyboardModeUpper:
        return Upper;
    case KeyboardModeLower:
        return Lower;
    case KeyboardModeNumber:
        return Digits;
    case KeyboardModeSymbol:
        return Symbols;
    default:
        return {};
    }
}

int32_t LatinCount(int32_t letter)
{
    return static_cast<int32_t>(LatinKeys(letter, false).size());
}

std::u16string_view LatinKeys(int32_t letter, bool upper)
{
    if (letter < 0 || letter >= LetterCount)
        return {};
    return upper ? UpperAccents[static_cast<size_t>(letter)] : LowerAccents[static_cast<size_t>(letter)];
}

}  // namespace NonMenuSystem::KeyboardTables
