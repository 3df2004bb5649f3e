#include "kit/runtime/RuntimeState.h"

#include "kit/runtime/Internal.h"
#include "kit/runtime/RuntimeReset.h"

namespace Kit {

namespace {

// Drops everything that keeps an object alive besides its locks.
void ForgetRoots(Detail::RuntimeState& state)
{
    for (KitAutoObject* descriptor : state.AutoObjects)
        descriptor->Instance = nullptr;
    state.AutoObjects.clear();
    Detail::ForgetTimers();
    state.Posted = {};
    state.Idle = {};
    state.Observers.clear();
}

}  // namespace

void ReclaimAtEnd()
{
    Detail::RuntimeState& state = Detail::State();
    Detail::ForgetTimers();
    state.Posted = {};
    state.Idle = {};
    ReclaimMemory();
}

void ResetRuntime()
{
    if (!IsGuiThread())
        Panic("Kit::ResetRuntime on a thread that is not the GUI thread");
    Detail::RuntimeState& state = Detail::State();
    if (state.CollectionInhibit > 0 || state.InTimerPass)
        Panic("Kit::ResetRuntime while the runtime is running a collection or a timer pass");

    // A teardown hook may create objects and keep them the same ways (a lock,
    // an autoobject, a timer, a queued signal); they go in the next round.
    for (int round = 0; round == 0 || (round < 8 && !state.Objects.empty()); ++round) {
        ForgetRoots(state);
        Detail::ReclaimAll();
    }
    ForgetRoots(state);  // what the last teardown hooks queued
    if (!state.Objects.empty())
        Panic("Teardown hooks keep creating objects; the runtime cannot be reset");

    state.Stats = {};
    state.NextTimerOrder = 0;
    state.TimerPass = 1;
    state.CurrentClock = nullptr;
    state.RegisteredClasses.clear();
    state.Sink = nullptr;
    state.Language = LanguageEnglish;
    state.Animations = 0;
    state.InPlaceAnimations = 0;
    state.Rule = nullptr;
}

}  // namespace Kit
