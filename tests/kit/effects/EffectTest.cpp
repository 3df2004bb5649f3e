// Effects on the virtual clock: frames, the first tick at once, the last tick
// followed by OnFinished, the animation count, restarts; the moving rectangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/effects/Int32Effect.h"
#include "kit/effects/RectEffect.h"
#include "kit/runtime/Kit.h"

namespace {

// The target of the effects: an opacity and a bounds property, and a log of
// what happened in order ("v <value>", "tick", "finished").
class Target : public Kit::XObject {
    KIT_CLASS(EffectsTest, Target, Kit::XObject)
public:
    int32_t OnGetOpacity() { return Opacity; }
    void OnSetOpacity(int32_t value)
    {
        Opacity = value;
        Log.push_back("v " + std::to_string(value));
    }
    Kit::Rect OnGetBounds() { return Bounds; }
    void OnSetBounds(Kit::Rect value)
    {
        Bounds = value;
        // Moves go to a list of their own, so Log holds just ticks and finishes when a rectangle
        // runs.
        Lefts.push_back(value.Left);
    }
    void Tick(Kit::XObject*) { Log.push_back("tick"); }
    void Finished(Kit::XObject* sender)
    {
        Log.push_back("finished");
        // Counts down on every finish: with 1 the first finish restarts the effect and the second,
        // finding 0, lets it end.
        if (RestartOnFinish-- > 0)
            static_cast<Effects::Effect*>(sender)->Restart();
    }

    int32_t Opacity = 0;
    Kit::Rect Bounds;
    std::vector<std::string> Log;
    std::vector<int32_t> Lefts;
    int RestartOnFinish = 0;
};

// Wires an effect to a logging target under virtual time. Members are destroyed in reverse order,
// so the clock, declared first, outlives the target and the effect.
struct EffectRun : ::testing::Test {
    Effects::Int32Effect* Fade(int32_t from, int32_t to, int32_t frames, int32_t period)
    {
        auto* effect = Kit::New<Effects::Int32Effect>();
        effect->OnSetStartValue(from);
        effect->OnSetEndValue(to);
        effect->OnSetNoOfFrames(frames);
        effect->OnSetPeriod(period);
        effect->Outlet = Kit::LinkTo(Receiver.Get(), &Target::OnGetOpacity, &Target::OnSetOpacity);
        effect->OnTrigger = Kit::SlotOf(Receiver.Get(), &Target::Tick);
        effect->OnFinished = Kit::SlotOf(Receiver.Get(), &Target::Finished);
        // The pin holds the effect for the rest of the test; the next effect put here takes its
        // place.
        Keep = effect;
        return effect;
    }

    ~EffectRun() override
    {
        // Both pins are let go before memory is reclaimed, while the virtual clock still exists.
        Keep = Kit::Pin<Effects::Effect>();
        Receiver = Kit::Pin<Target>();
        Kit::ReclaimMemory();
    }

