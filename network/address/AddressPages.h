#pragma once

namespace Network {

// Registers the address dialogs and menus by class name, so that the
// networking menus, the quick menu and the key script's `open` find them.
void RegisterAddressPages();

}  // namespace Network
