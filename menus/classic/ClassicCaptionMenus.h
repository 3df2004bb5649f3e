#pragma once

#include "menus/classic/ClassicSubMenu.h"

namespace MenuSystem {

// The caption settings: rendering on or off, the basic and advanced caption
// channel, the advanced appearance page, the preference and the reset.
class ClassicCCMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicCCMenu, ClassicSubMenu)
public:
    ClassicCCMenu();
};

// The eight style options of digital captions.
class ClassicDTVCCStyleMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicDTVCCStyleMenu, ClassicSubMenu)
public:
    ClassicDTVCCStyleMenu();
};

}  // namespace MenuSystem
