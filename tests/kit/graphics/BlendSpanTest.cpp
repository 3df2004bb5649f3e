#include <gtest/gtest.h>

#include <algorithm>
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

// A translucent layer or text over a picture: opaque pixels of every colour,
// with runs of one colour and a few translucent pixels among them, so that
// the wide path goes from runs to varied pixels and back inside and across
// groups; every start alignment and length.
TEST(BlendSpan, OverAPictureGivesTheSinglePixelWordsAtEveryAlignment)
{
    std::mt19937 random(87);
    Pixels picture(300);
    for (std::size_t i = 0; i < picture.size();) {
        const std::uint32_t word = 0xFF000000u | (random() & 0xFFFFFFu);
        const int run = random() % 3 == 0 ? 1 + static_cast<int>(random() % 40) : 1;
        for (int k = 0; k < run && i < picture.size(); ++k)
            picture[i++] = random() % 23 == 0 ? (random() % 255) << 24 | (word & 0xFFFFFFu) : word;
    }
    std::vector<std::uint8_t> coverage(picture.size());
    for (std::uint8_t& value : coverage)
        value = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % 4 == 0 ? 255 : random() & 0xFF);
    Blend::Cache cache;
    for (std::uint32_t alpha : {1u, 128u, 254u, 255u}) {
        const std::uint32_t colour = random() & 0xFFFFFFu;
        for (int offset = 0; offset < 4; ++offset) {
            for (int length : {1, 3, 4, 5, 7, 16, 19, 20, 21, 37, 64, 295}) {
                SCOPED_TRACE(::testing::Message()
                             << "alpha " << alpha << ", offset " << offset << ", length " << length);
                Pixels expected = picture;
                Pixels actual = picture;
                for (int i = offset; i < offset + length; ++i)
                    Blend::Over(expected[i], colour, alpha);
                Blend::OverColorSpan(actual.data() + offset, length, colour, alpha, cache);
                ASSERT_EQ(actual, expected) << "OverColorSpan";

                expected = actual = picture;
                for (int i = offset; i < offset + length; ++i)
                    Blend::Over(expected[i], colour, alpha == 255 ? coverage[i] : MulDiv255(coverage[i], alpha));
                Blend::CoverSpan(actual.data() + offset, coverage.data() + offset, length, colour, alpha, cache);
                ASSERT_EQ(actual, expected) << "CoverSpan";
            }
        }
    }
}

// A glyph's rectangle over a picture, drawn rows at a time: opaque under
// every pixel, and with one translucent pixel in its last row (which has the
// whole rectangle drawn as spans), at widths of whole and half groups of
// eight.
TEST(BlendSpan, AGlyphRectangleOverAPictureGivesTheSinglePixelWords)
{
    std::mt19937 random(5);
    constexpr int Stride = 40;
    constexpr int Rows = 5;
    for (int width : {4, 8, 12, 20, 36}) {
        for (bool translucent : {false, true}) {
            for (std::uint32_t alpha : {90u, 255u}) {
                SCOPED_TRACE(::testing::Message()
                             << "width " << width << (translucent ? ", translucent" : "") << ", alpha " << alpha);
                Pixels picture(Stride * Rows);
                for (std::uint32_t& word : picture)
                    word = 0xFF000000u | (random() & 0xFFFFFFu);
                if (translucent)
                    picture[(Rows - 1) * Stride + width - 1] &= 0x80FFFFFFu;
                std::vector<std::uint8_t> coverage(picture.size());
                for (std::uint8_t& value : coverage)
                    value = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % 3 == 0 ? 255 : random());
                // A group of eight of full coverage, where the rectangle has one.
                if (width >= 8)
                    std::fill_n(coverage.begin() + Stride, 8, std::uint8_t {255});
                const std::uint32_t colour = random() & 0xFFFFFFu;
                Pixels expected = picture;
                for (int y = 0; y < Rows; ++y)
                    for (int x = 0; x < width; ++x) {
                        const std::uint8_t cover = coverage[y * Stride + x];
                        Blend::Over(expected[y * Stride + x], colour, alpha == 255 ? cover : MulDiv255(cover, alpha));
                    }
                Pixels actual = picture;
                Blend::Cache cache;
                Blend::CoverRect(actual.data(), Stride, coverage.data(), Stride, width, Rows, colour, alpha, cache);
                EXPECT_EQ(actual, expected);
            }
        }
    }
}

}  // namespace

