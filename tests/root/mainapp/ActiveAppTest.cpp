// The normal-TV group: key routing into the three subsystems and the status
// events it handles for the whole application.

#include "tests/root/mainapp/MainAppTestSupport.h"

#include "core/subsystem/EventRoutes.h"
#include "core/subsystem/KeyRoles.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/narb/Narb.h"
#include "platform/sim/SystemManager.h"
#include "platform/velk/Velk.h"
#include "resources/winids/WinIDs.h"

#include <cstdio>
#include <set>

namespace {

using namespace MainAppTest;
using namespace Core;
using namespace SubSystem;

// One log for all three recorders, so that the order between subsystems can be read from it. An
// entry is the subsystem's letter and the key code: "m1" is KEY_OK offered to the menu system.
// Dispatch and Press do not clear it; Route does.
std::vector<std::string> Offers;

// Subsystems that record which keys are offered to them and take the codes
// they are told to.
template <class System, char Letter>
class Recording : public System {
public:
    // Stands in for the real subsystem's handling altogether. Returning itself tells the group
    // that the key is taken; null lets the group offer it to the next subsystem on the route.
    // Events other than keys are refused without an entry in the log.
    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        auto* key = Kit::Cast<Core::KeyEvent>(event);
        if (!key)
            return nullptr;
        // Logged before the decision, so a refused key leaves its entry too.
        Offers.push_back(Letter + std::to_string(key->Code));
        return Takes.count(key->Code) ? this : nullptr;
    }
    // Each instantiation of the template has its own set, so the three recorders can take
    // different keys. Being static, a set can be filled without reaching for the instance, but it
    // also lasts from one test to the next.
    static inline std::set<int> Takes;
};

// KIT_CLASS gives the recorder a class object of its own, with the real menu system as its base;
// UseRecordingSubsystems hands that object to InitSubSystem to have the recorder created.
class RecordingMenu : public Recording<MenuSystem::MenuSystem, 'm'> {
    KIT_CLASS(MainAppTest, RecordingMenu, ::MenuSystem::MenuSystem)
};
class RecordingNonMenu : public Recording<NonMenuSystem::NonMenuSystem, 'n'> {
    KIT_CLASS(MainAppTest, RecordingNonMenu, ::NonMenuSystem::NonMenuSystem)
};
class RecordingFactory : public Recording<FactorySystem::FactorySystem, 'f'> {
    KIT_CLASS(MainAppTest, RecordingFactory, ::FactorySystem::FactorySystem)
};

// Every test starts with the set awake in normal TV, so App() can be used at once.
class NormalTV : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        WakeToNormalTV();
    }

    // Replaces the three subsystems with recording ones.
    void UseRecordingSubsystems()
    {
        // The log and the three sets are static and may still hold what an earlier test left.
        Offers.clear();
        RecordingMenu::Takes.clear();
        RecordingNonMenu::Takes.clear();
        RecordingFactory::Takes.clear();
        MainApp::ActiveApp* app = App();
        // The whole exchange happens in one turn. Each old subsystem is closed while its pointer
        // still reaches it, and the new ones come only after all three are gone. The order of
        // creation is not the order of offering: the non-menu system is made first here, yet
        // KEY_OK goes to the menu system before it.
        KitTest::RunTurn([&] {
            app->MenuSystem->Close();
            app->MenuSystem = nullptr;
            app->NonMenuSystem->Close();
            app->NonMenuSystem = nullptr;
            app->FactorySystem->Close();
            app->FactorySystem = nullptr;
            app->InitSubSystem(&RecordingNonMenu::ClassOf());
            app->InitSubSystem(&RecordingMenu::ClassOf());
            app->InitSubSystem(&RecordingFactory::ClassOf());
        });
    }
    // Hands a key to the group itself (not along the root's focus path).
    Kit::XObject* Route(int code)
    {
        // Clearing here means that after the call Offers holds the entries of this one key.
        Offers.clear();
        Kit::XObject* handler = nullptr;
        KitTest::RunTurn([&] { handler = App()->HandleEvent(Key(code)); });
        return handler;
    }
};

