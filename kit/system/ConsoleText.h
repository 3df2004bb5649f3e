#pragma once

#include <string>
#include <string_view>

namespace Kit {

// Text from outside the program (names and labels from the middleware, keys
// and values from files) made safe for one console line: every control byte
// (below 0x20, and 0x7F) becomes "\xNN", and a backslash "\\", so that such
// text can neither break the line nor send terminal commands.
std::string ConsoleText(std::string_view text);
// The same for text that can only be ASCII (a MAC address, a code): every
// byte above 0x7E shows as "\xNN" as well.
std::string AsciiConsoleText(std::string_view text);
// Whether ConsoleText leaves the text as it is.
bool IsConsoleSafe(std::string_view text);

}  // namespace Kit
