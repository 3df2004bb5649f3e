// The OSD painter against pixman, the compositor under cairo and X, doing the
// same work on the same 960 x 540 ARGB pixels in the same run. pixman draws
// the text as a font path does: each glyph's coverage mask from its glyph
// cache, composited straight onto the target (no mask of the whole text).
// - each operation alone, over what it meets in a frame (the target restored
//   before each side, outside the timing): the copy of an opaque picture, a
//   translucent full-screen layer over it, the menu's nine-part frames (a
//   panel, 12 buttons, a focus ring) and 24 lines of text over the layer;
//   the translucent bitmaps: 300 icons with alpha (a check mark, an arrow, a
//   dot and a small translucent panel, spread over the screen) over the
//   picture, over the media screens' vertical gradient and over one colour
//   (a menu panel's translucent colour), each in new colours in every
//   iteration (so that nothing the painter kept of icons drawn over the
//   colours of an earlier one serves), and the picture drawn whole with
//   opacity 200 over the gradient (a slide show's cross-fade);
// - the scenes: an opaque clear or a varied opaque picture (a photo or a
//   video frame), a translucent full-screen layer, four opaque rectangles and
//   the 24 lines of text.
// Each benchmark prints the medians of both sides' times (us_ours,
// us_pixman), their ratio (x_pixman) and, once, the largest difference of a
// channel between the two outputs (max_diff): pixman works on premultiplied
// colour and samples stretched frames on its own grid, so the two may differ
// by a level (a pixel's edge in the frames).
// Run with the working directory holding fonts/tt7268m_803.ttf (the build
// directory).

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/BenchRatio.h"
#include "kit/graphics/Artwork.h"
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
constexpr std::uint32_t kPanelArgb = 0xD0102840u;  // not premultiplied
const std::uint32_t kRectArgb[4] = {0xFF2060C0u, 0xFFC04020u, 0xFF30A050u, 0xFFE0C040u};
const Kit::Rect kRects[4] = {{60, 40, 420, 120}, {500, 60, 900, 140}, {80, 380, 360, 500}, {620, 400, 920, 520}};

// The menu's frames, as the graphics benchmark's scene draws them.
constexpr Kit::Rect kMenu {120, 60, 840, 500};
constexpr int kRows = 12;
constexpr int kFocused = 3;

Kit::Rect RowBounds(int row)
{
    return {kMenu.Left + 20, kMenu.Top + 50 + row * 32, kMenu.Right - 20, kMenu.Top + 50 + row * 32 + 30};
}

// A frame bitmap for pixman: its words premultiplied, as pixman keeps them.
struct PixmanBitmap {
    std::vector<std::uint32_t> Words;
    pixman_image_t* Image = nullptr;

    explicit PixmanBitmap(const Resources::Bitmap& bitmap)
    {
        bitmap.Load();
        const Resources::PixelBuffer pixels = bitmap.Pixels();
        Words.resize(static_cast<size_t>(pixels.Width) * pixels.Height);
        for (int y = 0; y < pixels.Height; ++y)
            for (int x = 0; x < pixels.Width; ++x) {
                const std::uint32_t argb = pixels.Row(y)[x];
                const std::uint32_t a = argb >> 24;
                Words[static_cast<size_t>(y) * pixels.Width + x] = a << 24 | MulDiv255(argb >> 16 & 0xFF, a) << 16 |
                                                                   MulDiv255(argb >> 8 & 0xFF, a) << 8 |
                                                                   MulDiv255(argb & 0xFF, a);
            }
        Image = pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels.Width, pixels.Height, Words.data(), pixels.Width * 4);
    }
};

