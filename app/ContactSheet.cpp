// Puts screenshots side by side on one picture, each scaled down to a quarter
// of its width and height, in rows of four, for a look over many screens at
// once (scripts/atlas).
//
//   tvui_contactsheet SHEET.png SHOT.png...

#include "kit/display/PngWriter.h"
#include "kit/resources/PngReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 4;
constexpr int kScale = 4;
constexpr int kCellWidth = 960 / kScale;
constexpr int kCellHeight = 540 / kScale;
constexpr int kGap = 4;
constexpr uint32_t kBackground = 0xFF202020;

// The average of a kScale x kScale block of pixels, per channel.
uint32_t Average(const Resources::PngImage& image, int x, int y)
{
    uint32_t sum[4] = {};
    int count = 0;
    for (int dy = 0; dy < kScale && y + dy < image.Height; ++dy)
        for (int dx = 0; dx < kScale && x + dx < image.Width; ++dx, ++count) {
            const uint32_t pixel = image.Argb[static_cast<size_t>((y + dy) * image.Width + x + dx)];
            for (int channel = 0; channel < 4; ++channel)
                sum[channel] += (pixel >> (channel * 8)) & 0xFF;
        }
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel)
        result |= (count ? sum[channel] / static_cast<uint32_t>(count) : 0) << (channel * 8);
    return result | 0xFF000000;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tvui_contactsheet SHEET.png SHOT.png...\n");
        return 2;
    }
    const int shots = argc - 2;
    const int rows = (shots + kColumns - 1) / kColumns;
    const int width = kColumns * (kCellWidth + kGap) + kGap;
    const int height = rows * (kCellHeight + kGap) + kGap;
    std::vector<uint32_t> sheet(static_cast<size_t>(width * height), kBackground);
    for (int n = 0; n < shots; ++n) {
        Resources::PngImage image;
        std::string error;
        if (!Resources::ReadPng(argv[n + 2], image, &error)) {
            std::fprintf(stderr, "tvui_contactsheet: %s: %s\n", argv[n + 2], error.c_str());
            continue;
        }
        const int left = kGap + (n % kColumns) * (kCellWidth + kGap);
        const int top = kGap + (n / kColumns) * (kCellHeight + kGap);
        for (int y = 0; y < std::min(kCellHeight, image.Height / kScale); ++y)
            for (int x = 0; x < std::min(kCellWidth, image.Width / kScale); ++x)
                sheet[static_cast<size_t>((top + y) * width + left + x)] = Average(image, x * kScale, y * kScale);
    }
    if (!Kit::WritePngFromArgb(argv[1], sheet.data(), width, height, width * 4, false)) {
        std::fprintf(stderr, "tvui_contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
