#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The menu numbers picture modes and picture sizes differently from the
// middleware; these tables translate in both directions. Values outside a
// table (also negative ones) take the table's fall-back.
namespace Wrapper {

template <std::size_t N>
struct ValueMap {
    std::array<int32_t, N> Values;
    int32_t Otherwise;

    constexpr int32_t operator[](int32_t value) const
    {
        return static_cast<uint32_t>(value) < N ? Values[static_cast<std::size_t>(value)] : Otherwise;
    }
};

// Picture modes: menu value -> middleware preset, and back.
inline constexpr ValueMap<8> VideoPresetToMiddleware {{8, 4, 0, 1, 6, 5, 2, 7}, 8};
inline constexpr ValueMap<8> VideoPresetFromMiddleware {{2, 3, 6, 0, 1, 5, 4, 7}, 0};

// Picture sizes: menu value -> middleware view mode, and back. Menu value 6
// shares middleware mode 0 with menu value 0, so it reads back as 0.
inline constexpr ValueMap<8> ViewModeToMiddleware {{0, 1, 2, 3, 4, 6, 0, 5}, 1};
inline constexpr ValueMap<7> ViewModeFromMiddleware {{0, 1, 2, 3, 4, 7, 5}, 0};

// The preferred picture size carries flags in bits 8 to 11 next to the size
// in the low byte; only the low byte is translated.
inline constexpr int32_t PreferViewModeFlags = 0xF00;

constexpr int32_t PreferViewModeToMiddleware(int32_t value)
{
    return ViewModeToMiddleware[value & 0xFF] | (value & PreferViewModeFlags);
}

constexpr int32_t PreferViewModeFromMiddleware(int32_t value)
{
    return ViewModeFromMiddleware[value & 0xFF] | (value & PreferViewModeFlags);
}

}  // namespace Wrapper
