/*
 * Checks that Fill draws artwork shapes exactly as a slow reference does. Sampled tests sixteen
 * points in every pixel and blends the resulting coverage, while Filled hands the same shape to
 * Fill on an equal background. The first test compares the two over the whole picture for each
 * entry of Shapes, and the second limits Fill to a smaller area. Both compare whole words with no
 * tolerance, so a faster way of filling must keep the sample positions, the rounding and the
 * blending.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Painter.h"

using namespace Graphics;
using namespace Graphics::Artwork;

namespace {

constexpr int kSize = 64;
// Each colour channel also differs from the background's, so a wrong coverage can't hide where ink
// and background agree.
constexpr Color kInk = 0xC0F0A020;  // translucent, so that coverage shows in every channel

// The pixels a shape gives when every pixel is sampled sixteen times, the
// way the artwork is defined, composited the same way as Fill does.
std::vector<std::uint32_t> Sampled(const Shape& shape)
{
    std::vector<std::uint32_t> pixels(kSize * kSize, 0xFF302010u);
    Painter painter(Resources::PixelBuffer {pixels.data(), kSize, kSize, kSize});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int inside = 0;
            // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel in both directions.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    inside += shape(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
            // Adding 8 rounds to the nearest value: 1 sample gives 263 / 16 = 16, 8 give 128 and
            // all 16 give 255. Pixels without a hit are not blended at all.
            if (inside)
                painter.BlendPixel(x, y, kInk, static_cast<std::uint8_t>((inside * 255 + 8) / 16));
        }
    return pixels;
}

std::vector<std::uint32_t> Filled(const Shape& shape, const Kit::Rect& area = {0, 0, kSize, kSize})
{
    std::vector<std::uint32_t> pixels(kSize * kSize, 0xFF302010u);
    Painter painter(Resources::PixelBuffer {pixels.data(), kSize, kSize, kSize});
    Fill(painter, area, kInk, shape);
    return pixels;
}

struct ShapeCase {
    std::string Name;
    Shape Value;
};

// Shapes whose edges fall on pixel edges, on sample rows and in between,
// alone, combined and scaled, as the artwork uses them.
std::vector<ShapeCase> Shapes()
{
    const Shape ring = Difference(Circle(32, 32, 20), Circle(32, 32, 14.5f));
    const Shape triangle = Polygon({{8, 56}, {32.3f, 6.1f}, {57.7f, 50}});
    // The circle on sample rows has its centre on a sample point and a whole radius, so its
    // outermost points fall exactly on samples and test how ties are decided. The default Shape at
    // the end is called by Sampled like the others, so it must be callable.
    return {
        {"rectangle on pixel edges", RoundedRect(8, 8, 40, 24, 0)},
        {"rounded rectangle", RoundedRect(3.5f, 5.25f, 60.1f, 41.7f, 9.3f)},
        {"rounded rectangle with a radius too large", RoundedRect(10, 10, 30, 50, 40)},
        {"circle", Circle(31.3f, 30.6f, 17.2f)},
        {"circle on sample rows", Circle(32.125f, 32.375f, 10)},
        {"segment", Segment({6, 50}, {58.5f, 9.25f}, 5.5f)},
        {"vertical segment", Segment({32, 4}, {32, 60}, 4)},
        {"point segment", Segment({20, 20}, {20, 20}, 9)},
        {"triangle", triangle},
        {"concave polygon", Polygon({{4, 4}, {60, 4}, {60, 60}, {32, 20}, {4, 60}})},
        {"ring", ring},
        {"union", Union(RoundedRect(2, 30, 62, 36, 2), Circle(20, 20, 12))},
        {"ring cut in half", Difference(ring, RoundedRect(0, 0, 32, 64, 0))},
        {"scaled ring", Scaled(ring, {32, 32}, {30, 34}, 100.0f, 71.0f)},
        {"scaled triangle, moved down", Scaled(triangle, {32, 32}, {32, 40}, 1.0f, 0.8f)},
        {"a plain test", Shape([](float x, float y) { return x * 0.3f + y > 30; })},
        {"nothing", Shape()},
    };
}

TEST(ArtworkTest, FillGivesWhatSamplingEveryPixelGives)
{
    for (const ShapeCase& c : Shapes()) {
        const std::vector<std::uint32_t> expected = Sampled(c.Value);
        const std::vector<std::uint32_t> got = Filled(c.Value);
        // Counting gives one message for each shape, where checking pixel by pixel could give
        // 4096.
        int differ = 0;
        for (size_t i = 0; i < got.size(); ++i)
            differ += got[i] != expected[i];
        EXPECT_EQ(differ, 0) << c.Name;
    }
}

TEST(ArtworkTest, FillStaysInsideItsArea)
{
    // The area lies wholly within the circle: its farthest corner, (10, 12), is about 29.7 from
    // the centre and the radius is 30. The circle reaches past all four sides, so a fill that
    // ignored the area would change pixels outside it.
    const Kit::Rect area {10, 12, 37, 50};
    const std::vector<std::uint32_t> expected = Sampled(Circle(32, 32, 30));
    const std::vector<std::uint32_t> got = Filled(Circle(32, 32, 30), area);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(got[y * kSize + x], area.Contains(Kit::Point {x, y}) ? expected[y * kSize + x] : 0xFF302010u)
                << x << "," << y;
}

}  // namespace
