/*
 * Interpolates an integer for each frame and passes it to the outlet.
 */
#include "kit/effects/Int32Effect.h"

namespace Effects {

bool Int32Effect::NextFrame(int32_t frame)
{
    const int32_t frames = OnGetNoOfFrames();
    // The first branch also keeps zero frames from dividing by zero.
    Value_ = frame >= frames
                 ? EndValue_
                 : static_cast<int32_t>(StartValue_ + (static_cast<int64_t>(EndValue_) - StartValue_) * frame / frames);
    Outlet.Set(Value_);
    return Effect::NextFrame(frame);
}

}  // namespace Effects
