#pragma once

#include <cstdint>

#include "kit/effects/Effect.h"

namespace Effects {

// Moves a rectangle from StartValue to EndValue, written each frame to the
// `Actor` property (for instance a view's bounds) and kept in `Value`. Modes:
//   0 linear: each edge at StartValue + (EndValue - StartValue) * k /
//     NoOfFrames (rounded towards zero);
//   1 approach: each edge of the actor's current rectangle moves by the
//     remaining distance to EndValue divided by Factor, at least one pixel
//     while it differs (frame 0 starts from where the actor stands);
//   2 alternate: EndValue on odd frames, StartValue on even ones;
//   any other mode gives the empty rectangle.
// The effect ends after frame NoOfFrames, and in modes 0 and 1 as soon as the
// rectangle equals EndValue. Without an actor it ends at its first frame.
class RectEffect : public Effect {
    KIT_CLASS(Effects, RectEffect, Effect)
public:
    int16_t OnGetMode() { return Mode_; }
    void OnSetMode(int16_t mode) { Mode_ = mode; }
    int32_t OnGetFactor() { return Factor_; }
    void OnSetFactor(int32_t factor) { Factor_ = factor; }
    Kit::Rect OnGetStartValue() { return StartValue_; }
    void OnSetStartValue(Kit::Rect value) { StartValue_ = value; }
    Kit::Rect OnGetEndValue() { return EndValue_; }
    void OnSetEndValue(Kit::Rect value) { EndValue_ = value; }
    Kit::Rect OnGetValue() { return Value_; }
    Kit::RectRef Actor {this};

    bool NextFrame(int32_t frame) override;

private:
    Kit::Rect Frame(int32_t frame);

    Kit::Rect StartValue_;
    Kit::Rect EndValue_;
    Kit::Rect Value_;
    int32_t Factor_ = 2;
    int16_t Mode_ = 0;
};

}  // namespace Effects
