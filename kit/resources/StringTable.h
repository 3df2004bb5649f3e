#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Resources {

// The language variants of screen texts, in the kit's numbering.
enum : int { LanguageEnglish = 0, LanguageFrench = 1, LanguageSpanish = 2, LanguageCount = 3 };

// One text constant of a string table (`Strings::SID_VOLUME`) with its English,
// French and Spanish variants. Tables are generated from their data files at
// build time, so constants are constant-initialised and usable from any static
// constructor.
struct StringConstant {
    const char* Name;
    std::u16string_view Variants[LanguageCount];

    // The variant of `language`; an empty variant, and a language outside
    // 0..2, give the English text.
    constexpr std::u16string_view Get(int language) const
    {
        if (language > LanguageEnglish && language < LanguageCount && !Variants[language].empty())
            return Variants[language];
        return Variants[LanguageEnglish];
    }
};

// The constants of one unit in the order of its data file.
class StringTable {
public:
    constexpr StringTable(const char* unit, std::span<const StringConstant* const> entries)
        : Unit_(unit), Entries_(entries)
    {}

    const char* Unit() const { return Unit_; }
    std::size_t Count() const { return Entries_.size(); }
    // The constant at `index`, or null outside the table.
    const StringConstant* At(std::size_t index) const { return index < Entries_.size() ? Entries_[index] : nullptr; }
    // The constant named `name` ("SID_VOLUME"), or null.
    const StringConstant* Find(std::string_view name) const;
    // The text of `name` in `language`; empty when there is no such constant.
    std::u16string_view Get(std::string_view name, int language) const;

private:
    const char* Unit_;
    std::span<const StringConstant* const> Entries_;
};

}  // namespace Resources
