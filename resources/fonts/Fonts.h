#pragma once

#include "kit/resources/FontStyle.h"

// The program's fonts: the one registered UI face (Liberation Sans Narrow) at
// the sizes the screens use. Face and sizes were chosen by counting the texts
// that do not fit their boxes over every screen in the three menu languages
// (scripts/atlas); no body text is smaller than 18 px, so that it reads
// across a room. The face's ascent plus descent is 24 px at 20 px, so the
// 25-px rows and buttons of the menus and dialogs hold their text whole at
// that size (at 22 px it needs 26).
namespace Fonts {

inline constexpr Resources::FontStyle MediumFont {20, false};
// The guide lists, and the focused dialog button (as large as its unfocused
// face, so that focus never shrinks a button's text).
inline constexpr Resources::FontStyle EPGListFont {20, false};
// The programme titles of the guide lists.
inline constexpr Resources::FontStyle EPGListFont0 {18, false};
// The number of the channel entry.
inline constexpr Resources::FontStyle BannerChannelNumber {40, true};
// The volume and mute bars.
inline constexpr Resources::FontStyle FocusedButton {20, true};
// The captions of the sub-menu rows.
inline constexpr Resources::FontStyle SubMenuItem {20, false};
inline constexpr Resources::FontStyle LargeFont {26, false};
inline constexpr Resources::FontStyle ExtraLargeFont {30, false};
inline constexpr Resources::FontStyle BannerBasicInfo {20, false};
inline constexpr Resources::FontStyle BannerDescription {18, false};
// The column titles of the rating grid.
inline constexpr Resources::FontStyle SmallFont {18, false};
// The captions of the carousel family's icons.
inline constexpr Resources::FontStyle ExtraSmallFont {18, false};

}  // namespace Fonts
