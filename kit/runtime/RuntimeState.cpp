#include "kit/runtime/RuntimeState.h"

#include "kit/runtime/Internal.h"
#include "kit/runtime/RuntimeReset.h"

namespace Kit {

void ResetRuntime()
{
    if (!IsGuiThread())
        Panic("Kit::ResetRuntime on a thread that is not the GUI thread");
    Detail::RuntimeState& state = Detail::State();
    if (state.CollectionInhibit > 0 || state.InTimerPass)
        Panic("Kit::ResetRuntime while the runtime is running a collection or a timer pass");

    for (KitAutoObject* descriptor : state.AutoObjects)
        descriptor->Instance = nullptr;
    state.AutoObjects.clear();
    Detail::ForgetTimers();
    state.Posted = {};
    state.Idle = {};
    state.Observers.clear();
    Detail::ReclaimAll();
    // Teardown hooks could not keep anything alive, but they may have queued
    // signals to one another before they went.
    state.Posted = {};
    state.Idle = {};
    Detail::ForgetTimers();

    state.Stats = {};
    state.NextTimerOrder = 0;
    state.TimerPass = 1;
    state.CurrentClock = nullptr;
    state.RegisteredClasses.clear();
    state.Sink = nullptr;
    state.Language = LanguageEnglish;
    state.Animations = 0;
    state.Rule = nullptr;
}

}  // namespace Kit
