#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// Tables of key codes of the non-menu system: rows of code ranges, sorted and
// not overlapping, each naming what the codes of its range do.
namespace NonMenuSystem {

template <class Kind>
struct KeyRow {
    int32_t First;
    int32_t Last;
    Kind What;
};

template <class Kind>
constexpr bool IsSortedKeyTable(std::span<const KeyRow<Kind>> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].First > rows[i].Last)
            return false;
        if (i > 0 && rows[i - 1].Last >= rows[i].First)
            return false;
    }
    return true;
}

// What the row holding `code` says; `none` for a code without a row.
template <class Kind>
Kind LookUpKey(std::span<const KeyRow<Kind>> rows, int32_t code, Kind none)
{
    const auto row = std::lower_bound(rows.begin(), rows.end(), code,
                                      [](const KeyRow<Kind>& row, int32_t key) { return row.Last < key; });
    return row != rows.end() && row->First <= code ? row->What : none;
}

// Source types 1 (RF tuner) and 12 (RF digital) are the tuner's.
inline bool IsTunerSourceType(int32_t type)
{
    return type == 1 || type == 12;
}

}  // namespace NonMenuSystem
