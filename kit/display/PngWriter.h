#pragma once

#include <cstdint>
#include <string>

namespace Kit {

// Writes 8-bit RGBA rows as a PNG file. `pixels` holds `height` rows of
// `pitch` bytes, each pixel a 32-bit ARGB word in native byte order (the
// layout of DirectFB's ARGB surfaces). Returns false on any I/O error.
bool WritePngFromArgb(const std::string& path, const void* pixels, int width, int height, int pitch, bool keepAlpha);

}  // namespace Kit
