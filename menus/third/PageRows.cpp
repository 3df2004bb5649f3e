/*
 * Turns the kind and the target name of a table row into a new row object and a form class. The
 * rows come back bare: caption, option and next state are set afterwards by whoever adds them to a
 * page.
 */
#include "menus/third/PageRows.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/ChannelSetItem.h"
#include "menus/rows/SubMenuItemValue.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/rows/TimerSetItem.h"
#include "menus/rows/VolumeSetItem.h"

namespace MenuSystem {

SubMenuItem* MakeRow(RowKind kind)
{
    switch (kind) {
    case RowKind::Link:
    case RowKind::Button:
        // Both kinds share a class; they differ only in how BuildRows counts them.
        return Kit::New<SubMenuItem>();
    case RowKind::Select:
        return Kit::New<SubMenuItemValueSelect>();
    case RowKind::Slider:
        return Kit::New<AdjustItemSliderSelect>();
    case RowKind::SliderBar:
        return Kit::New<AdjustItemSlider>();
    case RowKind::Value:
        return Kit::New<SubMenuItemValue>();
    case RowKind::Timer:
        return Kit::New<TimerSetItem>();
    case RowKind::Channel:
        return Kit::New<ChannelSetItem>();
    case RowKind::Volume:
        return Kit::New<VolumeSetItem>();
    // Leaves the switch for the fallback below.
    case RowKind::Own:
        break;
    }
    // A row of the page's own class whose page gave no maker: a plain row.
    return Kit::New<SubMenuItem>();
}

const Kit::Class* TargetClass(const char* name)
{
    return name ? Kit::FindClass(name) : nullptr;
}

}  // namespace MenuSystem
