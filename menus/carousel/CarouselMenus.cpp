/*
 * Enters the main menu and its four fans in the kit's class registry, which has to happen before a
 * lookup by name.
 */
#include "menus/carousel/CarouselMenus.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/carousel/MainMenu.h"
#include "menus/carousel/SecondaryMenus.h"

namespace MenuSystem {

void RegisterCarouselMenus()
{
    Kit::RegisterClass(MainMenu::ClassOf());
    Kit::RegisterClass(SettingsMenu::ClassOf());
    Kit::RegisterClass(TimerMenu::ClassOf());
    Kit::RegisterClass(NetworkMenu::ClassOf());
    Kit::RegisterClass(MediaPlayerMenu::ClassOf());
}

}  // namespace MenuSystem
