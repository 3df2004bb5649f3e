#pragma once

#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// The caption settings: rendering on or off, the basic and advanced caption
// channel, the advanced appearance page, the preference and the reset.
class ClassicCCMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicCCMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        RenderingLine = 1,
        BasicSelectionLine,
        AdvancedSelectionLine,
        AdvancedAppearanceLine,
        PreferenceLine,
        ResetLine,
        LineCount = ResetLine
    };

    ClassicCCMenu();
};

// The eight style options of digital captions.
class ClassicDTVCCStyleMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicDTVCCStyleMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        FontStyleLine = 1,
        TextSizeLine,
        TextColorLine,
        TextOpacityLine,
        BackgroundColorLine,
        BackgroundOpacityLine,
        EdgeStyleLine,
        EdgeColorLine,
        LineCount = EdgeColorLine
    };

    ClassicDTVCCStyleMenu();
};

}  // namespace MenuSystem
