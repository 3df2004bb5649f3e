#pragma once

#include "core/events/FactoryCommandResult.h"
#include "factory/command/FactoryState.h"

#include <cstdint>
#include <span>

namespace FactoryCommand {

enum EntryFlags : uint8_t {
    Gated = 1,          // acts only while the factory mode is on
    RepeatIgnored = 2,  // ignored while the record's Repeat word is set
    EntryCodeSlot = 4,  // matches the factory entry code of the settings file
};

// One entry of the service remote's code table: the codes it takes (a range
// whose low byte, or for the analogue channels third byte, is a parameter),
// its flags, what it does and up to three parameters of that action.
struct CodeEntry {
    uint32_t Low;
    uint32_t High;
    uint8_t Flags;
    Outcome (*Action)(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
    int32_t A = 0;
    int32_t B = 0;
    int32_t C = 0;
};

// The table in decoding order: the first entry that takes a code runs it.
std::span<const CodeEntry> CodeTable();

}  // namespace FactoryCommand
