// The message bar and the questions on the real program, played headless on
// its virtual time: where they are on screen and what is open.

#include "support/PlaySetUpSet.h"

#include "kit/resources/PngReader.h"
#include "kit/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using namespace TestSupport;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The smallest rectangle holding every pixel in which two shots differ;
// empty when they are the same.
Kit::Rect Changed(const std::string& first, const std::string& second)
{
    Resources::PngImage a, b;
    if (!Resources::ReadPng(first, a) || !Resources::ReadPng(second, b) || a.Width != b.Width ||
        a.Height != b.Height)
        return {};
    Kit::Rect box {a.Width, a.Height, 0, 0};
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x)
            if (a.Argb[y * a.Width + x] != b.Argb[y * a.Width + x])
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.Left < box.Right ? box : Kit::Rect {};
}

TEST(MessagesAndQuestions, TheNotAvailableKeyShowsItsBarAtTheBottomForTwoSeconds)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "shot before.png\nkey 268\nwait 500\nshot during.png\nforms\n"
                                         "wait 2500\nshot after.png\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar winid 0x02000009"))
        << run.Output;
    EXPECT_EQ(Changed(run.Shots + "/before.png", run.Shots + "/during.png"), (Kit::Rect {270, 450, 690, 510}));
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "forms: 0 open")) << run.Output;
    EXPECT_TRUE(Changed(run.Shots + "/before.png", run.Shots + "/after.png").IsEmpty()) << "the bar is gone";
}

TEST(MessagesAndQuestions, TheTimeshiftQuestionIsCentredAndExitRemovesIt)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "shot before.png\nkey FUNC1\nwait 500\nshot asked.png\nforms\n"
                                         "key EXIT\nwait 500\nshot after.png\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::ConfirmMultiOptionDialog winid 0x02000005"))
        << run.Output;
    const Kit::Rect dialog = Changed(run.Shots + "/before.png", run.Shots + "/asked.png");
    EXPECT_EQ(dialog.Left, 215);
    EXPECT_EQ(dialog.Right, 745);
    EXPECT_EQ(dialog.Top + dialog.Bottom, 540 - 2 * 18) << "centred, 18 pixels up: " << dialog.Top << "-"
                                                        << dialog.Bottom;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "forms: 0 open")) << run.Output;
    EXPECT_TRUE(Changed(run.Shots + "/before.png", run.Shots + "/after.png").IsEmpty());
}

}  // namespace
