#pragma once

#include <cstddef>
#include <cstdint>

namespace MenuSystem {

// A page's rows stand where their names say: the row of each name of the
// page's enum (`count` names from `first` on), in that order, so that a name
// finds its own row (`RowAt(PreferencesMenu::PowerLed)`). The third-level
// pages count their `enum Row` from 0; the classic sub-menus number their
// `enum Line` from 1, as their frame counts its rows. Any table whose rows
// carry their name as `Index` is checked the same way.
template <typename RowData, size_t Size>
constexpr bool RowsInPlace(const RowData (&rows)[Size], int32_t count, int32_t first = 0)
{
    if (static_cast<int32_t>(Size) != count)
        return false;
    for (size_t i = 0; i < Size; ++i)
        if (rows[i].Index != first + static_cast<int32_t>(i))
            return false;
    return true;
}

}  // namespace MenuSystem