// Checks the routing decision alone, with no group or subsystem involved. The letters of a route
// name the subsystems in the order they are to be tried.
TEST(EventRoutes, KeysAndStatusEventsHaveTheirRoutes)
{
    struct Case {
        int Code;
        const char* Route;
    };
    // "mn" and "nm" differ in who is asked first: the menu system for OK and the arrows, the
    // non-menu system for the colour keys. An empty string means that the key is offered to no
    // subsystem.
    const Case keys[] = {
        {KEY_OK, "mn"},
        {KEY_ESCAPE, "mn"},
        {KEY_MENU, "mf"},
        {KEY_UP, "mn"},
        {KEY_RIGHT, "mn"},
        {KeyNavigation9, "mn"},
        {KEY_0, "n"},
        {KEY_9, "n"},
        {KEY_FUNC1, "nm"},
        {KEY_FUNC4, "nm"},
        {24, ""},
        {KeyPipAudio, "n"},
        {31, ""},
        {KEY_CHANNEL_UP, "n"},
        {KEY_PREVIOUS, "mn"},
        {KEY_BACK, "mn"},
        {42, ""},
        {KEY_DOT, ""},
        {KEY_EXIT, "mn"},
        {KEY_VOLUME_UP, "n"},
        {49, ""},
        {KEY_RETURN, "n"},
        {KeyPlayerSlowForward, ""},
        {KEY_INFO, "n"},
        {KEY_POWER, ""},
        {KeyFactory, "f"},
        {82, ""},
        {KEY_INPUT, "n"},
        {KeyIdle98, ""},
        {KEY_3D, "n"},
        {KeyClearAll, "n"},
        {KeyLetterCapitalA, ""},
        {KeyChannelBrowserBySource2, "n"},
        {111, ""},
        {KeyTestReset, ""},
        {255, ""},
    };
    for (const Case& c : keys) {
        Kit::Pin<Core::KeyEvent> press = Kit::New<Core::KeyEvent>()->Initialize(c.Code, true);
        EXPECT_STREQ(MainApp::EventRoute(press).Letters(), c.Route) << "key " << c.Code;
        // A release has no route, even for a key whose press has one, so subsystems are offered
        // presses only.
        Kit::Pin<Core::KeyEvent> release = Kit::New<Core::KeyEvent>()->Initialize(c.Code, false);
        EXPECT_STREQ(MainApp::EventRoute(release).Letters(), "") << "release of key " << c.Code;
    }

    {
        // The pointer's type is the plain event base, so the route has to come from the object's
        // own class.
        Kit::Pin<Core::Event> command = Kit::New<Events::VELK_EVENT_FACTORY_COMMAND>();
        EXPECT_STREQ(MainApp::EventRoute(command).Letters(), "f");
        Kit::Pin<Core::Event> acquired = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
        EXPECT_STREQ(MainApp::EventRoute(acquired).Letters(), "");
    }
    // The casts give the braced list one element type; without them it could not be deduced from
    // four different classes.
    for (Core::Event* status : {static_cast<Core::Event*>(Kit::New<Events::StatusEvent>()),
                                static_cast<Core::Event*>(Kit::New<Events::PVRRecordStatusEvent>()),
                                static_cast<Core::Event*>(Kit::New<Events::TimerStandbyEvent>()),
                                static_cast<Core::Event*>(Kit::New<Events::CEC_EVENT_SOURCE_DETECTED>())})
        EXPECT_STREQ(MainApp::EventRoute(status).Letters(), "n") << status->GetClass().Name;
    // The status events above are held by plain pointers, so memory is reclaimed only after their
    // last use.
    Kit::ReclaimMemory();
}

TEST_F(NormalTV, SubsystemsAreTriedInTheOrderOfTheRoute)
{
    UseRecordingSubsystems();
    // The menu system's set is empty, so it refuses OK and the key moves on to the non-menu
    // system.
    RecordingNonMenu::Takes = {KEY_OK};
    EXPECT_EQ(Route(KEY_OK), App()->NonMenuSystem.Get());
    EXPECT_EQ(Offers, (std::vector<std::string> {"m1", "n1"}));

    // Nobody takes the menu key: both subsystems of its route are asked, the factory in place of
    // the non-menu system, and the result is null.
    EXPECT_EQ(Route(KEY_MENU), nullptr);
    EXPECT_EQ(Offers, (std::vector<std::string> {"m3", "f3"}));

    // Keys with an empty route end with null as well, but without a single offer.
    for (int code : {int(KEY_DOT), int(KEY_POWER)}) {
        EXPECT_EQ(Route(code), nullptr);
        EXPECT_TRUE(Offers.empty()) << "key " << code;
    }
}

