#pragma once

namespace MenuSystem {

// Registers every form of the main menu family by name: the wheel, the
// sub-menu frame, the option pop-up and the sub-menus, which the menu
// subsystem, the wheel's items, the dialogs returning to a menu and the
// key script's `open` find by name.
void RegisterClassicMenus();

}  // namespace MenuSystem
