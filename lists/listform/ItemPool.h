#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingCtrl.h"
#include "kit/runtime/Kit.h"

namespace ListForm {

// The fixed pool of row or cell views that a list or grid shows its items in.

// A new view of `itemClass` (null when the class makes no control) with the
// owner's three row slots copied into it and its pool position as Tag.
Forms::Ctrl* NewPoolItem(const Kit::Class* itemClass, int32_t position, Kit::SlotValue onActivate,
                         Kit::SlotValue onFocus, Kit::SlotValue onUnfocus);
// From a pool that showed `previous` views to one that shows `count`: the
// views in between are hidden and disabled, or shown and enabled.
void ShowPoolItems(const Kit::RefList<Forms::Ctrl>& pool, int32_t previous, int32_t count);

}  // namespace ListForm
