#pragma once

#include "core/events/Events.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/Kit.h"
#include "kit/system/Paths.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/WidgetClass.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Simulation.h"
#include "root/mainapp/ActiveApp.h"
#include "root/mainapp/Root.h"
#include "root/mainapp/Standby.h"
#include "tests/kit/runtime/RuntimeSupport.h"
#include "tests/root/mainapp/SettingsCaseState.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace MainAppTest {

// A form of any window id, opened by the subsystem of its class (a widget,
// so that the non-menu system opens it too).
class Probe : public NonMenuSystem::WidgetClass {
    KIT_CLASS(MainAppTest, Probe, NonMenuSystem::WidgetClass)
public:
    Probe() = default;
    Probe(int32_t winId, int32_t layer, const Kit::Class* subsystem)
    {
        OnSetWinID(winId);
        OnSetLayer(layer);
        OnSetSubSystemClass(subsystem);
        OnSetTimeOutValue(0);
    }
};

// The set as the GUI thread has it after start-up: a simulated TV in test
// mode under a root directory of its own, the real root made and initialised
// (settings file, settings object, event agent, power state machine), the
// kit's traces captured and its clock virtual. WakeToNormalTV brings the set
// into normal TV operation.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-mainapp-");
        Dir = Folder_->Path();
        std::filesystem::create_directories(Dir);
        Kit::SetRootDirectory(Dir.string());
        Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Dir.string());
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        OldSink_ = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
        ResetWidgetManager();
        // The store is shared by every test of the program: start it empty,
        // as it is when the program starts.
        MainApp::PersistentData.Get()->Reset();
        if (CreateRoot)
            MakeRoot();
    }

    void TearDown() override
    {
        if (Root) {
            KitTest::RunTurn([&] {
                if (MainApp::Standby* standby = StandbyGroup())
                    standby->ClearApp();
                for (int32_t i = Root->ChildCount() - 1; i >= 0; --i)
                    if (auto* group = Kit::Cast<Primitives::KeyRoutingGroup>(Root->ChildAt(i)))
                        group->Close();
            });
            MainApp::Settings().Root = nullptr;
            Media::Wrapper.Get()->Reset();
            Media::Wrapper.Get()->Root = nullptr;
            MainApp::PersistentData.Get()->OnLoadDefaultData = Kit::SlotValue {};
            Root = Kit::Pin<MainApp::Root>();
        }
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->Clear();
        agent->RetryTimer->OnSetEnabled(false);
        MainApp::Settings().OnSetTVAgingMode(0);
        MainApp::Settings().FactoryMode = RuziRiv::FactoryModeKind::Off;
        ForgetCaseState(MainApp::Settings());
        ResetWidgetManager();
        Kit::ReclaimMemory();
        Kit::SetTraceSink(OldSink_);
        Sim::TestMode::Reset();
        Folder_.reset();
    }

    void MakeRoot()
    {
        Root = Kit::New<MainApp::Root>();
        Root->Initialize(960, 540);
    }

    static void ResetWidgetManager()
    {
        RuziRiv::WidgetManager* registry = MainApp::WidgetManager.Get();
        registry->CloseLayers(Layers::LAYER_ALL);
        registry->Clear();
        registry->ChannelEntryOSDShown = false;
        registry->InputOSDShown = false;
        registry->MenuOSDShown = false;
        registry->FirstForm = false;
    }

    // Marks first-time setup done and wakes the set: the normal-TV group runs.
    void WakeToNormalTV()
    {
        MainApp::PersistentData.Get()->PutInteger("SetupStep", 9);
        auto* wakeup = Kit::New<Events::VELK_EVENT_WAKEUP>();
        wakeup->Reason = 1;
        Dispatch(wakeup);
        ASSERT_NE(App(), nullptr) << "the set did not enter normal TV";
        Forget();
    }

    MainApp::Standby* StandbyGroup() { return Root ? Kit::Cast<MainApp::Standby>(Root->ChildAt(0)) : nullptr; }
    MainApp::ActiveApp* App()
    {
        MainApp::Standby* standby = StandbyGroup();
        return standby ? standby->ActiveApp.Get() : nullptr;
    }

    // One turn of the GUI loop around a dispatch to the root.
    Kit::XObject* Dispatch(Core::Event* event)
    {
        Kit::XObject* handler = nullptr;
        KitTest::RunTurn([&] { handler = Root->DispatchEvent(event); });
        return handler;
    }
    static Events::VELK_EVENT_KEY* Key(int code, bool frontPanel = false, bool down = true)
    {
        auto* key = Kit::New<Events::VELK_EVENT_KEY>();
        key->Initialize(code, down);
        key->FromFrontPanel = frontPanel ? 1 : 0;
        return key;
    }
    // Presses a key; answers the code the screens saw.
    int Press(int code, bool frontPanel = false)
    {
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(code, frontPanel);
        Dispatch(key);
        return key->Code;
    }

    // Opens a form with that window id and layer in the subsystem (from the
    // normal-TV group) that owns it, inside one turn.
    Kit::Pin<Probe> Open(int32_t winId, int32_t layer, SubSystem::SubSystemClass* system)
    {
        Kit::Pin<Probe> form = Kit::New<Probe>(winId, layer, &system->GetClass());
        KitTest::RunTurn([&] {
            auto* state = Kit::New<SubSystem::State>(&Probe::ClassOf());
            state->Form = form.Get();
            system->ChangeState(state);
        });
        return form;
    }
    void Close(Primitives::KeyRoutingForm* form)
    {
        KitTest::RunTurn([&] { form->Close(); });
    }
    // Closes every open form.
    void CloseAll()
    {
        KitTest::RunTurn([] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
    }
    // Lets the virtual clock run, one loop turn per step, so that due timers
    // and what they post run as in the program.
    void Advance(int32_t ms)
    {
        for (int32_t done = 0; done < ms; done += 100) {
            Clock.Advance(std::min<int32_t>(100, ms - done));
            KitTest::RunTurn();
        }
    }

    // How many captured trace lines start with prefix.
    size_t TraceCount(std::string_view prefix) const
    {
        return std::count_if(Traces.begin(), Traces.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    bool Traced(std::string_view prefix) const { return TraceCount(prefix) > 0; }
    void Forget()
    {
        Traces.clear();
        Sim::TestMode::ClearCallLog();
    }

    bool CreateRoot = true;
    std::filesystem::path Dir;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
    std::vector<std::string> Traces;
    Kit::ScopedVirtualClock Clock;
    Kit::Pin<MainApp::Root> Root;

private:
    Kit::TraceSink OldSink_;
};

}  // namespace MainAppTest
