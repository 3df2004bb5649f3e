#include "platform/harness/ScriptCommands.h"

#include "platform/dorv/DorvMedia.h"
#include "platform/sim/Simulation.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/VelkNetwork.h"
#include "platform/velk/VelkPicture.h"
#include "platform/velk/VelkSystem.h"
#include "platform/velk/VelkTime.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace Sim {

namespace {

std::optional<uint32_t> Number(const std::string& word)
{
    if (word.empty())
        return std::nullopt;
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    if (*end != '\0' || value > 0xFFFFFFFFul || word[0] == '-')
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

// Payload bytes are written in hex: "01", "0xff", "7F".
std::optional<std::vector<uint8_t>> Bytes(const std::vector<std::string>& words, size_t first)
{
    std::vector<uint8_t> bytes;
    for (size_t i = first; i < words.size(); ++i) {
        std::string text = words[i];
        if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)
            text.erase(0, 2);
        if (text.empty() || text.size() > 2)
            return std::nullopt;
        char* end = nullptr;
        const unsigned long value = std::strtoul(text.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

// All arguments as numbers, exactly `count` of them.
std::optional<std::vector<uint32_t>> Numbers(const std::vector<std::string>& words, size_t count)
{
    if (words.size() != count)
        return std::nullopt;
    std::vector<uint32_t> numbers;
    for (const auto& word : words) {
        const auto number = Number(word);
        if (!number || *number > 0x7FFFFFFF)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// A Once recording timer of the first tuner, as the record timer screen
// writes it: id, minutes from now, duration in minutes, channel.
bool SetOnceTimer(const std::vector<uint32_t>& n)
{
    VelkTimerRecord timer {};
    timer.Enabled = 1;
    timer.Start = Velk::BrokenTime(VELK_GetCurrentNetworkTime() + static_cast<int64_t>(n[1]) * 60);
    timer.Duration = static_cast<int32_t>(std::min<uint32_t>(n[2], 24 * 60) * 60);
    timer.DaysOfWeek = 1 << timer.Start.WeekDay;
    timer.Major = static_cast<int32_t>(n[3]);
    timer.Minor = static_cast<int32_t>(n[4]);
    timer.TimesType = VELK_TIMER_TIMES_TYPE_ONCE;
    timer.SourceType = 1;
    return VELK_SetTimer(static_cast<int32_t>(n[0]), timer) == 0;
}

// How long the set takes, at most, from a front-panel button press to its
// key event (the Menu button's notice goes first and the key follows).
constexpr int FrontPanelKeyDelayMs = 100;

// The remote keys a script can hold down, by name, and the product property
// through which the set reports each held; 0 for any other name.
int32_t HeldKeyProperty(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return 0;
    if (args[0] == "MUTE")
        return 0x33;
    if (args[0] == "OK")
        return 0x34;
    if (args[0] == "INFO")
        return 0x35;
    return 0;
}

}  // namespace

void AddScriptCommands(KeyScriptHooks& hooks)
{
    // A line with the wrong arguments fails; a well-formed one the set
    // refuses in the state it is in (a timer it does not take, a stick that
    // is not there) is declined.
    const auto declined = [](bool ok) { return ok ? LineResult::Done : LineResult::Declined; };
    hooks.Commands["command"] = [](const std::vector<std::string>& args) {
        if (args.empty())
            return LineResult::Failed;
        const auto code = Number(args[0]);
        auto payload = Bytes(args, 1);
        if (!code || !payload)
            return LineResult::Failed;
        SendCommand(*code, std::move(*payload));
        return LineResult::Done;
    };
    hooks.Commands["event"] = [](const std::vector<std::string>& args) {
        if (args.empty())
            return LineResult::Failed;
        const auto type = Number(args[0]);
        auto payload = Bytes(args, 1);
        if (!type || !payload)
            return LineResult::Failed;
        PostEvent(*type, std::move(*payload));
        return LineResult::Done;
    };
    hooks.Commands["standby"] = [](const std::vector<std::string>& args) {
        if (!args.empty())
            return LineResult::Failed;
        GoToStandby(1);
        return LineResult::Done;
    };
    hooks.Commands["wakeup"] = [](const std::vector<std::string>& args) {
        if (!args.empty())
            return LineResult::Failed;
        WakeUp(1);
        return LineResult::Done;
    };
    hooks.Commands["timer"] = [declined](const std::vector<std::string>& args) {
        const auto numbers = Numbers(args, 5);
        return numbers ? declined(SetOnceTimer(*numbers)) : LineResult::Failed;
    };
    hooks.Commands["hold"] = [](const std::vector<std::string>& args) {
        const int32_t property = HeldKeyProperty(args);
        if (!property)
            return LineResult::Failed;
        Velk::SetKeyHeld(property, true);
        return LineResult::Done;
    };
    hooks.Commands["release"] = [&hooks](const std::vector<std::string>& args) {
        const int32_t property = HeldKeyProperty(args);
        if (!property)
            return LineResult::Failed;
        // A key pressed while this one is held may still be on its way: the
        // set delivers its front-panel Menu button a while after the press.
        // The key is let go only once such a key has arrived, as a hand that
        // holds a remote key through a button press would.
        if (hooks.Wait)
            hooks.Wait(FrontPanelKeyDelayMs);
        Velk::SetKeyHeld(property, false);
        return LineResult::Done;
    };
    hooks.Commands["media"] = [declined](const std::vector<std::string>& args) {
        if (args.size() == 3 && args[0] == "server" && (args[2] == "on" || args[2] == "off"))
            return declined(Dorv::SwitchServer(args[1], args[2] == "on"));
        // A controller on the home network pushes a stick file, or stops.
        if (args.size() == 3 && args[0] == "push") {
            if (args[1] != "photo" && args[1] != "music" && args[1] != "video")
                return LineResult::Failed;
            return declined(Dorv::PushMedia(args[1], args[2]));
        }
        if (args.size() == 2 && args[0] == "push" && args[1] == "stop")
            return declined(Dorv::PushStop());
        if (args.size() != 2)
            return LineResult::Failed;
        if (args[0] == "insert" || args[0] == "remove")
            return declined(PlugMediumByHand(args[1], args[0] == "insert"));
        if (args[0] == "fifo")
            return declined(Dorv::MakeFifo(args[1]));
        return LineResult::Failed;
    };
    // An access point of the line-up goes out of reach, falls silent or is
    // back as usual; its name is every word but the last ("Old Router").
    hooks.Commands["wlan"] = [declined](const std::vector<std::string>& args) {
        if (args.size() < 2)
            return LineResult::Failed;
        const std::string& how = args.back();
        if (how != "on" && how != "off" && how != "silent")
            return LineResult::Failed;
        std::string name = args[0];
        for (size_t word = 1; word + 1 < args.size(); ++word)
            name += " " + args[word];
        const Velk::ApReach reach = how == "on" ? Velk::ApReach::InReach
                                    : how == "off" ? Velk::ApReach::Away
                                                   : Velk::ApReach::Silent;
        return declined(Velk::SetAccessPointReach(name, reach));
    };
    hooks.Commands["videowindow"] = [declined](const std::vector<std::string>& args) {
        const auto n = Numbers(args, 4);
        if (!n)
            return LineResult::Failed;
        return declined(VELK_SetDisplayWindow(0, static_cast<int32_t>((*n)[0]), static_cast<int32_t>((*n)[1]),
                                              static_cast<int32_t>((*n)[2]), static_cast<int32_t>((*n)[3])) == 0);
    };
}

bool PlugMediumByHand(const std::string& name, bool in)
{
    // The stick comes or goes for the whole set, not for one layer of it.
    if (!(in ? Dorv::InsertMedium(name) : Dorv::RemoveMedium(name)))
        return false;
    Velk::RemovableMediumChanged();
    return true;
}

}  // namespace Sim
