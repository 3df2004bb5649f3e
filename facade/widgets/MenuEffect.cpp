/*
 * Computes one rectangle per frame and applies it to the actor. Make creates an effect with its
 * timing, Aim gives it a view and a motion, and NextFrame then picks the rectangle by mode and
 * returns true once the motion is over.
 */
#include "facade/widgets/MenuEffect.h"

namespace RuziRiv {

namespace {

int32_t ApproachEdge(int32_t current, int32_t target, int32_t factor)
{
    const int32_t distance = target - current;
    if (distance == 0)
        return current;
    // A factor below 1 would divide by zero or step away from the target.
    int32_t step = factor >= 1 ? distance / factor : distance;
    // Without a minimum step the last pixels would never be covered: a distance of 5 at factor 2
    // goes in steps of 2, 1, 1, 1.
    if (step == 0)
        step = distance > 0 ? 1 : -1;
    return current + step;
}

}  // namespace

MenuEffect* MenuEffect::Make(int32_t period)
{
    auto* effect = Kit::New<MenuEffect>();
    effect->OnSetBegin(0);
    effect->OnSetPeriod(period);
    effect->OnSetFactor(2);
    return effect;
}

void MenuEffect::Aim(Core::View* view, int16_t mode, int32_t frames, Kit::Rect from, Kit::Rect to)
{
    // The link reads the bounds as well as writing them; mode 1 needs the reading.
    Actor = Kit::LinkTo(view, &Core::View::OnGetBounds, &Core::View::OnSetBounds);
    OnSetMode(mode);
    OnSetNoOfFrames(frames);
    OnSetStartValue(from);
    OnSetEndValue(to);
    OnTrigger = Kit::SlotValue {};
    OnFinished = Kit::SlotValue {};
}

Kit::Rect MenuEffect::Approach(Kit::Rect current)
{
    const Kit::Rect end = OnGetEndValue();
    const int32_t factor = OnGetFactor();
    return {ApproachEdge(current.Left, end.Left, factor), ApproachEdge(current.Top, end.Top, factor),
            ApproachEdge(current.Right, end.Right, factor), ApproachEdge(current.Bottom, end.Bottom, factor)};
}

bool MenuEffect::NextFrame(int32_t frame)
{
    if (!Actor)
        return true;
    const int16_t mode = OnGetMode();
    Kit::Rect value;
    switch (mode) {
    case 0:
        value = LinearFrame(frame);
        break;
    case 1:
        // From wherever the view stands, also at frame 0.
        value = Approach(Actor.Get());
        break;
    case 2:
        value = frame % 2 ? OnGetEndValue() : OnGetStartValue();
        break;
    default:
        break;
    }
    ApplyFrame(value);
    // With 10 frames, frame 10 is still applied before the effect ends, which is where linear
    // motion arrives.
    if (frame + 1 > OnGetNoOfFrames())
        return true;
    // Mode 2 is left out because it shows EndValue at frame 1 already and would stop there.
    return mode != 2 && value == OnGetEndValue();
}

}  // namespace RuziRiv
