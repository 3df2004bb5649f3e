// Photos in the running program headless, on a stick of larger JPEGs: keys
// pressed while the grid's thumbnails decode arrive in order (the viewer
// opens on the third photo), the viewer shows the photo upright as its EXIF
// orientation says, the slide show goes on in the folder's order, and back
// in the grid every cell shows its photo's thumbnail.

#include "support/MediaSamples.h"
#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace TestSupport;

constexpr uint32_t Red = 0xD02020;
constexpr uint32_t Blue = 0x2040C0;

struct Photo {
    const char* Name;
    uint32_t Top;  // the colour of the upper half as shown (the lower too but for d.jpg)
    uint32_t Bottom;
};
// d.jpg is stored 2000 x 1500, red left and blue right, and to be turned a
// quarter clockwise: upright it is red above blue.
const Photo Photos[] = {{"a.jpg", 0x20A040, 0x20A040}, {"b.jpg", 0xC0C020, 0xC0C020}, {"c.jpg", 0xA020A0, 0xA020A0},
                        {"d.jpg", Red, Blue},          {"e.jpg", 0x20C0C0, 0x20C0C0}, {"f.jpg", 0xE08020, 0xE08020}};

TEST(PhotoScenario, KeysArriveInOrderWhilePhotosDecodeAndEveryPhotoShowsUpright)
{
    // Photos on a stick reach the set from outside; no key puts them there.
    const auto stick = [](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Big";
        std::filesystem::create_directories(folder);
        for (const Photo& photo : Photos) {
            const bool turned = photo.Top != photo.Bottom;
            ASSERT_TRUE(WriteFile(folder + "/" + photo.Name,
                                  JpegPicture(2000, 1500, photo.Top, photo.Bottom, turned ? ExifBlock(6) : Bytes {})));
        }
    };
    // The slide show's interval is the set's first-start choice, 5 s.
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                       "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\n"
                       // Into the folder and on to its third photo while the thumbnails decode.
                       "key OK\nwait 300\nkey RIGHT\nkey RIGHT\nkey OK\nwait 1500\nforms\nshot c.png\n"
                       // The slide show: d after one interval (5 s), then e.
                       "key OK\nwait 5500\nshot d.png\nwait 5500\nshot e.png\n"
                       "key BACK\nwait 3000\nforms\nshot grid.png\nquit\n",
                   false, "tvui-photos-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("MediaPlayer::PhotoSingleView"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("MediaPlayer::PhotoMultiView"), std::string::npos) << run.Output;
    for (const char* shot : {"c", "d", "e"}) {
        SCOPED_TRACE(shot);
        const Photo& photo = Photos[shot[0] - 'a'];
        const std::string file = run.Shots + "/" + shot + ".png";
        EXPECT_TRUE(Near(Pixel(file, 480, 200), photo.Top, 16)) << std::hex << Pixel(file, 480, 200);
        EXPECT_TRUE(Near(Pixel(file, 480, 340), photo.Bottom, 16)) << std::hex << Pixel(file, 480, 340);
    }
    // The grid's cells of the first row, 126 pixels apart.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(Photos[i].Name);
        const int x = 100 + 126 * i;
        EXPECT_TRUE(Near(Pixel(run.Shots + "/grid.png", x, 115), Photos[i].Top, 16))
            << std::hex << Pixel(run.Shots + "/grid.png", x, 115);
        EXPECT_TRUE(Near(Pixel(run.Shots + "/grid.png", x, 145), Photos[i].Bottom, 16));
    }
}

// A folder of 40,000 pictures shows its count whole in the grid and the
// viewer; a folder of more than the most a folder shows (65,536) shows that
// many and says so. The pictures are links to a few small JPEGs.
TEST(PhotoScenario, CountsPastThirtyTwoThousandShowWholeAndAFolderAtTheBoundSaysSo)
{
    // Pictures on a stick reach the set from outside; no key puts them there.
    const auto stick = [](const std::string& root) {
        const std::string stickFolder = root + "/mnt/removable/usba";
        for (const auto& [folder, count] : {std::pair {"Forty", 40000}, std::pair {"Many", 65600}}) {
            const std::string dir = stickFolder + "/" + folder;
            std::filesystem::create_directories(dir);
            const Bytes picture = JpegPicture(64, 48, 0x20A040, 0x20A040);
            std::string first;
            for (int i = 1; i <= count; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "/p%05d.jpg", i);
                // A file takes some tens of thousands of links at most.
                if (i % 30000 == 1) {
                    first = dir + name;
                    ASSERT_TRUE(WriteFile(first, picture));
                } else {
                    std::filesystem::create_hard_link(first, dir + name);
                }
            }
        }
    };
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Photo) +
                                         // Forty: the grid, then the viewer on its first picture.
                                         "key OK\nwait 3000\ntexts\nkey OK\nwait 1500\ntexts\n"
                                         // Back to the stick's root, and into Many while its notice shows (2 s).
                                         "key BACK\nwait 2000\nkey BACK\nwait 2000\nkey RIGHT\nkey OK\nwait 1000\n"
                                         "forms\ntexts\nquit\n",
                                     false, "tvui-counts-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 3u) << run.Output;
    EXPECT_TRUE(Contains(texts[0], "\"1/40000\"")) << texts[0];
    EXPECT_TRUE(Contains(texts[1], "\"1/40000\"")) << texts[1];
    EXPECT_TRUE(Contains(texts[2], "\"1/65536\"")) << texts[2];
    EXPECT_TRUE(Contains(texts[2], "\"A folder shows at most 65,536 files and folders.\"")) << texts[2];
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoMultiView")) << run.Output;
}

