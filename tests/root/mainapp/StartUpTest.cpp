// Start-up of the application root: a set with no settings file wakes into
// first-time setup; one whose setup was completed wakes into normal TV.

#include "tests/root/mainapp/StandbyTestSupport.h"

#include "channels/initialsetup/LanguageDialog.h"
#include "core/events/MiddlewareEvents.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "root/mainapp/Root.h"
#include "root/mainapp/Standby.h"

namespace {

class StartUpTest : public StandbyTest::Fixture {
protected:
    void SetUp() override
    {
        // The root fetches the option database too.
        MainApp::OptionDB.Get();
        StandbyTest::Fixture::SetUp();
    }

    void TearDown() override
    {
        if (App) {
            Turn([&] {
                if (MainApp::Standby* power = PowerStates()) {
                    power->ClearApp();
                    power->Close();
                }
            });
        }
        MainApp::PersistentData.Get()->OnLoadDefaultData = {};
        App = nullptr;
        StandbyTest::Fixture::TearDown();
    }

    // Starts the root as the GUI thread does and lets the set wake up.
    void StartAndWakeUp()
    {
        Turn([&] {
            App = Kit::New<MainApp::Root>();
            App->Initialize(Core::Root::ScreenWidth, Core::Root::ScreenHeight);
            auto* wakeup = Kit::New<Events::VELK_EVENT_WAKEUP>();
            wakeup->Reason = 1;
            App->DispatchEvent(wakeup);
        });
    }

    MainApp::Standby* PowerStates() { return App ? Kit::Cast<MainApp::Standby>(App->OnGetFocus()) : nullptr; }

    Kit::Pin<MainApp::Root> App;
};

TEST_F(StartUpTest, AFreshSetStartsWithFirstTimeSetup)
{
    ASSERT_FALSE(std::filesystem::exists(Kit::ResolvePath(StandbyTest::SettingsFile)));
    StartAndWakeUp();
    MainApp::Standby* power = PowerStates();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->ActiveApp.Get(), nullptr);
    ASSERT_NE(power->InitialSetup.Get(), nullptr);
    ASSERT_NE(power->InitialSetup->OnGetFocus(), nullptr);
    EXPECT_TRUE(Kit::IsExactly<InitialSetup::LanguageDialog>(power->InitialSetup->OnGetFocus()));
    // The new file has its defaults, but no step.
    EXPECT_TRUE(MainApp::PersistentData.Get()->IsStringExist("Language"));
    EXPECT_FALSE(MainApp::PersistentData.Get()->IsStringExist("SetupStep"));
}

TEST_F(StartUpTest, ASetWhoseSetupWasCompletedStartsInNormalTV)
{
    LoadSettings(9);
    StartAndWakeUp();
    MainApp::Standby* power = PowerStates();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->InitialSetup.Get(), nullptr);
    ASSERT_NE(power->ActiveApp.Get(), nullptr);
    EXPECT_EQ(power->OnGetFocus(), power->ActiveApp.Get());
}

}  // namespace
