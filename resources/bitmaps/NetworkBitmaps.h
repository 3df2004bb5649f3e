#pragma once

#include "kit/resources/Bitmap.h"

// The network pages' artwork: our own drawings, made on first use.
namespace Bitmaps {

// The connection test's animations (320 x 54, eight frames): a set, a row of
// dots running to a router, and waves (wireless) or a cable (wired) beside it.
extern Resources::Bitmap AnimationWireless;
extern Resources::Bitmap AnimationWired;

// The octet boxes of the address entries (50 x 30): plain and focused.
extern Resources::Bitmap IPAddressNonfocus;
extern Resources::Bitmap IPAddressFocus;

}  // namespace Bitmaps
