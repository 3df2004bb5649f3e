#pragma once

// The secrets the simulated middleware keeps in its settings file (the key
// phrase of the wireless network it joined, the guide-data service's
// password): they have to be handed on again, so they cannot be hashed;
// each is sealed (libsodium's secretbox) with a key of the set's own, made
// once and kept on the factory partition apart from the settings file,
// readable by its owner only. Sealed texts and other texts that may hold any
// byte are kept as hexadecimal digits so that they survive the file's line
// format. A secret never reaches a trace, the call log or the file in clear.

#include <string>

namespace Velk {

// The text as hexadecimal digits, and back; Unhex gives an empty text when
// its argument is not one.
std::string Hex(const std::string& bytes);
std::string Unhex(const std::string& text);

// The secret sealed and written as hexadecimal digits; empty when it cannot
// be sealed (no sealing key can be kept, a full disk).
std::string SealToHex(const std::string& secret);
// The secret a text of SealToHex holds; false when it does not open (another
// set's key, a damaged file).
bool OpenHex(const std::string& sealed, std::string& secret);

}  // namespace Velk
