#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Resources {

// A decoded picture: Width x Height ARGB words (0xAARRGGBB, not premultiplied),
// row after row without padding.
struct PngImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Argb;
};

// Reads any PNG (palette, grey, 16-bit, interlaced, with or without alpha) into
// 8-bit ARGB. Pictures wider or higher than 16384 pixels, or of more than 40
// million pixels, are refused. On failure answers false and, when `error` is
// given, a short reason ("cannot open", "not a PNG file", "picture too large",
// the decoder's message).
bool ReadPng(const std::string& path, PngImage& image, std::string* error = nullptr);

}  // namespace Resources
