// Costs of the view tree on the 960 x 540 OSD, for the menu-like scene of the
// graphics benchmark built from views (a panel, a title, 12 rows of nine-part
// background, icon, caption with ellipsis, value and arrow, a focus ring and
// two pictures):
// - a full-screen redraw through the root, the same frame again and with new
//   captions every frame, against a plain copy of a whole screen of pixels
//   taking turns with it (x_memcpy);
// - the update after the focus moved one row (only the dirty areas are
//   drawn), set directly and through a key dispatched along the focus path,
//   against redrawing the focused row's area alone (x_row) and against
//   redrawing just what the move changed, the row left and the row reached
//   with the focus ring's margin, invalidated directly in the state the move
//   left (x_changed): a move must redraw two rows, so x_changed is what the
//   update costs beyond the pixels that changed;
// - a page scroll (every row's caption changes) against redrawing the rows'
//   area (x_area);
// - the instructions from a key to the end of its loop turn, for a key that
//   draws nothing and for one that opens (or closes) a dialog;
// - the memory over 100,000 key turns;
// - an update with nothing to draw.
// Run with the working directory holding fonts/tt7268m_803.ttf (the build
// directory).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/BenchFont.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/InstructionCounter.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "kit/display/Display.h"
#include "kit/forms/Form.h"
#include "kit/graphics/Artwork.h"
#include "kit/graphics/FontEngine.h"
#include "kit/resources/BitmapRegistry.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"

namespace {

using namespace Graphics;

constexpr int kRows = 12;
constexpr Kit::Rect kMenu {120, 60, 840, 500};

Resources::Bitmap Background {"ViewsBenchBackground", 48, 48, 1, Artwork::Panel(16, 0xD0281810, 0xFF604830, 2)};
Resources::Bitmap ButtonArt {"ViewsBenchButton", 24, 24, 2, Artwork::Panel(8, 0x60FFFFFF, 0xA0FFFFFF, 1)};
Resources::Bitmap FocusArt {"ViewsBenchFocus", 30, 30, 1, Artwork::RingFrame(9, 3, 0xFFF9BC28)};
Resources::Bitmap IconArt {"ViewsBenchIcon", 24, 24, 1, Artwork::CheckMark(0xFF40E040)};
Resources::Bitmap ArrowArt {"ViewsBenchArrow", 12, 16, 1, Artwork::Arrow(Artwork::Direction::Right, 0xFFFFFFFF, 2)};
Resources::Bitmap PictureArt {"ViewsBenchPicture", 200, 150, 1, Artwork::Panel(20, 0xC04080C0)};

template <class T>
T* Place(Core::Group* owner, Kit::Rect bounds)
{
    T* view = Kit::New<T>();
    view->OnSetBounds(bounds);
    owner->Add(view);
    return view;
}

Views::Text* Label(Core::Group* owner, Kit::Rect bounds, const std::string& text, Resources::FontStyle font,
                   Graphics::Color color, int32_t alignH)
{
    auto* label = Place<Views::Text>(owner, bounds);
    label->OnSetFont(font);
    label->OnSetColor(color);
    label->OnSetString(text.c_str());
    label->OnSetAlignH(alignH);
    label->OnSetAlignV(Views::AlignMiddle);
    return label;
}

// A menu row: its look follows its control state, and the focus ring follows
// the focused row.
class Row : public Forms::Ctrl {
    KIT_CLASS(Bench, Row, Forms::Ctrl)
public:
    void Build(int index, Views::Frame* ring)
    {
        Ring = ring;
        const Kit::Rect bounds = OnGetBounds();
        const int width = bounds.Width();
        Background = Place<Views::Frame>(this, {0, 0, width, bounds.Height()});
        Background->OnSetBitmap(&ButtonArt);
        Place<Views::Image>(this, {6, 3, 30, 27})->OnSetBitmap(&IconArt);
        Caption = Label(this, {36, 0, width - 160, bounds.Height()},
                        "Menu option number " + std::string(1, static_cast<char>('A' + index)) +
                            " with a rather long caption",
                        {20, false}, 0xFFC8C8C8, Views::AlignLeft);
        Caption->OnSetEllipsis(true);
        Value = Label(this, {width - 150, 0, width - 30, bounds.Height()}, "Value " + std::to_string(index % 10),
                      {20, false}, 0xFFF9BC28, Views::AlignRight);
        Place<Views::Image>(this, {width - 22, 7, width - 10, 23})->OnSetBitmap(&ArrowArt);
    }

