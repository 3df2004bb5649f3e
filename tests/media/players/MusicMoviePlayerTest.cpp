// The music and movie players in the running set over the simulated media
// layer's playback: the folder played from the chosen item on the run's
// virtual time, the playback keys, seeking while paused, the end of the
// folder and refused files.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/ProcessState.h"
#include "core/structures/SelectedParam.h"
#include "facade/ruziriv/Settings.h"
#include "kit/system/Paths.h"
#include "media/data/PlayerStates.h"
#include "media/players/MusicMoviePlayers.h"
#include "media/players/PlayerArt.h"
#include "media/players/Registration.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/sim/SampleMedia.h"

namespace {

using namespace NonMenuTest;
using MediaPlayer::MovieFullScreenPlay;
using MediaPlayer::MovieMusicFullPlayTemplate;
using MediaPlayer::MusicFullScreenPlay;

// The list a player was opened from.
using MediaList = Stub<2>;

class MusicMoviePlayerTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        rootObject = Root.Get();
        MediaPlayer::RegisterPlayers();
        ASSERT_TRUE(Sim::WriteSampleMedia(Kit::ResolvePath("/mnt/removable/usba")));
    }
    void TearDown() override
    {
        KitTest::RunTurn([] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
        Step(300);
        Player_ = Kit::Pin<MovieMusicFullPlayTemplate>();
        rootObject = nullptr;
        NonMenuFixture::TearDown();
    }

    static Media::MediaWrapper& Bridge() { return *Media::Wrapper.Get(); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    void Step(int32_t ms)
    {
        int32_t done = 0;
        do {
            const int32_t step = std::min(100, ms - done);
            Clock.Advance(step);
            KitTest::RunTurn([&] { Sim::TestMode::AdvanceClock(step); });
            done += step;
        } while (done < ms);
    }
    // Browses the stick's folder of `kind` (1 music, 3 video) and opens the
    // player of `cls` on entry `index`.
    template <class Player>
    Player* Open(int32_t kind, int32_t index)
    {
        Media::MediaWrapper& bridge = Bridge();
        bridge.RequestBrowseMedium(0, kind);
        Step(100);
        bridge.RequestBrowseFolder(bridge.GetMediaItem(0)->Uri, kind);
        Step(100);
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        selected->ItemIndex = index;
        auto* state = Kit::New<SubSystem::State>(&Player::ClassOf(), selected);
        state->PrevState = &MediaList::ClassOf();
        Player_ = Kit::Cast<MovieMusicFullPlayTemplate>(ChangeState(state).Get());
        Forget();
        Step(200);
        return Kit::Cast<Player>(Player_.Get());
    }
    // The list the player returns to: the stand-in, or the real music or
    // movie list, which the players name as their previous screen.
    bool ListOpened()
    {
        for (const Opened& opened : OpenedForms)
            if (opened.Class == &MediaList::ClassOf())
                return true;
        return Find(WinIDs::WIN_ID_MusicListView) || Find(WinIDs::WIN_ID_MovieListView);
    }
    // The layer's navigation commands since the last Forget, as
    // "command mode argument".
    static std::vector<std::string> Commands()
    {
        std::vector<std::string> commands;
        for (const std::string& call : Sim::TestMode::CallLog("DorvExternalSendNavCommand(")) {
            // "DorvExternalSendNavCommand(<dorv>, c, m, a)": the last three.
            std::string args = call.substr(call.find(',') + 2);
            args.pop_back();
            std::erase(args, ',');
            commands.push_back(args);
        }
        return commands;
    }
    void Key(int32_t code)
    {
        Press(code);
        Step(0);
    }

    Kit::Pin<MovieMusicFullPlayTemplate> Player_;
};

TEST_F(MusicMoviePlayerTest, AMusicFolderReturnsAtItsEndAndAMovieTenSecondsLater)
{
    // The three songs last 8, 5 and 3 s.
    MusicFullScreenPlay* music = Open<MusicFullScreenPlay>(1, 0);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->OnGetLayer(), 1);
    Step(15500);
    ASSERT_TRUE(music->IsOpen());
    EXPECT_EQ(music->Banner->CounterText->OnGetString(), Kit::String("3/3"));
    Step(1500);
    EXPECT_FALSE(music->IsOpen());
    EXPECT_TRUE(ListOpened());

    // 02-clip-b lasts 10 s, 03-broken is refused and skipped after its bar.
    OpenedForms.clear();
    MovieFullScreenPlay* movie = Open<MovieFullScreenPlay>(3, 1);
    ASSERT_NE(movie, nullptr);
    Step(10600);
    EXPECT_TRUE(movie->PlaybackWarnMessage.Get() != nullptr) << "\"Unsupported File\" half a second after the refusal";
    Step(11500);
    ASSERT_TRUE(movie->IsOpen()) << "the movie player waits 10 s after the end";
    EXPECT_EQ(movie->PlaybackWarnMessage.Get(), nullptr);
    Step(600);
    EXPECT_FALSE(movie->IsOpen());
    EXPECT_TRUE(ListOpened());
}

