#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Feeds arbitrary bytes to the line-up reader as a data file and checks the
// media servers it lists: each has a name, an address and a shared folder of
// bounded length, none holds a NUL byte (the file calls would cut the text
// there), the folder stays under the set's root whichever way it is read,
// and a server written back as its line is read back the same. Returns the
// first violation, or an empty text.
std::string CheckMediaServerList(const uint8_t* data, size_t size);
