/*
 * Adds four words to the key script's command table, each a function that checks its arguments and
 * calls into the simulation. Number and Bytes turn script words into a code and a payload. Wrong
 * arguments answer false before anything is sent.
 */
#include "platform/sim/ScriptCommands.h"

#include "platform/sim/Simulation.h"

#include <cstdlib>
#include <optional>

namespace Sim {

namespace {

std::optional<uint32_t> Number(const std::string& word)
{
    // strtoul reads an empty word as 0 with nothing left over, so it has to be refused here.
    if (word.empty())
        return std::nullopt;
    char* end = nullptr;
    // Base 0 follows the prefix: "20", "0x14" and "024" all give 20.
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    if (*end != '\0' || value > 0xFFFFFFFFul || word[0] == '-')
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

// Payload bytes are written in hex: "01", "0xff", "7F".
std::optional<std::vector<uint8_t>> Bytes(const std::vector<std::string>& words, size_t first)
{
    // With no words from `first` on, this stays an empty list, which is a valid payload and
    // differs from nullopt, the answer for a malformed word.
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

}  // namespace

void AddScriptCommands(KeyScriptHooks& hooks)
{
    hooks.Commands["command"] = [](const std::vector<std::string>& args) {
        if (args.empty())
            return false;
        const auto code = Number(args[0]);
        auto payload = Bytes(args, 1);
        if (!code || !payload)
            return false;
        // For example, "command 20 01 ff" sends code 20 with the payload bytes 1 and 255.
        SendCommand(*code, std::move(*payload));
        return true;
    };
    hooks.Commands["event"] = [](const std::vector<std::string>& args) {
        if (args.empty())
            return false;
        const auto type = Number(args[0]);
        auto payload = Bytes(args, 1);
        if (!type || !payload)
            return false;
        PostEvent(*type, std::move(*payload));
        return true;
    };
    hooks.Commands["standby"] = [](const std::vector<std::string>& args) {
        if (!args.empty())
            return false;
        GoToStandby(1);
        return true;
    };
    hooks.Commands["wakeup"] = [](const std::vector<std::string>& args) {
        if (!args.empty())
            return false;
        WakeUp(1);
        return true;
    };
}

}  // namespace Sim