TEST_F(MusicMoviePlayerTest, RepeatOneKeepsTheWarningOfARefusedFile)
{
    Settings().OnSetMovie_Repeat(2);
    MovieFullScreenPlay* movie = Open<MovieFullScreenPlay>(3, 2);  // 03-broken
    ASSERT_NE(movie, nullptr);
    Step(5000);
    EXPECT_TRUE(movie->IsOpen());
    EXPECT_NE(movie->PlaybackWarnMessage.Get(), nullptr);
    EXPECT_EQ(Bridge().GetPlaylistCurUID(), 2) << "no skip to the next file";
}

TEST_F(MusicMoviePlayerTest, PreviousRestartsFirstAndStepsBackWithinTwoSeconds)
{
    const struct {
        int32_t Repeat;  // Music_Repeat: 0 off, 1 all, 2 one
        int32_t Index;
        std::vector<std::string> Sent;
        bool Timer;
    } cases[] = {
        {0, 1, {"38 2 0", "23 0 0"}, true},
        {0, 0, {"38 2 0", "38 2 0"}, true},
        {1, 0, {"38 2 0", "23 0 0"}, true},
        {2, 1, {"38 2 0", "38 2 0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeat " << c.Repeat << " on " << c.Index);
        Settings().OnSetMusic_Repeat(c.Repeat);
        MusicFullScreenPlay* music = Open<MusicFullScreenPlay>(1, c.Index);
        ASSERT_NE(music, nullptr);
        Key(Core::KEY_PREVIOUS);
        Step(500);
        Key(Core::KEY_PREVIOUS);
        EXPECT_EQ(Commands(), c.Sent);
        EXPECT_EQ(music->KeyPressTimer->OnGetEnabled(), c.Timer);
        // Two seconds later the next Previous restarts again.
        Step(2100);
        EXPECT_TRUE(music->RestartOnPrevious);
        CloseAll();
    }
}

TEST_F(MusicMoviePlayerTest, PausedStepsSeekOnceAfterTheKeysStop)
{
    MovieFullScreenPlay* movie = Open<MovieFullScreenPlay>(3, 0);  // 30 s
    ASSERT_NE(movie, nullptr);
    Step(10000);
    // Not paused: the arrows are no seek.
    Key(Core::KEY_RIGHT);
    Step(1000);
    EXPECT_EQ(Commands(), std::vector<std::string> {});
    Key(Core::KEY_PAUSE);
    Step(200);
    ASSERT_EQ(movie->Banner->NavStatus, Media::Nav::Pause);
    const int32_t from = static_cast<int32_t>(movie->Banner->PlaybackInfo->Position);
    Forget();
    std::vector<int32_t> targets;
    for (int i = 0; i < 3; ++i) {
        Key(Core::KEY_RIGHT);
        targets.push_back(movie->SeekPosition);
        Step(100);
    }
    EXPECT_EQ(targets, (std::vector<int32_t> {from + 1, from + 2, from + 3}));
    Step(200);
    EXPECT_TRUE(Commands().empty()) << "still waiting for the keys to stop";
    Step(200);
    EXPECT_EQ(Commands(), (std::vector<std::string> {"38 2 " + std::to_string(from + 3)}));

    // A single step seeks about 400 ms later.
    Forget();
    Key(Core::KEY_LEFT);
    Step(300);
    EXPECT_TRUE(Commands().empty());
    Step(200);
    EXPECT_EQ(Commands().size(), 1u);

    // Play resumes from the pause.
    Forget();
    Key(Core::KEY_PLAY);
    EXPECT_EQ(Commands(), (std::vector<std::string> {"3 0 0"}));
}

TEST_F(MusicMoviePlayerTest, TrickPlayKeepsTheBannerAndPlayResumes)
{
    MovieFullScreenPlay* movie = Open<MovieFullScreenPlay>(3, 0);
    ASSERT_NE(movie, nullptr);
    Step(2000);
    Key(Core::KEY_FAST_FORWARD);
    Step(200);
    EXPECT_TRUE(movie->Banner->OnGetVisible());
    EXPECT_EQ(movie->Banner->OnGetTimeOutValue(), 0);
    Key(Core::KEY_INFO);
    EXPECT_TRUE(movie->Banner->OnGetVisible()) << "info does nothing during trick play";
    Forget();
    Key(Core::KEY_PLAY);
    EXPECT_EQ(Commands(), (std::vector<std::string> {"3 0 0"}));
    EXPECT_EQ(movie->Banner->NavStatus, Media::Nav::Play);
    EXPECT_FALSE(movie->Banner->RateText->OnGetVisible());
}

TEST_F(MusicMoviePlayerTest, TheDolbyMarkShowsWithTheBannerOnly)
{
    MovieFullScreenPlay* movie = Open<MovieFullScreenPlay>(3, 0);
    ASSERT_NE(movie, nullptr);
    // The banner of the start hides after 8 s, and the mark with it.
    Step(9500);
    ASSERT_FALSE(movie->Banner->OnGetVisible());
    EXPECT_FALSE(movie->DolbyIcon->OnGetVisible());
    // The video's sound is Dolby Digital (type 3).
    Key(Core::KEY_INFO);
    ASSERT_TRUE(movie->Banner->OnGetVisible());
    EXPECT_TRUE(movie->DolbyIcon->OnGetVisible());
    EXPECT_EQ(movie->DolbyIcon->OnGetBitmap(), &MediaPlayer::MediaPlayerDolbySound);
    Key(Core::KEY_INFO);
    EXPECT_FALSE(movie->DolbyIcon->OnGetVisible());
    // Another kind of sound has no mark.
    Key(Core::KEY_STOP);
    EXPECT_FALSE(movie->IsOpen());
    KitTest::RunTurn([&] { movie->UpdateDolbyIcon(); });
    EXPECT_EQ(movie->DolbyIcon->OnGetBitmap(), nullptr);
}

TEST(MusicLogo, AlwaysInsideThePlayer)
{
    static int next = 0;
    auto counting = [] { return next += 7919; };
    const struct {
        Kit::Point Logo;
    } logos[] = {{{168, 59}}, {{960, 100}}, {{1200, 700}}, {{959, 539}}};
    for (const auto& l : logos)
        for (int i = 0; i < 50; ++i) {
            const Kit::Point at = MusicFullScreenPlay::LogoPlace({960, 540}, l.Logo, counting);
            EXPECT_GE(at.X, 0);
            EXPECT_GE(at.Y, 0);
            EXPECT_TRUE(at.X + l.Logo.X <= 960 || at.X == 0) << at.X;
            EXPECT_TRUE(at.Y + l.Logo.Y <= 540 || at.Y == 0) << at.Y;
        }
}

}  // namespace
