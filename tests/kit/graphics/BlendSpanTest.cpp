#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"

// The span functions must give the very words of the single-pixel blend: the
// golden pictures and every screen depend on it. Each span below mixes the
// cases the wide path tells apart (nothing drawn, opaque source, opaque or
// transparent destination, a repeated pair, translucent over translucent) in
// groups of four and across group edges, with lengths that leave a tail.

using namespace Graphics;

namespace {

using Pixels = std::vector<std::uint32_t>;

// Words of the kinds that select the paths: alpha 0, 1, half, 254 and 255
// with colours that differ in every channel.
std::uint32_t Word(std::mt19937& random, int kind)
{
    static const std::uint32_t kAlphas[] = {0x00, 0x01, 0x80, 0xFE, 0xFF};
    const std::uint32_t rgb = random() & 0xFFFFFFu;
    switch (kind) {
    case 0:
        return 0xFF000000u | rgb;
    case 1:
        return rgb;
    case 2:
        return 0x80203040u;  // a repeated translucent word
    default:
        return kAlphas[random() % 5] << 24 | rgb;
    }
}

// A span whose runs of one kind have random lengths, so that runs start and
// end inside groups of four as well as on their edges.
Pixels Span(std::mt19937& random, int length)
{
    Pixels pixels;
    while (static_cast<int>(pixels.size()) < length) {
        const int kind = static_cast<int>(random() % 4);
        const int run = 1 + static_cast<int>(random() % 9);
        for (int i = 0; i < run && static_cast<int>(pixels.size()) < length; ++i)
            pixels.push_back(Word(random, kind));
    }
    return pixels;
}

TEST(BlendSpan, EverySpanGivesTheSinglePixelWords)
{
    std::mt19937 random(20261215);
    const std::uint32_t kOpacities[] = {255, 254, 128, 1, 0};
    for (int round = 0; round < 400; ++round) {
        const int length = static_cast<int>(random() % 40);
        const Pixels under = Span(random, length);
        const Pixels over = Span(random, length);
        std::vector<std::uint8_t> coverage;
        for (std::uint32_t word : Span(random, length))
            coverage.push_back(static_cast<std::uint8_t>(word >> 24));
        const std::uint32_t colour = random() & 0xFFFFFFu;
        Blend::Cache cache;
        for (std::uint32_t opacity : kOpacities) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", opacity " << opacity);
            Pixels expected = under;
            Pixels actual = under;
            for (int i = 0; i < length; ++i)
                Blend::OverPixel(expected[i], over[i], opacity);
            Blend::OverSpan(actual.data(), over.data(), length, opacity, cache);
            EXPECT_EQ(actual, expected) << "OverSpan";

            expected = actual = under;
            for (int i = 0; i < length; ++i)
                Blend::Over(expected[i], colour, opacity);
            Blend::OverColorSpan(actual.data(), length, colour, opacity, cache);
            EXPECT_EQ(actual, expected) << "OverColorSpan";

            expected = actual = under;
            for (int i = 0; i < length; ++i)
                Blend::Over(expected[i], colour, opacity == 255 ? coverage[i] : MulDiv255(coverage[i], opacity));
            Blend::CoverSpan(actual.data(), coverage.data(), length, colour, opacity, cache);
            EXPECT_EQ(actual, expected) << "CoverSpan";
        }
    }
}

// Over an opaque destination the wide path mixes channels in 16-bit lanes:
// every source value, destination value and alpha against the exact rounding.
TEST(BlendSpan, OverOpaquePixelsRoundsEveryChannelExactly)
{
    Pixels under(256);
    Pixels expected(256);
    Blend::Cache cache;
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s) {
            const std::uint32_t colour = s << 16 | (255 - s) << 8 | (s ^ 0xA5);
            for (std::uint32_t d = 0; d < 256; ++d)
                under[d] = 0xFF000000u | (d ^ 0x5A) << 16 | d << 8 | (255 - d);
            expected = under;
            for (std::uint32_t& pixel : expected)
                Blend::Over(pixel, colour, a);
            Blend::OverColorSpan(under.data(), 256, colour, a, cache);
            ASSERT_EQ(under, expected) << "alpha " << a << ", source " << s;
        }
    }
}

}  // namespace
