#pragma once

#include <string>

namespace Sim {

// The licence notice of the software the program ships with, as the set
// keeps it on its application partition: for each library (and the font) its
// name, its licence and the full terms its distribution carries (the
// copyright file of the installed package under `docRoot`, else a short
// notice naming the licence). In ISO 8859-1, which the set's reader expects.
std::string LicenceNotice(const std::string& docRoot = "/usr/share/doc");

// Writes the notice to `path` (its folder made) unless a file is there.
// False when it cannot be written.
bool InstallLicenceNotice(const std::string& path);

}  // namespace Sim
