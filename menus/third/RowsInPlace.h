#pragma once

#include <cstddef>
#include <cstdint>

namespace MenuSystem {

// A page's rows stand where their names say: the row of each name of the
// page's `enum Row` (`count` names before RowCount), in that order, so that a
// name finds its own row (`Rows.At(PreferencesMenu::PowerLed)`). Any table
// whose rows carry their name as `Index` is checked the same way.
template <typename RowData, size_t Size>
constexpr bool RowsInPlace(const RowData (&rows)[Size], int32_t count)
{
    if (static_cast<int32_t>(Size) != count)
        return false;
    for (size_t i = 0; i < Size; ++i)
        if (rows[i].Index != static_cast<int32_t>(i))
            return false;
    return true;
}

}  // namespace MenuSystem
