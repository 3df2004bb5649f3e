#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the 3D choosers and the display-mode banner: our own
// drawings, made on first use. Each picture has a plain and a focused look
// (on the accent plate); the 2D formats also have a greyed look.
namespace Bitmaps {

// Display modes (110 x 70): a flat screen, a cube, and a screen turning into
// a cube.
extern Resources::Bitmap Mode3D_2D;
extern Resources::Bitmap Mode3D_2D_Focus;
extern Resources::Bitmap Mode3D_3D;
extern Resources::Bitmap Mode3D_3D_Focus;
extern Resources::Bitmap Mode3D_2Dto3D;
extern Resources::Bitmap Mode3D_2Dto3D_Focus;

// 3D input formats (110 x 70): the two pictures side by side, one over the
// other, or one whole picture.
extern Resources::Bitmap Format3D_SBS;
extern Resources::Bitmap Format3D_SBS_Focus;
extern Resources::Bitmap Format3D_TAB;
extern Resources::Bitmap Format3D_TAB_Focus;
extern Resources::Bitmap Format3D_Native;
extern Resources::Bitmap Format3D_Native_Focus;

// A 3D input shown flat (110 x 70): one half of the side-by-side or
// top-and-bottom picture stretched over the screen.
extern Resources::Bitmap Format2D_SBS;
extern Resources::Bitmap Format2D_SBS_Focus;
extern Resources::Bitmap Format2D_SBS_Disabled;
extern Resources::Bitmap Format2D_SBS_Disabled_Focus;
extern Resources::Bitmap Format2D_TAB;
extern Resources::Bitmap Format2D_TAB_Focus;
extern Resources::Bitmap Format2D_TAB_Disabled;
extern Resources::Bitmap Format2D_TAB_Disabled_Focus;

}  // namespace Bitmaps
