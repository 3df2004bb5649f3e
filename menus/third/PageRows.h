#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"
#include "menus/third/RowTarget.h"
#include "menus/third/RowsInPlace.h"

#include <cstdint>

namespace MenuSystem {

class SubMenuItem;

// The kinds of rows a settings page is built from, each a row class of
// menus/rows.
enum class RowKind : uint8_t {
    Link,       // opens its Target, handing it Option (SubMenuItem)
    Select,     // its option changed in place by left and right (SubMenuItemValueSelect)
    Slider,     // its option's number stepped in place on a slider (AdjustItemSliderSelect)
    SliderBar,  // its option's number on a slider, changed on the bar its Target names (AdjustItemSlider)
    Value,      // a caption and a value text the page fills in (SubMenuItemValue)
    Timer,      // a time or number typed in digits (TimerSetItem)
    Channel,    // a channel typed in (ChannelSetItem)
    Volume,     // a volume typed in (VolumeSetItem)
    Own,        // a row of the page's own class, made by the maker the page hands BuildRows
    Button,     // a push button the page places below its rows (SubMenuItem); not counted as a row
};

// One row of a settings page as data: its name in the page's `enum Row`,
// its kind, caption, option (or the argument its target receives) and the
// form it opens. A page's table lists every row it may show, in display
// order, and is checked against the page's names (`RowsInPlace`).
struct PageRow {
    int32_t Index;
    RowKind Kind;
    const Resources::StringConstant* Caption;
    int32_t Option;
    RowTarget Target;
};

// A new row of `kind` (a plain row for RowKind::Own, which only its page's
// maker makes).
SubMenuItem* MakeRow(RowKind kind);
// The form class registered as `name`; null for none (a form not built yet:
// the row then opens nothing).
const Kit::Class* TargetClass(const char* name);

}  // namespace MenuSystem