    void UpdateCtrlState(uint16_t state) override
    {
        const bool focused = state == Forms::CtrlStateFocused;
        Background->OnSetFrameNumber(focused ? 1 : 0);
        Caption->OnSetColor(focused ? 0xFFFFFFFF : 0xFFC8C8C8);
        if (focused) {
            const Kit::Rect bounds = OnGetBounds();
            Ring->OnSetBounds({bounds.Left - 3, bounds.Top - 3, bounds.Right + 3, bounds.Bottom + 3});
        }
    }

    Kit::Ref<Views::Frame> Ring {this};
    Kit::Ref<Views::Frame> Background {this};
    Kit::Ref<Views::Text> Caption {this};
    Kit::Ref<Views::Text> Value {this};
};

// The menu form: OK opens a small dialog over the menu, or closes the open one.
class MenuForm : public Forms::Form {
    KIT_CLASS(Bench, MenuForm, Forms::Form)
public:
    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        auto* key = Kit::Cast<Core::KeyEvent>(event);
        if (!key || !key->Down || key->Code != Core::KEY_OK)
            return Forms::Form::HandleEvent(event);
        Core::Group* root = GetRoot();
        if (Dialog) {
            root->Remove(Dialog);
            Dialog = nullptr;
            return this;
        }
        Dialog = Place<Forms::Form>(root, {280, 190, 680, 350});
        Place<Views::Frame>(Dialog, {0, 0, 400, 160})->OnSetBitmap(&Background);
        Label(Dialog, {0, 10, 400, 50}, "Reset all settings?", {26, true}, 0xFFFFFFFF, Views::AlignCenter);
        Label(Dialog, {20, 60, 380, 100}, "The set restarts with its factory settings.", {20, false}, 0xFFC8C8C8,
              Views::AlignCenter);
        for (int button = 0; button < 2; ++button) {
            Place<Views::Frame>(Dialog, {40 + button * 180, 110, 180 + button * 180, 145})->OnSetBitmap(&ButtonArt);
            Label(Dialog, {40 + button * 180, 110, 180 + button * 180, 145}, button ? "No" : "Yes", {20, false},
                  0xFFFFFFFF, Views::AlignCenter);
        }
        return this;
    }

    Kit::Ref<Forms::Form> Dialog {this};
};

struct Scene {
    Scene()
    {
        Kit::Display::Instance().Open(Kit::Display::Mode::Headless);
        Resources::BitmapRegistry::LoadAll();
        char cwd[4096] = {};
        if (getcwd(cwd, sizeof(cwd)))
            GenRegisterFont((std::string(cwd) + "/fonts/tt7268m_803.ttf").c_str());
        Root = Kit::New<Core::Root>();
        Kit::Lock(Root);
        Menu = Place<MenuForm>(Root, kMenu);
        Place<Views::Frame>(Menu, {0, 0, kMenu.Width(), kMenu.Height()})->OnSetBitmap(&Background);
        Heading =
            Label(Menu, {0, 6, kMenu.Width(), 44}, "Picture Settings", {26, true}, 0xFFFFFFFF, Views::AlignCenter);
        auto* ring = Kit::New<Views::Frame>();
        ring->OnSetBitmap(&FocusArt);
        ring->OnSetEdges(Views::EdgeBorder);
        for (int row = 0; row < kRows; ++row) {
            Row* item = Place<Row>(Menu, {20, 50 + row * 32, kMenu.Width() - 20, 80 + row * 32});
            item->Build(row, ring);
            Rows.push_back(item);
        }
        Menu->Add(ring);
        auto* dim = Place<Views::Image>(Root, {kMenu.Right + 10, 80, kMenu.Right + 210, 230});
        dim->OnSetBitmap(&PictureArt);
        dim->OnSetOpacity(200);
        Place<Views::Image>(Root, {kMenu.Right + 10, 300, kMenu.Right + 210, 450})->OnSetBitmap(&PictureArt);
        Root->OnSetFocus(Menu);
        Menu->OnSetFocus(Rows[3]);
        Root->Update();
    }

