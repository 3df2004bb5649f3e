// Forms that rows and pages open by their class name, played headless in one
// run: the quick menu's USB disk row, the wireless page's option list, the
// device choice that hands over at once with one stick and its size with two,
// and the network status page's button.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

bool Lists(const PlayedRun& run, int report, const std::string& line)
{
    return FormsReport(run.Output, report).find(line) != std::string::npos;
}

TEST(OpenedByNameScenario, RowsAndPagesOpenTheFormsTheyName)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         // The quick menu's last row over live TV with the stick in.
                                         "key QUICK\nwait 500\nkey UP\nkey OK\nwait 500\nforms\nkey EXIT\nwait 500\n"
                                         // Connecting Mode on the advanced wireless page.
                                         "open Network::WirelessAdvancedDialog\nwait 500\nkey OK\nwait 500\nforms\n"
                                         "key EXIT\nwait 500\n"
                                         // The music of the only stick: the device choice steps aside.
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 2000\nforms\n"
                                         "key EXIT\nwait 500\n"
                                         // Two sticks: the choice stays, framed.
                                         "media insert usbb\nwait 1000\n"
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 1000\nforms\n"
                                         "key EXIT\nwait 500\n"
                                         "open Network::NetworkStatusDialog\nwait 500\nshot status.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;

    EXPECT_TRUE(Lists(run, 0, "Record::USBDiskStatusDialog")) << run.Output;
    EXPECT_TRUE(Lists(run, 1, "Network::WirelessAdvancedDialog")) << run.Output;
    EXPECT_TRUE(Lists(run, 1, "NonMenuSystem::OptionDialog winid")) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("layer 0x100", FormsReport(run.Output, 1).find("OptionDialog")),
              std::string::npos)
        << run.Output;
    EXPECT_TRUE(Lists(run, 2, "MediaPlayer::MusicListView")) << run.Output;
    EXPECT_FALSE(Lists(run, 2, "MediaPlayer::MediaDeviceSelectDialog")) << run.Output;
    EXPECT_TRUE(Lists(run, 3, "MediaPlayer::MediaDeviceSelectDialog")) << run.Output;
    EXPECT_TRUE(Lists(run, 3, "size 492 x 212")) << run.Output;

    // The status page (450 wide at x 255) has a button 110 wide in its
    // middle (425 to 535); one 180 wide would reach 35 pixels further out.
    const std::string shot = run.Shots + "/status.png";
    const uint32_t body = Pixel(shot, 400, 384);
    for (int x : {420, 540})
        EXPECT_EQ(Pixel(shot, x, 384), body) << "x " << x;
    for (int x : {432, 528})
        EXPECT_NE(Pixel(shot, x, 384), body) << "x " << x;
}

}  // namespace
