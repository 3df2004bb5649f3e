#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "kit/display/WidePixels.h"
#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/BlendWide.h"

// The wide routines work out "over" many pixels at once with no table or
// cache; their words must be those of the single-pixel blend, which the
// golden pictures and every screen depend on.

using namespace Graphics;

namespace {

using Pixels = std::vector<std::uint32_t>;

#if defined(__SSE2__)
// Every source alpha against every destination alpha, with colours that
// differ in every channel and reach both ends of it.
TEST(BlendWide, FourPixelsGiveTheSinglePixelWordsAtEveryPairOfAlphas)
{
    const std::uint32_t kColours[][2] = {
        {0x00FF00u, 0xFF00FFu}, {0x123456u, 0xFEDCBAu}, {0xFFFFFFu, 0x000000u}, {0x80017Fu, 0x7F8001u}};
    for (const auto& [source, under] : kColours) {
        for (std::uint32_t a = 0; a < 256; ++a) {
            for (std::uint32_t da = 0; da < 256; da += 4) {
                alignas(16) std::uint32_t d[4];
                alignas(16) std::uint32_t e[4];
                std::uint32_t expected[4];
                for (std::uint32_t lane = 0; lane < 4; ++lane) {
                    // Four destination alphas, and the source's colour turned
                    // about from lane to lane.
                    d[lane] = (da + lane) << 24 | (under ^ lane * 0x010101u);
                    e[lane] = a << 24 | (source ^ lane * 0x030201u);
                    expected[lane] = d[lane];
                    Blend::Over(expected[lane], e[lane] & 0xFFFFFFu, a);
                }
                alignas(16) std::uint32_t actual[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(actual),
                                Blend::Wide::Over(_mm_load_si128(reinterpret_cast<const __m128i*>(d)),
                                                  _mm_load_si128(reinterpret_cast<const __m128i*>(e))));
                for (int lane = 0; lane < 4; ++lane)
                    ASSERT_EQ(actual[lane], expected[lane]) << std::hex << "source " << e[lane] << " over " << d[lane];
            }
        }
    }
}
#endif

// What a bitmap meets: a picture, a gradient (rows of one colour), a
// translucent panel, clear pixels, and all of them mixed.
Pixels Under(std::mt19937& random, int kind, int width, int height)
{
    Pixels pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = pixels[static_cast<size_t>(y * width + x)];
            switch (kind) {
            case 0:
                pixel = 0xFF000000u | (random() & 0xFFFFFFu);
                break;
            case 1:
                pixel = 0xFF000000u | static_cast<std::uint32_t>(y) * 0x030201u;
                break;
            case 2:
                pixel = 0xD0102840u;
                break;
            case 3:
                pixel = 0;
                break;
            default:
                pixel = (random() % 3 == 0 ? 0xFFu : random() % 256) << 24 | (random() & 0xFFFFFFu);
                break;
            }
        }
    return pixels;
}

// An icon's words: clear around it, opaque in its middle, soft at its edges.
Pixels Icon(std::mt19937& random, int width, int height)
{
    Pixels pixels(static_cast<size_t>(width * height));
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t kind = random() % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 0xFF : random() % 256;
        pixel = alpha << 24 | (random() & 0xFFFFFFu);
    }
    // A group of eight clear pixels and one of eight opaque ones, where the
    // icon is wide enough, for the groups that are skipped and copied.
    if (width >= 16) {
        std::fill_n(pixels.begin(), 8, 0x00FFFFFFu);
        for (int x = 8; x < 16; ++x)
            pixels[static_cast<size_t>(x)] |= 0xFF000000u;
    }
    return pixels;
}

TEST(BlendWide, ABitmapOverAnythingGivesTheSinglePixelWords)
{
    if (!Kit::Wide::HasWords256)
        GTEST_SKIP() << "the processor has no 256-bit words: bitmaps go the span way";
    std::mt19937 random(1229);
    constexpr int Height = 3;
    for (int kind = 0; kind < 5; ++kind) {
        for (const int width : {1, 3, 7, 8, 9, 15, 16, 17, 24, 31, 40}) {
            for (const std::uint32_t opacity : {255u, 200u, 1u, 0u}) {
                SCOPED_TRACE(::testing::Message()
                             << "under kind " << kind << ", width " << width << ", opacity " << opacity);
                // The rectangle inside wider rows, whose other pixels stay.
                const int stride = width + 3;
                const Pixels under = Under(random, kind, stride, Height);
                const Pixels icon = Icon(random, width, Height);
                Pixels expected = under;
                for (int y = 0; y < Height; ++y)
                    for (int x = 0; x < width; ++x)
                        Blend::OverPixel(expected[static_cast<size_t>(y * stride + x + 1)],
                                         icon[static_cast<size_t>(y * width + x)], opacity);
                Pixels actual = under;
                ASSERT_TRUE(
                    Blend::Wide::OverRect(actual.data() + 1, stride, icon.data(), width, width, Height, opacity));
                ASSERT_EQ(actual, expected);
            }
        }
    }
}

