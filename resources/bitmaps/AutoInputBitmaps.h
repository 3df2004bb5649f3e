#pragma once

#include "kit/resources/Bitmap.h"

// The auto-input page's pictures of the remote control: our own, drawn
// procedurally.
namespace Bitmaps {

// The top of the remote control (188 x 130) with its four mode keys; in
// each of the other four pictures one mode key is lit: TV, CABLE/SAT,
// BD/DVD, AUX.
extern Resources::Bitmap AutoInputBase;
extern Resources::Bitmap AutoInputTV;
extern Resources::Bitmap AutoInputCable;
extern Resources::Bitmap AutoInputBD;
extern Resources::Bitmap AutoInputAUX;
// A glow (37 x 24) laid over the input key of the remote control.
extern Resources::Bitmap RCU_Light;

}  // namespace Bitmaps
