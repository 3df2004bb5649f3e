// Puts screenshots side by side on one picture, each scaled down to a quarter
// of its width and height, in rows of four, for a look over many screens at
// once (scripts/atlas). Under each picture stands its name: the file name
// without ".png", so that a screen seen on a sheet can be found and opened.
//
//   tvui_contactsheet [--font FONT.ttf] SHEET.png SHOT.png...
//
// Without a font (or when it cannot be read) the pictures stand unlabelled.

#include "kit/display/PngWriter.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/TextLayout.h"
#include "kit/resources/PixelBuffer.h"
#include "kit/resources/PngReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kColumns = 4;
constexpr int kScale = 4;
constexpr int kCellWidth = 960 / kScale;
constexpr int kCellHeight = 540 / kScale;
constexpr int kLabelHeight = 18;
constexpr int kLabelSize = 13;
constexpr int kGap = 4;
constexpr uint32_t kBackground = 0xFF202020;
// The painter's colour words are 0xAABBGGRR.
constexpr Graphics::Color kLabelColor = 0xFFE0E0E0;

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

// The name a picture is labelled with: its file name without folder and
// ".png", widened to UTF-16 (the atlas's names are ASCII).
std::u16string Label(std::string_view path)
{
    const size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.ends_with(".png"))
        name.remove_suffix(4);
    return {name.begin(), name.end()};
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const Graphics::Font* font = nullptr;
    if (arguments.size() >= 2 && arguments[0] == "--font") {
        auto& engine = Graphics::FontEngine::Instance();
        engine.Init(Graphics::FontEngine::DefaultCapacity);
        if (engine.RegisterFont(arguments[1]) >= 0)
            font = engine.Get(kLabelSize);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tvui_contactsheet [--font FONT.ttf] SHEET.png SHOT.png...\n");
        return 2;
    }
    const int shots = static_cast<int>(arguments.size()) - 1;
    const int rows = (shots + kColumns - 1) / kColumns;
    const int rowHeight = kCellHeight + (font ? kLabelHeight : 0) + kGap;
    const int width = kColumns * (kCellWidth + kGap) + kGap;
    const int height = rows * rowHeight + kGap;
    std::vector<uint32_t> sheet(static_cast<size_t>(width * height), kBackground);
    Graphics::Painter painter(Resources::PixelBuffer {sheet.data(), width, height, width});
    for (int n = 0; n < shots; ++n) {
        const std::string& shot = arguments[static_cast<size_t>(n) + 1];
        const int left = kGap + (n % kColumns) * (kCellWidth + kGap);
        const int top = kGap + (n / kColumns) * rowHeight;
        if (font)
            Graphics::DrawTextLine(painter, *font, Label(shot),
                                   {left, top + kCellHeight, left + kCellWidth, top + kCellHeight + kLabelHeight},
                                   kLabelColor, Graphics::AlignH::Left, Graphics::AlignV::Center, true);
        Resources::PngImage image;
        std::string error;
        if (!Resources::ReadPng(shot, image, &error)) {
            std::fprintf(stderr, "tvui_contactsheet: %s: %s\n", shot.c_str(), error.c_str());
            continue;
        }
        for (int y = 0; y < std::min(kCellHeight, image.Height / kScale); ++y)
            for (int x = 0; x < std::min(kCellWidth, image.Width / kScale); ++x)
                sheet[static_cast<size_t>((top + y) * width + left + x)] = Average(image, x * kScale, y * kScale);
    }
    if (!Kit::WritePngFromArgb(arguments[0], sheet.data(), width, height, width * 4, false)) {
        std::fprintf(stderr, "tvui_contactsheet: cannot write %s\n", arguments[0].c_str());
        return 1;
    }
    return 0;
}