// A glyph over its background is copied from its composed words only where
// every pixel of its rectangle holds that background; a single other pixel
// anywhere leaves the rectangle to the blending way, untouched.
TEST(BlendWide, AComposedGlyphIsCopiedOnlyOverItsWholeBackground)
{
    constexpr std::uint32_t kUnder = 0xC0382418u;
    constexpr std::uint32_t kColour = 0xF9BC28u;
    std::mt19937 random(7);
    for (const int width : {4, 8, 12, 16, 20}) {
        constexpr int Height = 4;
        const int stride = width + 4;
        std::vector<std::uint8_t> coverage(static_cast<size_t>(width * Height));
        for (std::uint8_t& value : coverage)
            value = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random());
        Pixels composed(coverage.size());
        Blend::Cache cache;
        Blend::ComposeCover(composed.data(), coverage.data(), static_cast<int>(coverage.size()), kUnder, kColour, 255,
                            cache);
        Pixels under(static_cast<size_t>(stride * Height), kUnder);
        Pixels expected = under;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < width; ++x)
                Blend::Over(expected[static_cast<size_t>(y * stride + x)], kColour,
                            coverage[static_cast<size_t>(y * width + x)]);
        Pixels actual = under;
        EXPECT_TRUE(Blend::Wide::CopyComposed(actual.data(), stride, composed.data(), coverage.data(), width, width,
                                              Height, kUnder));
        EXPECT_EQ(actual, expected) << "width " << width;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < width; ++x) {
                Pixels changed = under;
                changed[static_cast<size_t>(y * stride + x)] ^= 1u;
                const Pixels before = changed;
                ASSERT_FALSE(Blend::Wide::CopyComposed(changed.data(), stride, composed.data(), coverage.data(), width,
                                                       width, Height, kUnder))
                    << "width " << width << ", pixel " << x << "," << y;
                ASSERT_EQ(changed, before);
            }
    }
}

// A glyph drawn eight pixels at a time in one pass gives the single-pixel
// words whatever its box: every width (rows that end inside a group of eight
// as well), over the background its composed words were made for, over that
// background with one pixel of another word, over another background of one
// word, over opaque and translucent pictures and over a clear, each with and
// without composed words and at full and partial alpha; the pixels beyond
// each row stay as they were.
TEST(BlendWide, AGlyphGivesTheSinglePixelWordsWhateverItsBox)
{
    constexpr std::uint32_t kUnder = 0xC0382418u;
    constexpr std::uint32_t kColour = 0xF9BC28u;
    constexpr int Height = 3;
    enum class Ground { Under, UnderWithOther, Other, OpaquePicture, TranslucentPicture, Clear };
    const struct {
        const char* Name;
        Ground Kind;
    } grounds[] = {
        {"its background", Ground::Under},
        {"its background with one other pixel", Ground::UnderWithOther},
        {"another background of one word", Ground::Other},
        {"an opaque picture", Ground::OpaquePicture},
        {"a translucent picture", Ground::TranslucentPicture},
        {"a clear", Ground::Clear},
    };
    std::mt19937 random(11);
    for (const auto& ground : grounds) {
        for (const std::uint32_t alpha : {255u, 90u}) {
            for (const bool withComposed : {true, false}) {
                for (int width = 1; width <= 19; ++width) {
                    SCOPED_TRACE(::testing::Message() << ground.Name << ", alpha " << alpha
                                                      << (withComposed ? ", composed" : "") << ", width " << width);
                    const int stride = width + 5;
                    std::vector<std::uint8_t> coverage(static_cast<size_t>(stride * Height));
                    for (std::uint8_t& value : coverage)
                        value = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % 4 == 0 ? 255 : random());
                    // A group of eight of full coverage, where the row has one.
                    if (width >= 8)
                        std::fill_n(coverage.begin() + stride, 8, std::uint8_t {255});
                    Pixels composed(coverage.size());
                    Blend::Cache cache;
                    Blend::ComposeCover(composed.data(), coverage.data(), static_cast<int>(coverage.size()), kUnder,
                                        kColour, alpha, cache);
                    Pixels under(static_cast<size_t>(stride * Height), kUnder);
                    for (std::uint32_t& word : under) {
                        switch (ground.Kind) {
                        case Ground::Under:
                        case Ground::UnderWithOther:
                            break;
                        case Ground::Other:
                            word = 0xA0603010u;
                            break;
                        case Ground::OpaquePicture:
                            word = 0xFF000000u | (random() & 0xFFFFFFu);
                            break;
                        case Ground::TranslucentPicture:
                            word = static_cast<std::uint32_t>(random());
                            break;
                        case Ground::Clear:
                            word = 0;
                            break;
                        }
                    }
                    if (ground.Kind == Ground::UnderWithOther)
                        under[static_cast<size_t>(stride + static_cast<int>(random() % width))] = 0x40FFFFFFu;
                    Pixels expected = under;
                    for (int y = 0; y < Height; ++y)
                        for (int x = 0; x < width; ++x) {
                            const std::uint8_t cover = coverage[static_cast<size_t>(y * stride + x)];
                            Blend::Over(expected[static_cast<size_t>(y * stride + x)], kColour,
                                        alpha == 255 ? cover : MulDiv255(cover, alpha));
                        }
                    Pixels actual = under;
                    if (!Blend::Wide::CoverGlyph(actual.data(), stride, coverage.data(), stride, width, Height, kColour,
                                                 alpha, withComposed ? composed.data() : nullptr, kUnder))
                        GTEST_SKIP() << "the processor has no 256-bit words";
                    ASSERT_EQ(actual, expected);
                }
            }
        }
    }
}

}  // namespace
