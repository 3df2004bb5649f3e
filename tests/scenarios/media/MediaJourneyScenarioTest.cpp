// Journeys through the media player as a viewer plays them, headless on a
// new set taken through first-time setup by keys, with the sample stick:
// every key of the music player, the question and menu a plugged stick
// brings, the device choice with no stick, and the wallpaper pages. Each
// journey is a key script and what its reports must (or must not) hold.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The report `which` (0 the first) of one kind ("forms", "texts", "focus",
// "rows") in a run's output: from its line to the next report of any kind.
std::string Report(const std::string& output, const std::string& kind, int which)
{
    static const char* const Kinds[] = {"forms: ", "texts: ", "focus: ", "rows: ", "values: "};
    size_t at = output.rfind(kind + ": ", 0) == 0 ? 0 : output.find("\n" + kind + ": ");
    for (int i = 0; i < which && at != std::string::npos; ++i)
        at = output.find("\n" + kind + ": ", at + 1);
    if (at == std::string::npos)
        return {};
    size_t end = std::string::npos;
    for (const char* next : Kinds)
        end = std::min(end, output.find(std::string("\n") + next, at + 1));
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// What one report must hold (`Holds`) or must not.
struct Expect {
    const char* Kind;
    int Which;
    std::string Text;
    bool Holds = true;
};

struct Journey {
    const char* Name;
    std::string Keys;
    std::vector<Expect> Expects;
};

std::string Keys(int times, const char* key, int waitMs = 300)
{
    std::string keys;
    for (int i = 0; i < times; ++i)
        keys += std::string("key ") + key + "\nwait " + std::to_string(waitMs) + "\n";
    return keys;
}

// MENU, the Media page (its sixth row), and its row `row` opened with OK.
std::string MediaPageRow(int row)
{
    return "key MENU\nwait 1000\n" + Keys(5, "DOWN", 400) + "key OK\nwait 600\n" + Keys(row, "DOWN", 400) +
           "key OK\nwait 2500\n";
}

// The Media page's "USB Pop up Message" (its seventh row) set to On.
const std::string PopUpOn = MediaPageRow(6) + "key DOWN\nwait 300\nkey OK\nwait 1000\nkey EXIT\nwait 1000\n";

// No key pulls or plugs a stick: the script's media lines stand for the
// viewer's hand.
const std::string Replug = "media remove usba\nwait 1000\nmedia insert usba\nwait 3000\n";

const Journey Journeys[] = {
    {"MusicPlayerTakesEveryKey",
     // Into the Music folder, its first track played full screen.
     MediaListKeys(MediaRow::Music) + "key OK\nwait 2000\nkey OK\nwait 2000\nforms\n" +
         // Paused, three steps right: the seek lands 3 s on once the keys rest.
         "key PAUSE\nwait 500\ntexts\nkey RIGHT\nkey RIGHT\nkey RIGHT\nwait 1000\ntexts\n"
         // Play, next; previous restarts, previous within 2 s goes back.
         "key PLAY\nwait 1000\nkey NEXT\nwait 1500\ntexts\nkey PREVIOUS\nwait 500\nkey PREVIOUS\nwait 1500\ntexts\n"
         // Fast forward shows its rate; INFO leaves the banner up meanwhile.
         "key FAST_FORWARD\nwait 1000\nkey INFO\nwait 500\ntexts\n"
         // Back to normal speed, INFO hides and shows the banner.
         "key PLAY\nwait 500\nkey INFO\nwait 500\ntexts\nkey INFO\nwait 500\ntexts\n"
         // STOP returns to the list, on the track played.
         "key STOP\nwait 1500\nforms\nfocus\nquit\n",
     {{"forms", 0, "MediaPlayer::MusicFullScreenPlay winid 0x12000038"},
      {"texts", 0, "\"00:00:02\""},
      {"texts", 1, "\"00:00:05\""},
      {"texts", 2, "\"Title: 02-night-drive.wav\""},
      {"texts", 2, "\"2/3\""},
      {"texts", 3, "\"Title: 01-first-light.wav\""},
      {"texts", 3, "\"1/3\""},
      {"texts", 4, "\"x2\""},
      {"texts", 5, "texts: 0 shown"},
      {"texts", 6, "\"Artist: The Sample Band\""},
      {"forms", 1, "MediaPlayer::MusicListView"},
      {"forms", 1, "MediaPlayer::MusicFullScreenPlay", false},
      {"focus", 0, "\"01-first-light.wav\""}}},
    {"APluggedStickAsksAndItsMenuOpensTheLists",
     PopUpOn + Replug + "forms\ntexts\nfocus\n" +
         // Left on Yes and right on No change nothing; a digit is swallowed.
         "key LEFT\nwait 300\nfocus\nkey RIGHT\nwait 300\nkey RIGHT\nwait 300\nfocus\nkey LEFT\nwait 300\n"
         "key 3\nwait 300\nforms\n"
         // Yes: the Media Player menu; up from its first row wraps to the last.
         "key OK\nwait 1500\nrows\nfocus\nkey UP\nwait 300\nfocus\nkey DOWN\nwait 300\nkey DOWN\nwait 300\n"
         // Video on the one stick opens the movie list; back, the menu again.
         "key OK\nwait 3000\nforms\nkey BACK\nwait 1500\nforms\nkey EXIT\nwait 1000\n"
         // The question goes when its stick is pulled.
         + Replug + "media remove usba\nwait 1500\nforms\nquit\n",
     {{"forms", 0, "MediaPlayer::MediaPlayerOpenConfirmDialog winid 0x1200003D"},
      {"texts", 0, "\"USB device was connected to TV. Do you want to open Media Player?\""},
      {"focus", 0, "RuziRiv::Button \"Yes\""},
      {"focus", 1, "RuziRiv::Button \"Yes\""},
      {"focus", 2, "RuziRiv::Button \"No\""},
      {"forms", 1, "MediaPlayer::MediaPlayerOpenConfirmDialog"},
      {"rows", 0,
       "rows: 4 in MediaPlayer::USBMediaPlayerMenu\nrow: RuziRiv::Button \"Recordings\"\nrow: "
       "RuziRiv::Button \"Video\"\nrow: RuziRiv::Button \"Photo\"\nrow: RuziRiv::Button \"Music\""},
      {"focus", 3, "RuziRiv::Button \"Recordings\""},
      {"focus", 4, "RuziRiv::Button \"Music\""},
      {"forms", 2, "MediaPlayer::MovieListView"},
      {"forms", 3, "MediaPlayer::USBMediaPlayerMenu"},
      {"forms", 4, "MediaPlayer::", false}}},
    {"APulledStickEndsThePlayerAndSaysSo",
     // The player's stick pulled: the set returns to its channel, and the
     // notice stays while the channel comes back.
     MediaListKeys(MediaRow::Music) + "key OK\nwait 2000\nkey OK\nwait 2000\nforms\n" +
         "media remove usba\nwait 2000\nforms\ntexts\nquit\n",
     {{"forms", 0, "MediaPlayer::MusicFullScreenPlay"},
      {"forms", 1, "MediaPlayer::", false},
      {"forms", 1, "NonMenuSystem::DirectMessageBar winid 0x02000009"},
      {"texts", 0, "\"Device is removed\""}}},
    {"NoStickNoDevice",
     "media remove usba\nwait 2000\n" + MediaPageRow(1) + "forms\ntexts\nquit\n",
     {{"texts", 0, "\"No devices are connected.\""}, {"forms", 0, "MediaPlayer::", false}}},
    {"AWallpaperIsChosenEditedAndDeleted",
     // No key of this set's menus reaches the wallpaper setup: it is opened
     // as the preferences menu opens it.
     "open MediaPlayer::PhotoFrameSetup\nwait 1500\nrows\n"
     // Photo Select, into Photos, the second photo chosen.
     "key OK\nwait 2500\nkey OK\nwait 2000\nkey RIGHT\nwait 500\nkey OK\nwait 3000\nrows\n"
     // Right jumps to Start, up does nothing there, left returns.
     "key RIGHT\nwait 300\nkey UP\nwait 300\nfocus\nkey LEFT\nwait 300\nfocus\n"
     // Photo Edit, Delete: the question opens on No; No keeps the wallpaper.
     "key DOWN\nwait 300\nkey OK\nwait 1500\nkey DOWN\nwait 300\nkey OK\nwait 1000\ntexts\n"
     "key OK\nwait 1000\nrows\nfocus\n"
     // Yes deletes it: both rows grey.
     "key OK\nwait 1000\nkey LEFT\nwait 300\nkey OK\nwait 1500\nrows\nfocus\nquit\n",
     {{"rows", 0, "\"Photo Edit\" -> MediaPlayer::PhotoFrameEdit greyed"},
      {"rows", 1, "\"Photo Edit\" -> MediaPlayer::PhotoFrameEdit\n"},
      {"focus", 0, "RuziRiv::Button \"Start\""},
      {"focus", 1, "\"Photo Select\""},
      {"texts", 0, "\"Are you sure you want to delete?\"\ntext: \"No\""},
      {"rows", 2, "\"Delete\" -> MediaPlayer::DeletePhotoFramePhotoDialog\n"},
      {"focus", 2, "\"Delete\""},
      {"rows", 3, "\"Delete\" -> MediaPlayer::DeletePhotoFramePhotoDialog greyed"},
      {"rows", 3, "\"Rotate\" greyed"},
      {"focus", 3, "\"Delete\""}}},
};

class MediaJourneyScenario : public testing::TestWithParam<Journey> {};

TEST_P(MediaJourneyScenario, PlaysAsTheViewerExpects)
{
    const Journey& journey = GetParam();
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + journey.Keys, false, "tvui-journey-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (const Expect& expect : journey.Expects) {
        const std::string report = Report(run.Output, expect.Kind, expect.Which);
        SCOPED_TRACE(std::string(expect.Kind) + " " + std::to_string(expect.Which) + ": " + expect.Text);
        ASSERT_FALSE(report.empty()) << run.Output;
        EXPECT_EQ(Contains(report, expect.Text), expect.Holds) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, MediaJourneyScenario, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace
