#pragma once

#include "kit/display/PngWriter.h"
#include "kit/resources/PixelBuffer.h"
#include "kit/resources/PngReader.h"
#include "kit/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

// Compares `area` of an ARGB buffer with the golden PNG `name` in `folder`
// (relative to the source tree, e.g. "tests/kit/views/golden"); without
// `withAlpha` the pixels count as opaque. With TVUI_UPDATE_GOLDEN=1 in the
// environment the golden file is written instead. On a mismatch the picture
// drawn goes to golden-actual/ in the working directory.
inline void ExpectMatchesGolden(const Resources::PixelBuffer& pixels, const Kit::Rect& area, const std::string& folder,
                                const std::string& name, bool withAlpha)
{
    const char* source = std::getenv("TVUI_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "TVUI_SOURCE_DIR is not set";
    const std::string golden = std::string(source) + "/" + folder + "/" + name;
    const Resources::PixelBuffer part = pixels.Sub(area);
    const char* update = std::getenv("TVUI_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(Kit::WritePngFromArgb(golden, part.Pixels, part.Width, part.Height, part.Stride * 4, withAlpha));
        GTEST_SKIP() << "wrote " << golden;
    }
    Resources::PngImage expected;
    std::string error;
    ASSERT_TRUE(Resources::ReadPng(golden, expected, &error)) << golden << ": " << error;
    ASSERT_EQ(expected.Width, part.Width);
    ASSERT_EQ(expected.Height, part.Height);
    int differences = 0;
    std::string first;
    for (int y = 0; y < part.Height; ++y)
        for (int x = 0; x < part.Width; ++x) {
            const std::uint32_t actual = part.At(x, y) | (withAlpha ? 0u : 0xFF000000u);
            const std::uint32_t wanted = expected.Argb[static_cast<size_t>(y * part.Width + x)];
            if (actual != wanted && differences++ == 0)
                first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(actual) + " instead of " +
                        std::to_string(wanted);
        }
    if (differences) {
        std::filesystem::create_directories("golden-actual");
        Kit::WritePngFromArgb("golden-actual/" + name, part.Pixels, part.Width, part.Height, part.Stride * 4,
                              withAlpha);
        ADD_FAILURE() << differences << " pixels differ from " << golden << ", first at " << first
                      << "; the picture drawn is in golden-actual/" << name;
    }
}

}  // namespace TestSupport
