// Costs of the view tree on the 960 x 540 OSD, for the menu-like scene of the
// graphics benchmark built from views (a panel, a title, 12 rows of nine-part
// background, icon, caption with ellipsis, value and arrow, a focus ring and
// two pictures):
// - a full-screen redraw through the root against a plain copy of a whole
//   screen of pixels as the yardstick, in the same run;
// - the update after the focus moved one row (only the dirty rectangle is
//   drawn), set directly and through a key dispatched along the focus path;
// - an update with nothing to draw.
// Run with the working directory holding fonts/tt7268m_803.ttf (the build
// directory).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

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
        Label(this, {width - 150, 0, width - 30, bounds.Height()}, "Value " + std::to_string(index % 10), {20, false},
              0xFFF9BC28, Views::AlignRight);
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
        Menu = Place<Forms::Form>(Root, kMenu);
        Place<Views::Frame>(Menu, {0, 0, kMenu.Width(), kMenu.Height()})->OnSetBitmap(&Background);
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
    Forms::Form* Menu = nullptr;
    std::vector<Row*> Rows;
};

Scene& TheScene()
{
    static Scene* scene = new Scene();
    return *scene;
}

void BM_ViewsFullScreenRedraw(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.Root->Invalidate();
        benchmark::DoNotOptimize(scene.Root->Update());
    }
}
BENCHMARK(BM_ViewsFullScreenRedraw)->Unit(benchmark::kMicrosecond);

void BM_ViewsFocusMovesOneRow(benchmark::State& state)
{
    Scene& scene = TheScene();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % kRows;
        scene.Menu->OnSetFocus(scene.Rows[static_cast<size_t>(row)]);
        benchmark::DoNotOptimize(scene.Root->Update());
    }
}
BENCHMARK(BM_ViewsFocusMovesOneRow)->Unit(benchmark::kMicrosecond);

void BM_ViewsOneRowArea(benchmark::State& state)
{
    Scene& scene = TheScene();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % kRows;
        const Kit::Rect bounds = scene.Rows[static_cast<size_t>(row)]->OnGetBounds().Offset(kMenu.Origin());
        scene.Root->InvalidateArea(bounds);
        benchmark::DoNotOptimize(scene.Root->Update());
    }
}
BENCHMARK(BM_ViewsOneRowArea)->Unit(benchmark::kMicrosecond);

void BM_ViewsKeyDownToUpdate(benchmark::State& state)
{
    Scene& scene = TheScene();
    Core::KeyEvent* key = Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_DOWN, true);
    Kit::Lock(key);
    for (auto _ : state) {
        if (!scene.Root->DispatchEvent(key))
            scene.Menu->SelectFirst();
        benchmark::DoNotOptimize(scene.Root->Update());
    }
    Kit::Unlock(key);
}
BENCHMARK(BM_ViewsKeyDownToUpdate)->Unit(benchmark::kMicrosecond);

void BM_ViewsUpdateWithNothingDirty(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Root->Update());
}
BENCHMARK(BM_ViewsUpdateWithNothingDirty);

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

}  // namespace

BENCHMARK_MAIN();
