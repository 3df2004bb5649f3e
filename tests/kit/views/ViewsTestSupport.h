#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "kit/display/PngWriter.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/PngReader.h"
#include "kit/runtime/Kit.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"
#include "tests/support/GoldenImage.h"

namespace ViewsTest {

// What the probes saw, in order: "<name> key <code>", "<name> +" / "<name> -"
// for gaining and losing the focus path.
inline std::vector<std::string> Log;

// A group that records what reaches it and handles the key codes it is told to.
class Probe : public Core::Group {
    KIT_CLASS(ViewsTest, Probe, Core::Group)
public:
    Probe() = default;
    explicit Probe(std::string name, std::set<int> handles = {}) : Name(std::move(name)), Handles(std::move(handles)) {}

    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        auto* key = Kit::Cast<Core::KeyEvent>(event);
        Log.push_back(Name + " key " + std::to_string(key ? key->Code : -1));
        return key && Handles.count(key->Code) ? this : nullptr;
    }
    void HandleFocus(bool focused) override
    {
        Log.push_back(Name + (focused ? " +" : " -"));
        Core::Group::HandleFocus(focused);
    }

    std::string Name;
    std::set<int> Handles;
};

inline Core::KeyEvent* Key(int code, bool down = true)
{
    return Kit::New<Core::KeyEvent>()->Initialize(code, down);
}

// One turn of the GUI loop around `dispatch`: no collection inside it, then
// (in stress mode) a collection, timers, posted signals, the screen update
// and the end-of-turn collection.
inline void RunTurn(const std::function<void()>& dispatch = {}, const std::function<void()>& update = {})
{
    {
        Kit::NoCollection turn;
        if (dispatch)
            dispatch();
    }
    if (Kit::GcStressEnabled())
        Kit::ReclaimMemory();
    Kit::ProcessTimers();
    Kit::ProcessSignals();
    if (update)
        update();
    Kit::ProcessIdleSignals();
    Kit::ReclaimMemory();
}

// A root pinned for the test, with a 960 x 540 canvas standing in for the OSD.
class TestScreen {
public:
    TestScreen() : Root(Kit::New<Core::Root>()), Canvas(Core::Root::ScreenWidth, Core::Root::ScreenHeight) {}
    // Lets the tree go, so that every test starts from an empty heap.
    ~TestScreen()
    {
        Root = Kit::Pin<Core::Root>();
        Kit::ReclaimMemory();
    }
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

    // Draws the dirty area into the canvas; answers it.
    Kit::Rect Redraw()
    {
        Graphics::Painter painter(Canvas);
        return Root->Redraw(painter);
    }
    std::uint32_t Pixel(int x, int y) { return Canvas.Pixels().At(x, y); }

    Kit::Pin<Core::Root> Root;
    Graphics::Canvas Canvas;
};

// Compares `area` of an ARGB buffer (alpha included) with a golden PNG of
// tests/kit/views/golden.
inline void ExpectMatchesGolden(const Resources::PixelBuffer& pixels, const Kit::Rect& area, const std::string& name)
{
    TestSupport::ExpectMatchesGolden(pixels, area, "tests/kit/views/golden", name, true);
}

}  // namespace ViewsTest
