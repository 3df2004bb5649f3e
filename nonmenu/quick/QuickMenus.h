#pragma once

namespace QuickMenu {

// Registers the quick menu and its sub-menus by name, so that the non-menu
// system's quick key, the dialogs that return to them and the key script's
// `open` reach them.
void RegisterQuickMenus();

}  // namespace QuickMenu
