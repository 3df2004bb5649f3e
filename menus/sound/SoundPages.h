#pragma once

namespace MenuSystem {

// Registers the sound pages by name, so that the factory commands and the
// key script's `open` reach them.
void RegisterSoundPages();

}  // namespace MenuSystem
