/*
 * Checks how an event agent keeps events and offers them again until its handler accepts them.
 * Inserting an event may push out an older one: source and channel acquisitions compete for one
 * place per window, while other classes keep just their latest event. A scripted handler refuses a
 * set number of offers and notes the time of each, so a virtual clock can show the whole retry
 * cycle. PostProcessEvents has to follow the inserts to start that cycle.
 */
#include "core/events/EventAgent.h"
#include "core/events/Events.h"
#include "kit/runtime/Kit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Events::VELK_EVENT_CHANNEL_ACQUIRED;
using Events::VELK_EVENT_RATING_REGION_UPDATED;
using Events::VELK_EVENT_SOURCE_ACQUIRED;

// An agent whose handler accepts each event from its `AcceptOnOffer`-th offer
// on, and records when it was offered something.
class ScriptedAgent : public Agent::EventAgent {
    KIT_CLASS(EventsTest, ScriptedAgent, Agent::EventAgent)
public:
    bool HandleEvent(Core::Event* event) override
    {
        Offers.push_back(Kit::NowMs());
        // A new map entry starts at 0, so the first offer counts as 1 and a limit of 3 refuses
        // twice. Counts carry on when a test changes the limit.
        return ++OfferCounts[event] >= AcceptOnOffer;
    }
    int AcceptOnOffer = 1;
    std::map<Core::Event*, int> OfferCounts;
    std::vector<int64_t> Offers;
};

// With the default status 0x10 the main window counts as acquired; the tests expect 0x11 and 0x14
// not to.
VELK_EVENT_SOURCE_ACQUIRED* Source(int32_t window, int32_t status = 0x10)
{
    auto* event = Kit::New<VELK_EVENT_SOURCE_ACQUIRED>();
    event->Window = window;
    event->Status = status;
    return event;
}

// Here 0 is the status that counts as acquired, unlike in a source event.
VELK_EVENT_CHANNEL_ACQUIRED* Channel(int32_t window, int32_t status = 0)
{
    auto* event = Kit::New<VELK_EVENT_CHANNEL_ACQUIRED>();
    event->Window = window;
    event->Status = status;
    return event;
}

class EventAgentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The agent is let go first, so that the collection can also reclaim it and the events it
        // kept.
        Agent = nullptr;
        Kit::ReclaimMemory();
    }
    std::vector<Core::Event*> Kept()
    {
        std::vector<Core::Event*> kept;
        // Nodes are numbered from 1, and the oldest kept event comes first.
        for (int i = 1; i <= Agent->Length(); ++i)
            kept.push_back(Kit::Cast<Core::Event>(Agent->GetNode(i)->data.Get()));
        return kept;
    }
    Kit::Pin<ScriptedAgent> Agent = Kit::New<ScriptedAgent>();
};

TEST_F(EventAgentTest, AcquisitionEventsShareOnePlacePerWindow)
{
    auto* sourceMain = Source(0);
    auto* sourceSub = Source(1);
    Agent->InsertEvent(sourceMain);
    Agent->InsertEvent(sourceSub);
    auto* channelMain = Channel(0, 3);
    // This takes the place of the source event for window 0 and goes to the end, so the event for
    // window 1 moves to the front.
    Agent->InsertEvent(channelMain);
    EXPECT_EQ(Kept(), (std::vector<Core::Event*> {sourceSub, channelMain}));
    EXPECT_EQ(Agent->GetMainWindowAcquiredEvent(), channelMain);
    EXPECT_EQ(Agent->GetSubWindowAcquiredEvent(), sourceSub);
    EXPECT_EQ(Agent->FindEvent(&VELK_EVENT_SOURCE_ACQUIRED::ClassOf(), 0), nullptr);
    EXPECT_EQ(Agent->GetMainWindowAcquiredStatus(), 3);
    EXPECT_FALSE(Agent->IsMainWindowSignalAcquired()) << "the channel event replaced the good source event";

    Kit::ReclaimMemory();
    EXPECT_EQ(Agent->GetMainWindowAcquiredEvent(), channelMain) << "kept events survive a collection";
}

