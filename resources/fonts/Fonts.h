#pragma once

#include "kit/resources/FontStyle.h"

// The program's fonts: the one registered UI face at the sizes the screens use.
namespace Fonts {

inline constexpr Resources::FontStyle MediumFont {22, false};
inline constexpr Resources::FontStyle EPGListFont {20, false};
// The programme titles of the guide lists.
inline constexpr Resources::FontStyle EPGListFont0 {18, false};
// The number of the channel entry.
inline constexpr Resources::FontStyle BannerChannelNumber {40, true};
// The volume and mute bars.
inline constexpr Resources::FontStyle FocusedButton {22, true};
// The captions of the sub-menu rows.
inline constexpr Resources::FontStyle SubMenuItem {22, false};
inline constexpr Resources::FontStyle LargeFont {26, false};
inline constexpr Resources::FontStyle ExtraLargeFont {30, false};
inline constexpr Resources::FontStyle BannerBasicInfo {20, false};
inline constexpr Resources::FontStyle BannerDescription {17, false};
// The column titles of the rating grid.
inline constexpr Resources::FontStyle SmallFont {18, false};

}  // namespace Fonts
