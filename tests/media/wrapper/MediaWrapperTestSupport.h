#pragma once

#include "core/events/ProcessState.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"
#include "kit/system/Paths.h"
#include "media/data/DataModelExports.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/SampleMedia.h"
#include "tests/kit/runtime/RuntimeSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace MediaWrapperTest {

// The program's root as far as the media layer sees it: broadcast events go
// to the bridge first, and what the bridge dispatches is recorded.
class TestRoot : public Core::Root {
    KIT_CLASS(MediaWrapperTest, TestRoot, Core::Root)
public:
    Kit::XObject* Broadcast(Core::Event* event, uint32_t filter) override
    {
        if (Bridge && Bridge->HandleEvent(event))
            return Bridge;
        Broadcasts.emplace_back(event->GetClass().Name);
        return Core::Root::Broadcast(event, filter);
    }
    Kit::XObject* DispatchEvent(Core::Event* event) override
    {
        Dispatched.emplace_back(event->GetClass().Name);
        Events.Append(event);
        if (OnDispatch)
            OnDispatch(event);
        return this;
    }
    Kit::Ref<Media::MediaWrapper> Bridge {this};
    std::vector<std::string> Dispatched;
    std::vector<std::string> Broadcasts;
    Kit::RefList<Core::Event> Events {this};
    std::function<void(Core::Event*)> OnDispatch;
};

inline Media::MediaWrapper* CurrentBridge = nullptr;

// A bridge of its own over the simulated media layer in test mode, under a
// fresh root folder with `<root>/mnt/removable`, its root view installed as
// the program's root.
class Fixture : public ::testing::Test {
public:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Top = std::filesystem::temp_directory_path() / ("tvui-media-" + std::to_string(getpid()));
        Dir = Top / info->test_suite_name() / info->name();
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir / "mnt/removable");
        // The set's settings file: a setting that cannot be stored is taken back.
        std::filesystem::create_directories(Dir / "mnt/nvram");
        Kit::SetRootDirectory(Dir.string());
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Dir.string());
        OldSink = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
        globalDorv = this;
        Bridge = Kit::New<Media::MediaWrapper>();
        View = Kit::New<TestRoot>();
        View->Bridge = Bridge.Get();
        CurrentBridge = Bridge.Get();
        Media::InstallBridge([]() -> Media::Bridge* { return CurrentBridge; });
        rootObject = reinterpret_cast<MainApp::Root*>(View.Get());
        Bridge->Initialize(View);
    }
    void TearDown() override
    {
        rootObject = nullptr;
        Media::InstallBridge(nullptr);
        CurrentBridge = nullptr;
        View = Kit::Pin<TestRoot>();
        Bridge = Kit::Pin<Media::MediaWrapper>();
        Kit::ReclaimMemory();
        globalDorv = nullptr;
        Kit::SetTraceSink(OldSink);
        Sim::TestMode::Reset();
        std::error_code ignored;
        // The whole per-process folder goes, not only this case's: the
        // folders above the case would otherwise stay behind.
        std::filesystem::remove_all(Top, ignored);
    }

    std::string Medium(const std::string& name) { return (Dir / "mnt/removable" / name).string(); }
    void Touch(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    // Lets the simulated layer answer (its pages come 100 ms after a request).
    void Answer(int64_t ms = 100)
    {
        KitTest::RunTurn([&] { Sim::TestMode::AdvanceClock(ms); });
    }
    bool Traced(const std::string& line) const
    {
        for (const std::string& t : Traces)
            if (t.find(line) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path Top;
    std::filesystem::path Dir;
    Kit::Pin<Media::MediaWrapper> Bridge;
    Kit::Pin<TestRoot> View;
    std::vector<std::string> Traces;
    Kit::TraceSink OldSink;
};

}  // namespace MediaWrapperTest
