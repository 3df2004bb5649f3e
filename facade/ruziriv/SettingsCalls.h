#pragma once

#include "core/structures/ActiveAppStatus.h"
#include "core/structures/ChannelData.h"
#include "core/structures/RefInt.h"
#include "kit/runtime/Kit.h"
#include "platform/narb/Narb.h"
#include "platform/velk/VelkChannel.h"

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <string>

// Operations of the settings object (RuziRiv::Wrapper) that the root, the
// normal-TV group, the event agent and the widget manager call. Each one calls
// the settings object's own operation of that name as soon as the settings
// object has it; until then it does what the set needs without it: the timer,
// demonstration and application-status operations do nothing, the lookups
// answer "none", and the few operations that are plain middleware or system
// manager calls make that call.
//
// Call them with the settings object: RuziRiv::SettingsCalls::StartAutoPowerTimer(*settings).
namespace RuziRiv::SettingsCalls {

// ---- Application timers and the store demonstration ----------------------

template <class S>
void StartAutoPowerTimer(S& s)
{
    if constexpr (requires { s.StartAutoPowerTimer(); })
        s.StartAutoPowerTimer();
}

template <class S>
void StartAutoDemoTimer(S& s)
{
    if constexpr (requires { s.StartAutoDemoTimer(); })
        s.StartAutoDemoTimer();
}

template <class S>
void StopAutoDemoTimer(S& s)
{
    if constexpr (requires { s.StopAutoDemoTimer(); })
        s.StopAutoDemoTimer();
    else if (s.AutoDemoTimer)
        s.AutoDemoTimer->OnSetEnabled(false);
}

template <class S>
void StopOnTimerShutdownTimer(S& s)
{
    if constexpr (requires { s.StopOnTimerShutdownTimer(); })
        s.StopOnTimerShutdownTimer();
}

// Starts (true) or stops (false) the store demonstration.
template <class S>
void SetStartDemo(S& s, bool on)
{
    if constexpr (requires { s.OnSetStartDemo(on); })
        s.OnSetStartDemo(on);
}

// The sleep timer's choice; 0 cancels it.
template <class S>
void SetSleepIndex(S& s, int32_t index)
{
    if constexpr (requires { s.OnSetSleepIndex(index); })
        s.OnSetSleepIndex(index);
}

// ---- Product variant, aging mode, light sensor -----------------------------

// This product is always the TAVIK2 variant.
template <class S>
bool IsZornTAVIK2(S& s)
{
    if constexpr (requires { { s.IsZornTAVIK2() } -> std::convertible_to<bool>; })
        return s.IsZornTAVIK2();
    else
        return true;
}

// ---- Register table, network applications, system-manager reports ----------

template <class S>
void RefreshActiveAppStatus(S& s)
{
    if constexpr (requires { s.RefreshActiveAppStatus(); })
        s.RefreshActiveAppStatus();
}

// The first of the valid application entries that matches.
template <class S, class Match>
Structures::ActiveAppStatus* FindActiveApp(S& s, Match match)
{
    Structures::AllActiveAppStatus* all = s.ActiveApps;
    if (!all)
        return nullptr;
    const int32_t count = all->ActiveCount < Structures::AllActiveAppStatus::Capacity
                              ? all->ActiveCount
                              : Structures::AllActiveAppStatus::Capacity;
    for (int32_t i = 0; i < count && i < all->Apps.Count(); ++i)
        if (Structures::ActiveAppStatus* app = all->Apps.At(i); app && match(app))
            return app;
    return nullptr;
}

// The running application of that type, or null.
template <class S>
Structures::ActiveAppStatus* GetNetAppStatusById(S& s, int32_t type)
{
    if constexpr (requires { s.GetNetAppStatusById(type); })
        return s.GetNetAppStatusById(type);
    else
        return FindActiveApp(s, [type](Structures::ActiveAppStatus* app) { return app->AppType == type; });
}

// The network application in front (not the TV user interface, not flagged
// 0x20), or null.
template <class S>
Structures::ActiveAppStatus* GetActiveNetAppStatus(S& s)
{
    if constexpr (requires { s.GetActiveNetAppStatus(); })
        return s.GetActiveNetAppStatus();
    else
        return FindActiveApp(
            s, [](Structures::ActiveAppStatus* app) { return app->AppType != 1 && (app->Flags & 0x20) == 0; });
}

// Floating graphics (sidebar false) or the side bar went up or down.
template <class S>
void ReportGraphicsStatus(S& s, bool sidebar, bool up)
{
    if constexpr (requires { s.ReportGraphicsStatus(sidebar, up); }) {
        s.ReportGraphicsStatus(sidebar, up);
    } else {
        Kit::Trace(std::string("Reporting ") + (sidebar ? "SideBar " : "Floater ") + (up ? "Up" : "Down"));
        const int32_t payload = up ? 1 : 0;
        if (NARB_ReportAsyncEvent(1, sidebar ? 6 : 7, &payload, sizeof(payload)) == 0)
            std::printf(sidebar ? "Error in sending sidebar status to NARB!\n"
                                : "Error in sending floating graphics status to NARB!\n");
    }
}

// An input-capturing screen of a kind (1 input banner, 2 menu, 3 channel
// entry) is shown or gone.
template <class S>
void ReportInputOSDStatus(S& s, int32_t kind, bool shown)
{
    if constexpr (requires { s.ReportInputOSDStatus(kind, shown); }) {
        s.ReportInputOSDStatus(kind, shown);
    } else {
        Kit::Trace("Reporting Input OSD");
        const int32_t payload[2] = {shown ? 1 : 0, kind == 2 ? 9 : kind == 3 ? 10 : 1};
        if (NARB_ReportAsyncEvent(1, 8, payload, sizeof(payload)) == 0)
            std::printf("Error sending input osd status to NARB!\n");
    }
}

// ---- Signal, sources and channels ----------------------------------------------

template <class S>
void SetChannelLock(S& s, Structures::VirtualChannel* channel, bool on)
{
    if (!channel)
        return;
    if constexpr (requires { s.SetChannelLock(channel, on); })
        s.SetChannelLock(channel, on);
    else
        VELK_SetChannelLock(channel->Major, channel->Minor, on ? 1 : 0);
}

}  // namespace RuziRiv::SettingsCalls
