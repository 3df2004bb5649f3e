#pragma once

#include <cstdint>

#include "kit/effects/Effect.h"

namespace Effects {

// Runs an integer linearly from StartValue to EndValue: frame k has the value
// StartValue + (EndValue - StartValue) * k / NoOfFrames (rounded towards
// zero), so frame 0 gives StartValue and the last frame exactly EndValue. Each
// value is kept in `Value` and written to the `Outlet` property (for instance
// a view's opacity) before OnTrigger is signalled.
class Int32Effect : public Effect {
    KIT_CLASS(Effects, Int32Effect, Effect)
public:
    int32_t OnGetStartValue() { return StartValue_; }
    void OnSetStartValue(int32_t value) { StartValue_ = value; }
    int32_t OnGetEndValue() { return EndValue_; }
    void OnSetEndValue(int32_t value) { EndValue_ = value; }
    int32_t OnGetValue() { return Value_; }
    Kit::Int32Link Outlet {this};

    bool NextFrame(int32_t frame) override;

private:
    int32_t StartValue_ = 0;
    int32_t EndValue_ = 255;
    int32_t Value_ = 0;
};

}  // namespace Effects
