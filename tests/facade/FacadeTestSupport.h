#pragma once

#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace FacadeTest {

// Every test starts from a simulated TV fresh from the factory, switched on,
// in test mode under a root directory of its own, with the kit's traces
// captured and its clock virtual.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-facade-tests-");
        Root = Folder_->Path();
        std::filesystem::create_directories(Root);
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Root.string());
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        Sim::TestMode::ClearCallLog();
        OldSink_ = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
    }

    void TearDown() override
    {
        Kit::SetLanguage(Kit::LanguageEnglish);
        Kit::SetTraceSink(OldSink_);
        Sim::TestMode::Reset();
        Folder_.reset();
    }

    // The middleware calls made since the last Forget, optionally only those
    // whose name starts with prefix.
    static std::vector<std::string> Calls(std::string_view prefix = "VELK_") { return Sim::TestMode::CallLog(prefix); }
    // Forgets the calls and traces seen so far.
    void Forget()
    {
        Sim::TestMode::ClearCallLog();
        Traces.clear();
    }
    // Collects garbage between steps, as the GUI loop does between turns:
    // whatever a step made and nothing keeps is gone afterwards.
    static void Collect() { Kit::ReclaimMemory(); }

    std::filesystem::path Root;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
    std::vector<std::string> Traces;
    Kit::ScopedVirtualClock Clock;

private:
    Kit::TraceSink OldSink_;
};

// A root that keeps what the facade dispatches to it.
class RecordingRoot : public Core::Root {
    KIT_CLASS(FacadeTest, RecordingRoot, Core::Root)
public:
    Kit::XObject* DispatchEvent(Core::Event* event) override
    {
        Received.Append(event);
        return this;
    }
    Kit::RefList<Core::Event> Received {this};
};

inline constexpr const char* LockTrace = "OSD is locked. Please disable the OSD lock!!!";

// The fixture with a generic facade made and initialised, its start-up calls
// forgotten.
class WrapperFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Facade = Kit::New<Wrapper::Wrapper>();
        Facade->Initialize();
        Collect();
        Forget();
    }

    void TearDown() override
    {
        Facade = nullptr;
        Collect();
        Fixture::TearDown();
    }

    Kit::Pin<Wrapper::Wrapper> Facade;
};

}  // namespace FacadeTest
