#pragma once

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/MainAppTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/VelkEvents.h"
#include "resources/winids/WinIDs.h"
#include "support/MiddlewareReports.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace NonMenuTest {

using namespace MainAppTest;

// What the stand-in forms below saw: their class, the value and origin tag
// of their parameter, and the key handed to them right after opening.
struct Opened {
    const Kit::Class* Class = nullptr;
    int32_t Value = 0;
    int32_t Origin = 0;
    int32_t Key = 0;
};
inline std::vector<Opened> OpenedForms;

// A widget standing for one entry of the table of form classes, so that the
// key table's rows can be seen opening it.
template <int N>
class Stub : public NonMenuSystem::WidgetClass {
    KIT_CLASS(NonMenuTest, Stub, NonMenuSystem::WidgetClass)
public:
    Stub()
    {
        OnSetWinID(0x2000100 + N);
        OnSetTimeOutValue(0);
    }
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        WidgetClass::Initialize(parameter);
        auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
        OpenedForms.push_back({&GetClass(), box ? box->Value : 0, box ? box->Origin : 0, 0});
        OnSetTimeOutValue(0);
    }
    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        auto* key = Kit::Cast<Core::KeyEvent>(event);
        if (key && key->Down && !OpenedForms.empty() && OpenedForms.back().Class == &GetClass())
            OpenedForms.back().Key = key->Code;
        return WidgetClass::HandleEvent(event);
    }
};

// Stands for the menu system: hears the appearance messages sent to every
// receiver or to its class.
class MenuListener : public NonMenuSystem::WidgetClass {
    KIT_CLASS(NonMenuTest, MenuListener, NonMenuSystem::WidgetClass)
public:
    void HandleMessage(Structures::Message* message) override
    {
        if (message && message->Id == Constants::MSG_CHANGE_APPEARANCE)
            Heard.push_back(message->Param);
    }
    std::vector<int32_t> Heard;
};

// The set in normal viewing with its real non-menu system; the simulated TV
// shows the tuner, live, on tuner 0, unless a test programs it otherwise.
class NonMenuFixture : public MainAppTest::Fixture {
protected:
    void SetUp() override
    {
        MainAppTest::Fixture::SetUp();
        OpenedForms.clear();
        WakeToNormalTV();
        CloseAll();
    }
    void TearDown() override
    {
        for (int32_t n = 0; n < static_cast<int32_t>(NonMenuSystem::Form::Count); ++n)
            NonMenuSystem::SetFormClass(static_cast<NonMenuSystem::Form>(n), nullptr);
        if (NonMenu())
            KitTest::RunTurn([&] {
                NonMenu()->ClearWaitingCircle();
                NonMenu()->StandbyTimer->OnSetEnabled(false);
            });
        MainAppTest::Fixture::TearDown();
    }