// The text: glyphs placed as the painter places them, with their masks copied
// into rows of a multiple of four bytes for pixman.
struct Scene {
    Resources::Bitmap Picture {kWidth, kHeight};
    Resources::Bitmap Background {"PixmanBenchBackground", 48, 48, 1, Artwork::Panel(16, 0xD0281810, 0xFF604830, 2)};
    Resources::Bitmap Button {"PixmanBenchButton", 24, 24, 2, Artwork::Panel(8, 0x60FFFFFF, 0xA0FFFFFF, 1)};
    Resources::Bitmap Focus {"PixmanBenchFocus", 30, 30, 1, Artwork::RingFrame(9, 3, 0xFFF9BC28)};
    std::vector<PixmanBitmap> Frames;
    const Font* Body = nullptr;
    std::vector<std::u16string> Lines;
    std::vector<Kit::Point> Baselines;
    std::vector<std::vector<std::uint8_t>> Masks;
    std::vector<pixman_image_t*> MaskImages;
    pixman_glyph_cache_t* GlyphCache = nullptr;
    std::vector<pixman_glyph_t> Glyphs;
    std::vector<std::uint32_t> Ours = std::vector<std::uint32_t>(kWidth * kHeight);
    std::vector<std::uint32_t> Theirs = std::vector<std::uint32_t>(kWidth * kHeight);
    // What an operation meets: the picture, and the picture under the layer.
    std::vector<std::uint32_t> UnderLayer = std::vector<std::uint32_t>(kWidth * kHeight);
    std::vector<std::uint32_t> UnderText = std::vector<std::uint32_t>(kWidth * kHeight);
    // What the translucent bitmaps meet besides the picture: the media
    // screens' vertical gradient (and a menu panel's translucent colour,
    // kPanelArgb, tinted for each round of the icons).
    std::vector<std::uint32_t> Gradient = std::vector<std::uint32_t>(kWidth * kHeight);
    // The icons and where each of the 300 is drawn.
    Resources::Bitmap Check {"PixmanBenchCheck", 24, 24, 1, Artwork::CheckMark(0xFF40E040)};
    Resources::Bitmap Arrow {"PixmanBenchArrow", 12, 16, 1, Artwork::Arrow(Artwork::Direction::Right, 0xFFFFFFFF, 2)};
    Resources::Bitmap Dot {"PixmanBenchDot", 20, 20, 1, Artwork::Dot(0xFF4040E0)};
    Resources::Bitmap Chip {"PixmanBenchChip", 24, 24, 1, Artwork::Panel(6, 0xC04080C0)};
    std::vector<PixmanBitmap> IconImages;
    struct Placed {
        int Icon;
        Kit::Point At;
    };
    std::vector<Placed> Icons;
    pixman_image_t* Opacity = nullptr;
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
        for (const Resources::Bitmap* bitmap : {&Background, &Button, &Focus})
            Frames.emplace_back(*bitmap);
        Target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, Theirs.data(), kWidth * 4);
        PictureImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.Pixels, pixels.Stride * 4);
        Layer = pixman_image_create_solid_fill(&Premultiplied(kLayerArgb));
        Ink = pixman_image_create_solid_fill(&Premultiplied(kTextArgb));
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(UnderLayer.data() + static_cast<size_t>(y) * kWidth, pixels.Row(y), kWidth * 4);
        UnderText = UnderLayer;
        Painter painter(Resources::PixelBuffer {UnderText.data(), kWidth, kHeight, kWidth});
        painter.FillRect({0, 0, kWidth, kHeight}, FromArgb(kLayerArgb));
        for (int y = 0; y < kHeight; ++y) {
            const std::uint32_t t = static_cast<std::uint32_t>(255 * y / (kHeight - 1));
            auto mix = [t](std::uint32_t a, std::uint32_t b) { return (a * (255 - t) + b * t) / 255; };
            std::fill_n(Gradient.begin() + static_cast<std::ptrdiff_t>(y) * kWidth, kWidth,
                        0xFF000000u | mix(0x36, 0x10) << 16 | mix(0x22, 0x08) << 8 | mix(0x18, 0x06));
        }
        for (const Resources::Bitmap* icon : {&Check, &Arrow, &Dot, &Chip})
            IconImages.emplace_back(*icon);
        // A grid of 20 x 15 cells of 48 x 36 pixels, each icon moved about
        // its cell.
        std::uint32_t place = 777;
        for (int i = 0; i < 300; ++i) {
            place = place * 1103515245u + 12345u;
            const int dx = static_cast<int>(place >> 16) % 20;
            const int dy = static_cast<int>(place >> 24) % 10;
            Icons.push_back({i % 4, {(i % 20) * 48 + dx, (i / 20) * 36 + dy}});
        }
        const pixman_color_t opacity {0, 0, 0, static_cast<std::uint16_t>(200 * 257)};
        Opacity = pixman_image_create_solid_fill(&opacity);
    }

    const Resources::Bitmap& IconBitmap(int icon) const
    {
        const Resources::Bitmap* icons[] = {&Check, &Arrow, &Dot, &Chip};
        return *icons[icon];
    }

    static std::uint32_t PremultipliedWord(std::uint32_t argb)
    {
        const std::uint32_t a = argb >> 24;
        return a << 24 | MulDiv255(argb >> 16 & 0xFF, a) << 16 | MulDiv255(argb >> 8 & 0xFF, a) << 8 |
               MulDiv255(argb & 0xFF, a);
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

    Resources::PixelBuffer OurTarget() { return {Ours.data(), kWidth, kHeight, kWidth}; }

    // The operations, one side each.
    void OurPicture(Painter& painter) { painter.DrawBitmap({0, 0}, Picture); }
    void TheirPicture()
    {
        // The picture is opaque: pixman copies it (SRC), as the painter does
        // with an opaque bitmap.
        pixman_image_composite32(PIXMAN_OP_SRC, PictureImage, nullptr, Target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    }
    void OurLayer(Painter& painter) { painter.FillRect({0, 0, kWidth, kHeight}, FromArgb(kLayerArgb)); }
    void TheirLayer()
    {
        pixman_image_composite32(PIXMAN_OP_OVER, Layer, nullptr, Target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    }
    void OurFrames(Painter& painter)
    {
        painter.DrawNinePart(kMenu, Background);
        for (int row = 0; row < kRows; ++row)
            painter.DrawNinePart(RowBounds(row), Button, row == kFocused ? 1 : 0);
        const Kit::Rect focused = RowBounds(kFocused);
        painter.DrawNinePart({focused.Left - 3, focused.Top - 3, focused.Right + 3, focused.Bottom + 3}, Focus);
    }
    // A frame's nine parts, each scaled (nearest) by a transform of its own.
    void TheirNinePart(const Kit::Rect& dest, const Resources::Bitmap& bitmap, const PixmanBitmap& image, int frame)
    {
        const Kit::Point size = bitmap.FrameSize();
        auto split = [](int source, int start, int length, int(&from)[4], int(&to)[4]) {
            int first = source / 3;
            int last = first;
            if (length < 2 * first) {
                first = length / 2;
                last = length - first;
            }
            const int edges[4] = {0, first, source - last, source};
            const int dests[4] = {start, start + first, start + length - last, start + length};
            std::copy_n(edges, 4, from);
            std::copy_n(dests, 4, to);
        };
        int sourceX[4], destX[4], sourceY[4], destY[4];
        split(size.X, dest.Left, dest.Width(), sourceX, destX);
        split(size.Y, dest.Top, dest.Height(), sourceY, destY);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const int width = destX[column + 1] - destX[column];
                const int height = destY[row + 1] - destY[row];
                const int sourceWidth = sourceX[column + 1] - sourceX[column];
                const int sourceHeight = sourceY[row + 1] - sourceY[row];
                if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
                    continue;
                const int top = sourceY[row] + frame * size.Y;
                if (width == sourceWidth && height == sourceHeight) {
                    pixman_image_set_transform(image.Image, nullptr);
                    pixman_image_composite32(PIXMAN_OP_OVER, image.Image, nullptr, Target, sourceX[column], top, 0, 0,
                                             destX[column], destY[row], width, height);
                    continue;
                }
                pixman_transform_t transform;
                pixman_transform_init_scale(&transform, pixman_int_to_fixed(sourceWidth) / width,
                                            pixman_int_to_fixed(sourceHeight) / height);
                transform.matrix[0][2] = pixman_int_to_fixed(sourceX[column]);
                transform.matrix[1][2] = pixman_int_to_fixed(top);
                pixman_image_set_transform(image.Image, &transform);
                pixman_image_set_filter(image.Image, PIXMAN_FILTER_NEAREST, nullptr, 0);
                pixman_image_composite32(PIXMAN_OP_OVER, image.Image, nullptr, Target, 0, 0, 0, 0, destX[column],
                                         destY[row], width, height);
            }
        pixman_image_set_transform(image.Image, nullptr);
    }
    void TheirFrames()
    {
        TheirNinePart(kMenu, Background, Frames[0], 0);
        for (int row = 0; row < kRows; ++row)
            TheirNinePart(RowBounds(row), Button, Frames[1], row == kFocused ? 1 : 0);
        const Kit::Rect focused = RowBounds(kFocused);
        TheirNinePart({focused.Left - 3, focused.Top - 3, focused.Right + 3, focused.Bottom + 3}, Focus, Frames[2], 0);
    }
    void OurIcons(Painter& painter)
    {
        for (const Placed& placed : Icons)
            painter.DrawBitmap(placed.At, IconBitmap(placed.Icon));
    }
    void TheirIcons()
    {
        for (const Placed& placed : Icons) {
            const Kit::Point size = IconBitmap(placed.Icon).FrameSize();
            pixman_image_composite32(PIXMAN_OP_OVER, IconImages[static_cast<size_t>(placed.Icon)].Image, nullptr,
                                     Target, 0, 0, 0, 0, placed.At.X, placed.At.Y, size.X, size.Y);
        }
    }
    void OurFadedPicture(Painter& painter) { painter.DrawBitmap({0, 0}, Picture, 0, 200); }
    void TheirFadedPicture()
    {
        pixman_image_composite32(PIXMAN_OP_OVER, PictureImage, Opacity, Target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    }
    void OurText(Painter& painter)
    {
        for (int line = 0; line < kLines; ++line)
            painter.DrawText(*Body, Lines[line], Baselines[line], FromArgb(kTextArgb));
    }
    void TheirText()
    {
        pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, Ink, Target, 0, 0, 0, 0, GlyphCache,
                                        static_cast<int>(Glyphs.size()), Glyphs.data());
    }

    [[gnu::noinline]] void DrawOurs(bool varied)
    {
        Painter painter(OurTarget());
        if (varied)
            OurPicture(painter);
        else
            painter.CopyRect({0, 0, kWidth, kHeight}, FromArgb(kClearArgb));
        OurLayer(painter);
        for (int i = 0; i < 4; ++i)
            painter.FillRect(kRects[i], FromArgb(kRectArgb[i]));
        OurText(painter);
    }

    [[gnu::noinline]] void DrawTheirs(bool varied)
    {
        if (varied) {
            TheirPicture();
        } else {
            const pixman_box32_t all {0, 0, kWidth, kHeight};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, Target, &Premultiplied(kClearArgb), 1, &all);
        }
        TheirLayer();
        for (int i = 0; i < 4; ++i) {
            const pixman_box32_t box {kRects[i].Left, kRects[i].Top, kRects[i].Right, kRects[i].Bottom};
            pixman_image_fill_boxes(PIXMAN_OP_OVER, Target, &Premultiplied(kRectArgb[i]), 1, &box);
        }
        TheirText();
    }

    // The largest channel difference between the two outputs, pixman's
    // premultiplied colours taken back to plain ones.
    int MaxDifference() const
    {
        int most = 0;
        for (size_t i = 0; i < Ours.size(); ++i) {
            const std::uint32_t a = Theirs[i] >> 24;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t theirs = Theirs[i] >> shift & 0xFF;
                if (shift < 24 && a != 0 && a != 255)
                    theirs = std::min<std::uint32_t>(255, (theirs * 255 + a / 2) / a);
                most = std::max(most, std::abs(static_cast<int>(Ours[i] >> shift & 0xFF) - static_cast<int>(theirs)));
            }
        }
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
// weighs on both sides alike; the ratio is of the medians, which a few
// iterations slowed by other processes do not move. `prepare` sets both
// targets to what the operation meets, outside the timing.
void RunPair(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& ours,
             const std::function<void()>& theirs)
{
    Scene& scene = TheScene();
    prepare();
    ours();
    theirs();
    state.counters["max_diff"] = scene.MaxDifference();
    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    // Each side goes first in every other iteration, so that neither always
    // finds the source warm from the other.
    bool oursFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        for (int side = 0; side < 2; ++side) {
            const double start = Bench::ThreadSeconds();
            if ((side == 0) == oursFirst) {
                ours();
                benchmark::DoNotOptimize(scene.Ours.data());
                ourTimes.push_back(Bench::ThreadSeconds() - start);
            } else {
                theirs();
                benchmark::DoNotOptimize(scene.Theirs.data());
                theirTimes.push_back(Bench::ThreadSeconds() - start);
            }
        }
        oursFirst = !oursFirst;
    }
    const double ourMedian = Bench::Median(ourTimes);
    const double theirMedian = Bench::Median(theirTimes);
    state.counters["us_ours"] = ourMedian * 1e6;
    state.counters["us_pixman"] = theirMedian * 1e6;
    if (theirMedian > 0)
        state.counters["x_pixman"] = ourMedian / theirMedian;
}