TEST_F(NormalTV, TheSubsystemThatTakesAKeyGetsTheFocus)
{
    UseRecordingSubsystems();
    RecordingNonMenu::Takes = {KEY_OK};
    RecordingMenu::Takes = {KEY_FUNC1};
    Route(KEY_OK);
    EXPECT_EQ(App()->OnGetFocus(), App()->NonMenuSystem.Get());
    // The non-menu system is first on this route but its set holds only KEY_OK, so the menu system
    // gets the key and the focus moves to it.
    Route(KEY_FUNC1);
    EXPECT_EQ(Offers, (std::vector<std::string> {"n20", "m20"}));
    EXPECT_EQ(App()->OnGetFocus(), App()->MenuSystem.Get());
}

// Each key of the remote from live TV with nothing open, through the root:
// the subsystem that takes it (m menu, n non-menu, f factory, - none) and
// the forms it opens there (app: the group itself, the test reset key).
// Pins what the route and the non-menu system's filter and key table do
// together.
TEST_F(NormalTV, EachKeyTakesItsRouteToItsAction)
{
    struct Case {
        int Code;
        const char* Taker;
        const char* Opens;
    };
    // "-" as taker means that no one handled the key, which also happens to routed ones: OK goes
    // to "mn" and both refuse it with nothing open. "n" with "-" is a key that was taken but left
    // no form open. Several forms are listed with the menu system's first, then the non-menu
    // system's, then the factory's.
    const Case cases[] = {
        {KEY_OK, "-", "-"},
        {KEY_ESCAPE, "-", "-"},
        {KEY_MENU, "m", "MenuSystem::ClassicMainMenu MenuSystem::ClassicPictureMenu"},
        {KEY_UP, "-", "-"},
        {KEY_LEFT, "-", "-"},
        {KeyNavigation8, "-", "-"},
        {KEY_0, "n", "NonMenuSystem::ChannelEntry"},
        {KEY_5, "n", "NonMenuSystem::ChannelEntry"},
        {KEY_FUNC1, "n", "NonMenuSystem::DirectMessageBar"},
        {KEY_FUNC2, "n", "Record::ScheduledRecordDialog"},
        {KEY_FUNC3, "n", "Record::RecordTimerDialog"},
        {KEY_FUNC4, "n", "NonMenuSystem::DirectMessageBar"},
        {KeyPipAudio, "n", "-"},
        {KeyPipSwap, "n", "-"},
        {KEY_CHANNEL_UP, "n", "NonMenuSystem::ChannelEntry"},
        {KEY_CHANNEL_DOWN, "n", "NonMenuSystem::ChannelEntry"},
        {KEY_PICTURE_MODE, "n", "NonMenuSystem::OptionDialogWithCaption"},
        {KEY_PREVIOUS, "n", "-"},
        {KEY_BACK, "-", "-"},
        {KEY_DOT, "-", "-"},
        {KEY_EXIT, "-", "-"},
        {KEY_VOLUME_UP, "n", "NonMenuSystem::CommonVolumeBar"},
        {KEY_VOLUME_DOWN, "n", "NonMenuSystem::CommonVolumeBar"},
        {KEY_QUICK, "n", "QuickMenu::QuickMenu"},
        {KEY_PLAY, "n", "-"},
        {KEY_PAUSE, "n", "-"},
        {KEY_RECORD, "n", "Record::RecordOptionsDialog"},
        {KEY_STOP, "n", "NonMenuSystem::DirectMessageBar"},
        {KEY_RETURN, "n", "-"},
        {KEY_REWIND, "n", "-"},
        {KEY_TV, "n", "-"},
        {KEY_GUIDE, "n", "Channels::FullEPGDialog"},
        {KeyPipMode, "n", "NonMenuSystem::DirectMessageBar"},
        {KEY_MTS, "n", "NonMenuSystem::OptionDialogWithCaption"},
        {KEY_CLOSED_CAPTION, "n", "NonMenuSystem::OptionDialogWithCaption"},
        {KEY_PICTURE_SIZE, "n", "NonMenuSystem::OptionDialogWithCaption"},
        {KEY_INFO, "n", "Channels::MiniGuideDialog"},
        {KeyFactory, "-", "-"},
        {KEY_INPUT, "n", "NonMenuSystem::ExternalInputDialog"},
        {KEY_MUTE, "n", "NonMenuSystem::CommonMuteBar"},
        {KeyMemorize, "n", "NonMenuSystem::InfoBanner"},
        {KEY_FREEZE, "n", "-"},
        {KeyTVLike1, "-", "-"},
        {KeyIdle93, "-", "-"},  // routed, without an action
        {KeyOutputMode, "n", "-"},
        {KEY_3D, "-", "-"},
        {KeyPanelLock, "n", "NonMenuSystem::DirectMessageBar"},
        {KeySleepTimer, "n", "NonMenuSystem::SleepTimerDialog"},
        {KeyChannelBrowser, "n", "NonMenuSystem::ChBrowserDialog NonMenuSystem::HelpBar"},
        {KeyNotAvailable, "n", "NonMenuSystem::DirectMessageBar"},
        {KeyClearAll, "n", "-"},
        {KeyChannelBrowserBySource2, "n", "NonMenuSystem::ChBrowserDialog NonMenuSystem::HelpBar"},
        {24, "-", "-"},  // without a route
        {KeyTestReset, "app", "-"},
    };
    MainApp::ActiveApp* app = App();
    // The handler may be a view deep inside a subsystem, so the search climbs from owner to owner
    // until it meets one of the three.
    auto taker = [&](Kit::XObject* handler) -> std::string {
        for (auto* view = Kit::Cast<Core::View>(handler); view; view = view->OnGetOwner()) {
            if (view == app->MenuSystem.Get())
                return "m";
            if (view == app->NonMenuSystem.Get())
                return "n";
            if (view == app->FactorySystem.Get())
                return "f";
        }
        // Reached when no subsystem owns the handler: it is the group itself, something else, or
        // null.
        return handler == app ? "app" : handler ? "other" : "-";
    };
    // Names the children of the three subsystems, joined by spaces in the order they are held, or
    // "-" if there are none. The result must match the Opens column to the letter.
    auto forms = [&] {
        std::string names;
        for (SubSystem::SubSystemClass* system : {static_cast<SubSystem::SubSystemClass*>(app->MenuSystem.Get()),
                                                  static_cast<SubSystem::SubSystemClass*>(app->NonMenuSystem.Get()),
                                                  static_cast<SubSystem::SubSystemClass*>(app->FactorySystem.Get())})
            for (int32_t i = 0; i < system->ChildCount(); ++i)
                names += std::string(names.empty() ? "" : " ") + system->ChildAt(i)->GetClass().Name;
        return names.empty() ? std::string("-") : names;
    };
    std::string table;
    for (const Case& c : cases) {
        // A form left from the key before would show up in this case's list and could take the key
        // itself.
        KitTest::RunTurn([] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
        // Ten simulated seconds separate the keys, so that one case does not follow closely on the
        // last.
        Sim::TestMode::AdvanceClock(10000);
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(c.Code);
        const std::string took = taker(Dispatch(key));
        // Some time and an empty turn let work that came due after the key run before the forms
        // are listed.
        Sim::TestMode::AdvanceClock(300);
        KitTest::RunTurn([] {});
        const std::string opened = forms();
        // Built in the format of the cases above, with codes as numbers, so that the printed
        // output can be compared with them row by row. Every case adds its row, whether it passes
        // or not.
        table += "{" + std::to_string(c.Code) + ", \"" + took + "\", \"" + opened + "\"},\n";
        EXPECT_EQ(took, c.Taker) << "key " << c.Code;
        EXPECT_EQ(opened, c.Opens) << "key " << c.Code;
    }
    if (HasFailure())
        std::printf("what the keys did:\n%s", table.c_str());
}

TEST_F(NormalTV, TheVolumeKeyReachesTheNonMenuSystemThroughTheRoot)
{
    // Uses the real subsystems and goes through the root, where Route calls the group directly.
    EXPECT_EQ(Dispatch(Key(KEY_VOLUME_UP)), App()->NonMenuSystem.Get());
}

TEST_F(NormalTV, WhileTheAgingModeRunsNothingReachesTheScreens)
{
    UseRecordingSubsystems();
    // The non-menu system would take two of these keys, so an empty log shows that they were held
    // before the route was followed.
    RecordingNonMenu::Takes = {KEY_OK, KEY_VOLUME_UP};
    MainApp::Settings().OnSetTVAgingMode(1);
    // In aging mode the group names itself as the handler, which ends the event's way without any
    // subsystem being asked.
    for (int code : {int(KEY_OK), int(KEY_VOLUME_UP), 122})
        EXPECT_EQ(Route(code), App()) << "key " << code;
    Kit::Pin<Core::Event> status = Kit::New<Events::PVRRecordStatusEvent>();
    // The recorders log only keys, so for a status event the returned handler is the evidence, not
    // the log.
    KitTest::RunTurn([&] { EXPECT_EQ(App()->HandleEvent(status), App()); });
    EXPECT_TRUE(Offers.empty());
    // The group is also the handler of the test reset key in normal use, so the result above could
    // not tell the two apart; the absent trace does.
    EXPECT_FALSE(Traced("Test Reset key was received"));
}

TEST_F(NormalTV, AgingModeHoldsKeysWhicheverSubsystemHasTheFocus)
{
    UseRecordingSubsystems();
    RecordingNonMenu::Takes = {KEY_VOLUME_UP, KEY_VOLUME_DOWN, KEY_5, KEY_INFO};
    // A key handled before aging mode leaves the non-menu system in focus.
    Press(KEY_VOLUME_UP);
    ASSERT_EQ(Offers, (std::vector<std::string> {"n46"}));
    // Here the mode is switched on by a wake-up with the aging reason, not by writing the setting
    // as in the test before.
    auto* wakeup = Kit::New<Events::VELK_EVENT_WAKEUP>();
    wakeup->Reason = MainApp::Standby::WakeupReasonAgingMode;
    Dispatch(wakeup);
    ASSERT_NE(MainApp::Settings().TVAgingMode, 0);
    Offers.clear();
    // These keys go through the root, whose focus path leads to the non-menu system since the
    // volume key. It would take all four, so the group has to stop them ahead of the focused
    // subsystem.
    for (int code : {int(KEY_VOLUME_UP), int(KEY_VOLUME_DOWN), int(KEY_5), int(KEY_INFO)})
        EXPECT_EQ(Dispatch(Key(code)), App()) << "key " << code;
    EXPECT_TRUE(Offers.empty());
}

TEST_F(NormalTV, DpmsWarnsAt840AndPowersDownFrom880ForInputsThatAllowIt)
{
    struct Case {
        int32_t State;
        bool InputAllows;
        bool Warning;
        bool PowerDown;
    };
    // The warning belongs to state 840 and is not repeated at 860. State 900 powers the set down
    // only if the current input's bit is set.
    const Case cases[] = {
        {840, true, true, false},
        {860, true, false, false},
        {900, false, false, false},
        {900, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("DPMS state " + std::to_string(c.State) + (c.InputAllows ? "" : ", input bit clear"));
        // A power-down leaves no normal-TV group, so a case that follows one has to wake the set
        // first.
        if (!App())
            WakeToNormalTV();
        Forget();
        RuziRiv::Wrapper& settings = MainApp::Settings();
        const int32_t source = settings.GetCurrentSource(0);
        // The setting has one bit for each input, and a case that forbids the power-down clears
        // the current one only: for source 3, 0x3FFFFF becomes 0x3FFFF7.
        settings.OnSetNoSignalPowerDown(c.InputAllows ? 0x3FFFFF : 0x3FFFFF & ~(1 << source));

        auto* dpms = Kit::New<Events::VELK_EVENT_DPMS>();
        dpms->State = c.State;
        Dispatch(dpms);

        auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(
            MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar));
        EXPECT_EQ(bar != nullptr, c.Warning);
        // The group is gone once the set has powered down, so a null App() is the sign of it.
        EXPECT_EQ(App() == nullptr, c.PowerDown);
        EXPECT_EQ(Traced("**** standby reason Not Signal Timer Expired"), c.PowerDown);
        // An open bar would still be found in the next case and be taken for a new warning.
        if (bar) {
            EXPECT_EQ(bar->MessageType, NonMenuSystem::DirectMsgTypeNoSignalTimer);
            Close(bar);
        }
    }
}

TEST_F(NormalTV, ALanguageChangeOfEitherKeyFollowsLanguage2)
{
    struct Case {
        const char* ChangedKey;
        const char* Language1;
        const char* Language2;
        int32_t Expected;
    };
    // The value of LANGUAGE_2 decides, whichever of the two keys is reported: "spa" with "fre"
    // gives 2, for "fre". In the third row 0 stands for "eng"; following LANGUAGE_1 would give 2.
    // The COUNTRY_2 row has "fre" in both tables, so a change of language there would be seen.
    const Case cases[] = {
        {"LANGUAGE_1", "spa", "fre", 2}, {"LANGUAGE_2", "eng", "spa", 1},
        {"LANGUAGE_1", "fre", "eng", 0}, {"LANGUAGE_2", "fre", "deu", 0},  // unknown: unchanged
        {"COUNTRY_2", "fre", "fre", 0},                                    // another key: unchanged
    };
    RuziRiv::Wrapper& settings = MainApp::Settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ChangedKey) + " " + c.Language1 + " " + c.Language2);
        // Starting from 0 in each case makes "unchanged" readable as 0.
        settings.SetMenuLanguage(0);
        NARB_RegisterTablePutString("LANGUAGE_1", c.Language1, 3);
        NARB_RegisterTablePutString("LANGUAGE_2", c.Language2, 3);
        auto* change = Kit::New<Events::VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE>();
        change->Key = c.ChangedKey;
        // The group handles this event itself and does not pass it to a subsystem.
        EXPECT_EQ(Dispatch(change), App());
        EXPECT_EQ(settings.GetMenuLanguage(), c.Expected);
    }
    settings.SetMenuLanguage(0);
}

