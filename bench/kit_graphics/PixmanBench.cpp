// The OSD painter against pixman, the compositor under cairo and X, doing the
// same work on the same 960 x 540 ARGB pixels in the same run:
// - the cleared scene: an opaque clear, a translucent full-screen layer, four
//   opaque rectangles and 24 lines of text as coverage masks;
// - the same over a varied opaque picture (a photo or a video frame) copied
//   first instead of the clear, where no run of one colour lies under the
//   layer.
// Each benchmark prints both times (us_ours, us_pixman), their ratio
// (x_pixman) and, once, the
// largest difference of a channel between the two outputs (max_diff): pixman
// works on premultiplied colour, so the two may differ by one level.
// Run with the working directory holding fonts/tt7268m_803.ttf (the build
// directory).

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchRatio.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/Bitmap.h"

using namespace Graphics;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kLines = 24;
constexpr std::uint32_t kClearArgb = 0xFF101820u;
constexpr std::uint32_t kLayerArgb = 0xB0203048u;  // not premultiplied
constexpr std::uint32_t kTextArgb = 0xFFFFFFFFu;
const std::uint32_t kRectArgb[4] = {0xFF2060C0u, 0xFFC04020u, 0xFF30A050u, 0xFFE0C040u};
const Kit::Rect kRects[4] = {{60, 40, 420, 120}, {500, 60, 900, 140}, {80, 380, 360, 500}, {620, 400, 920, 520}};

// The text: glyphs placed as the painter places them, with their masks copied
// into rows of a multiple of four bytes for pixman.
struct PlacedGlyph {
    const Glyph* Source;
    int X;
    int Y;
};

struct Scene {
    Resources::Bitmap Picture {kWidth, kHeight};
    const Font* Body = nullptr;
    std::vector<std::u16string> Lines;
    std::vector<Kit::Point> Baselines;
    std::vector<std::vector<PlacedGlyph>> Placed;
    std::vector<std::vector<std::uint8_t>> Masks;
    std::vector<pixman_image_t*> MaskImages;
    pixman_glyph_cache_t* GlyphCache = nullptr;
    std::vector<pixman_glyph_t> Glyphs;
    std::vector<std::uint32_t> Ours = std::vector<std::uint32_t>(kWidth * kHeight);
    std::vector<std::uint32_t> Theirs = std::vector<std::uint32_t>(kWidth * kHeight);
    pixman_image_t* Target = nullptr;
    pixman_image_t* PictureImage = nullptr;
    pixman_image_t* Layer = nullptr;
    pixman_image_t* Ink = nullptr;

