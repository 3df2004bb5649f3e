// Names and playing times from a stick made to be longer than any box: a
// file name of 255 bytes, a name of combining characters, a folder of 85
// "…", a name with U+FFFD and a movie whose header declares 2^31 - 1
// seconds ("596523:14:07"), browsed, viewed and played in the running
// program headless with the checks on: each ends as the screen means it
// (a name too long for its box elided, a playing time drawn whole) and the
// checked run passes; the long-named photo's banner gives its real size.

#include "support/MediaSamples.h"
#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace HostileNames {

using namespace TestSupport;
namespace fs = std::filesystem;

// A movie whose header (version 0, one unit a second) declares the longest
// playing time the set takes: 2^31 - 1 seconds.
Bytes LongestMovie()
{
    Bytes out;
    const auto word = [&out](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(value >> shift));
    };
    const auto text = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    word(20);
    text("ftyp");
    text("isom");
    word(0x200);
    text("isom");
    word(8 + 8 + 100);
    text("moov");
    word(8 + 100);
    text("mvhd");
    word(0);           // version 0, no flags
    word(0);           // created
    word(0);           // modified
    word(1);           // one unit a second
    word(0x7FFFFFFF);  // the playing time
    out.resize(out.size() + 80, 0);
    return out;
}

std::string Repeat(const std::string& part, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}

const Bytes& Photo()
{
    static const Bytes photo = JpegPicture(64, 48, 0x20A040, 0x2040C0);
    return photo;
}

// "File Size: 8,357Byte" for a file of 8357 bytes.
std::string FileSizeLine(size_t bytes)
{
    std::string digits = std::to_string(bytes);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return "File Size: " + digits + "Byte";
}

const std::string LongName = std::string(251, 'L') + ".jpg";  // 255 bytes
const std::string CombiningName = Repeat("e\xCC\x81", 60) + ".jpg";
const std::string ReplacementName = "bad\xEF\xBF\xBD" "name.jpg";
const std::string EllipsisFolder = Repeat("\xE2\x80\xA6", 85);  // 255 bytes

// The photo grid of the stick's root, then its first item: the viewer on a
// photo, or the grid of a folder.
constexpr const char* FirstPhotoItem = "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 3000\n"
                                       "key RIGHT\nkey OK\nwait 3000\ntexts\n";

struct HostileName {
    const char* Name;
    std::string File;  // on the stick's root
    const Bytes* Content;
    const char* Script;
    std::vector<std::string> Shown;  // texts of the last `texts` report
};

void PrintTo(const HostileName& name, std::ostream* out)
{
    *out << name.Name;
}

class HostileNamesScenario : public testing::TestWithParam<HostileName> {};

TEST_P(HostileNamesScenario, TheNameOrTimeEndsAsTheScreenMeansItAndTheCheckedRunPasses)
{
    const HostileName& hostile = GetParam();
    const auto stick = [&hostile](const std::string& root) {
        const std::string file = root + "/mnt/removable/usba/" + hostile.File;
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(WriteFile(file, *hostile.Content));
    };
    // The run is checked (--check): a name or time cut, or drawn with a box
    // for a character, fails it.
    const PlayedRun run = PlayScript(std::string(StartUpSettled) + hostile.Script + "quit\n", true,
                                     std::string("tvui-hostile-name-") + hostile.Name + "-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::vector<std::string> reports = TextsReports(run.Output);
    ASSERT_FALSE(reports.empty()) << run.Output;
    for (const std::string& text : hostile.Shown)
        EXPECT_TRUE(Contains(reports.back(), "text: \"" + text + "\"\n")) << text << "\n" << reports.back();
}

const Bytes Movie = LongestMovie();

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNamesScenario,
    testing::Values(
        // The viewer's banner: the name elided, the size that of the file.
        HostileName {"name_of_255_bytes", LongName, &Photo(), FirstPhotoItem,
                     {LongName, FileSizeLine(Photo().size())}},
        HostileName {"combining_characters", CombiningName, &Photo(), FirstPhotoItem, {CombiningName}},
        HostileName {"replacement_character", ReplacementName, &Photo(), FirstPhotoItem, {ReplacementName}},
        // The grid of the stick's one folder, under its path.
        HostileName {"folder_of_ellipses", EllipsisFolder + "/inside.jpg", &Photo(),
                     "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 3000\ntexts\n",
                     {"/" + EllipsisFolder}},
        // The movie list previewing it, and the player's banner.
        HostileName {"longest_time_listed", "longest.mp4", &Movie,
                     "open MediaPlayer::MediaDeviceSelectDialog 3\nwait 2000\nkey OK\nwait 3000\ntexts\n",
                     {"596523:14:07"}},
        HostileName {"long_name_played", Repeat("e\xCC\x81", 60) + ".mp4", &Movie,
                     "open MediaPlayer::MediaDeviceSelectDialog 3\nwait 2000\nkey OK\nwait 2000\nkey OK\nwait 3000\n"
                     "texts\n",
                     {Repeat("e\xCC\x81", 60) + ".mp4", "596523:14:07"}}),
    [](const testing::TestParamInfo<HostileName>& info) { return info.param.Name; });

}  // namespace HostileNames
