#pragma once

#include "kit/resources/PixelBuffer.h"

// How a form drawn over other forms hides them. A form is drawn alone onto
// clear pixels and then laid over what the forms beneath it drew: where its
// body is solid (at least three quarters opaque), what lies under it does not
// show through, whatever the body's own translucency, so no other form's text
// can be read through a dialog; the body keeps its colour and the coverage
// both give together, so over the video picture alone (clear pixels) nothing
// changes and the body's translucency stays. Fainter pixels (shadows, soft
// edges) let more of what is beneath through, down to a plain "over" at a
// quarter opacity and below.
namespace Graphics {

// True when every pixel of `pixels` is fully transparent.
bool IsClear(const Resources::PixelBuffer& pixels);

// Lays `layer` over `target` (both of one size) by the rule above.
void LayOverForms(const Resources::PixelBuffer& target, const Resources::PixelBuffer& layer);

}  // namespace Graphics
