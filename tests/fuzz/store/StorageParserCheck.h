#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Feeds arbitrary bytes to the settings file parser, as they are and with a
// valid trailer added, and checks what the store makes of them: nothing from a
// damaged file, only entries the file format can carry, and a file that loads
// back to the same entries. Returns the first violation, or an empty text.
std::string CheckStorageParser(const uint8_t* data, size_t size);
