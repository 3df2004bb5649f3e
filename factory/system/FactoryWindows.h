#pragma once

#include "core/widgetmanager/Layers.h"

#include <cstdint>

namespace FactorySystem {

// The factory pages' layers: the pages of LAYER_O, the mode indicator and the
// status page on LAYER_P, the factory-mode notices on LAYER_Q. A clear-all of
// the factory subsystem closes LAYER_O and the layer bit 0x8000 only.
inline constexpr int32_t FactoryPageLayer = Layers::LAYER_O;
inline constexpr int32_t FactoryTopLayer = Layers::LAYER_P;
inline constexpr int32_t FactoryNoticeLayer = Layers::LAYER_Q;
inline constexpr int32_t FactoryClearAllMask = 0x9000;

// The bits of a factory message's flag word.
inline constexpr int32_t MessageDelayMask = 0xF;       // seconds before it shows
inline constexpr int32_t MessageNoticeMask = 0xF0000;  // 0x10000: a factory-mode notice
inline constexpr int32_t MessageNotice = 0x10000;

}  // namespace FactorySystem
