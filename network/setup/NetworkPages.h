#pragma once

namespace Network {

// Registers the network pages by class name, so that the menus and the key
// script's `open` find them.
void RegisterPages();

}  // namespace Network
