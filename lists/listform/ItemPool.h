#pragma once

#include <cstdint>
#include <functional>

#include "core/primitives/KeyRoutingCtrl.h"
#include "kit/runtime/Kit.h"

namespace ListForm {

// The fixed pool of row or cell views that a list or grid shows its items in.

// Fills an empty pool with `size` new views of `itemClass` (a class that
// makes no control adds nothing), each with the owner's three row slots
// copied into it and its pool position as Tag, handing each to `add`, which
// makes it a child of the list or grid.
void BuildPool(Kit::RefList<Forms::Ctrl>& pool, const Kit::Class* itemClass, int32_t size, Kit::SlotValue onActivate,
               Kit::SlotValue onFocus, Kit::SlotValue onUnfocus, const std::function<void(Forms::Ctrl*)>& add);
// From a pool that showed `previous` views to one that shows `count`: the
// views in between are hidden and disabled, or shown and enabled.
void ShowPoolItems(const Kit::RefList<Forms::Ctrl>& pool, int32_t previous, int32_t count);

}  // namespace ListForm
