#pragma once

#include "kit/resources/PngReader.h"
#include "kit/runtime/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace TestSupport {

// True when each of red, green and blue of a pixel (0xRRGGBB) lies within
// `tolerance` of the colour expected, as scaled and blended pictures do.
inline bool Near(uint32_t actual, uint32_t expected, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > tolerance)
            return false;
    return true;
}

// The colour of a screenshot's pixel, without its alpha (0xRRGGBB); 0 when
// the shot cannot be read or the pixel lies outside it.
inline uint32_t Pixel(const std::string& shot, int x, int y)
{
    Resources::PngImage image;
    if (!Resources::ReadPng(shot, image) || x >= image.Width || y >= image.Height)
        return 0;
    return image.Argb[static_cast<std::size_t>(y * image.Width + x)] & 0xFFFFFF;
}

// The smallest rectangle holding every pixel in which two screenshots
// differ, looking only inside `within` (the whole shot when it is empty);
// empty when they are the same there or cannot be compared.
inline Kit::Rect Changed(const std::string& first, const std::string& second, Kit::Rect within = {})
{
    Resources::PngImage a, b;
    if (!Resources::ReadPng(first, a) || !Resources::ReadPng(second, b) || a.Width != b.Width || a.Height != b.Height)
        return {};
    if (within.IsEmpty())
        within = {0, 0, a.Width, a.Height};
    const int top = std::max(0, within.Top), bottom = std::min(a.Height, within.Bottom);
    const int left = std::max(0, within.Left), right = std::min(a.Width, within.Right);
    Kit::Rect box {a.Width, a.Height, 0, 0};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.Argb[static_cast<std::size_t>(y * a.Width + x)] != b.Argb[static_cast<std::size_t>(y * a.Width + x)])
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.Left < box.Right ? box : Kit::Rect {};
}

// The number of pixels inside `within` in which two screenshots differ; -1
// when they cannot be compared.
inline int DifferingPixels(const std::string& first, const std::string& second, Kit::Rect within)
{
    Resources::PngImage a, b;
    if (!Resources::ReadPng(first, a) || !Resources::ReadPng(second, b) || a.Width != b.Width || a.Height != b.Height)
        return -1;
    within = within.Intersect({0, 0, a.Width, a.Height});
    int count = 0;
    for (int y = within.Top; y < within.Bottom; ++y)
        for (int x = within.Left; x < within.Right; ++x)
            count +=
                a.Argb[static_cast<std::size_t>(y * a.Width + x)] != b.Argb[static_cast<std::size_t>(y * a.Width + x)];
    return count;
}

}  // namespace TestSupport