    Core::Root* Root = nullptr;
    MenuForm* Menu = nullptr;
    Views::Text* Heading = nullptr;
    std::vector<Row*> Rows;
};

Scene& TheScene()
{
    static Scene* scene = new Scene();
    return *scene;
}

void CopyScreen()
{
    static std::vector<std::uint32_t> from(960 * 540, 0x80402010u);
    static std::vector<std::uint32_t> to(960 * 540);
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
}

// Redrawing the area of one row, as if only that row had changed.
void RedrawRow(Scene& scene, int row)
{
    const Kit::Rect bounds = scene.Rows[static_cast<size_t>(row)]->OnGetBounds().Offset(kMenu.Origin());
    scene.Root->InvalidateArea(bounds);
    benchmark::DoNotOptimize(scene.Root->Update());
}

double RowBaseline(Scene& scene)
{
    return Bench::Baseline("one row",
                           [&] {
                               for (int row = 0; row < kRows; ++row)
                                   RedrawRow(scene, row);
                           }) /
           kRows;
}

// A focus move's update against redrawing just what the move changed, in the
// same iterations: the areas a move from one row to the next changes (the row
// left and the row reached, each with the focus ring's margin) are
// invalidated directly and drawn again, timed apart and outside the
// benchmark's own time. The redraw goes before the move for one round of
// the rows and after it for the next, so that neither side always finds the
// area warm in the cache.
class ChangedRedraw {
public:
    explicit ChangedRedraw(Scene& scene) : Scene_(scene) {}

    // `move` moves the focus to the next row (the first after the last) and
    // updates.
    template <class Move>
    void Step(benchmark::State& state, Move&& move)
    {
        const int left = FocusedRow();
        const int reached = (left + 1) % kRows;
        // The order flips after each round of the menu's rows, so every row
        // is measured both ways.
        const bool redrawFirst = Steps_++ / kRows % 2 == 1;
        if (redrawFirst)
            Redraw(state, left, reached);
        const double start = Bench::ThreadSeconds();
        move();
        Move_ += Bench::ThreadSeconds() - start;
        if (!redrawFirst)
            Redraw(state, left, reached);
    }

    // x_row: a move against redrawing one row; x_changed: against redrawing
    // what it changed.
    void Report(benchmark::State& state, double rowBaseline) const
    {
        if (state.iterations() == 0 || Redraw_ <= 0)
            return;
        state.counters["x_row"] = Move_ / static_cast<double>(state.iterations()) / rowBaseline;
        state.counters["x_changed"] = Move_ / Redraw_;
    }

private:
    void Redraw(benchmark::State& state, int left, int reached)
    {
        state.PauseTiming();
        const double start = Bench::ThreadSeconds();
        Scene_.Root->InvalidateArea(RingArea(left));
        Scene_.Root->InvalidateArea(RingArea(reached));
        benchmark::DoNotOptimize(Scene_.Root->Update());
        Redraw_ += Bench::ThreadSeconds() - start;
        state.ResumeTiming();
    }

    int FocusedRow() const
    {
        for (std::size_t row = 0; row < Scene_.Rows.size(); ++row)
            if (Scene_.Menu->OnGetFocus() == Scene_.Rows[row])
                return static_cast<int>(row);
        return 0;
    }

    Kit::Rect RingArea(int row) const
    {
        const Kit::Rect bounds = Scene_.Rows[static_cast<size_t>(row)]->OnGetBounds().Offset(kMenu.Origin());
        return {bounds.Left - 3, bounds.Top - 3, bounds.Right + 3, bounds.Bottom + 3};
    }

    Scene& Scene_;
    int Steps_ = 0;
    double Move_ = 0;
    double Redraw_ = 0;
};

