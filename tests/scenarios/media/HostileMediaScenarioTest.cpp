// Media made to hurt the set, in the running program headless: a stick of
// hostile pictures, music and videos browsed, viewed and played (each is
// refused or shown as unsupported and the program goes on, with no sanitizer
// report), and a full disk under the default and the user's wallpaper (the
// set starts without the one and keeps running without the other, leaving no
// partial file). /dev/full stands for a full disk: the layer writes a
// wallpaper beside its place first, and that name leads there.

#include "support/MediaSamples.h"
#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

void ExpectNoSanitizerReport(const PlayedRun& run)
{
    for (const char* sign : {"Sanitizer", "runtime error:"})
        EXPECT_FALSE(Contains(run.Output, sign)) << run.Output;
}

TEST(HostileMediaScenario, HostileFilesAreRefusedOrShownAsUnsupportedAndTheProgramGoesOn)
{
    const auto stick = [](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Hostile";
        fs::create_directories(folder);
        for (const HostileFile& file : HostileFiles())
            ASSERT_TRUE(WriteFile(folder + "/" + file.Name, file.Content));
    };
    const PlayedRun run = PlayScript(std::string(StartUpSettled) +
                                         // The grid of hostile pictures, each cell's thumbnail asked for.
                                         "open MediaPlayer::MediaDeviceSelectDialog 2\nwait 2000\nkey OK\nwait 5000\n"
                                         "forms\n"
                                         // The viewer on the first, then on the damaged ones.
                                         "key OK\nwait 1500\nkey RIGHT\nwait 1500\nkey RIGHT\nwait 1500\nforms\n"
                                         "key EXIT\nwait 1000\n"
                                         // The music list beside the wrapping .m4a, and a track played.
                                         "open MediaPlayer::MediaDeviceSelectDialog 1\nwait 2000\nkey OK\nwait 3000\n"
                                         "forms\nkey OK\nwait 2000\nkey EXIT\nwait 1000\n"
                                         // The videos whose boxes wrap the walk back and below the file.
                                         "play usba/Hostile/wrap-back.mp4\nwait 2000\n"
                                         "play usba/Hostile/wrap-below.mp4\nwait 2000\nkey EXIT\nwait 1000\n"
                                         "forms\nquit\n",
                                     true, "tvui-hostile-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoMultiView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MediaPlayer::PhotoSingleView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MediaPlayer::MusicListView")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 3), "MediaPlayer::")) << run.Output;
}

// Files that beat the tag reader's stack, memory or time (made here, not
// stored), browsed and previewed in the music and movie lists, and played:
// the program goes on, lists each file under its name, and shows the ones
// whose playing time it cannot learn as unsupported. Each list shows its
// files alphabetically.
TEST(HostileMediaScenario, FilesThatBeatTheTagReaderAreListedAndRefusedWhileTheSetRunsOn)
{
    const std::vector<HostileFile> files = DeepMediaFiles(60000, 20000, 8 << 20, 16 << 20);
    const auto stick = [&files](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Deep";
        fs::create_directories(folder);
        for (const HostileFile& file : files)
            ASSERT_TRUE(WriteFile(folder + "/" + file.Name, file.Content));
    };
    // The list opens in the stick's one folder (Deep); each file is focused
    // and previewed in turn, its texts reported while the refusal shows.
    const auto browse = [](int type, int count) {
        std::string keys = "open MediaPlayer::MediaDeviceSelectDialog " + std::to_string(type) +
                           "\nwait 2000\nkey OK\nwait 1500\nforms\ntexts\n";
        for (int i = 1; i < count; ++i)
            keys += "key DOWN\nwait 1200\ntexts\n";
        return keys + "key EXIT\nwait 1000\n";
    };
    // The names the music list (1) and the movie list (3) show, in order.
    // Pictures of the table (type 2) are for the photo grid, browsed apart.
    std::vector<std::string> music, movies;
    for (const HostileFile& file : files)
        if (file.Type == 1 || file.Type == 3)
            (file.Type == 1 ? music : movies).push_back(file.Name);
    std::sort(music.begin(), music.end());
    std::sort(movies.begin(), movies.end());
    const PlayedRun run =
        PlayScript(std::string(StartUpSettled) + browse(1, static_cast<int>(music.size())) +
                       browse(3, static_cast<int>(movies.size())) +
                       "play usba/Deep/endless.mp4\nwait 1500\nkey EXIT\nwait 1000\nmemory\nforms\nquit\n",
                   true, "tvui-deep-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::MusicListView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MediaPlayer::MovieListView")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 2), "MediaPlayer::")) << run.Output;
    music.insert(music.end(), movies.begin(), movies.end());
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), music.size()) << run.Output;
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(music[i]);
        // Focused under its own name (no tag could be read), and refused.
        EXPECT_TRUE(Contains(texts[i], "\"Title: " + music[i] + "\"")) << texts[i];
        EXPECT_TRUE(Contains(texts[i], "\"Unsupported File\"")) << texts[i];
    }
}

