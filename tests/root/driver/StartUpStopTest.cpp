// A terminate given while the GUI thread is still starting: the loop never
// runs, the GUI reports that it stopped, and the end of the run stops every
// thread the process started.

#include "DriverTestSupport.h"

#include "platform/sim/SystemManager.h"
#include "root/driver/GuiTask.h"
#include "root/driver/ProcessThreads.h"
#include "root/driver/main_vemba.h"

#include <gmock/gmock.h>

namespace {

using namespace DriverTest;
using testing::HasSubstr;

// Which way the terminate comes: handled by the command thread, or only given
// to the callback (the command queue does not exist yet).
enum class Terminate { Handled, CallbackOnly };

struct StepCase {
    int Step;
    Terminate Way;
};

StepCase g_case {};
int g_loopPasses = 0;

void AtStep(int step)
{
    if (step == g_case.Step) {
        if (g_case.Way == Terminate::Handled) {
            MainApp::CommandRecord record {0, 2, 0, nullptr};
            MainApp::HandleCommand(record);
        } else {
            tvCommandCallback(nullptr, 2, nullptr, 0);
        }
    }
    if (step == 8 && ++g_loopPasses > 0) {
        // The loop would run for ever: end it so that the case can fail.
        g_ewRunning = 0;
    }
}

class StartUpStop : public DriverFixture {
protected:
    void SetUp() override
    {
        DriverFixture::SetUp();
        MainApp::ResetCommandState();
        MainApp::ResetProcessThreads();
    }
    void TearDown() override
    {
        MainApp::SetGuiStepHook(nullptr);
        MainApp::ResetCommandState();
        MainApp::ResetProcessThreads();
        DriverFixture::TearDown();
    }
};

TEST_F(StartUpStop, ATerminateAtAnyStartUpStepStopsTheGuiBeforeItsLoop)
{
    for (int step = 1; step <= 7; ++step) {
        for (Terminate way : {Terminate::Handled, Terminate::CallbackOnly}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << step << (way == Terminate::Handled ? ", handled" : ", callback"));
            MainApp::ResetCommandState();
            Sim::TestMode::Reset(Root_);
            Sim::TestMode::HoldThreads(true);  // the monitor thread is not started
            g_case = {step, way};
            g_loopPasses = 0;
            MainApp::SetGuiStepHook(AtStep);

            testing::internal::CaptureStderr();
            gui_task_entry(nullptr);
            const std::string console = testing::internal::GetCapturedStderr();

            EXPECT_EQ(g_loopPasses, 0);
            EXPECT_THAT(console, HasSubstr("(APP:gui_task: Stopped)"));
            EXPECT_EQ(Sim::TestMode::CallCount("NARB_ReportAsyncEvent(1, 2,"), 1u);
        }
    }
}

std::atomic<int> g_waitersEnded {0};

void Waiter(void*)
{
    while (MainApp::WaitUnlessStopping(60000)) {
    }
    ++g_waitersEnded;
}

TEST_F(StartUpStop, TheEndOfTheRunWaitsForEveryCountedThread)
{
    // Threads that wait in the process's own waits end as soon as it stops.
    g_waitersEnded = 0;
    Sim::TestMode::Enable(false);
    ASSERT_EQ(MainApp::StartProcessThread<Waiter>("waiter_one", 40), RILOCORE_OK);
    ASSERT_EQ(MainApp::StartProcessThread<Waiter>("waiter_two", 40), RILOCORE_OK);
    EXPECT_FALSE(MainApp::ProcessStopping());
    EXPECT_TRUE(MainApp::StopProcessThreads(60000));
    EXPECT_EQ(g_waitersEnded.load(), 2);
    EXPECT_FALSE(MainApp::WaitUnlessStopping(60000));
    Sim::TestMode::Enable(true);
}

}  // namespace