// A full redraw through the root and a copy of a whole screen of pixels take
// turns in every iteration, each timed on this thread's CPU clock, so that
// each starts with the caches as the other left them and a machine whose load
// changes weighs on both alike; the ratio is of the medians. `change` runs
// before each redraw, inside its time.
void RedrawAgainstCopy(benchmark::State& state, const std::function<void(int)>& change)
{
    Scene& scene = TheScene();
    std::vector<double> ours;
    std::vector<double> copies;
    int frame = 0;
    for (auto _ : state) {
        const double start = Bench::ThreadSeconds();
        change(frame++);
        scene.Root->Invalidate();
        benchmark::DoNotOptimize(scene.Root->Update());
        const double middle = Bench::ThreadSeconds();
        CopyScreen();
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

// The same frame again.
void BM_ViewsFullScreenRedraw(benchmark::State& state)
{
    RedrawAgainstCopy(state, [](int) {});
}
BENCHMARK(BM_ViewsFullScreenRedraw)->Unit(benchmark::kMicrosecond);

// Every frame with new texts: the heading and each row's caption and value,
// every text of the frame, are ones not drawn before (a list scrolled by a
// page, a guide's next hour), set through the views and drawn with the whole
// screen.
void BM_ViewsFullRedrawNewTexts(benchmark::State& state)
{
    Scene& scene = TheScene();
    RedrawAgainstCopy(state, [&scene](int frame) {
        scene.Heading->OnSetString(("Guide page " + std::to_string(frame)).c_str());
        for (int row = 0; row < kRows; ++row) {
            const std::string number = std::to_string(frame * kRows + row);
            Row& item = *scene.Rows[static_cast<size_t>(row)];
            item.Caption->OnSetString(("Programme " + number + " with a rather long caption").c_str());
            item.Value->OnSetString(("Value " + number).c_str());
        }
    });
}
BENCHMARK(BM_ViewsFullRedrawNewTexts)->Unit(benchmark::kMicrosecond);

void BM_ViewsFocusMovesOneRow(benchmark::State& state)
{
    Scene& scene = TheScene();
    const double baseline = RowBaseline(scene);
    ChangedRedraw changed(scene);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % kRows;
        changed.Step(state, [&] {
            scene.Menu->OnSetFocus(scene.Rows[static_cast<size_t>(row)]);
            benchmark::DoNotOptimize(scene.Root->Update());
        });
    }
    changed.Report(state, baseline);
}
BENCHMARK(BM_ViewsFocusMovesOneRow)->Unit(benchmark::kMicrosecond);

void BM_ViewsOneRowArea(benchmark::State& state)
{
    Scene& scene = TheScene();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % kRows;
        RedrawRow(scene, row);
    }
}
BENCHMARK(BM_ViewsOneRowArea)->Unit(benchmark::kMicrosecond);

void BM_ViewsKeyDownToUpdate(benchmark::State& state)
{
    Scene& scene = TheScene();
    const double baseline = RowBaseline(scene);
    ChangedRedraw changed(scene);
    Core::KeyEvent* key = Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_DOWN, true);
    Kit::Lock(key);
    for (auto _ : state) {
        changed.Step(state, [&] {
            if (!scene.Root->DispatchEvent(key))
                scene.Menu->SelectFirst();
            benchmark::DoNotOptimize(scene.Root->Update());
        });
    }
    changed.Report(state, baseline);
    Kit::Unlock(key);
}
BENCHMARK(BM_ViewsKeyDownToUpdate)->Unit(benchmark::kMicrosecond);

// A list page scroll: every row shows another caption.
void BM_ViewsPageScroll(benchmark::State& state)
{
    Scene& scene = TheScene();
    const Kit::Rect first = scene.Rows.front()->OnGetBounds().Offset(kMenu.Origin());
    const Kit::Rect page = first.Union(scene.Rows.back()->OnGetBounds().Offset(kMenu.Origin()));
    const double baseline = Bench::Baseline("page area", [&] {
        scene.Root->InvalidateArea(page);
        benchmark::DoNotOptimize(scene.Root->Update());
    });
    int first_item = 0;
    Bench::LoopClock clock;
    for (auto _ : state) {
        first_item = (first_item + kRows) % 96;
        for (int row = 0; row < kRows; ++row)
            scene.Rows[static_cast<size_t>(row)]->Caption->OnSetString(
                ("Programme " + std::to_string(first_item + row) + " with a rather long caption").c_str());
        benchmark::DoNotOptimize(scene.Root->Update());
    }
    Bench::ReportRatio(state, "x_area", clock, baseline);
}
BENCHMARK(BM_ViewsPageScroll)->Unit(benchmark::kMicrosecond);

