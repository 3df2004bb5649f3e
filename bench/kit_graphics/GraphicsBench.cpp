// Costs of the graphics engine on the 960 x 540 OSD:
// - a full-screen redraw of a menu-like scene (frames, 12 rows of text, images
//   with alpha), the same frame again and with new texts every frame, against
//   a plain copy of a whole screen of pixels taking turns with it, and the
//   redraw of one changed row;
// - presenting (composing over the video and flipping) the whole screen or a row;
// - 300 short strings, new in every iteration, through our glyph cache
//   against DirectFB's own FreeType font provider, the measurement behind the
//   choice of the text path;
// - with pixman installed, the OSD scenes against pixman (PixmanBench.cpp).
// Run with the working directory holding fonts/tt7268m_803.ttf (the build
// directory).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/BenchFont.h"
#include "bench/support/BenchRatio.h"
#include "kit/display/Display.h"
#include "kit/graphics/Artwork.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/Surface.h"
#include "kit/graphics/TextLayout.h"
#include "kit/resources/BitmapRegistry.h"

using namespace Graphics;

namespace {

constexpr int kRows = 12;
constexpr Kit::Rect kMenu {120, 60, 840, 500};

Kit::Rect RowBounds(int row)
{
    return {kMenu.Left + 20, kMenu.Top + 50 + row * 32, kMenu.Right - 20, kMenu.Top + 50 + row * 32 + 30};
}

struct Scene {
    Resources::Bitmap Background {"BenchBackground", 48, 48, 1, Artwork::Panel(16, 0xD0281810, 0xFF604830, 2)};
    Resources::Bitmap Button {"BenchButton", 24, 24, 2, Artwork::Panel(8, 0x60FFFFFF, 0xA0FFFFFF, 1)};
    Resources::Bitmap Focus {"BenchFocus", 30, 30, 1, Artwork::RingFrame(9, 3, 0xFFF9BC28)};
    Resources::Bitmap Icon {"BenchIcon", 24, 24, 1, Artwork::CheckMark(0xFF40E040)};
    Resources::Bitmap Arrow {"BenchArrow", 12, 16, 1, Artwork::Arrow(Artwork::Direction::Right, 0xFFFFFFFF, 2)};
    Resources::Bitmap Picture {"BenchPicture", 200, 150, 1, Artwork::Panel(20, 0xC04080C0)};
    const Font* Title = nullptr;
    const Font* Body = nullptr;
    std::u16string Heading = u"Picture Settings";
    std::vector<std::u16string> Captions;
    std::vector<std::u16string> Values;
    int Focused = 3;

    Scene()
    {
        Resources::BitmapRegistry::LoadAll();
        char cwd[4096] = {};
        if (getcwd(cwd, sizeof(cwd)))
            GenRegisterFont((std::string(cwd) + "/fonts/tt7268m_803.ttf").c_str());
        Title = FontEngine::Instance().Get(26, true);
        Body = FontEngine::Instance().Get(20);
        for (int row = 0; row < kRows; ++row) {
            Captions.push_back(u"Menu option number " + std::u16string(1, static_cast<char16_t>(u'A' + row)) +
                               u" with a rather long caption");
            Values.push_back(u"Value " + std::u16string(1, static_cast<char16_t>(u'0' + row % 10)));
        }
    }