    Scene()
    {
        char cwd[4096] = {};
        if (getcwd(cwd, sizeof(cwd)))
            GenRegisterFont((std::string(cwd) + "/fonts/tt7268m_803.ttf").c_str());
        Body = FontEngine::Instance().Get(20);
        // A photo-like picture: smooth gradients with grain, every pixel its own.
        const Resources::PixelBuffer pixels = Picture.Pixels();
        std::uint32_t seed = 12345;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                seed = seed * 1103515245u + 12345u;
                const std::uint32_t grain = seed >> 28;
                const std::uint32_t r = (x * 255 / kWidth + grain) & 0xFF;
                const std::uint32_t g = (y * 255 / kHeight + grain * 3) & 0xFF;
                const std::uint32_t b = ((x + y) * 255 / (kWidth + kHeight) + grain * 5) & 0xFF;
                pixels.At(x, y) = 0xFF000000u | r << 16 | g << 8 | b;
            }
        Picture.Touch();
        const char16_t* words[] = {u"Picture ", u"Sound ",    u"Channel ",  u"Settings ", u"Network ",
                                   u"Timer ",   u"Parental ", u"Language ", u"Source ",   u"Guide "};
        for (int line = 0; line < kLines; ++line) {
            std::u16string text;
            for (int word = 0; text.size() < 90; ++word)
                text += words[(line + word * 3) % 10];
            Lines.push_back(text);
            Baselines.push_back({16, 20 + line * 22});
        }
        PlaceGlyphs();
        Target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, Theirs.data(), kWidth * 4);
        PictureImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.Pixels, pixels.Stride * 4);
        Layer = pixman_image_create_solid_fill(&Premultiplied(kLayerArgb));
        Ink = pixman_image_create_solid_fill(&Premultiplied(kTextArgb));
    }

    static const pixman_color_t& Premultiplied(std::uint32_t argb)
    {
        static pixman_color_t color;
        const std::uint32_t a = argb >> 24;
        auto channel = [a](std::uint32_t value) {
            return static_cast<std::uint16_t>(MulDiv255(value & 0xFF, a) * 257);
        };
        color = {channel(argb >> 16), channel(argb >> 8), channel(argb), static_cast<std::uint16_t>(a * 257)};
        return color;
    }

    void PlaceGlyphs()
    {
        GlyphCache = pixman_glyph_cache_create();
        pixman_glyph_cache_freeze(GlyphCache);
        for (int line = 0; line < kLines; ++line) {
            int penX = Baselines[line].X;
            for (char16_t c : Lines[line]) {
                const Glyph& glyph = Body->GetGlyph(c);
                if (glyph.Coverage) {
                    void* key = const_cast<Glyph*>(&glyph);
                    const void* handle = pixman_glyph_cache_lookup(GlyphCache, key, nullptr);
                    if (!handle) {
                        const int stride = glyph.Stride;
                        std::vector<std::uint8_t> mask(
                            glyph.Coverage.get(), glyph.Coverage.get() + static_cast<size_t>(stride * glyph.Height));
                        Masks.push_back(std::move(mask));
                        pixman_image_t* image =
                            pixman_image_create_bits(PIXMAN_a8, glyph.Width, glyph.Height,
                                                     reinterpret_cast<std::uint32_t*>(Masks.back().data()), stride);
                        MaskImages.push_back(image);
                        // The glyph's origin is the pen position: its mask
                        // starts Left to the right of it and Top above it.
                        handle = pixman_glyph_cache_insert(GlyphCache, key, nullptr, -glyph.Left, glyph.Top, image);
                    }
                    Glyphs.push_back({penX, Baselines[line].Y, handle});
                }
                penX += glyph.Advance;
            }
        }
        pixman_glyph_cache_thaw(GlyphCache);
    }

    [[gnu::noinline]] void DrawOurs(bool varied)
    {
        Painter painter(Resources::PixelBuffer {Ours.data(), kWidth, kHeight, kWidth});
        if (varied)
            painter.DrawBitmap({0, 0}, Picture);
        else
            painter.CopyRect({0, 0, kWidth, kHeight}, FromArgb(kClearArgb));
        painter.FillRect({0, 0, kWidth, kHeight}, FromArgb(kLayerArgb));
        for (int i = 0; i < 4; ++i)
            painter.FillRect(kRects[i], FromArgb(kRectArgb[i]));
        for (int line = 0; line < kLines; ++line)
            painter.DrawText(*Body, Lines[line], Baselines[line], FromArgb(kTextArgb));
    }

    [[gnu::noinline]] void DrawTheirs(bool varied)
    {
        if (varied) {
            // The picture is opaque: pixman copies it (SRC), as the painter
            // does with an opaque bitmap.
            pixman_image_composite32(PIXMAN_OP_SRC, PictureImage, nullptr, Target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        } else {
            const pixman_box32_t all {0, 0, kWidth, kHeight};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, Target, &Premultiplied(kClearArgb), 1, &all);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, Layer, nullptr, Target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        for (int i = 0; i < 4; ++i) {
            const pixman_box32_t box {kRects[i].Left, kRects[i].Top, kRects[i].Right, kRects[i].Bottom};
            pixman_image_fill_boxes(PIXMAN_OP_OVER, Target, &Premultiplied(kRectArgb[i]), 1, &box);
        }
        pixman_composite_glyphs(PIXMAN_OP_OVER, Ink, Target, PIXMAN_a8, 0, 0, 0, 0, 0, 0, kWidth, kHeight, GlyphCache,
                                static_cast<int>(Glyphs.size()), Glyphs.data());
    }

    // The largest channel difference between the two outputs (all opaque).
    int MaxDifference() const
    {
        int most = 0;
        for (size_t i = 0; i < Ours.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>(Ours[i] >> shift & 0xFF) -
                                               static_cast<int>(Theirs[i] >> shift & 0xFF)));
        return most;
    }
};

Scene& TheScene()
{
    static Scene* scene = new Scene();
    return *scene;
}

// Ours and pixman's take turns in every iteration, each timed on this
// thread's CPU clock, so that a machine whose load changes during the run
// weighs on both sides alike.
void RunScene(benchmark::State& state, bool varied)
{
    Scene& scene = TheScene();
    scene.DrawOurs(varied);
    scene.DrawTheirs(varied);
    state.counters["max_diff"] = scene.MaxDifference();
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double start = Bench::ThreadSeconds();
        scene.DrawOurs(varied);
        benchmark::DoNotOptimize(scene.Ours.data());
        const double middle = Bench::ThreadSeconds();
        scene.DrawTheirs(varied);
        benchmark::DoNotOptimize(scene.Theirs.data());
        ours += middle - start;
        theirs += Bench::ThreadSeconds() - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_ours"] = ours / iterations * 1e6;
    state.counters["us_pixman"] = theirs / iterations * 1e6;
    if (theirs > 0)
        state.counters["x_pixman"] = ours / theirs;
}

void BM_ClearedSceneVsPixman(benchmark::State& state)
{
    RunScene(state, false);
}
BENCHMARK(BM_ClearedSceneVsPixman)->Unit(benchmark::kMicrosecond);

void BM_SceneOverPictureVsPixman(benchmark::State& state)
{
    RunScene(state, true);
}
BENCHMARK(BM_SceneOverPictureVsPixman)->Unit(benchmark::kMicrosecond);

}  // namespace
