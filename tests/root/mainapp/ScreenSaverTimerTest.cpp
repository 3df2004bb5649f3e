// The screen-saver countdown of the facade: bound to an application-timer
// slot, it asks the non-menu system for the screen saver exactly once, when
// it reaches 0.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/StandbyTestSupport.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/NonMenuSystemServices.h"

#include <algorithm>

namespace {

constexpr const char* EnterScreenSaverTrace = "NonMenuSystem message 0x1F0015";

class ScreenSaverTimerTest : public StandbyTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The facade reaches the non-menu system through the services the
        // root binds at start-up; this test has no root start-up of its own.
        OldServices_ = SubSystem::BindNonMenuServices(&NonMenuSystem::TheServices());
        Turn([&] {
            NonMenu = Kit::New<NonMenuSystem::NonMenuSystem>();
            NonMenu->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Root.Get()));
            NonMenu->Open();
        });
    }

    void TearDown() override
    {
        MainApp::WidgetManager.Get()->CloseLayers(-1);
        NonMenu->Close();
        NonMenu = nullptr;
        SubSystem::BindNonMenuServices(OldServices_);
        Fixture::TearDown();
    }

    long Requests() const
    {
        return std::count_if(Traces.begin(), Traces.end(), [](const std::string& line) {
            return line.find(EnterScreenSaverTrace) != std::string::npos;
        });
    }

    Kit::Pin<NonMenuSystem::NonMenuSystem> NonMenu;
    SubSystem::NonMenuServices* OldServices_ = nullptr;
};

TEST_F(ScreenSaverTimerTest, TheScreenSaverOpensOnceWhenTheCountReachesZero)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    constexpr int32_t ScreenSaverSlot = 6;
    settings->SetApplicationTimer(ScreenSaverSlot, 2,
                                  Kit::LinkTo(settings, &RuziRiv::Wrapper::OnGetRemainScreenSaverTime,
                                              &RuziRiv::Wrapper::OnSetRemainScreenSaverTime));
    EXPECT_EQ(settings->OnGetRemainScreenSaverTime(), 2);
    EXPECT_TRUE(Traced("Remain Screen Saver Time 2"));

    Clock.Advance(60000);
    EXPECT_EQ(settings->OnGetRemainScreenSaverTime(), 1);
    EXPECT_EQ(Requests(), 0);
    Clock.Advance(60000);
    EXPECT_EQ(settings->OnGetRemainScreenSaverTime(), 0);
    EXPECT_EQ(Requests(), 1);
    // Nothing else counts: the minute timer stops.
    EXPECT_FALSE(settings->AppTimer->OnGetEnabled());
}

}  // namespace
