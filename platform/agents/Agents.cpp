/*
 * Provides C agent functions backed by the simulated set. Each opens a Sim::Call with its name and
 * returns through it; where a function checks Run, a false answer skips its work and still returns
 * 0. The ntfy functions form a chain: one builds a message, one gives the queue id, and one
 * accepts the message on that queue.
 */
#include "platform/agents/Agents.h"

#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

Sim::Tv& Tv()
{
    return Sim::Tv::Instance();
}

// The queue id the simulated media player listens on.
constexpr int32_t kPlayerQueue = 0x4D50;

}  // namespace

extern "C" {

int32_t agent_standby_notify_tz707_state(int32_t state)
{
    Sim::Call call("agent_standby_notify_tz707_state", state);
    if (call.Run())
        Tv().SetRuntimeValue("Agent.Tz707State", state);
    return call.Return(0);
}

int32_t agent_standby_get_standby_mode(void)
{
    Sim::Call call("agent_standby_get_standby_mode");
    return call.Return(Tv().RuntimeValue("Agent.StandbyMode", 0));
}

int32_t channel_agent_get_current_channel(int32_t window, int32_t* source, int32_t* major, int32_t* minor)
{
    Sim::Call call("channel_agent_get_current_channel", window, source, major, minor);
    int32_t result = 0;
    if (call.Run()) {
        // Held over the window, source and channel lookups and the writes, so that the three
        // outputs describe one moment.
        std::lock_guard lock(Tv().Lock());
        const Sim::Tv::Window* state = window == 0 || window == 1 ? &Tv().WindowState(window) : nullptr;
        const auto* input = state ? Tv().FindSource(state->Source) : nullptr;
        // The order matters: a non-null input implies a non-null state, which the channel lookup
        // then dereferences. On failure the outputs keep their values and the result is 1.
        if (!source || !major || !minor || !input || !Sim::Tv::IsTunerType(input->Type) ||
            !Tv().FindChannel(state->Major, state->Minor)) {
            result = 1;
        } else {
            *source = state->Source;
            *major = state->Major;
            *minor = state->Minor;
        }
    }
    call.Out(source);
    call.Out(major);
    call.Out(minor);
    return call.Return(result);
}

int32_t profile_agent_get_ext_source(void)
{
    Sim::Call call("profile_agent_get_ext_source");
    return call.Return(22);  // the "EXT" input
}

int32_t profile_agent_get_multimedia_source(void)
{
    Sim::Call call("profile_agent_get_multimedia_source");
    return call.Return(24);  // the "MM" input
}

int32_t ntfy_convert_strings_to_sysv_msg(int32_t code, const char* text1, const char* text2, NtfyMessage** message)
{
    Sim::Call call("ntfy_convert_strings_to_sysv_msg", code, text1, text2, message);
    if (!call.Run())
        return call.Return(0);
    if (!message)
        return call.Return(1);
    // The caller owns this block and releases it with free; sending does not release it. The zero
    // fill also supplies the terminator, since each copy stops one byte short of its buffer, and a
    // null text stays an empty string.
    auto* built = static_cast<NtfyMessage*>(std::calloc(1, sizeof(NtfyMessage)));
    if (!built)
        return call.Return(1);
    built->Type = 1;
    built->Code = code;
    if (text1)
        std::strncpy(built->Text[0], text1, sizeof built->Text[0] - 1);
    if (text2)
        std::strncpy(built->Text[1], text2, sizeof built->Text[1] - 1);
    *message = built;
    return call.Return(0);
}

int32_t ntfy_get_mqid(void)
{
    Sim::Call call("ntfy_get_mqid");
    return call.Return(kPlayerQueue);
}

int32_t ntfy_send_sysv_msg(int32_t queue, NtfyMessage* message)
{
    // The code is read before the null check below, so a null message is passed on as -1.
    Sim::Call call("ntfy_send_sysv_msg", queue, message ? message->Code : -1);
    if (!call.Run())
        return call.Return(0);
    if (queue != kPlayerQueue || !message)
        return call.Return(1);
    Tv().SetRuntimeValue("Ntfy.LastCode", message->Code);
    return call.Return(0);
}
}