// A run that hangs is killed at this bound; it only tells a run that never
// ends from one that does, far above any run's time on a loaded machine.
constexpr int HangsMs = 180000;

// A listed photo that turns into a FIFO no one writes (a stick's file made to
// hold a reader for good; the script's `media fifo` makes it, as no key can):
// the viewer opens on it and shows nothing, the next photo shows, and the
// run ends when the script quits.
TEST(HostileMediaScenario, APhotoThatTurnsIntoAFifoHoldsNeitherTheViewerNorTheQuit)
{
    constexpr uint32_t Green = 0x20A040;
    const auto stick = [](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Fifo";
        fs::create_directories(folder);
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            ASSERT_TRUE(WriteFile(folder + "/" + name, JpegPicture(640, 480, Green, Green)));
    };
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Photo) +
                       // The folder listed, its thumbnails read; then b.jpg is a FIFO.
                       "key OK\nwait 3000\nmedia fifo /mnt/removable/usba/Fifo/b.jpg\n"
                       "key RIGHT\nkey OK\nwait 1500\nforms\nkey RIGHT\nwait 1500\nforms\nshot c.png\nquit\n",
                   false, "tvui-fifo-", {}, {}, stick, HangsMs);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoSingleView")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MediaPlayer::PhotoSingleView")) << run.Output;
    EXPECT_TRUE(Near(Pixel(run.Shots + "/c.png", 480, 270), Green, 16))
        << std::hex << Pixel(run.Shots + "/c.png", 480, 270);
}

// Names of a stick that are no UTF-8 (a lone lead byte; overlong forms that a
// loose decoder reads as "../"): each file still opens (its path keeps the
// name's bytes), the name is drawn with U+FFFD standing for the bad bytes,
// and the viewer's next key walks every photo of the folder. Files on a
// stick come from outside; no key puts them there.
TEST(HostileMediaScenario, NamesThatAreNoUtf8OpenTheirPhotosAndNextWalksThemAll)
{
    struct Photo {
        std::string Name;
        uint32_t Colour;
        const char* Shown;  // the name as drawn (UTF-8)
    };
    const std::vector<Photo> photos = {
        {"a.jpg", 0x20A040, "a.jpg"},
        {"lone-\xe2.jpg", 0x2040C0, "lone-\xef\xbf\xbd.jpg"},
        {"\xc0\xae\xc0\xae\xc0\xaf"
         "b.jpg",
         0xD02020,
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
         "b.jpg"},
    };
    const auto stick = [&photos](const std::string& root) {
        const std::string folder = root + "/mnt/removable/usba/Names";
        fs::create_directories(folder);
        for (const Photo& photo : photos)
            ASSERT_TRUE(WriteFile(folder + "/" + photo.Name, JpegPicture(640, 480, photo.Colour, photo.Colour)));
    };
    // Into the folder (the grid), then the viewer on the first photo, and
    // its next key twice.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Photo) +
                                         "key OK\nwait 3000\ntexts\nkey OK\nwait 1500\ntexts\nshot 1.png\n"
                                         "key RIGHT\nwait 1500\ntexts\nshot 2.png\nkey RIGHT\nwait 1500\ntexts\n"
                                         "shot 3.png\nforms\nquit\n",
                                     false, "tvui-names-", {}, {}, stick, HangsMs);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 4u) << run.Output;
    EXPECT_TRUE(Contains(texts[0], "\"1/3\"")) << texts[0];
    // The viewer counts through all three; each photo is read (its size,
    // no refusal), shown, and named with U+FFFD for its bad bytes.
    std::string names;
    std::vector<uint32_t> shown;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const std::string& report = texts[static_cast<size_t>(i)];
        EXPECT_TRUE(Contains(report, "\"" + std::to_string(i) + "/3\"")) << report;
        EXPECT_FALSE(Contains(report, "\"Unsupported File\"")) << report;
        EXPECT_TRUE(Contains(report, "\"File Size: ")) << report;
        EXPECT_FALSE(Contains(report, "\"File Size: 0Byte\"")) << report;
        names += report;
        shown.push_back(Pixel(run.Shots + "/" + std::to_string(i) + ".png", 480, 270));
    }
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoSingleView")) << run.Output;
    for (const Photo& photo : photos) {
        EXPECT_TRUE(Contains(names, std::string("\"") + photo.Shown + "\"")) << photo.Shown << "\n" << names;
        EXPECT_TRUE(
            std::any_of(shown.begin(), shown.end(), [&photo](uint32_t pixel) { return Near(pixel, photo.Colour, 16); }))
            << std::hex << photo.Colour;
    }
}