// One whole loop turn after a key, as the GUI loop runs it: dispatch, timers,
// signals, the update, idle signals and the reclaim entry.
void RunKeyTurn(Scene& scene, Core::KeyEvent* key)
{
    {
        Kit::NoCollection turn;
        scene.Root->DispatchEvent(key);
    }
    Kit::ProcessTimers();
    Kit::ProcessSignals();
    benchmark::DoNotOptimize(scene.Root->Update());
    Kit::ProcessIdleSignals();
    Kit::ReclaimMemoryWhenDue();
}

// The turns counted: bench/key_instructions.sh counts the instructions of
// this function under callgrind where the kernel's counters are refused.
[[gnu::noinline]] void CountedKeyTurn(Scene& scene, Core::KeyEvent* key)
{
    RunKeyTurn(scene, key);
}

// A fixed number of key turns, so that an outside count divides evenly;
// reports the instructions per key (user space, this thread) when the kernel
// counts them.
constexpr int kKeyTurns = 1000;

void KeyInstructions(benchmark::State& state, int code)
{
    Scene& scene = TheScene();
    Bench::InstructionCounter counter;
    Core::KeyEvent* key = Kit::New<Core::KeyEvent>()->Initialize(code, true);
    Kit::Lock(key);
    RunKeyTurn(scene, key);
    for (auto _ : state) {
        counter.Start();
        CountedKeyTurn(scene, key);
        counter.Stop();
    }
    if (counter.Valid())
        state.counters["instructions"] = static_cast<double>(counter.Count()) / static_cast<double>(state.iterations());
    else
        state.SetLabel("instructions: bench/key_instructions.sh");
    if (scene.Menu->Dialog)
        RunKeyTurn(scene, key);
    Kit::Unlock(key);
}

void BM_KeyThatDrawsNothing(benchmark::State& state)
{
    KeyInstructions(state, Core::KEY_9);
}
BENCHMARK(BM_KeyThatDrawsNothing)->Iterations(kKeyTurns)->Unit(benchmark::kMicrosecond);

// Opens the dialog on odd keys and closes it on even ones.
void BM_KeyThatOpensADialog(benchmark::State& state)
{
    KeyInstructions(state, Core::KEY_OK);
}
BENCHMARK(BM_KeyThatOpensADialog)->Iterations(kKeyTurns)->Unit(benchmark::kMicrosecond);

// The process's resident memory in kB.
long ResidentKb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Memory over 100,000 key turns as the loop runs them: the focus moving down
// and up the menu and the dialog opening and closing. After 10,000 turns to
// warm up (glyphs, pools), the live objects and the resident memory should
// not grow: growth_kb near 0 and objects_after equal to objects_before.
void BM_MemoryOver100000Keys(benchmark::State& state)
{
    Scene& scene = TheScene();
    Core::KeyEvent* keys[3] = {Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_DOWN, true),
                               Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_OK, true),
                               Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_UP, true)};
    for (Core::KeyEvent* key : keys)
        Kit::Lock(key);
    // Three downs, the dialog opened and closed, three ups.
    constexpr int kCycle[8] = {0, 0, 0, 1, 1, 2, 2, 2};
    auto turns = [&](int count) {
        for (int turn = 0; turn < count; ++turn)
            RunKeyTurn(scene, keys[kCycle[turn % 8]]);
    };
    turns(10000);
    const auto objectsBefore = static_cast<double>(Kit::LiveObjectCount());
    const long residentBefore = ResidentKb();
    for (auto _ : state)
        turns(100000);
    state.counters["objects_before"] = objectsBefore;
    state.counters["objects_after"] = static_cast<double>(Kit::LiveObjectCount());
    state.counters["growth_kb"] = static_cast<double>(ResidentKb() - residentBefore);
    for (Core::KeyEvent* key : keys)
        Kit::Unlock(key);
}
BENCHMARK(BM_MemoryOver100000Keys)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ViewsUpdateWithNothingDirty(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Root->Update());
}
BENCHMARK(BM_ViewsUpdateWithNothingDirty);

void BM_ScreenMemcpy(benchmark::State& state)
{
    for (auto _ : state)
        CopyScreen();
}
BENCHMARK(BM_ScreenMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    Bench::RequireFont("bench_kit_views");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
