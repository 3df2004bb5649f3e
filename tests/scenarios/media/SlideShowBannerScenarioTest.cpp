// The photo banner during a slide show with background music, in the running
// program headless on the sample stick: at every step the banner's name,
// position, file size and resolution are those of the photo on screen. The
// show decodes the next photo while one is shown, and the music's own status
// reports refresh the banner meanwhile; a menu over the viewer takes the
// answers meant for it.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

struct SlidePhoto {
    const char* Name;
    int Position;
    uint32_t Color;
    const char* Resolution;
};
// The sample stick's Photos folder, in its order.
const SlidePhoto SlidePhotos[] = {
    {"01-red.png", 1, 0xD02020, "Resolution: 640 X 480"},
    {"02-green.jpg", 2, 0x20A040, "Resolution: 800 X 600"},
    {"03-blue.png", 3, 0x2040C0, "Resolution: 1920 X 1080"},
    {"04-tall.jpg", 4, 0xE0C030, "Resolution: 480 X 1280"},
};

// The texts of each `texts` report of a run, in order.
std::vector<std::vector<std::string>> TextReports(const std::string& output)
{
    std::vector<std::vector<std::string>> reports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("texts: ", 0) == 0)
            reports.emplace_back();
        else if (line.rfind("text: \"", 0) == 0 && line.size() > 7 && !reports.empty())
            reports.back().push_back(line.substr(7, line.size() - 8));
    }
    return reports;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& shown : texts)
        if (shown == text)
            return true;
    return false;
}

// "File Size: 8,357Byte" for a file of 8357 bytes.
std::string FileSizeLine(uintmax_t bytes)
{
    std::string digits = std::to_string(bytes);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return "File Size: " + digits + "Byte";
}

// Into the Photos folder and its first photo, in single view.
constexpr const char* FirstPhoto =
    "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 2000\nkey RIGHT\nkey OK\nwait 1500\n";
// The quick menu's background-music menu, its music choice (the Music
// folder's first song), and the music switched on.
constexpr const char* ChooseMusic = "key QUICK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\n"
                                    "key DOWN\nkey OK\nwait 1500\nkey OK\nwait 1500\nkey DOWN\nkey OK\nwait 1000\n"
                                    "key RIGHT\nwait 500\nkey EXIT\nwait 1000\n";

// The viewer is open when the steps begin; then `count` steps of `ms`.
std::string Steps(int count, int ms)
{
    std::string steps = "forms\n";
    for (int n = 0; n < count; ++n)
        steps += "texts\nshot step-" + std::to_string(n) + ".png\nwait " + std::to_string(ms) + "\n";
    return steps;
}

TEST(SlideShowBannerScenario, TheBannerDescribesThePhotoOnScreenAtEveryStepWithMusic)
{
    const struct {
        const char* Name;
        std::string Keys;
        int Steps;
    } cases[] = {
        // OK starts the show and the music together; the banner shows for 8 s.
        {"music chosen before the show", std::string(ChooseMusic) + "key OK\nwait 1000\n" + Steps(3, 3000), 3},
        // The show runs on under the menus; INFO then shows the banner for a
        // minute.
        {"music chosen while the show runs",
         "key OK\nwait 1000\n" + std::string(ChooseMusic) + "key INFO\nwait 500\n" + Steps(5, 2000), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const PlayedRun run =
            PlayScript(std::string(StartUpSettled) + FirstPhoto + c.Keys + "quit\n", true, "tvui-slides-");
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        ASSERT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoSingleView")) << run.Output;
        const std::vector<std::vector<std::string>> reports = TextReports(run.Output);
        ASSERT_EQ(reports.size(), static_cast<size_t>(c.Steps)) << run.Output;
        int named = 0;
        for (size_t step = 0; step < reports.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::vector<std::string>& texts = reports[step];
            for (const SlidePhoto& photo : SlidePhotos) {
                if (!Holds(texts, photo.Name))
                    continue;
                ++named;
                const auto bytes = std::filesystem::file_size(run.Root + "/mnt/removable/usba/Photos/" + photo.Name);
                EXPECT_TRUE(Holds(texts, std::to_string(photo.Position) + "/5")) << photo.Name;
                EXPECT_TRUE(Holds(texts, FileSizeLine(bytes))) << photo.Name;
                EXPECT_TRUE(Holds(texts, photo.Resolution)) << photo.Name;
                const uint32_t shown = Pixel(run.Shots + "/step-" + std::to_string(step) + ".png", 480, 200);
                EXPECT_TRUE(Near(shown, photo.Color, 16)) << photo.Name << " named over " << std::hex << shown;
            }
        }
        // Every step shows the banner with one photo's name.
        EXPECT_EQ(named, c.Steps) << run.Output;
    }
}

}  // namespace
