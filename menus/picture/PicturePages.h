#pragma once

namespace MenuSystem {

// Registers the picture and colour pages by name, so that the quick menu,
// the factory commands, the dialogs that return to them and the key script's
// `open` reach them.
void RegisterPicturePages();

}  // namespace MenuSystem
