#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"
#include "menus/third/RowsInPlace.h"

#include <cstdint>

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

// A new row of `kind`.
SubMenuItem* MakeRow(RowKind kind);
// The form class registered as `name`; null for none (a form not built yet:
// the row then opens nothing).
const Kit::Class* TargetClass(const char* name);

}  // namespace MenuSystem
