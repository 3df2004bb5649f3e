#pragma once

#include "core/subsystem/NonMenuServices.h"
#include "facade/wrapper/Wrapper.h"
#include "factory/command/SettingsServices.h"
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

// The class the facade's messages to the non-menu system go to in these tests.
class NonMenuStandIn : public Kit::XObject {
    KIT_CLASS(FacadeTest, NonMenuStandIn, Kit::XObject)
};

// Non-menu services that answer what the test sets.
class FakeNonMenu : public SubSystem::NonMenuServices {
public:
    const Kit::Class* MessageReceiver() const override { return &NonMenuStandIn::ClassOf(); }
    int32_t ShownMessageType(::WidgetManager::WidgetManager*) const override { return Shown; }
    bool InfoBannerByInfoKey(::WidgetManager::WidgetManager*) const override { return ByInfoKey; }
    bool ChannelEntryAwaitingTune(::WidgetManager::WidgetManager*) const override { return AwaitingTune; }

    int32_t Shown = -1;
    bool ByInfoKey = false;
    bool AwaitingTune = false;
};

// Every test starts from a simulated TV fresh from the factory, switched on,
// in test mode under a root directory of its own, with the kit's traces
// captured and its clock virtual, the fake non-menu services and the
// factory subsystem's services bound.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldNonMenu_ = SubSystem::BindNonMenuServices(&NonMenu);
        OldFactory_ = RuziRiv::BindFactoryServices(&FactoryCommand::TheSettingsServices());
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
        SubSystem::BindNonMenuServices(OldNonMenu_);
        RuziRiv::BindFactoryServices(OldFactory_);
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
    FakeNonMenu NonMenu;

private:
    Kit::TraceSink OldSink_;
    SubSystem::NonMenuServices* OldNonMenu_ = nullptr;
    RuziRiv::FactoryServices* OldFactory_ = nullptr;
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
