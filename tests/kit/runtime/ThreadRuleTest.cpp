// The threading rule: every kit call except string copies runs on the GUI
// thread or on a thread that holds the GUI semaphore. Debug builds check it
// where the program has said how to tell; a call the rule refuses panics.

#include "RuntimeSupport.h"

#include <functional>
#include <thread>

using namespace KitTest;

namespace {

std::thread::id g_guiThread;
thread_local bool t_holdsSemaphore = false;

bool MayCallKit()
{
    return std::this_thread::get_id() == g_guiThread || t_holdsSemaphore;
}

class ThreadRuleTest : public RuntimeTest {
protected:
    void SetUp() override
    {
#ifdef NDEBUG
        GTEST_SKIP() << "the thread rule is checked in Debug builds only";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        RuntimeTest::SetUp();
        g_guiThread = std::this_thread::get_id();
        Kit::SetThreadRule(&MayCallKit);
        Target = Kit::New<Probe>(1);
    }
    void TearDown() override
    {
        Kit::SetThreadRule(nullptr);
        Target = nullptr;
        RuntimeTest::TearDown();
    }

    // Runs `call` on a thread of its own, holding the semaphore or not.
    static void OnOtherThread(bool holdingSemaphore, const std::function<void()>& call)
    {
        std::thread([&] {
            t_holdsSemaphore = holdingSemaphore;
            call();
        }).join();
    }

    struct Case {
        const char* Call;
        std::function<void(Probe*)> Run;
    };
    std::vector<Case> Cases()
    {
        return {
            {"Kit::New", [](Probe*) { Kit::New<Probe>(2); }},
            {"Kit::Lock",
             [](Probe* target) {
                 Kit::Lock(target);
                 Kit::Unlock(target);
             }},
            {"Kit::PostSignal", [](Probe* target) { Kit::PostSignal(Kit::SlotOf(target, &Probe::Record), target); }},
            {"Kit::AttachObserver",
             [](Probe* target) {
                 Kit::AttachObserver(Kit::SlotOf(target, &Probe::Record), target);
                 Kit::DetachObserver(Kit::SlotOf(target, &Probe::Record), target);
             }},
        };
    }

    Kit::Pin<Probe> Target;
};

TEST_F(ThreadRuleTest, KitCallFromAPlainThreadPanics)
{
    for (const Case& c : Cases()) {
        Probe* target = Target.Get();
        EXPECT_DEATH(OnOtherThread(false, [&] { c.Run(target); }),
                     std::string(c.Call) + " on a thread that is not the GUI thread")
            << c.Call;
    }
}

TEST_F(ThreadRuleTest, KitCallUnderTheSemaphoreOrOnTheGuiThreadPasses)
{
    for (const Case& c : Cases()) {
        Probe* target = Target.Get();
        OnOtherThread(true, [&] { c.Run(target); });
        c.Run(target);
    }
    Kit::ProcessSignals();
    EXPECT_EQ(Log, (std::vector<std::string> {"1<1"}));  // the second post moved the first
}

}  // namespace