// One operation over what it meets: `under` copied into both targets first
// (`theirUnder`, its premultiplied words, into pixman's when it is
// translucent).
void RunOperation(benchmark::State& state, const std::vector<std::uint32_t>* under, void (Scene::*ours)(Painter&),
                  void (Scene::*theirs)(), const std::vector<std::uint32_t>* theirUnder = nullptr)
{
    Scene& scene = TheScene();
    if (!theirUnder)
        theirUnder = under;
    RunPair(
        state,
        [&] {
            if (under) {
                std::memcpy(scene.Ours.data(), under->data(), under->size() * 4);
                std::memcpy(scene.Theirs.data(), theirUnder->data(), theirUnder->size() * 4);
            }
        },
        [&] {
            Painter painter(scene.OurTarget());
            (scene.*ours)(painter);
        },
        [&] { (scene.*theirs)(); });
}

void BM_PictureCopyVsPixman(benchmark::State& state)
{
    RunOperation(state, nullptr, &Scene::OurPicture, &Scene::TheirPicture);
}
BENCHMARK(BM_PictureCopyVsPixman)->Unit(benchmark::kMicrosecond);

void BM_TranslucentLayerVsPixman(benchmark::State& state)
{
    RunOperation(state, &TheScene().UnderLayer, &Scene::OurLayer, &Scene::TheirLayer);
}
BENCHMARK(BM_TranslucentLayerVsPixman)->Unit(benchmark::kMicrosecond);

