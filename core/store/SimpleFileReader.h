#pragma once

#include <string>
#include <string_view>

// The whole text of a file of at most 262144 bytes (longer files are cut
// there), up to its first zero byte; empty when the file cannot be opened.
// System paths resolve below the program's root directory. The settings object
// shows text files with it.
std::string LoadStringFromFile(std::string_view path);