// Long runs of one pair (a flat picture over a flat panel) are taken many
// pixels at a time, and short spans met again (a frame's corners row after
// row) give the words kept from the first time: a run broken at every place,
// over and under, and a short span met again with one word changed, against
// the single-pixel blend.
TEST(BlendSpan, LongRunsAndSpansMetAgainGiveTheSinglePixelWords)
{
    const std::uint32_t kUnder = 0x80203040u;
    Blend::Cache cache;
    const auto check = [&cache](const Pixels& under, const Pixels& over, std::uint32_t opacity) {
        const int length = static_cast<int>(under.size());
        Pixels expected = under;
        for (int i = 0; i < length; ++i)
            Blend::OverPixel(expected[i], over[i], opacity);
        for (int time = 0; time < 2; ++time) {
            Pixels actual = under;
            Blend::OverSpan(actual.data(), over.data(), length, opacity, cache);
            EXPECT_EQ(actual, expected) << "OverSpan, time " << time;
        }
        expected = under;
        for (int i = 0; i < length; ++i)
            Blend::Over(expected[i], over[0] & 0xFFFFFFu, MulDiv255(over[0] >> 24, opacity));
        Pixels actual = under;
        Blend::OverColorSpan(actual.data(), length, over[0] & 0xFFFFFFu, MulDiv255(over[0] >> 24, opacity), cache);
        EXPECT_EQ(actual, expected) << "OverColorSpan";
    };
    // A translucent source, and an opaque one (a fill).
    for (const std::uint32_t source : {0xC04080C0u, 0xFF4080C0u}) {
        for (const int length : {5, 8, 24, 31, 32, 33, 40, 71, 100}) {
            for (const std::uint32_t opacity : {255u, 200u}) {
                for (int at = 0; at < length; ++at) {
                    SCOPED_TRACE(::testing::Message() << std::hex << source << std::dec << ", length " << length
                                                      << ", opacity " << opacity << ", at " << at);
                    Pixels under(length, kUnder);
                    Pixels over(length, source);
                    check(under, over, opacity);
                    under[at] = 0xFF102030u;
                    check(under, over, opacity);
                    under[at] = kUnder;
                    over[at] = 0x20FFFFFFu;
                    check(under, over, opacity);
                }
            }
        }
    }
}

// A rectangle holds one word only if every pixel of it does: one other pixel
// anywhere in it (in the wide groups, in a last group that overlaps the one
// before it, past them) is found, and pixels beside it in the rows do not
// count. A kept image is copied over it only where it holds the word: over
// one other pixel nothing is left changed (the rows copied before that one
// are set back), and the pixels beside the rows are never written.
TEST(BlendSpan, RectHoldsFindsAnyPixelThatDiffers)
{
    constexpr std::uint32_t kWord = 0xC0382418u;
    constexpr std::uint32_t kBeside = 0x11223344u;
    for (const int width : {1, 3, 4, 7, 8, 9, 12, 20, 31, 32, 33, 40, 70}) {
        for (const int height : {1, 3}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            const int stride = width + 5;
            std::vector<std::uint32_t> pixels(static_cast<size_t>(stride * height), kWord);
            std::vector<std::uint32_t> image(static_cast<size_t>(width * height));
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = 0x80000000u + static_cast<std::uint32_t>(i);
            for (int y = 0; y < height; ++y)
                for (int x = width; x < stride; ++x)
                    pixels[static_cast<size_t>(y * stride + x)] = kBeside;
            EXPECT_TRUE(Blend::RectHolds(pixels.data(), stride, width, height, kWord));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    std::uint32_t& pixel = pixels[static_cast<size_t>(y * stride + x)];
                    pixel = kWord ^ 1u;
                    ASSERT_FALSE(Blend::RectHolds(pixels.data(), stride, width, height, kWord)) << x << "," << y;
                    const std::vector<std::uint32_t> before = pixels;
                    ASSERT_FALSE(Blend::CopyOverWord(pixels.data(), stride, image.data(), width, width, height, kWord))
                        << x << "," << y;
                    ASSERT_EQ(pixels, before) << x << "," << y;
                    pixel = kWord;
                }
            }
            ASSERT_TRUE(Blend::CopyOverWord(pixels.data(), stride, image.data(), width, width, height, kWord));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < stride; ++x)
                    ASSERT_EQ(pixels[static_cast<size_t>(y * stride + x)],
                              x < width ? image[static_cast<size_t>(y * width + x)] : kBeside)
                        << x << "," << y;
        }
    }
}

// A row of an opaque picture is copied whole, so one translucent pixel
// anywhere in a long row (in the first group, the middle, the last few) must
// send the row the blending way.
TEST(BlendSpan, AnOpaqueRowIsCopiedOnlyWhereEveryPixelIsOpaque)
{
    std::mt19937 random(4121);
    Blend::Cache cache;
    for (const int length : {64, 65, 95, 96, 257, 300, 960}) {
        Pixels picture(static_cast<size_t>(length));
        for (std::uint32_t& pixel : picture)
            pixel = 0xFF000000u | (random() & 0xFFFFFFu);
        const Pixels under = Span(random, length);
        for (int translucent = -1; translucent < length; ++translucent) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", translucent pixel " << translucent);
            Pixels over = picture;
            if (translucent >= 0)
                over[static_cast<size_t>(translucent)] &= 0x80FFFFFFu;
            Pixels expected = under;
            Pixels actual = under;
            for (int i = 0; i < length; ++i)
                Blend::OverPixel(expected[static_cast<size_t>(i)], over[static_cast<size_t>(i)], 255);
            Blend::OverSpan(actual.data(), over.data(), length, 255, cache);
            ASSERT_EQ(actual, expected);
        }
    }
}
