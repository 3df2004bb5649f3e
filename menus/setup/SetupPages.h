#pragma once

namespace MenuSystem {

// Registers the setup, TV-settings, caption, preferences and lock pages by name, so that the factory
// commands, the dialogs that return to them and the key script's `open`
// reach them.
void RegisterSetupPages();

}  // namespace MenuSystem
