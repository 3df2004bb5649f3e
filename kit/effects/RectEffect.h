#pragma once

#include <cstdint>

#include "kit/effects/Effect.h"

namespace Effects {

// Moves a rectangle from StartValue to EndValue, written each frame to the
// `Actor` property (for instance a view's bounds) and kept in `Value`: frame k
// puts each edge at StartValue + (EndValue - StartValue) * k / NoOfFrames
// (rounded towards zero; EndValue when NoOfFrames is 0). The effect ends
// after frame NoOfFrames; without an actor it ends at its first frame.
//
// `Mode` and `Factor` belong to the motions of subclasses that replace the
// per-frame step (NextFrame); the kit's own step is the linear one above.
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
    Kit::RectLink Actor {this};

    bool NextFrame(int32_t frame) override;

protected:
    // The rectangle of frame `frame` on the straight line from StartValue to
    // EndValue.
    Kit::Rect LinearFrame(int32_t frame);
    // Keeps `value` as Value and writes it through the actor.
    void ApplyFrame(Kit::Rect value);

private:
    Kit::Rect StartValue_;
    Kit::Rect EndValue_;
    Kit::Rect Value_;
    int32_t Factor_ = 2;
    int16_t Mode_ = 0;
};

}  // namespace Effects
