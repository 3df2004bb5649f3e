#pragma once

#include "kit/resources/Bitmap.h"

// The on-screen keyboard's artwork: our own drawings, made on first use.
namespace Bitmaps {

// The keyboard's frame (nine-part) and its keys (27 x 27).
extern Resources::Bitmap KeyPadBg;
extern Resources::Bitmap KeyPadButtonNonfocus;
extern Resources::Bitmap KeyPadButtonFocus;

// The arrows beside the text field that show hidden text (16 x 26).
extern Resources::Bitmap KeyPadLeftArrow;
extern Resources::Bitmap KeyPadRightArrow;

// The mode indicators (18 x 20): upper case, lower case, digits, symbols,
// each plain and lit for the mode in use.
extern Resources::Bitmap KeyPadUpperA;
extern Resources::Bitmap KeyPadLowerA;
extern Resources::Bitmap KeyPadNum;
extern Resources::Bitmap KeyPadSymbol;
extern Resources::Bitmap KeyPadUpperAFocus;
extern Resources::Bitmap KeyPadLowerAFocus;
extern Resources::Bitmap KeyPadNumFocus;
extern Resources::Bitmap KeyPadSymbolFocus;

}  // namespace Bitmaps