TEST_F(EventAgentTest, OtherClassesKeepTheirLatestEventLast)
{
    auto* first = Kit::New<VELK_EVENT_RATING_REGION_UPDATED>();
    auto* source = Source(0);
    auto* second = Kit::New<VELK_EVENT_RATING_REGION_UPDATED>();
    Agent->InsertEvent(first);
    Agent->InsertEvent(source);
    Agent->InsertEvent(second);
    // Inserting an event that is already kept leaves one entry, and inserting null adds none.
    Agent->InsertEvent(second);
    Agent->InsertEvent(nullptr);
    EXPECT_EQ(Kept(), (std::vector<Core::Event*> {source, second}));
    EXPECT_EQ(Agent->FindEvent(&VELK_EVENT_RATING_REGION_UPDATED::ClassOf(), 1), second)
        << "the window does not matter for other classes";
    EXPECT_EQ(Agent->FindEvent(&Core::Event::ClassOf(), 0), nullptr) << "only the exact class matches";
    Agent->DeleteEvent(second);
    EXPECT_EQ(Kept(), (std::vector<Core::Event*> {source}));
}

TEST_F(EventAgentTest, MainWindowSignalQueries)
{
    struct Case {
        std::vector<Core::Event*> Inserted;
        int32_t Status;
        bool Acquired;
    };
    // Status 0 alone does not tell: it is the answer both for an empty agent, which is not
    // acquired, and for a good channel event, which is. The table holds its events by raw pointer,
    // so no collection may run before the loop ends.
    const Case cases[] = {
        {{}, 0, false},
        {{Source(0)}, 0x10, true},
        {{Source(0, 0x11)}, 0x11, false},
        {{Channel(0)}, 0, true},
        {{Source(0, 0x11), Channel(0)}, 0, true},
        {{Channel(0), Source(0, 0x14)}, 0x14, false},
        {{Source(1), Channel(1)}, 0, false},
    };
    for (const auto& c : cases) {
        Agent->Clear();
        for (Core::Event* event : c.Inserted)
            Agent->InsertEvent(event);
        EXPECT_EQ(Agent->GetMainWindowAcquiredStatus(), c.Status);
        EXPECT_EQ(Agent->IsMainWindowSignalAcquired(), c.Acquired);
    }
}

// Kept events are offered again 1000 ms after PostProcessEvents and then every
// 3000 ms until all are accepted; a later insert restarts the cycle.
TEST_F(EventAgentTest, RetriesUntilEveryKeptEventIsAccepted)
{
    Kit::ScopedVirtualClock clock;
    Agent->AcceptOnOffer = 3;
    Agent->InsertEvent(Source(0));
    Agent->PostProcessEvents();
    clock.Advance(999);
    EXPECT_TRUE(Agent->Offers.empty());
    // The third offer, at 7000, is accepted, and the remaining time up to 20999 brings no more.
    clock.Advance(20000);
    EXPECT_EQ(Agent->Offers, (std::vector<int64_t> {1000, 4000, 7000}));
    EXPECT_FALSE(Agent->Pending);
    EXPECT_FALSE(Agent->RetryTimer->OnGetEnabled());

    // Accepted events stay kept and are offered along with a new one.
    Agent->Offers.clear();
    // The source event already has three offers behind it and is accepted at once, but the new
    // event refuses its first. The round at 24999 therefore offers both again, not just the
    // refused one. The first round comes at 20999 + 1000.
    Agent->AcceptOnOffer = 2;
    Agent->InsertEvent(Kit::New<VELK_EVENT_RATING_REGION_UPDATED>());
    Agent->PostProcessEvents();
    clock.Advance(10000);
    EXPECT_EQ(Agent->Offers, (std::vector<int64_t> {21999, 21999, 24999, 24999}));
    EXPECT_FALSE(Agent->RetryTimer->OnGetEnabled());
}

TEST_F(EventAgentTest, SetTimerChangesOnlyToAPositivePeriod)
{
    Agent->SetTimer(0);
    EXPECT_EQ(Agent->RetryTimer->OnGetPeriod(), 3000);
    // Only the period changes; the first delay stays at 1000. Pending is expected to be true
    // although no event was inserted.
    Agent->SetTimer(500);
    EXPECT_EQ(Agent->RetryTimer->OnGetPeriod(), 500);
    EXPECT_EQ(Agent->RetryTimer->OnGetBegin(), 1000);
    EXPECT_TRUE(Agent->Pending);
}

}  // namespace
