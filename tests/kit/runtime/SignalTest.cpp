/*
 * These tests pin down when signals reach their handlers and what a slot keeps alive. Immediate
 * signals call the handler on the spot, posted ones wait for ProcessSignals, and idle ones wait
 * until after the screen update. Four pinned probes write "<own id><<sender id>" entries to the
 * shared Log, so its order shows both the delivery order and the sender that was kept.
 */
#include "RuntimeSupport.h"

using namespace KitTest;

namespace {

class KitSignalTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The probes come after the base SetUp has taken its object count, and TearDown clears
        // them before that count is compared.
        for (int id = 1; id <= 4; ++id)
            Probes.emplace_back(Kit::New<Probe>(id));
    }
    void TearDown() override
    {
        Probes.clear();
        RuntimeTest::TearDown();
    }
    // Probe ids start at 1 and vector indexes at 0, so id 1 is Probes[0].
    Kit::SlotValue SlotOf(int id) { return Kit::SlotOf(Probes[id - 1].Get(), &Probe::Record); }
    Probe* P(int id) { return Probes[id - 1]; }
    std::vector<Kit::Pin<Probe>> Probes;
};

TEST_F(KitSignalTest, SignalNowCallsAtOnceWithTheSender)
{
    Kit::Signal(SlotOf(1), P(2));
    EXPECT_EQ(Log, (std::vector<std::string> {"1<2"}));
    Kit::Signal(Kit::SlotValue {}, P(2));  // an empty slot does nothing
    Kit::Signal(P(3)->Callback, P(2));     // nor does an unset slot field
    EXPECT_EQ(Log.size(), 1u);
    EXPECT_FALSE(Kit::IsSignalPending());
}

TEST_F(KitSignalTest, PostedSignalsRunAfterTheEventInOrderAndARepostMovesToTheEnd)
{
    RunTurn([&] {
        Kit::PostSignal(SlotOf(1), P(4));
        Kit::PostSignal(SlotOf(2), P(4));
        Kit::PostSignal(SlotOf(3), P(4));
        // The queue 1, 2, 3 becomes 2, 3, 1, and the sender 4 of the first post is replaced by 2.
        Kit::PostSignal(SlotOf(1), P(2));  // still waiting: moves to the end, new sender
        EXPECT_TRUE(Kit::IsSignalPending());
        EXPECT_TRUE(Log.empty());
    });
    EXPECT_EQ(Log, (std::vector<std::string> {"2<4", "3<4", "1<2"}));
    EXPECT_FALSE(Kit::IsSignalPending());
}

// A handler that posts slots: what it posts runs in the next pass, never in
// the pass that is running, even a slot that was waiting in this pass.
class SignalPoster : public Kit::XObject {
    KIT_CLASS(Test, SignalPoster, Kit::XObject)
public:
    void Fire(Kit::XObject*)
    {
        ++Fired;
        if (!Stop)
            Kit::PostSignal(Kit::SlotOf(this, &SignalPoster::Fire), this);
        // This runs even when Stop is set; with Also empty, the post leaves nothing waiting.
        Kit::PostSignal(Also, this);
    }
    int Fired = 0;
    bool Stop = false;
    Kit::Slot Also {this};
};

TEST_F(KitSignalTest, SignalsPostedWhileProcessingWaitForTheNextPass)
{
    Kit::Pin<SignalPoster> poster = Kit::New<SignalPoster>();
    poster->Also = SlotOf(2);
    Kit::PostSignal(Kit::SlotOf(poster.Get(), &SignalPoster::Fire), nullptr);
    Kit::PostSignal(SlotOf(2), P(1));  // waiting; Fire re-posts it behind this pass
    Kit::PostSignal(SlotOf(3), P(1));
    Kit::ProcessSignals();
    EXPECT_EQ(poster->Fired, 1);
    // Fire ran first and re-posted slot 2, which took it out of this pass, so just slot 3 was left
    // to log.
    EXPECT_EQ(Log, (std::vector<std::string> {"3<1"}));
    EXPECT_TRUE(Kit::IsSignalPending());

    // Without Stop, Fire would queue itself again in each pass and a signal would stay pending.
    poster->Stop = true;
    poster->Also = Kit::SlotValue {};
    Kit::ProcessSignals();
    EXPECT_EQ(poster->Fired, 2);
    // The sender of slot 2 is now the poster, which is not a Probe, so Record logs "null".
    EXPECT_EQ(Log, (std::vector<std::string> {"3<1", "2<null"}));
    EXPECT_FALSE(Kit::IsSignalPending());
}

TEST_F(KitSignalTest, IdleSignalsCollapseAndRunAfterTheScreenUpdate)
{
    RunTurn(
        [&] {
            Kit::IdleSignal(SlotOf(1), P(2));
            Kit::IdleSignal(SlotOf(2), P(1));
            Kit::IdleSignal(SlotOf(1), P(3));  // collapses with the first request
            Kit::PostSignal(SlotOf(4), nullptr);
            EXPECT_TRUE(Kit::IsSignalPending());
        },
        [] { Log.push_back("update"); });
    // Unlike a repeated post, a repeated idle request keeps its first place and takes just the new
    // sender, so "1<3" comes before "2<1".
    EXPECT_EQ(Log, (std::vector<std::string> {"4<null", "update", "1<3", "2<1"}));
    EXPECT_FALSE(Kit::IsSignalPending());
}

class DerivedProbe : public Probe {
    KIT_CLASS(Test, DerivedProbe, Probe)
public:
    // Id 9 stays clear of the fixture's probes 1 to 4.
    DerivedProbe() : Probe(9) {}
};

TEST_F(KitSignalTest, SlotsBindMethodsOfBaseClassesAndFieldsKeepTheirObject)
{
    // After this turn's collection the Callback field is the one thing holding the new object.
    RunTurn([&] { P(1)->Callback = Kit::SlotOf(Kit::New<DerivedProbe>(), &Probe::Record); });
    EXPECT_TRUE(IsAlive(9));
    EXPECT_EQ(P(1)->Callback.Value(), Kit::SlotOf(Kit::Cast<DerivedProbe>(P(1)->Callback.Object()), &Probe::Record));
    Kit::Signal(P(1)->Callback, P(2));
    EXPECT_EQ(Log, (std::vector<std::string> {"9<2"}));
    // The type is spelled out because nullptr gives the template nothing to deduce it from. A slot
    // on a null object tests as empty.
    EXPECT_FALSE(Kit::SlotOf<Probe>(nullptr, &Probe::Record));
    RunTurn([&] { P(1)->Callback = Kit::SlotValue {}; });
    EXPECT_FALSE(IsAlive(9));
}

}  // namespace