    Kit::ScopedVirtualClock Clock;
    Kit::Pin<Target> Receiver {Kit::New<Target>()};
    Kit::Pin<Effects::Effect> Keep;
};

TEST_F(EffectRun, TheFirstFrameComesAtOnceAndTheLastIsFollowedByOnFinished)
{
    Effects::Int32Effect* fade = Fade(0, 255, 4, 50);
    EXPECT_FALSE(Kit::IsAnimationActive());
    fade->OnSetEnabled(true);
    EXPECT_TRUE(Kit::IsAnimationActive());
    // No time has passed yet, so what is logged here comes from the first frame being due at once.
    Kit::ProcessTimers();
    EXPECT_EQ(Receiver->Log, (std::vector<std::string> {"v 0", "tick"}));
    // One millisecond short of the 50 ms period: no second frame yet.
    Clock.Advance(49);
    EXPECT_EQ(Receiver->Log.size(), 2u);
    // Now at 199 ms, with frames at 50, 100 and 150. The values are 255 * n / 4 cut to whole
    // numbers: 63, 127, 191.
    Clock.Advance(150);
    EXPECT_EQ(Receiver->Log,
              (std::vector<std::string> {"v 0", "tick", "v 63", "tick", "v 127", "tick", "v 191", "tick"}));
    // At 200 ms the last frame logs "v 255", "tick" and "finished", which is why the end value is
    // third from the back.
    Clock.Advance(1);
    EXPECT_EQ(Receiver->Log.back(), "finished");
    EXPECT_EQ(Receiver->Log[Receiver->Log.size() - 3], "v 255");
    EXPECT_FALSE(fade->OnGetEnabled());
    EXPECT_FALSE(Kit::IsAnimationActive());
    Clock.Advance(500);
    EXPECT_EQ(Receiver->Log.back(), "finished");
    // Four frames mean four steps, so five values are shown, counting the start value.
    EXPECT_EQ(fade->OnGetFramesDone(), 5);
}

TEST_F(EffectRun, AnInitialDelayPostponesTheFirstFrameAndStoppingEndsWithoutOnFinished)
{
    Effects::Int32Effect* fade = Fade(255, 0, 32, 50);
    fade->OnSetBegin(3000);
    fade->OnSetEnabled(true);
    Clock.Advance(2999);
    EXPECT_TRUE(Receiver->Log.empty());
    Clock.Advance(101);  // frames at 3000, 3050, 3100
    // The frame at 3100 is number 2 counting from 0: 255 * 2 / 32 is 15, so the opacity is 240.
    EXPECT_EQ(Receiver->Opacity, 255 - 255 * 2 / 32);
    fade->OnSetEnabled(false);
    EXPECT_FALSE(Kit::IsAnimationActive());
    Clock.Advance(5000);
    // Three frames with a value and a tick each; a "finished" on stopping would make it seven.
    EXPECT_EQ(Receiver->Log.size(), 6u);
}

TEST_F(EffectRun, RestartingRunsFromTheFirstFrameAgainEvenFromOnFinished)
{
    Effects::Int32Effect* fade = Fade(0, 100, 2, 10);
    fade->OnSetEnabled(true);
    Clock.Advance(10);  // frames 0 and 1
    // Restarted in mid-run, after 0 and 50 but before 100, so this first run never finishes.
    fade->Restart();
    Receiver->RestartOnFinish = 1;
    Clock.Advance(100);
    std::vector<int32_t> values;
    for (const std::string& entry : Receiver->Log)
        if (entry.rfind("v ", 0) == 0)
            values.push_back(std::stoi(entry.substr(2)));
    // Three runs in a row: the one cut short (0, 50), the restarted one, and the one started from
    // OnFinished.
    EXPECT_EQ(values, (std::vector<int32_t> {0, 50, 0, 50, 100, 0, 50, 100}));
    // Two, as the run cut short does not count.
    EXPECT_EQ(std::count(Receiver->Log.begin(), Receiver->Log.end(), "finished"), 2);
    EXPECT_FALSE(Kit::IsAnimationActive());
}

TEST_F(EffectRun, TheRectangleMovesInAStraightLineFrameByFrame)
{
    struct Case {
        int32_t Frames;
        int32_t From, To;
        std::vector<int32_t> Lefts;
    };
    // A step is the distance times n over the frames, cut towards zero. From 100 to 0 in 3 frames
    // the offsets are -33 and -66, which gives 67 and 34; rounding down would give 66 and 33.
    const Case cases[] = {
        {5, 0, 100, {0, 20, 40, 60, 80, 100}},
        {6, 0, 100, {0, 16, 33, 50, 66, 83, 100}},  // rounded towards zero
        {3, 100, 0, {100, 67, 34, 0}},
        {0, 0, 100, {100}},  // no frames between: the end at once
    };
    for (const Case& c : cases) {
        auto* effect = Kit::New<Effects::RectEffect>();
        Keep = effect;
        // The target is shared by all cases, so its records are emptied before each.
        Receiver->Lefts.clear();
        Receiver->Log.clear();
        effect->OnSetNoOfFrames(c.Frames);
        effect->OnSetStartValue({c.From, 0, c.From + 10, 10});
        effect->OnSetEndValue({c.To, 0, c.To + 10, 10});
        effect->Actor = Kit::LinkTo(Receiver.Get(), &Target::OnGetBounds, &Target::OnSetBounds);
        // OnTrigger stays unset, so "finished" is the one entry expected in the log.
        effect->OnFinished = Kit::SlotOf(Receiver.Get(), &Target::Finished);
        effect->OnSetEnabled(true);
        Clock.Advance(1000);
        EXPECT_EQ(Receiver->Lefts, c.Lefts) << "frames " << c.Frames;
        EXPECT_EQ(Receiver->Log, (std::vector<std::string> {"finished"})) << "frames " << c.Frames;
        EXPECT_EQ(effect->OnGetValue(), effect->OnGetEndValue());
    }

    // Without an actor the effect ends at its first frame, moving nothing.
    auto* idle = Kit::New<Effects::RectEffect>();
    Keep = idle;
    idle->OnSetEnabled(true);
    // Advancing by nothing still runs the timers that are due, here the first frame.
    Clock.Advance(0);
    EXPECT_FALSE(idle->OnGetEnabled());
    EXPECT_FALSE(Kit::IsAnimationActive());
}

}  // namespace