// The widget engine's warning (its "not in front" bit) is shown when it comes
// on; one still on after standby and a wake-up is not shown again.
TEST_F(NormalTV, TheWidgetEngineWarningIsShownOnceAcrossStandby)
{
    // Reports one widget application with the given flags and tells whether that made the warning
    // appear. A bar with another message does not count. Any bar found is closed, so the next call
    // sees only what it caused itself.
    auto warningShown = [&](int32_t flags) {
        Sim::SystemManager::Instance().SetApps({{2, "nettvmenu", flags}});
        Dispatch(Kit::New<Events::VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS>());
        auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(
            MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar));
        const bool shown = bar && bar->MessageType == NonMenuSystem::DirectMsgTypeYahooWarning;
        if (bar)
            Close(bar);
        return shown;
    };
    EXPECT_TRUE(warningShown(0x20));
    // The bit was already on, and only its coming on shows the warning.
    EXPECT_FALSE(warningShown(0x20));

    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = 1;
    Dispatch(standby);
    // The group is destroyed in standby and made anew on waking, so the memory of a warning
    // already shown has to be kept outside it.
    ASSERT_EQ(App(), nullptr);
    WakeToNormalTV();
    EXPECT_FALSE(warningShown(0x20));
    // Off, then on again: shown again.
    EXPECT_FALSE(warningShown(0));
    // The call before reported the bit as off, which makes this a new warning.
    EXPECT_TRUE(warningShown(0x20));
    // The application list and the flag in the settings outlive the fixture's group, so both are
    // put back for the tests that follow.
    Sim::SystemManager::Instance().SetApps({});
    MainApp::Settings().YahooWarningShown = false;
}

// The input the set wakes on goes into the history: an HDMI input with a
// device on the link as that device ("BD Player" on input 15 in the
// simulated line-up).
class WakeUp : public Fixture {};

TEST_F(WakeUp, TheInputTheSetWakesOnIsRecordedInTheHistory)
{
    // The input is chosen before the set wakes, as the wake-up is what records it. That is why
    // this test uses a fixture that does not wake the set in SetUp.
    ASSERT_EQ(VELK_SetSource(0, 15), 0);
    WakeToNormalTV();
    RuziRiv::HistoryAgent* history = MainApp::Settings().History;
    ASSERT_GE(history->GetHistoryNum(), 1);
    // Entries count from 1, so the newest has the number of entries as its index; the check above
    // rules out an empty history.
    Structures::HistoryInfo* newest = history->GetHistory(history->GetHistoryNum());
    // Stops the test on another type of entry, before CECInfo is read through its pointer.
    ASSERT_EQ(newest->Type, 4);
    EXPECT_EQ(newest->CECInfo->Name, Kit::String("BD Player"));
    EXPECT_EQ(newest->CECInfo->Device, 4);
    EXPECT_EQ(newest->CECInfo->Source, 15);
}

}  // namespace
