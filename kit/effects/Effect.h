#pragma once

#include <cstdint>

#include "kit/runtime/Kit.h"

namespace Effects {

// An effect is a timer that runs a sequence of frames: every tick computes
// frame k (0, 1, 2 ... counted from the moment it was enabled or restarted)
// through the virtual NextFrame, then signals OnTrigger (sender: the effect).
// When NextFrame answers that the frame was the last, the effect disables
// itself and signals OnFinished. The timer's Begin is the delay before the
// first frame (0: the first frame comes at the next timer pass, at once) and
// its Period the time between frames (50 ms unless set; an effect with
// Period 0 runs only its first frame, as a one-shot timer does).
//
// While it runs an effect counts as an animation of the GUI loop
// (Kit::AnimationStarted/Stopped), so the loop polls at the animation rate.
class Effect : public Core::Timer {
    KIT_CLASS(Effects, Effect, Core::Timer)
public:
    Effect();
    ~Effect() override;

    // Frames 0 to NoOfFrames are produced (NoOfFrames + 1 ticks) unless an
    // effect ends earlier.
    int32_t OnGetNoOfFrames() { return NoOfFrames_; }
    void OnSetNoOfFrames(int32_t frames) { NoOfFrames_ = frames < 0 ? 0 : frames; }
    // The number of frames produced since the effect was last started.
    int32_t OnGetFramesDone() { return FramesDone_; }
    Kit::Slot OnFinished {this};

    // Computes frame `frame`; answers true when it was the last. The base
    // answers whether frame + 1 exceeds NoOfFrames.
    virtual bool NextFrame(int32_t frame);

    void Trigger() override;

protected:
    void Armed(bool wasEnabled) override;
    void Disarmed() override;

private:
    int32_t NoOfFrames_ = 10;
    int32_t FramesDone_ = 0;
    uint32_t Starts_ = 0;  // counts starts, so a restart inside a handler is noticed
};

}  // namespace Effects
