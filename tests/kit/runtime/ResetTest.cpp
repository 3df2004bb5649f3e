#include "RuntimeSupport.h"

#include "kit/runtime/ClassRegistry.h"
#include "kit/runtime/RuntimeReset.h"

using namespace KitTest;

namespace {

// Its teardown hook makes a new object, which a reset must reclaim as well.
class Spawner : public Kit::XObject {
    KIT_CLASS(Test, Spawner, Kit::XObject)
    void Done() override { Kit::New<Probe>(99); }
};

// Its teardown hook makes a new object and keeps it alive with a queued signal
// and a lock.
class Poster : public Kit::XObject {
    KIT_CLASS(Test, Poster, Kit::XObject)
    void Done() override
    {
        Probe* fresh = Kit::New<Probe>(98);
        Kit::PostSignal(Kit::SlotOf(fresh, &Probe::Record), nullptr);
        Kit::Lock(fresh);
    }
};

inline constinit Kit::AutoObject<Probe> Shared {"Test::Shared"};

TEST(ResetRuntime, ReclaimsEverythingAndRestoresTheStartUpState)
{
    Alive.clear();
    Shared.Get()->Value = 5;
    Probe* locked = Kit::New<Probe>(1);
    Kit::Lock(locked);
    Kit::New<Spawner>();
    Kit::Lock(Kit::New<Spawner>());
    Kit::Lock(Kit::New<Poster>());
    auto* timer = Kit::New<Core::Timer>();
    timer->OnSetBegin(1000);
    timer->OnSetEnabled(true);
    Kit::PostSignal(Kit::SlotOf(locked, &Probe::Record), nullptr);
    Kit::IdleSignal(Kit::SlotOf(locked, &Probe::RecordOther), nullptr);
    Kit::AttachObserver(Kit::SlotOf(locked, &Probe::Record), Shared.Get());
    Kit::RegisterClass(Probe::ClassOf());
    Kit::SetLanguage(Kit::LanguageFrench);
    Kit::VirtualClock clock;
    Kit::SetClock(&clock);
    int traced = 0;
    Kit::SetTraceSink([&](std::string_view) { ++traced; });

    Kit::ResetRuntime();

    EXPECT_EQ(Kit::LiveObjectCount(), 0u);
    EXPECT_TRUE(Alive.empty());
    EXPECT_FALSE(Kit::IsTimerEnabled());
    EXPECT_FALSE(Kit::IsSignalPending());
    EXPECT_EQ(Kit::FindClass("Test::Probe"), nullptr);
    EXPECT_EQ(Kit::GetLanguage(), Kit::LanguageEnglish);
    EXPECT_EQ(Kit::GetGcStats().Collections, 0u);
    Kit::Trace("after the reset");
    EXPECT_EQ(traced, 0);
    const int64_t before = Kit::NowMs();
    clock.Advance(60 * 60 * 1000);
    EXPECT_LT(Kit::NowMs() - before, 60 * 60 * 1000);  // the system clock is back

    // The runtime works as at start-up: the autoobject is made afresh.
    EXPECT_EQ(Shared.Get()->Value, 0);
    Log.clear();
    Probe* fresh = Kit::New<Probe>(2);
    Kit::PostSignal(Kit::SlotOf(fresh, &Probe::Record), nullptr);
    RunTurn();
    EXPECT_EQ(Log, std::vector<std::string> {"2<null"});
    Kit::ResetRuntime();
}

}  // namespace