// The run ended while a tag read of the music list waits for the media
// probe (one that says it is ready, takes a request and never answers): the
// run ends with exit code 0, every object the media layer held for the read
// given back (no leak report under the address sanitizer). The keys play on
// the script's time line, which stands still while the read waits; the probe
// says in the run's output that it holds a request, and the system manager
// ends the run then (SIGTERM, the way it quits the program), so the end
// comes while the read waits however busy the machine is. The script's last
// wait is only there for the end to come from outside.
TEST(HostileMediaScenario, QuitWhileATagReadWaitsForTheProbeEndsCleanly)
{
    TempFolder folder("tvui-pending-");
    const std::string root = folder.Path() + "/root";
    WriteSetUpSettings(root);
    const std::string probe = folder.Path() + "/silent-probe";
    // The probe is started with the program's process id as its argument.
    std::ofstream(probe) << "#!/bin/sh\nprintf R\nhead -c 1 >/dev/null\n"
                            "echo 'probe: holds a request' >/proc/$1/fd/1\nexec sleep 600\n";
    fs::permissions(probe, fs::perms::owner_all);
    const std::string keys = folder.Path() + "/play.keys";
    // The music list, its first folder (Music) entered: its tags are asked for.
    std::ofstream(keys) << "wait 1000\n"
                        << MediaListKeys(MediaRow::Music) << "key OK\nwait 1000\nwait 86400000\nquit\n";
    const ProgramResult run =
        RunProgram(BuiltFile("app/tvui"), {"--headless", "--check", "--root", root, "--keys", keys},
                   {"TVUI_MEDIA_PROBE=" + probe}, HangsMs, {}, "probe: holds a request");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "probe: holds a request")) << run.Output;
    EXPECT_EQ(CheckBreaches(run.Output), "");
    for (const char* sign : {"Sanitizer", "runtime error:"})
        EXPECT_FALSE(Contains(run.Output, sign)) << run.Output;
}

TEST(HostileMediaScenario, AFullDiskLeavesNoWallpaperAndTheSetRunsOn)
{
    const auto fullDisk = [](const std::string& root) {
        for (const char* folder : {"/QAVE", "/mnt/persistent"})
            fs::create_directories(root + folder);
        fs::create_symlink("/dev/full", root + "/QAVE/default_wallpaper.jpg.new");
        fs::create_symlink("/dev/full", root + "/mnt/persistent/user_wallpaper.jpg.new");
    };
    // Photo Select, into Photos, 01-red.png as the wallpaper.
    const PlayedRun run =
        PlayScript(std::string(StartUpSettled) + "open MediaPlayer::PhotoFrameSetup\nwait 1000\nkey OK\nwait 2000\n"
                                                 "key OK\nwait 2000\nkey RIGHT\nkey OK\nwait 2000\nforms\nquit\n",
                   true, "tvui-full-", {}, {}, fullDisk);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(Contains(run.Output, "could not write")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MediaPlayer::PhotoFrameSetup")) << run.Output;
    // The viewer is told that the wallpaper was not kept.
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar winid 0x02000009")) << run.Output;
    for (const char* file : {"/QAVE/default_wallpaper.jpg", "/QAVE/default_wallpaper.jpg.new",
                             "/mnt/persistent/user_wallpaper.jpg", "/mnt/persistent/user_wallpaper.jpg.new"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(run.Root + file))) << file;
}

}  // namespace