    NonMenuSystem::NonMenuSystem* NonMenu() { return App() ? App()->NonMenuSystem.Get() : nullptr; }
    Primitives::KeyRoutingForm* Find(int32_t winId) { return MainApp::WidgetManager.Get()->FindForm(winId); }
    // The type of the open message bar; 0 when none is open.
    int32_t MessageShown()
    {
        auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(Find(WinIDs::WIN_ID_DirectMessageBar));
        return bar ? bar->MessageType : 0;
    }
    // Tunes a channel as a viewer does: its number by the digit keys ("-"
    // the dash key), then OK; the entry's number is left to time out.
    void TuneByKeys(std::string_view number)
    {
        for (char c : number)
            Press(c == '-' ? Core::KEY_DOT : Core::KEY_0 + (c - '0'));
        Press(Core::KEY_OK);
        Advance(4000);
    }
    // Chooses the antenna (0) or the cable (1) input as a viewer does: the
    // SETUP page, opened as the menus open it, down to its Ant/Cable In row
    // and right until the row reads so; the menus close again.
    void ChooseMediumByKeys(int32_t medium)
    {
        KitTest::RunTurn([] {
            auto* state = Kit::New<SubSystem::State>(Kit::FindClass("MenuSystem::SetupMenu"));
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  Kit::FindClass("MenuSystem::MenuSystem"));
        });
        Advance(300);
        Press(Core::KEY_DOWN);
        for (int step = 0; step < 2 && MainApp::Settings().OnGetAntCableIn() != medium; ++step) {
            Press(Core::KEY_RIGHT);
            Advance(300);
        }
        ASSERT_EQ(MainApp::Settings().OnGetAntCableIn(), medium) << "the Ant/Cable In row did not reach it";
        CloseAll();
    }
    // The downloadable rating region as a viewer's set learns it: the cable
    // input chosen and 95-1 tuned by keys, the channel whose broadcast
    // carries the region's table. The region report the simulated set sends
    // then goes through the program's intake to the root, whose active
    // application hands it to the event agent, which keeps the region.
    void TuneToTheRegionsChannel()
    {
        TestSupport::MiddlewareReports reports(VelkEvent::RatingRegionUpdated);
        ChooseMediumByKeys(1);
        TuneByKeys("95-1");
        Sim::TestMode::AdvanceClock(1000);
        ASSERT_GT(reports.Count(), 0u) << "95-1 reported no region";
        HandOn(reports);
        CloseAll();
    }
    // Hands the middleware's reports kept so far to the program as its GUI
    // thread does: made into the program's events by its intake, and each
    // dispatched to the root in a turn of its own.
    void HandOn(TestSupport::MiddlewareReports& reports)
    {
        std::vector<Kit::Pin<Core::Event>> events;
        KitTest::RunTurn([&] { events = reports.Translate(); });
        for (const Kit::Pin<Core::Event>& event : events)
            Dispatch(event.Get());
        Advance(100);
    }
    // Opens a state through the non-menu system in one turn; the form it
    // answers is kept alive.
    Kit::Pin<Primitives::KeyRoutingForm> ChangeState(SubSystem::State* state)
    {
        Kit::Pin<Primitives::KeyRoutingForm> form;
        KitTest::RunTurn([&] { form = NonMenu()->ChangeState(state); });
        return form;
    }
    // Opens a form of `T` as a menu of another subsystem does: the
    // change-state message to the non-menu system, which takes the focus
    // for it; the parameter holds `value` and the menus' origin tag.
    template <class T>
    Kit::Pin<T> OpenFromMenu(int32_t value = 0)
    {
        KitTest::RunTurn([value] {
            auto* state = Kit::New<SubSystem::State>(
                &T::ClassOf(), Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_MENUSYSTEM));
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  &NonMenuSystem::NonMenuSystem::ClassOf());
        });
        auto* form = Kit::Cast<T>(NonMenu()->OnGetFocus());
        return Kit::Pin<T>(form && form->IsOpen() ? form : nullptr);
    }

    // The TV state the key rules read.
    static void SourceType(int32_t type) { Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, type); }
    static void LiveState(int32_t state) { Sim::TestMode::SetOutInt("VELK_Get_TV_State", 0, state); }
    static void NoTuner() { Sim::TestMode::SetResult("VELK_GetCurrent_TunerId", -1); }
    // The tuner's channel is analogue (false) or digital.
    static void ChannelDigital(bool digital)
    {
        std::vector<uint8_t> record(80, 0);
        record[8] = digital ? 1 : 0;
        Sim::TestMode::SetResult("VELK_GetChannelInfo", 0);
        Sim::TestMode::SetOut("VELK_GetChannelInfo", 0, record);
    }
    // The status the event agent keeps for the main window: a channel
    // status on the tuner, a source status (0x10 and up) on an input.
    static void KeepStatus(int32_t status)
    {
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->Clear();
        Core::Event* event = nullptr;
        if (status >= Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK) {
            auto* source = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
            source->Status = status;
            event = source;
        } else {
            auto* channel = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
            channel->Status = status;
            event = channel;
        }
        agent->InsertEvent(event);
        agent->RetryTimer->OnSetEnabled(false);
    }
    // The main window's video: lines and scan (1 interlaced, 2 progressive).
    static void Video(int32_t lines, int32_t scan)
    {
        std::vector<uint8_t> record(48, 0);
        record[4] = static_cast<uint8_t>(lines & 0xFF);
        record[5] = static_cast<uint8_t>(lines >> 8);
        record[8] = static_cast<uint8_t>(scan);
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, record);
    }
};

}  // namespace NonMenuTest
