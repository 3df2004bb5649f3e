#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingForm.h"
#include "kit/core/Event.h"
#include "kit/system/Paths.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Simulation.h"
#include "support/TempFolder.h"
#include "tests/lists/listform/ListTestSupport.h"
#include <memory>

namespace ListTest {

// The owner of a list: keeps the keys the list left to it.
class KeyOwner : public Primitives::KeyRoutingForm {
    KIT_CLASS(ListTest, KeyOwner, Primitives::KeyRoutingForm)
public:
    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down)
            Keys.push_back(key->Code);
        return this;
    }
    std::vector<int> Keys;
};

// A list fixture over the simulated TV: test mode under a root directory of
// its own, the set switched on, the program's settings store empty over a
// settings file in that directory. The store is the program's, shared by
// every case: an earlier case may have given it a settings file, so each
// case gives it its own, and a change is written the same whichever case ran
// before.
class SimFixture : public Fixture {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-lists-");
        Dir = Folder_->Path();
        std::filesystem::create_directories(Dir);
        Kit::SetRootDirectory(Dir.string());
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Dir.string());
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
        MainApp::PersistentData.Get()->Reset();
        MainApp::PersistentData.Get()->Initialize("/mnt/nvram/APP_NVRAM.dat");
        Fixture::SetUp();
        Sim::TestMode::ClearCallLog();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        MainApp::PersistentData.Get()->Reset();
        Sim::TestMode::Reset();
        Folder_.reset();
    }

    std::filesystem::path Dir;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
};

}  // namespace ListTest
