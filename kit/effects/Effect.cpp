#include "kit/effects/Effect.h"

namespace Effects {

Effect::Effect()
{
    OnSetPeriod(50);
}

Effect::~Effect()
{
    // An enabled timer is never reclaimed; this only runs at the very end.
    if (OnGetEnabled())
        Kit::AnimationStopped();
}

bool Effect::NextFrame(int32_t frame)
{
    return frame + 1 > NoOfFrames_;
}

void Effect::Trigger()
{
    Kit::NoCollection guard;
    const uint32_t start = Starts_;
    const bool last = NextFrame(FramesDone_++);
    Kit::Signal(OnTrigger, this);
    // A handler that restarted the effect has begun a new run.
    if (!last || Starts_ != start)
        return;
    OnSetEnabled(false);
    Kit::Signal(OnFinished, this);
}

void Effect::Armed(bool wasEnabled)
{
    ++Starts_;
    FramesDone_ = 0;
    if (!wasEnabled)
        Kit::AnimationStarted();
}

void Effect::Disarmed()
{
    Kit::AnimationStopped();
}

}  // namespace Effects
