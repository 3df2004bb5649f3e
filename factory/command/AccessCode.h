#pragma once

#include <cstdint>

namespace FactoryCommand {

// An access code kept in the settings file under `key`: a decimal or "0x"
// hexadecimal number of 32 bits. `fallback` when the file has none, or (with a
// diagnostic line) when the text is not such a number.
uint32_t AccessCode(const char* key, uint32_t fallback);

}  // namespace FactoryCommand
