#pragma once

#include "core/persistent/PersistentData.h"
#include "core/store/StorageFile.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "kit/system/Paths.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Simulation.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/root/mainapp/SettingsCaseState.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace StandbyTest {

inline constexpr const char* SettingsFile = "/mnt/nvram/APP_NVRAM.dat";
inline constexpr const char* BackupFile = "/mnt/nvram/APP_NVRAM.dat.bakup";

// A switched-on simulated set in test mode under a root directory of its
// own, the program's settings store loaded from a settings file that holds
// "SetupStep" only when the test asks for it, the kit's traces captured, and
// a root on the virtual clock. Writes of the settings file and of its backup
// copy are counted.
class Fixture : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-standby-tests-");
        TestRoot = Folder_->Path();
        std::filesystem::create_directories(TestRoot);
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(TestRoot.string());
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
        SetStorageFileCalls({.Write = {}, .Sync = {}, .Rename = [this](const char* from, const char* to) {
                                 const std::string target(to);
                                 if (target.ends_with("APP_NVRAM.dat"))
                                     ++FileWrites;
                                 else if (target.ends_with(".bakup"))
                                     ++BackupWrites;
                                 return ::rename(from, to);
                             }});
        // The program's shared objects exist, set up as the root sets them
        // up, before the test counts objects.
        MainApp::Settings().Initialize();
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->OnSetWrapper(&MainApp::Settings());
        agent->OnSetWidgetManager(MainApp::WidgetManager.Get());
        agent->OnSetMessageAgent(MainApp::MessageAgent.Get());
        agent->OnSetPersistentData(MainApp::PersistentData.Get());
        agent->Init();
        MainApp::Settings().OnSetEventAgent(agent);
        Media::Wrapper.Get();
        // The time-zone page's list reads the option database, whose records
        // keep the courier of their last use.
        if (auto* zone = MainApp::OptionDB.Get()->GetOptionData(OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN)) {
            zone->Initialize();
            zone->GetData();
        }
        ScreenTest::Fixture::SetUp();
        OldSink_ = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
    }

    void TearDown() override
    {
        RuziRiv::Wrapper* settings = &MainApp::Settings();
        settings->AppTimer->OnSetEnabled(false);
        settings->Root = nullptr;
        // Entering normal TV gives the media bridge the root and its canvas.
        Media::MediaWrapper* media = Media::Wrapper.Get();
        media->Reset();
        media->Root = nullptr;
        // What the case left in the settings object (entering normal TV
        // records the input in the viewing history, say).
        MainAppTest::ForgetCaseState(*settings);
        // The kept events of one test are not offered in the next.
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->Clear();
        agent->RetryTimer->OnSetEnabled(false);
        ScreenTest::Fixture::TearDown();
        Kit::SetTraceSink(OldSink_);
        SetStorageFileCalls({});
        Sim::TestMode::Reset();
        Folder_.reset();
    }

    // Loads the settings file into the program's store: with "SetupStep" set
    // to `step`, or without the key.
    void LoadSettings(std::optional<int32_t> step)
    {
        PersistentData::PersistentData* store = MainApp::PersistentData.Get();
        store->Reset();
        store->Initialize(SettingsFile);
        if (step)
            store->PutInteger("SetupStep", *step);
        else
            store->RemoveString("SetupStep");
        FileWrites = 0;
        BackupWrites = 0;
    }

    static int32_t StoredStep() { return MainApp::PersistentData.Get()->GetInteger("SetupStep"); }

    // "SetupStep" as the file on disk (or its backup) has it, or -1.
    static int32_t StepInFile(const char* path)
    {
        std::ifstream in(Kit::ResolvePath(path), std::ios::binary);
        const std::string bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string key = "[SetupStep]=<";
        const size_t at = bytes.find(key);
        return at == std::string::npos ? -1 : std::atoi(bytes.c_str() + at + key.size());
    }

    bool Traced(std::string_view line) const
    {
        for (const std::string& trace : Traces)
            if (trace.find(line) != std::string::npos)
                return true;
        return false;
    }

    // The middleware calls made since the last Forget whose names start with
    // prefix.
    static std::vector<std::string> Calls(std::string_view prefix) { return Sim::TestMode::CallLog(prefix); }
    void Forget()
    {
        Sim::TestMode::ClearCallLog();
        Traces.clear();
    }

    std::filesystem::path TestRoot;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
    std::vector<std::string> Traces;
    int FileWrites = 0;
    int BackupWrites = 0;

private:
    Kit::TraceSink OldSink_;
};

}  // namespace StandbyTest