void BM_NinePartFramesVsPixman(benchmark::State& state)
{
    RunOperation(state, &TheScene().UnderText, &Scene::OurFrames, &Scene::TheirFrames);
}
BENCHMARK(BM_NinePartFramesVsPixman)->Unit(benchmark::kMicrosecond);

void BM_TextVsPixman(benchmark::State& state)
{
    RunOperation(state, &TheScene().UnderText, &Scene::OurText, &Scene::TheirText);
}
BENCHMARK(BM_TextVsPixman)->Unit(benchmark::kMicrosecond);

// What the icons are drawn over, in the colours of round `round`: the
// picture, the gradient or the panel's colour, each tinted anew, written to
// both targets (pixman's premultiplied).
enum class IconGround { Picture, Gradient, OneColour };

void PrepareIconGround(IconGround ground, int round)
{
    Scene& scene = TheScene();
    const auto tint = static_cast<std::uint32_t>(round) * 0x030507u & 0x3F3F3Fu;
    switch (ground) {
    case IconGround::Picture:
        for (std::size_t i = 0; i < scene.Ours.size(); ++i)
            scene.Ours[i] = scene.UnderLayer[i] ^ tint;
        scene.Theirs = scene.Ours;
        break;
    case IconGround::Gradient:
        for (std::size_t i = 0; i < scene.Ours.size(); ++i)
            scene.Ours[i] = scene.Gradient[i] ^ tint;
        scene.Theirs = scene.Ours;
        break;
    case IconGround::OneColour: {
        const std::uint32_t colour = kPanelArgb ^ tint;
        std::fill(scene.Ours.begin(), scene.Ours.end(), colour);
        std::fill(scene.Theirs.begin(), scene.Theirs.end(), Scene::PremultipliedWord(colour));
        break;
    }
    }
}

