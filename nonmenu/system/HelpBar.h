#pragma once

#include "core/widgetmanager/Layers.h"
#include "kit/runtime/Kit.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

#include <cstdint>

namespace NonMenuSystem {

// The bottom help bar: one icon and label per set bit of Mask (the Help*
// bits), the labels taken in order from the comma-separated Text. The caller
// sets both fields, then UpdateHelp refreshes the bar.
class HelpBar : public WidgetClass {
    KIT_CLASS(NonMenuSystem, HelpBar, WidgetClass)
public:
    HelpBar()
    {
        OnSetWinID(WinIDs::WIN_ID_HelpBar);
        OnSetLayer(Layers::LAYER_Bottom);
        OnSetSubSystemClass(&NonMenuSystem::ClassOf());
        OnSetFocusOnOpen(false);
        OnSetTimeOutValue(0);
    }

    // Shows the icons and labels of Mask and Text.
    virtual void UpdateHelp() { Invalidate(); }

    int32_t Mask = 0;
    Kit::String Text;
};

}  // namespace NonMenuSystem
