/*
 * Moves a rectangle linearly, each edge on its own, and writes every step to the actor property.
 */
#include "kit/effects/RectEffect.h"

namespace Effects {

namespace {

int32_t Linear(int32_t from, int32_t to, int32_t frame, int32_t frames)
{
    if (frames <= 0 || frame >= frames)
        return to;
    // From 10 to 20, frame 3 of 8 gives 10 + 30 / 8 = 13; the 64-bit product cannot overflow.
    return static_cast<int32_t>(from + (static_cast<int64_t>(to) - from) * frame / frames);
}

}  // namespace

Kit::Rect RectEffect::LinearFrame(int32_t frame)
{
    const int32_t frames = OnGetNoOfFrames();
    return {Linear(StartValue_.Left, EndValue_.Left, frame, frames),
            Linear(StartValue_.Top, EndValue_.Top, frame, frames),
            Linear(StartValue_.Right, EndValue_.Right, frame, frames),
            Linear(StartValue_.Bottom, EndValue_.Bottom, frame, frames)};
}

void RectEffect::ApplyFrame(Kit::Rect value)
{
    Value_ = value;
    Actor.Set(value);
}

bool RectEffect::NextFrame(int32_t frame)
{
    // With no actor to move, the answer true lets Trigger end the run at this tick.
    if (!Actor)
        return true;
    ApplyFrame(LinearFrame(frame));
    return Effect::NextFrame(frame);
}

}  // namespace Effects
