#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the system-information dialogs: our own drawings, made on
// first use.
namespace Bitmaps {

// The product logo beside the system-information list (90 x 36).
extern Resources::Bitmap ZornLogo;

}  // namespace Bitmaps