void RunIcons(benchmark::State& state, IconGround ground)
{
    Scene& scene = TheScene();
    int round = 0;
    RunPair(
        state, [&] { PrepareIconGround(ground, round++); },
        [&] {
            Painter painter(scene.OurTarget());
            scene.OurIcons(painter);
        },
        [&] { scene.TheirIcons(); });
}

void BM_IconsOverPictureVsPixman(benchmark::State& state)
{
    RunIcons(state, IconGround::Picture);
}
BENCHMARK(BM_IconsOverPictureVsPixman)->Unit(benchmark::kMicrosecond);

void BM_IconsOverGradientVsPixman(benchmark::State& state)
{
    RunIcons(state, IconGround::Gradient);
}
BENCHMARK(BM_IconsOverGradientVsPixman)->Unit(benchmark::kMicrosecond);

void BM_IconsOverOneColourVsPixman(benchmark::State& state)
{
    RunIcons(state, IconGround::OneColour);
}
BENCHMARK(BM_IconsOverOneColourVsPixman)->Unit(benchmark::kMicrosecond);

void BM_PictureWithOpacityVsPixman(benchmark::State& state)
{
    RunOperation(state, &TheScene().Gradient, &Scene::OurFadedPicture, &Scene::TheirFadedPicture);
}
BENCHMARK(BM_PictureWithOpacityVsPixman)->Unit(benchmark::kMicrosecond);

void RunScene(benchmark::State& state, bool varied)
{
    Scene& scene = TheScene();
    RunPair(
        state, [] {}, [&] { scene.DrawOurs(varied); }, [&] { scene.DrawTheirs(varied); });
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
