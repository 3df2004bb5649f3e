#include "kit/effects/RectEffect.h"

#include <cstdlib>

namespace Effects {

namespace {

int32_t Linear(int32_t from, int32_t to, int32_t frame, int32_t frames)
{
    if (frames <= 0 || frame >= frames)
        return to;
    return static_cast<int32_t>(from + (static_cast<int64_t>(to) - from) * frame / frames);
}

int32_t Approach(int32_t current, int32_t target, int32_t factor)
{
    const int32_t distance = target - current;
    if (distance == 0)
        return current;
    int32_t step = distance / (factor > 0 ? factor : 1);
    if (step == 0)
        step = distance > 0 ? 1 : -1;
    return current + step;
}

}  // namespace

Kit::Rect RectEffect::Frame(int32_t frame)
{
    const int32_t frames = OnGetNoOfFrames();
    switch (Mode_) {
    case 0:
        return {Linear(StartValue_.Left, EndValue_.Left, frame, frames),
                Linear(StartValue_.Top, EndValue_.Top, frame, frames),
                Linear(StartValue_.Right, EndValue_.Right, frame, frames),
                Linear(StartValue_.Bottom, EndValue_.Bottom, frame, frames)};
    case 1: {
        const Kit::Rect current = Actor.Get();
        return {Approach(current.Left, EndValue_.Left, Factor_), Approach(current.Top, EndValue_.Top, Factor_),
                Approach(current.Right, EndValue_.Right, Factor_),
                Approach(current.Bottom, EndValue_.Bottom, Factor_)};
    }
    case 2:
        return frame % 2 ? EndValue_ : StartValue_;
    default:
        return {};
    }
}

bool RectEffect::NextFrame(int32_t frame)
{
    if (!Actor)
        return true;
    Value_ = Frame(frame);
    Actor.Set(Value_);
    if (Effect::NextFrame(frame))
        return true;
    return Mode_ != 2 && Value_ == EndValue_;
}

}  // namespace Effects
