#pragma once

namespace MenuSystem {

// Registers the carousel family's menus by name.
void RegisterCarouselMenus();

}  // namespace MenuSystem
