#include "root/driver/ScreenChecks.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

#include "core/events/EventTranslation.h"
#include "core/primitives/ScreenCheck.h"
#include "kit/core/Root.h"
#include "kit/runtime/KitC.h"
#include "kit/runtime/Runtime.h"
#include "platform/sim/RemoteKeys.h"

namespace MainApp {

namespace {

// What the checks keep between two of them, on the GUI thread; the script's
// line comes from the script's thread under its lock.
struct CheckState {
    std::atomic<bool> Enabled {false};
    std::atomic<int> Breaches {0};
    // The last key or event handled since the last check; empty: none.
    std::string Input;
    // Whether anything happened since the last check, and where the screen
    // was drawn meanwhile.
    bool Pending = true;
    Kit::Rect Drawn {0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    // Every breach printed, without its cause, so that each is printed once.
    std::set<std::string> Found;
    std::mutex LineLock;
    std::string Line;
} g_checks;

std::string KeyName(int platformCode)
{
    for (const Sim::RemoteButton& button : Sim::RemoteButtons())
        if (button.PlatformCode == platformCode)
            return std::string("key ") + button.Name;
    return "key " + std::to_string(platformCode);
}

std::string EventName(uint32_t type)
{
    const Events::Translation* entry = Events::FindTranslation(type);
    if (entry && entry->DebugName)
        return std::string("event ") + entry->DebugName;
    char name[32];
    std::snprintf(name, sizeof name, "event 0x%X", static_cast<unsigned>(type));
    return name;
}

// What led to the screen as it is: the last key or event, and the script's
// line that was playing.
std::string Cause()
{
    std::string cause = "after " + (g_checks.Input.empty() ? std::string("time passed") : g_checks.Input);
    std::lock_guard lock(g_checks.LineLock);
    if (!g_checks.Line.empty())
        cause += " (script " + g_checks.Line + ")";
    return cause;
}

}  // namespace

void EnableScreenChecks()
{
    g_checks.Enabled = true;
}

bool ScreenChecksEnabled()
{
    return g_checks.Enabled.load(std::memory_order_relaxed);
}

int ScreenCheckBreaches()
{
    return g_checks.Breaches.load();
}

void NoteScriptLine(int number, const std::string& text)
{
    if (!ScreenChecksEnabled())
        return;
    std::lock_guard lock(g_checks.LineLock);
    g_checks.Line = "line " + std::to_string(number) + ": " + text;
}

void NoteKeyForChecks(int platformCode)
{
    if (!ScreenChecksEnabled())
        return;
    g_checks.Input = KeyName(platformCode);
    g_checks.Pending = true;
}

void NoteEventForChecks(uint32_t type)
{
    if (!ScreenChecksEnabled())
        return;
    g_checks.Input = EventName(type);
    g_checks.Pending = true;
}

void NoteDrawnForChecks(const std::vector<Kit::Rect>& areas)
{
    if (!ScreenChecksEnabled())
        return;
    for (const Kit::Rect& area : areas)
        g_checks.Drawn = g_checks.Drawn.Union(area);
    g_checks.Pending = g_checks.Pending || !areas.empty();
}

void CheckSettledScreen(Core::Root* root)
{
    if (!ScreenChecksEnabled() || !g_checks.Pending || !root)
        return;
    // Not at rest: a signal will still change the screen, or a view moves.
    if (KitIsSignalPending() || Kit::IsMotionActive())
        return;
    for (const std::string& line : CheckScreen(root, g_checks.Drawn, Cause()))
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    g_checks.Input.clear();
    g_checks.Drawn = {};
    g_checks.Pending = false;
}

std::vector<std::string> CheckScreen(Core::Root* root, Kit::Rect area, const std::string& cause)
{
    // Each fault: what it is about ("focus", "text") and what is wrong.
    std::vector<std::pair<const char*, std::string>> faults;
    if (std::string focus = Primitives::CheckFocus(root); !focus.empty())
        faults.emplace_back("focus", std::move(focus));
    if (!area.IsEmpty())
        for (std::string& text : Primitives::CheckTexts(root, area))
            faults.emplace_back("text", std::move(text));
    std::vector<std::string> lines;
    for (const auto& [about, what] : faults) {
        // Known by what it says, whatever led to it.
        if (!g_checks.Found.insert(std::string(about) + ": " + what).second)
            continue;
        ++g_checks.Breaches;
        std::string line = "check failed: " + std::string(about) + ", " + cause + ": " + what +
                           "; forms: " + Primitives::DescribeForms(root);
        if (std::string(about) == "focus")
            line += "; focus: " + Primitives::DescribeFocus(root);
        lines.push_back(line);
    }
    return lines;
}

void ForgetScreenBreaches()
{
    g_checks.Found.clear();
    g_checks.Breaches = 0;
}

}  // namespace MainApp
