#pragma once

#include <cstdint>

#include "kit/core/View.h"
#include "kit/effects/RectEffect.h"

namespace RuziRiv {

// Slides a view's rectangle (the effect's Actor, usually the view's bounds)
// from StartValue to EndValue frame by frame; the menus move their items with
// it and the mini guide slides in and out. The motion follows Mode:
//   0 linear: each edge at StartValue + (EndValue - StartValue) * frame /
//     NoOfFrames, rounded towards zero (EndValue at once without frames);
//   1 approach: each edge of the rectangle the actor holds now moves by its
//     distance to EndValue divided by Factor, rounded towards zero but at
//     least one pixel while they differ (a Factor below 1 covers the whole
//     distance in one step);
//   2 alternate: EndValue on odd frames, StartValue on even ones;
//   any other mode: the empty rectangle.
// The effect ends after frame NoOfFrames, and earlier as soon as the
// rectangle reaches EndValue, except in mode 2. Without an actor it ends at
// its first frame, moving nothing.
class MenuEffect : public Effects::RectEffect {
    KIT_CLASS(RuziRiv, MenuEffect, Effects::RectEffect)
public:
    // A new effect of the menus' item motions: its first frame at once, one
    // frame every `period` ms, approaching by halves.
    static MenuEffect* Make(int32_t period);

    // Points the effect at `view`'s bounds for a motion of `frames` frames in
    // `mode` from `from` to `to`, with no slots left from an earlier motion.
    void Aim(Core::View* view, int16_t mode, int32_t frames, Kit::Rect from, Kit::Rect to);

    bool NextFrame(int32_t frame) override;

private:
    Kit::Rect Approach(Kit::Rect current);
};

}  // namespace RuziRiv
