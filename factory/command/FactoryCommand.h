#pragma once

#include "core/events/FactoryCommandResult.h"

#include <cstdint>

extern "C" {
// Decodes the service-remote command at `command`, carries it out and fills
// `result` with what the screen is to show. 1 done (or ignored), 0 failed.
int32_t FactoryCommandProcess(const FactoryCommandRecord* command, FactoryCommandResult* result);

// Fill a result: a form class (FactoryResultClass) at a 0-based item; a named
// value (the name's first 32 bytes); a code for the factory subsystem to carry
// out; a text (its first 256 bytes) in a message box with its flags.
void SetResultDisplayMenu(int32_t formClass, int32_t index, FactoryCommandResult* result);
void SetResultDisplayValue(const char* name, int32_t value, FactoryCommandResult* result);
void SetResultRawCommand(uint32_t code, FactoryCommandResult* result);
void SetResultDisplayMessage(int32_t formClass, const char* text, int32_t flags, FactoryCommandResult* result);

// Leaves the factory mode: chip prints back on, indicator normal, the factory
// jig's pin low, the stored factory-mode flag cleared. Returns 1.
int32_t FactoryCommandExitMMode(void);

// Selects row 0 to 12 of the factory model table: the model's customised
// properties 18 and 19 and the chip's model group. Returns 1.
int32_t ServiceSelectModel(int32_t row);

// Selects input `index` of the set's input list for the main window. Returns 1.
int32_t ZapToVideoExt(int32_t index);

// Tune a channel for the production tests: the first input, a discovery of
// the channel, then up to 12 (analogue) or 22 (digital) tuning attempts.
// 1 when tuned, 0 when not.
int32_t DiscoverAndSetChannelAnalog(int32_t major, int32_t minor);
int32_t DiscoverAndSetChannel(int32_t major, int32_t minor);
}

namespace FactoryCommand {

// The settings-file key of the access code that turns the factory mode on,
// and the code that applies when the file has none.
inline constexpr const char* EntryCodeKey = "FactoryEntryCode";
inline constexpr uint32_t DefaultEntryCode = 0x40EE02FD;
// The code in force now.
uint32_t FactoryEntryCode();

// Back to the state of a set just switched on (factory mode off, no test
// running), for tests that start from there.
void ResetState();

}  // namespace FactoryCommand
