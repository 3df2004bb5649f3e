#pragma once

#include <cstdint>

// The layers of the forms (Primitives::KeyRoutingForm::Layer): one bit each.
// Layers compare as unsigned 32-bit numbers, so a higher bit is a higher
// layer: a form is drawn under every open form of a higher layer that shares
// its parent, and at most one form of a layer is open. The masks name groups
// of layers to close at once.
namespace Layers {

inline constexpr int32_t LAYER_Bottom = 0x1;
inline constexpr int32_t LAYER_A = 0x2;
inline constexpr int32_t LAYER_B = 0x4;
inline constexpr int32_t LAYER_C = 0x8;
inline constexpr int32_t LAYER_E = 0x20;
inline constexpr int32_t LAYER_F = 0x40;
inline constexpr int32_t LAYER_G = 0x80;
inline constexpr int32_t LAYER_H = 0x100;
inline constexpr int32_t LAYER_O = 0x1000;
inline constexpr int32_t LAYER_P = 0x2000;
inline constexpr int32_t LAYER_Q = 0x4000;

// Masks for CloseLayers.
inline constexpr int32_t LAYER_MENU = 0x1E;
inline constexpr int32_t LAYER_NONMENU = 0x1E1;
inline constexpr int32_t LAYER_FACTORY = 0xF000;
inline constexpr int32_t LAYER_ALL = static_cast<int32_t>(0xFFFFFFFFu);

}  // namespace Layers
