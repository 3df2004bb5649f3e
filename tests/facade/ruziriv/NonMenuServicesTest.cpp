// The facade reads the non-menu system's widgets and addresses its messages
// through the bound non-menu services (here the fixture's fake).

#include "tests/facade/ruziriv/SettingsTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/subsystem/MessageBarTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/WidgetManager.h"

namespace {

using Events::USER_EVENT_CACHED_MESSAGE;
using Events::VELK_EVENT_CHANNEL_ACQUIRED;

class NonMenuServicesTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Agent = Kit::New<RuziRiv::EventAgent>();
        Agent->WidgetManager = MainApp::WidgetManager.Get();
    }
    void TearDown() override
    {
        // The retry timer is stopped while the agent is still pinned, so it is not left running
        // once the agent is let go.
        Agent->RetryTimer->OnSetEnabled(false);
        Agent = nullptr;
        Fixture::TearDown();
    }

    Kit::Pin<RuziRiv::EventAgent> Agent;
};

TEST_F(NonMenuServicesTest, TheEventAgentAsksTheBoundServicesWhatIsOnScreen)
{
    struct Row {
        int32_t shown;
        bool byInfoKey;
        bool awaitingTune;
        bool acquisition;
        bool cached;
    };
    // With nothing shown both events may be handled. The Yahoo warning holds back the acquisition
    // but lets a cached message through; the two timer messages, the info key and a pending tune
    // hold back both.
    const Row rows[] = {
        {-1, false, false, true, true},
        {NonMenuSystem::DirectMsgTypeYahooWarning, false, false, false, true},
        {NonMenuSystem::DirectMsgTypeSleepTimer, false, false, false, false},
        {NonMenuSystem::DirectMsgTypeAutoPowerTimer, false, false, false, false},
        {-1, true, false, false, false},
        {-1, false, true, false, false},
    };
    Kit::Pin<VELK_EVENT_CHANNEL_ACQUIRED> acquired = Kit::New<VELK_EVENT_CHANNEL_ACQUIRED>();
    Kit::Pin<USER_EVENT_CACHED_MESSAGE> cached = Kit::New<USER_EVENT_CACHED_MESSAGE>();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.shown << " " << row.byInfoKey << " " << row.awaitingTune);
        NonMenu.Shown = row.shown;
        NonMenu.ByInfoKey = row.byInfoKey;
        NonMenu.AwaitingTune = row.awaitingTune;
        // A shown message alone does not count as a widget in operation.
        EXPECT_EQ(Agent->CheckWidgetInOperation(), row.byInfoKey || row.awaitingTune);
        EXPECT_EQ(Agent->CheckHandle(acquired.Get()), row.acquisition);
        EXPECT_EQ(Agent->CheckHandle(cached.Get()), row.cached);
    }
}

TEST_F(NonMenuServicesTest, WithNoServicesBoundNothingIsOnScreenAndNothingIsSent)
{
    // The fake is made to report a busy screen, so the free answers below can only come from the
    // missing binding.
    NonMenu.ByInfoKey = true;
    NonMenu.Shown = NonMenuSystem::DirectMsgTypeSleepTimer;
    // Binding returns the previous services, kept here so that the last line can put the fixture's
    // fake back.
    SubSystem::NonMenuServices* bound = SubSystem::BindNonMenuServices(nullptr);
    Kit::Pin<VELK_EVENT_CHANNEL_ACQUIRED> acquired = Kit::New<VELK_EVENT_CHANNEL_ACQUIRED>();
    EXPECT_FALSE(Agent->CheckWidgetInOperation());
    EXPECT_TRUE(Agent->CheckHandle(acquired.Get()));

    // The sleep timer's last-minute warning has no one to go to.
    Settings->OnSetEventAgent(Agent.Get());
    Settings->OnSetSleepIndex(1);
    EXPECT_EQ(Agent->FindEvent(&USER_EVENT_CACHED_MESSAGE::ClassOf(), 0), nullptr);
    // Settings lets go of the agent before TearDown releases it.
    Settings->OnSetEventAgent(nullptr);

    SubSystem::BindNonMenuServices(bound);
}

}  // namespace
