#pragma once

namespace Network {

// Registers the wireless menus by class name, so that the networking menus,
// the quick menu, the wireless pages that return to them and the key
// script's `open` find them.
void RegisterWirelessMenus();

}  // namespace Network
