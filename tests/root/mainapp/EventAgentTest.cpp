// The product's event agent: when kept status events and deferred messages
// reach the non-menu system.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/MainAppTestSupport.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/winids/WinIDs.h"

namespace {

using namespace MainAppTest;

// Checks when the event agent hands a kept event on and when it holds it back. Keep inserts an
// event and has the agent process it within a single loop turn, so the first offer happens before
// any time passes. Later offers come only as Advance moves the virtual clock. Each test reads the
// outcome from the event's Handled flag, and most also count captured trace lines, which
// accumulate until Forget clears them.
class KeptEvents : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        WakeToNormalTV();
        Advance(1000);  // the first pass after entering normal TV
        // WakeToNormalTV already clears the traces, but the ten 100 ms turns after it can add new
        // ones.
        Forget();
    }
    RuziRiv::EventAgent* EventAgent() { return MainApp::EventAgent.Get(); }
    // Keeps the event and lets the agent offer it at once.
    void Keep(Core::Event* event)
    {
        KitTest::RunTurn([&] {
            EventAgent()->InsertEvent(event);
            EventAgent()->ProcessEvents();
        });
    }
    // Matches by prefix, so a line counts whatever follows the message id.
    size_t Deliveries() const { return TraceCount("NonMenuSystem message 0x1F0004"); }
};

TEST_F(KeptEvents, AFailedAcquisitionOfTheCurrentChannelIsDeliveredTwiceAndASuccessfulOneOnce)
{
    for (int32_t status : {1, 0}) {
        SCOPED_TRACE("status " + std::to_string(status));
        // Without this the second round would start from the two deliveries of the first.
        Forget();
        Kit::Pin<Structures::VirtualChannel> current = MainApp::Settings().GetCurrentChannel();
        Kit::Pin<Events::VELK_EVENT_CHANNEL_ACQUIRED> acquired = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
        acquired->Channel = Kit::New<Structures::VirtualChannel>(current->Major, current->Minor);
        acquired->Status = status;
        Keep(acquired);
        EXPECT_EQ(Deliveries(), 1u);
        EXPECT_EQ(acquired->Handled, status == 0);

        // Status 1 was left unhandled by the first offer, so this retry raises its count from 1 to
        // 2 and settles it; status 0 stays at 1.
        Advance(::Agent::EventAgent::RetryBeginMs);
        EXPECT_EQ(Deliveries(), status == 0 ? 1u : 2u);
        EXPECT_TRUE(acquired->Handled);
        Advance(::Agent::EventAgent::RetryPeriodMs);
        EXPECT_EQ(Deliveries(), status == 0 ? 1u : 2u) << "an accepted event is not sent again";
    }
}

TEST_F(KeptEvents, ASourceAcquiredForAnotherSourceIsAcceptedWithoutBeingSent)
{
    Kit::Pin<Events::VELK_EVENT_SOURCE_ACQUIRED> acquired = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
    // Adding 1 guarantees a source that differs from the current one.
    acquired->Source = MainApp::Settings().GetCurrentSource(0) + 1;
    acquired->Status = Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    Keep(acquired);
    EXPECT_TRUE(acquired->Handled);
    EXPECT_EQ(Deliveries(), 0u);
}

TEST_F(KeptEvents, ACachedMessageWaitsWhileAMenuIsOpen)
{
    Kit::Pin<Probe> menu = Open(WinIDs::WIN_ID_PictureMenu, Layers::LAYER_B, App()->MenuSystem);
    auto* message =
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeNoSignalTimer);
    message->Receiver = &NonMenuSystem::NonMenuSystem::ClassOf();
    Kit::Pin<Events::USER_EVENT_CACHED_MESSAGE> cached = Kit::New<Events::USER_EVENT_CACHED_MESSAGE>();
    cached->Message = message;
    Keep(cached);
    // Covers the first retry and one further period, both with the menu still open.
    Advance(::Agent::EventAgent::RetryBeginMs + ::Agent::EventAgent::RetryPeriodMs);
    EXPECT_FALSE(cached->Handled);
    EXPECT_FALSE(Traced("NonMenuSystem message 0x1F000E"));

    Close(menu);
    Advance(::Agent::EventAgent::RetryPeriodMs);
    EXPECT_TRUE(cached->Handled);
    EXPECT_EQ(TraceCount("NonMenuSystem message 0x1F000E 10"), 1u);
    EXPECT_NE(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar), nullptr);
}

TEST_F(KeptEvents, NothingIsHandledWhileTheAgingModeRuns)
{
    // Must be set before Keep, which offers the event immediately.
    MainApp::Settings().OnSetTVAgingMode(1);
    Kit::Pin<Events::VELK_EVENT_RATING_REGION_UPDATED> region = Kit::New<Events::VELK_EVENT_RATING_REGION_UPDATED>();
    region->Region = 5;
    Keep(region);
    EXPECT_FALSE(region->Handled);

    MainApp::Settings().OnSetTVAgingMode(0);
    // The event stayed with the agent, so the first retry after the mode ends stores its region,
    // 5.
    Advance(::Agent::EventAgent::RetryBeginMs);
    EXPECT_TRUE(region->Handled);
    EXPECT_EQ(MainApp::PersistentData.Get()->GetInteger("RRTRegion"), 5);
}

}  // namespace
