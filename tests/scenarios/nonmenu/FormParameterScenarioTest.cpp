// A form opened with the largest or the smallest parameter a script's `open`
// line gives (a list's start row, an option id, a row to return to) takes it
// within its range: it opens, and the run ends cleanly with no arithmetic
// overflow reported.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(FormParameterScenario, TheLargestAndSmallestParametersOpenTheirForms)
{
    const char* const forms[] = {
        "ParentalLocks::RRTDimensionDialog",
        "NonMenuSystem::BaseColorAdjustmentBar",
        "Record::RecordPlaybackDialog",
    };
    std::string script = StartUpSettled;
    for (const char* form : forms)
        for (const char* value : {"2147483647", "-2147483648"})
            script += std::string("open ") + form + " " + value + "\nforms\nkey EXIT\nwait 500\n";
    const PlayedRun run = PlayOnSetUpSet(script + "quit\n", "tvui-formparameter-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("runtime error"), std::string::npos) << run.Output;
    int report = 0;
    for (const char* form : forms)
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_NE(FormsReport(run.Output, report++).find(form), std::string::npos) << form << "\n" << run.Output;
}

}  // namespace
