#pragma once

namespace ThreeD {

// Registers the 3D pages by name, so that the PIN and confirmation dialogs
// that lead to them, PREFERENCES and the key script's `open` reach them.
void RegisterThreeDPages();

}  // namespace ThreeD
