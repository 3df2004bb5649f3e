#pragma once

namespace ThreeD {

// Registers the 3D pages and the widgets of the way into 3D by name, so that
// the PIN and confirmation dialogs that lead to them, PREFERENCES, the 3D
// setup page and the key script's `open` reach them.
void RegisterThreeDPages();

}  // namespace ThreeD
