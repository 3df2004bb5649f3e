#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <span>

namespace MenuSystem {

class SubMenuItem;

// The kinds of rows a settings page is built from: a link that opens its
// target, a value row that changes its option in place.
enum class RowKind { Link, Select };

// One row of a settings page as data: its name in the page's `enum Row`,
// its kind, caption, option (or the argument its target receives) and the
// name of the form class it opens.
struct PageRow {
    int32_t Index;
    RowKind Kind;
    const Resources::StringConstant* Caption;
    int32_t Option;
    const char* Target;
};

// A page's rows stand where their names say: the row of each name of the
// page's `enum Row` (`count` names before RowCount), in that order, so that a
// name finds its own row (`Rows.At(PreferencesMenu::PowerLed)`).
constexpr bool RowsInPlace(std::span<const PageRow> rows, int32_t count)
{
    if (static_cast<int32_t>(rows.size()) != count)
        return false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Index != static_cast<int32_t>(i))
            return false;
    return true;
}

// A new row of `kind`.
SubMenuItem* MakeRow(RowKind kind);
// The form class registered as `name`; null for none (a form not built yet:
// the row then opens nothing).
const Kit::Class* TargetClass(const char* name);

}  // namespace MenuSystem