// The viewer steps through a folder of 40,000 pictures at the stick's root
// in the folder's order, from its last picture (LEFT from the grid's first
// cell), and BACK returns to the grid of all of them with the focus on the
// picture the viewer showed, the last one among them. The pictures are links
// to a few small JPEGs; the figures of what that costs are
// bench/media_folders.sh's.
TEST(PhotoScenario, TheViewerStepsThroughFortyThousandPicturesInTheirOrder)
{
    // Pictures on a stick reach the set from outside; no key puts them there.
    const auto stick = [](const std::string& root) {
        const std::string dir = root + "/mnt/removable/usba";
        std::filesystem::create_directories(dir);
        const Bytes picture = JpegPicture(64, 48, 0x20A040, 0x20A040);
        std::string first;
        for (int i = 1; i <= 40000; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/p%05d.jpg", i);
            // A file takes some tens of thousands of links at most.
            if (i % 30000 == 1) {
                first = dir + name;
                ASSERT_TRUE(WriteFile(first, picture));
            } else {
                std::filesystem::create_hard_link(first, dir + name);
            }
        }
    };
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Photo) +
                                         "key LEFT\nwait 1500\ntexts\nkey OK\nwait 1500\ntexts\n"
                                         "key LEFT\nwait 1000\ntexts\nkey LEFT\nwait 1000\ntexts\n"
                                         "key RIGHT\nwait 1000\ntexts\nkey BACK\nwait 2000\nforms\ntexts\n"
                                         // The viewer again, on to the last picture, and BACK.
                                         "key OK\nwait 1500\nkey RIGHT\nwait 1000\ntexts\nkey BACK\nwait 2000\n"
                                         "texts\nquit\n",
                                     false, "tvui-steps-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 8u) << run.Output;
    struct Step {
        const char* Counter;
        const char* Name;
    };
    // The grid's counter (its focused cell's), then the viewer's with the
    // picture's name; BACK leaves the grid's focus on the picture the viewer
    // showed last, a cell inside the last page of 16 and then its last.
    const Step steps[] = {{"\"40000/40000\"", nullptr},          {"\"40000/40000\"", "\"p40000.jpg\""},
                          {"\"39999/40000\"", "\"p39999.jpg\""}, {"\"39998/40000\"", "\"p39998.jpg\""},
                          {"\"39999/40000\"", "\"p39999.jpg\""}, {"\"39999/40000\"", nullptr},
                          {"\"40000/40000\"", "\"p40000.jpg\""}, {"\"40000/40000\"", nullptr}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Contains(texts[i], steps[i].Counter)) << texts[i];
        EXPECT_TRUE(!steps[i].Name || Contains(texts[i], steps[i].Name)) << texts[i];
    }
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoMultiView")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoSingleView")) << run.Output;
}

// The grid pages by the remote's page keys: a viewer opens the photos from
// the menu wheel (the Media item, then Photo) on a stick whose first folder
// holds more than a page of photos, and PAGE_DOWN shows the next page (its
// first photo focused, its thumbnail drawn), PAGE_UP the first again.
TEST(PhotoScenario, ThePageKeysTurnTheGridsPages)
{
    // Photos on a stick reach the set from outside; no key puts them there.
    const auto stick = [](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Album";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < 30; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "p%02d.jpg", i);
            ASSERT_TRUE(WriteFile(folder + "/" + name, JpegPicture(160, 120, Red, Red)));
        }
    };
    std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Photo) + "forms\n";
    // Into the folder of photos, the first by name.
    script +=
        "key OK\nwait 2500\ntexts\nkey PAGE_DOWN\nwait 3000\ntexts\nshot next.png\nkey PAGE_UP\nwait 1500\ntexts\n";
    const PlayedRun run = PlayScript(script + "quit\n", false, "tvui-photo-pages-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_NE(FormsReport(run.Output, 0).find("MediaPlayer::PhotoMultiView"), std::string::npos) << run.Output;
    // The counter of the focused photo: the first, then the first of page 2.
    std::vector<std::string> counters;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);)
        if (line == "text: \"1/30\"" || line == "text: \"29/30\"")
            counters.push_back(line.substr(6));
    EXPECT_EQ(counters, (std::vector<std::string> {"\"1/30\"", "\"29/30\"", "\"1/30\""})) << run.Output;
    // Page 2's first cell shows its photo's thumbnail.
    EXPECT_TRUE(Near(Pixel(run.Shots + "/next.png", 100, 130), Red, 24))
        << std::hex << Pixel(run.Shots + "/next.png", 100, 130);
}

}  // namespace