    // Draws what lies in the painter's clip, skipping rows outside it as the
    // views do.
    void Draw(Painter& painter) const
    {
        const Kit::Rect clip = painter.Clip();
        // Cleared as the root clears each band it redraws.
        painter.ClearUnderLayers();
        painter.DrawNinePart(kMenu, Background);
        painter.DrawBitmap({kMenu.Right + 10, 80}, Picture, 0, 200);
        painter.DrawBitmap({kMenu.Right + 10, 300}, Picture);
        if (clip.Intersects({kMenu.Left, kMenu.Top, kMenu.Right, kMenu.Top + 48})) {
            DrawTextLine(painter, *Title, Heading, {kMenu.Left, kMenu.Top + 6, kMenu.Right, kMenu.Top + 44}, 0xFFFFFFFF,
                         AlignH::Center, AlignV::Center, false);
        }
        for (int row = 0; row < kRows; ++row) {
            const Kit::Rect bounds = RowBounds(row);
            if (!clip.Intersects(bounds))
                continue;
            painter.DrawNinePart(bounds, Button, row == Focused ? 1 : 0);
            if (row == Focused)
                painter.DrawNinePart({bounds.Left - 3, bounds.Top - 3, bounds.Right + 3, bounds.Bottom + 3}, Focus);
            painter.DrawBitmap({bounds.Left + 6, bounds.Top + 3}, Icon);
            DrawTextLine(painter, *Body, Captions[row],
                         {bounds.Left + 36, bounds.Top, bounds.Right - 160, bounds.Bottom},
                         row == Focused ? 0xFFFFFFFF : 0xFFC8C8C8, AlignH::Left, AlignV::Center, true);
            DrawTextLine(painter, *Body, Values[row],
                         {bounds.Right - 150, bounds.Top, bounds.Right - 30, bounds.Bottom}, 0xFFF9BC28, AlignH::Right,
                         AlignV::Center, false);
            painter.DrawBitmap({bounds.Right - 22, bounds.Top + 7}, Arrow);
        }
    }
};

Scene& TheScene()
{
    static Scene* scene = [] {
        Kit::Display::Instance().Open(Kit::Display::Mode::Headless);
        return new Scene();
    }();
    return *scene;
}

// A plain copy of a whole screen of pixels, the yardstick of a full redraw.
double ScreenCopySeconds()
{
    static std::vector<std::uint32_t> from(960 * 540, 0x80402010u);
    static std::vector<std::uint32_t> to(960 * 540);
    return Bench::Baseline("memcpy", [&] {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

// Prints its time over a copy of a whole screen of pixels (x_memcpy), the
// yardstick of a full redraw. The copy moves the frame's own bytes (960 x 540
// 32-bit pixels read from one buffer and written to another) with the C
// library's memcpy. The two take turns in every iteration, each timed on this
// thread's CPU clock: neither runs twice in a row with a cache it warmed
// itself, so each starts with the caches as the other left them (the copy's
// 4 MB of source and target pass through them between two redraws, the
// redraw's OSD, bitmaps and glyphs between two copies), and a machine whose
// load changes weighs on both alike. The ratio is of the medians of the
// iterations (us_ours, us_memcpy), which a few iterations slowed by other
// processes do not move.
void RedrawAgainstCopy(benchmark::State& state, Scene& scene, const std::function<void(int)>& change)
{
    Surface osd(Kit::Display::Instance().Osd());
    std::vector<std::uint32_t> from(960 * 540, 0x80402010u);
    std::vector<std::uint32_t> to(960 * 540);
    std::vector<double> ours;
    std::vector<double> copies;
    int frame = 0;
    for (auto _ : state) {
        const double start = Bench::ThreadSeconds();
        change(frame++);
        {
            Painter painter(osd);
            scene.Draw(painter);
            benchmark::DoNotOptimize(painter.TargetBounds());
        }
        const double middle = Bench::ThreadSeconds();
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        ours.push_back(middle - start);
        copies.push_back(Bench::ThreadSeconds() - middle);
    }
    const double ourMedian = Bench::Median(ours);
    const double copyMedian = Bench::Median(copies);
    state.counters["us_ours"] = ourMedian * 1e6;
    state.counters["us_memcpy"] = copyMedian * 1e6;
    if (copyMedian > 0)
        state.counters["x_memcpy"] = ourMedian / copyMedian;
}

// The same frame every time: the kept images of its texts and frames are
// found again.
void BM_FullScreenRedraw(benchmark::State& state)
{
    RedrawAgainstCopy(state, TheScene(), [](int) {});
}
BENCHMARK(BM_FullScreenRedraw)->Unit(benchmark::kMicrosecond);

// Every frame with new texts (a list scrolled, a clock, a guide's page): the
// heading and each row's caption and value, every text of the frame, are
// ones not drawn before, so no image of them is kept; their making counts in
// the frame's time.
void BM_FullScreenRedrawNewTexts(benchmark::State& state)
{
    Scene& scene = TheScene();
    const std::u16string heading = scene.Heading;
    const std::vector<std::u16string> captions = scene.Captions;
    const std::vector<std::u16string> values = scene.Values;
    RedrawAgainstCopy(state, scene, [&scene](int frame) {
        const std::string page = std::to_string(frame);
        scene.Heading = u"Guide page " + std::u16string(page.begin(), page.end());
        for (int row = 0; row < kRows; ++row) {
            const std::string number = std::to_string(frame * kRows + row);
            scene.Captions[static_cast<size_t>(row)] =
                u"Programme " + std::u16string(number.begin(), number.end()) + u" with a rather long caption";
            scene.Values[static_cast<size_t>(row)] = u"Value " + std::u16string(number.begin(), number.end());
        }
    });
    scene.Heading = heading;
    scene.Captions = captions;
    scene.Values = values;
}
BENCHMARK(BM_FullScreenRedrawNewTexts)->Unit(benchmark::kMicrosecond);

void BM_OneRowRedraw(benchmark::State& state)
{
    Scene& scene = TheScene();
    Surface osd(Kit::Display::Instance().Osd());
    int row = 0;
    for (auto _ : state) {
        // The focus moves one row: only that row's rectangle is dirty.
        Painter painter(osd);
        painter.ClipTo(RowBounds(row));
        scene.Draw(painter);
        row = (row + 1) % kRows;
        benchmark::DoNotOptimize(painter.TargetBounds());
    }
}
BENCHMARK(BM_OneRowRedraw)->Unit(benchmark::kMicrosecond);

void BM_ScreenMemcpy(benchmark::State& state)
{
    std::vector<std::uint32_t> from(960 * 540, 0x80402010u);
    std::vector<std::uint32_t> to(960 * 540);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenMemcpy)->Unit(benchmark::kMicrosecond);

void BM_PresentFullScreen(benchmark::State& state)
{
    TheScene();
    for (auto _ : state)
        Kit::Display::Instance().Present({0, 0, 959, 539});
}
BENCHMARK(BM_PresentFullScreen)->Unit(benchmark::kMicrosecond);

void BM_PresentOneRow(benchmark::State& state)
{
    TheScene();
    const Kit::Rect row = RowBounds(4);
    for (auto _ : state)
        Kit::Display::Instance().Present({row.Left, row.Top - 1, row.Right - 1, row.Bottom});
}
BENCHMARK(BM_PresentOneRow)->Unit(benchmark::kMicrosecond);

// The first and the last row changed: each is presented apart, against
// presenting the rectangle around both (what a single dirty area costs).
void BM_PresentTwoFarRows(benchmark::State& state)
{
    TheScene();
    auto& display = Kit::Display::Instance();
    const Kit::Rect first = RowBounds(0);
    const Kit::Rect last = RowBounds(kRows - 1);
    const std::vector<DFBRegion> apart {{first.Left, first.Top - 1, first.Right - 1, first.Bottom},
                                        {last.Left, last.Top - 1, last.Right - 1, last.Bottom}};
    const DFBRegion around {first.Left, first.Top - 1, last.Right - 1, last.Bottom};
    const double baseline = Bench::Baseline("present around both", [&] { display.Present(around); });
    Bench::LoopClock clock;
    for (auto _ : state)
        display.PresentEach(apart);
    Bench::ReportRatio(state, "x_around", clock, baseline);
}
BENCHMARK(BM_PresentTwoFarRows)->Unit(benchmark::kMicrosecond);

// A new video picture (a channel change) under the menu: the video painted
// whole and the OSD laid over it, against a plain copy of a screen of pixels.
void BM_NewVideoUnderMenu(benchmark::State& state)
{
    Scene& scene = TheScene();
    auto& display = Kit::Display::Instance();
    {
        Surface osd(display.Osd());
        Painter painter(osd);
        scene.Draw(painter);
    }
    display.Present({0, 0, 959, 539});
    const double memcpy = ScreenCopySeconds();
    Bench::LoopClock clock;
    for (auto _ : state) {
        display.InvalidateVideo();
        display.RefreshVideo();
    }
    Bench::ReportRatio(state, "x_memcpy", clock, memcpy);
}
BENCHMARK(BM_NewVideoUnderMenu)->Unit(benchmark::kMicrosecond);

// 300 short strings, every one new: the `round`th set of them.
std::vector<std::u16string> ShortStrings(int round)
{
    std::vector<std::u16string> strings;
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(round * 300 + i);
        strings.push_back(u"Channel " + std::u16string(number.begin(), number.end()) + u" row " +
                          std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
    }
    return strings;
}

// The 300 strings through IDirectFBFont, DirectFB's own FreeType font
// provider that the glyph cache replaced: the 16-bit strings are converted to
// UTF-8 for every call, as DirectFB takes nothing else.
class DirectFBText {
public:
    DirectFBText()
    {
        TheScene();
        Dfb_ = Kit::Display::Instance().Dfb();
        Osd_ = Kit::Display::Instance().Osd();
        char cwd[4096] = {};
        if (!getcwd(cwd, sizeof(cwd)))
            return;
        const std::string path = std::string(cwd) + "/fonts/tt7268m_803.ttf";
        DFBFontDescription description {};
        description.flags = DFDESC_HEIGHT;
        description.height = 20;
        if (Dfb_->CreateFont(Dfb_, path.c_str(), &description, &Font_) != DFB_OK)
            Font_ = nullptr;
    }
    DirectFBText(const DirectFBText&) = delete;
    DirectFBText& operator=(const DirectFBText&) = delete;
    ~DirectFBText()
    {
        if (Font_)
            Font_->Release(Font_);
    }

    bool IsValid() const { return Font_ != nullptr; }

    [[gnu::noinline]] void Draw(const std::vector<std::u16string>& strings)
    {
        Osd_->SetFont(Osd_, Font_);
        Osd_->SetColor(Osd_, 0xFF, 0xFF, 0xFF, 0xFF);
        Osd_->SetDrawingFlags(Osd_, DSDRAW_BLEND);
        Osd_->SetBlittingFlags(Osd_, DSBLIT_BLEND_ALPHACHANNEL);
        Osd_->Clear(Osd_, 0, 0, 0, 0);
        for (int i = 0; i < 300; ++i) {
            Utf8_.clear();
            for (char16_t c : strings[static_cast<size_t>(i)]) {
                if (c < 0x80) {
                    Utf8_.push_back(static_cast<char>(c));
                } else if (c < 0x800) {
                    Utf8_.push_back(static_cast<char>(0xC0 | c >> 6));
                    Utf8_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                } else {
                    Utf8_.push_back(static_cast<char>(0xE0 | c >> 12));
                    Utf8_.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
                    Utf8_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                }
            }
            Osd_->DrawString(Osd_, Utf8_.c_str(), static_cast<int>(Utf8_.size()), (i % 4) * 240, 20 + (i / 4) * 7,
                             DSTF_LEFT);
        }
        // DirectFB queues drawing; wait until it is done.
        Dfb_->WaitIdle(Dfb_);
        Osd_->SetFont(Osd_, nullptr);
        Osd_->SetBlittingFlags(Osd_, DSBLIT_NOFX);
        Osd_->SetDrawingFlags(Osd_, DSDRAW_NOFX);
    }

private:
    IDirectFB* Dfb_ = nullptr;
    IDirectFBSurface* Osd_ = nullptr;
    IDirectFBFont* Font_ = nullptr;
    std::string Utf8_;
};

DirectFBText& TheDirectFBText()
{
    static DirectFBText* text = new DirectFBText();
    return *text;
}

[[gnu::noinline]] void DrawWithGlyphCache(Surface& osd, const Font& font, const std::vector<std::u16string>& strings)
{
    Painter painter(osd);
    painter.Clear(0);
    for (int i = 0; i < 300; ++i)
        painter.DrawText(font, strings[static_cast<size_t>(i)], {(i % 4) * 240, 20 + (i / 4) * 7}, 0xFFFFFFFF);
}

// Prints its time over DirectFB's font path (x_directfb), the two taking
// turns in every iteration, each timed on this thread's CPU clock, so that a
// machine whose load changes weighs on both alike. Every iteration draws 300
// strings not drawn before (a guide's page, a list scrolled), made outside
// the timing, so that nothing kept of a whole string is found again.
void BM_Text300GlyphCache(benchmark::State& state)
{
    Scene& scene = TheScene();
    DirectFBText& directfb = TheDirectFBText();
    Surface osd(Kit::Display::Instance().Osd());
    double ours = 0;
    double theirs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::u16string> strings = ShortStrings(round++);
        state.ResumeTiming();
        const double start = Bench::ThreadSeconds();
        DrawWithGlyphCache(osd, *scene.Body, strings);
        const double middle = Bench::ThreadSeconds();
        if (directfb.IsValid())
            directfb.Draw(strings);
        ours += middle - start;
        theirs += Bench::ThreadSeconds() - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_ours"] = ours / iterations * 1e6;
    if (theirs > 0) {
        state.counters["us_directfb"] = theirs / iterations * 1e6;
        state.counters["x_directfb"] = ours / theirs;
    }
}
BENCHMARK(BM_Text300GlyphCache)->Unit(benchmark::kMicrosecond);

void BM_Text300DirectFBFont(benchmark::State& state)
{
    if (!TheDirectFBText().IsValid()) {
        state.SkipWithError("DirectFB cannot open the font");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::u16string> strings = ShortStrings(round++);
        state.ResumeTiming();
        TheDirectFBText().Draw(strings);
    }
}
BENCHMARK(BM_Text300DirectFBFont)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    Bench::RequireFont("bench_kit_graphics");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
