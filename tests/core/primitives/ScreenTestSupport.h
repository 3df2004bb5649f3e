#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent/MessageAgent.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"
#include "tests/kit/runtime/RuntimeSupport.h"

namespace ScreenTest {

inline Core::KeyEvent* Key(int code, bool down = true)
{
    return Kit::New<Core::KeyEvent>()->Initialize(code, down);
}

// A root on a virtual clock. Every test must leave nothing behind: no form
// open or registered, no timer running, every object it made reclaimed.
class Fixture : public KitTest::RuntimeTest {
protected:
    void SetUp() override
    {
        // The shared agents exist before the count of live objects is taken.
        MainApp::MessageAgent.Get();
        MainApp::WidgetManager.Get();
        KitTest::RuntimeTest::SetUp();
        // The subsystems register their forms there, as in the program.
        ::WidgetManager::InstallRegistry(
            []() -> ::WidgetManager::WidgetManager* { return MainApp::WidgetManager.Get(); });
        Root = Kit::New<Core::Root>();
    }
    void TearDown() override
    {
        EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty()) << "forms left registered";
        EXPECT_TRUE(MainApp::MessageAgent.Get()->Empty()) << "receivers left registered";
        Root = Kit::Pin<Core::Root>();
        KitTest::RuntimeTest::TearDown();
    }
    // One turn of the GUI loop around `dispatch`.
    void Turn(const std::function<void()>& dispatch = {}) { KitTest::RunTurn(dispatch); }
    Kit::XObject* Press(int code, bool down = true)
    {
        Kit::XObject* handler = nullptr;
        Turn([&] { handler = Root->DispatchEvent(Key(code, down)); });
        return handler;
    }

    Kit::ScopedVirtualClock Clock;
    Kit::Pin<Core::Root> Root;
};

}  // namespace ScreenTest
