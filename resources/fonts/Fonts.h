#pragma once

#include "kit/resources/Font.h"

// The program's fonts: the one registered UI face at the sizes the screens use.
namespace Fonts {

inline constexpr Resources::Font MediumFont {22, false};
inline constexpr Resources::Font EPGListFont {20, false};

}  // namespace Fonts
