#pragma once

#include "core/events/ProcessState.h"
#include "kit/core/Event.h"
#include "kit/core/Group.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/KitC.h"
#include "media/data/Bridge.h"
#include "platform/harness/TestMode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace MediaDataTest {

// The root view of a test bridge: records the class of every event broadcast
// to it.
class Catcher : public Core::Group {
    KIT_CLASS(MediaDataTest, Catcher, Core::Group)
public:
    Kit::XObject* Broadcast(Core::Event* event, uint32_t) override
    {
        Seen.emplace_back(event ? event->GetClass().Name : "null");
        Events.Append(event);
        return nullptr;
    }
    std::vector<std::string> Seen;
    Kit::RefList<Core::Event> Events {this};
};

class TestBridge final : public Media::Bridge {
public:
    Core::Group* BridgeRoot() override { return Root; }
    Kit::Point ThumbSize() override { return Thumb; }
    bool IsDlnaEnabled() override { return Dlna; }

    Catcher* Root = nullptr;
    Kit::Point Thumb {160, 120};
    bool Dlna = false;
};

inline TestBridge Bridge;

// A C text for one call, given back afterwards.
struct CText {
    explicit CText(const char* text) : S(KitNewStringAnsi(text)) {}
    ~CText() { KitReleaseString(S); }
    operator KitString() const { return S; }  // NOLINT
    KitString S;
};

// A simulated TV in test mode (the call log on), the bridge above with a
// catcher as its root, and the kit's traces captured.
class Fixture : public ::testing::Test {
public:
    void SetUp() override
    {
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset();
        RootView = Kit::New<Catcher>();
        Bridge = TestBridge {};
        Bridge.Root = RootView;
        Media::InstallBridge([]() -> Media::Bridge* { return &Bridge; });
        // The layer's handle, as the layer sets it when it starts.
        globalDorv = &Bridge;
        OldSink = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
    }
    void TearDown() override
    {
        Media::InstallBridge(nullptr);
        globalDorv = nullptr;
        RootView = Kit::Pin<Catcher>();
        Kit::ReclaimMemory();
        Kit::SetTraceSink(OldSink);
        Sim::TestMode::Reset();
    }

    // Makes the next conversion of the simulated layer answer `entry`.
    static void NextConversion(Kit::XObject* entry)
    {
        std::vector<uint8_t> bytes(sizeof entry);
        std::memcpy(bytes.data(), &entry, sizeof entry);
        Sim::TestMode::SetOut("DorvMediaConvertObject", 0, bytes, 1);
    }

    Kit::Pin<Catcher> RootView;
    std::vector<std::string> Traces;
    Kit::TraceSink OldSink;
};

}  // namespace MediaDataTest
