// Playback through the bridge over the simulated media layer: the playlist a
// play request hands the layer and the commands that follow, the playlist's
// own rules, and the layer's playback on the simulated TV's time line as the
// status events report it.

#include "MediaWrapperTestSupport.h"

#include "core/events/MediaEvents.h"
#include "media/data/PlayerStates.h"
#include "media/data/Playlists.h"

#include <fstream>

using namespace MediaWrapperTest;

namespace {

class MediaPlaybackTest : public Fixture {
public:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    }

    // Opens the sample stick's folder for a media type (1 music, 3 video).
    void OpenFolder(int32_t type, const char* folder)
    {
        Bridge->RequestBrowseMedium(0, type);
        Answer();
        for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i)
            if (Media::MediaItem* item = Bridge->GetMediaItem(i); item && item->Title == Kit::String(folder)) {
                Bridge->RequestBrowseFolder(item->Uri, type);
                break;
            }
        Answer();
        ASSERT_EQ(Bridge->GetCurrentFolder(), Kit::String(folder));
    }

    std::vector<std::string> Commands() { return Sim::TestMode::CallLog("DorvExternalSendNavCommand"); }

    // The status codes the screens received, with the entry each names.
    std::vector<std::pair<int32_t, int32_t>> Statuses()
    {
        std::vector<std::pair<int32_t, int32_t>> codes;
        for (int32_t i = 0; i < View->Events.Count(); ++i)
            if (auto* status = Kit::Cast<Events::StatusEvent>(View->Events.At(i)))
                codes.emplace_back(status->Code, status->SubCode1);
        return codes;
    }
};

TEST_F(MediaPlaybackTest, APlayRequestHandsOverItsPlaylistAndStartsIt)
{
    EXPECT_EQ(Bridge->GetPlaylistCurUID(), -1) << "no playlist";
    EXPECT_EQ(Bridge->GetPlaylistTotal(), 0);

    // The folder's third music file, the whole folder as the playlist.
    OpenFolder(1, "Music");
    Bridge->RequestPlay(Bridge->GetMediaItem(2), 5);
    EXPECT_EQ(Commands(), std::vector<std::string> {"DorvExternalSendNavCommand(&, 38, 1, 3)"});
    EXPECT_EQ(Bridge->GetPlaylistTotal(), 3);
    EXPECT_EQ(Bridge->GetCurPlaylistMode(), 5);
    ASSERT_NE(Bridge->GetPlaylistCurrent(), nullptr);
    EXPECT_EQ(Bridge->GetPlaylistCurrent()->Title, Kit::String("03-untagged.wav"));
    EXPECT_EQ(Bridge->GetPlaylistCurrent()->Index, 2);

    // One video alone: full screen, then play.
    Sim::TestMode::ClearCallLog();
    OpenFolder(3, "Videos");
    Bridge->RequestPlay(Bridge->GetMediaItem(0), 4);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_SetDisplayWindow"),
              std::vector<std::string> {"VELK_SetDisplayWindow(0, 0, 0, 960, 540)"});
    EXPECT_EQ(Commands(), std::vector<std::string> {"DorvExternalSendNavCommand(&, 3, 0, 0)"});
    EXPECT_EQ(Bridge->GetPlaylistTotal(), 1);

    Sim::TestMode::ClearCallLog();
    Bridge->RequestSeek(90);
    Bridge->RequestRestart();
    EXPECT_EQ(Commands(), (std::vector<std::string> {"DorvExternalSendNavCommand(&, 38, 2, 90)",
                                                     "DorvExternalSendNavCommand(&, 38, 2, 0)"}));
}

// A folder's playlist is the listing its browse read and kept: making it
// reads the stick no more (a file put there since is not in it).
TEST_F(MediaPlaybackTest, AFolderPlaylistIsTheFoldersKeptListing)
{
    OpenFolder(1, "Music");
    std::ofstream(Medium("usba") + "/Music/04-later.wav") << "RIFF";
    Bridge->RequestPlay(Bridge->GetMediaItem(0), 5);
    EXPECT_EQ(Bridge->GetPlaylistTotal(), 3);
    EXPECT_EQ(Commands(), std::vector<std::string> {"DorvExternalSendNavCommand(&, 38, 1, 1)"});
}

TEST_F(MediaPlaybackTest, PicturesGetAPlaylistButNoCommand)
{
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    Bridge->RequestPlay(Bridge->GetMediaItem(1), 5);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Bridge->GetPlaylistTotal(), 5) << "the folder's pictures, not its sub-folder";
    EXPECT_EQ(Bridge->GetPlaylistCurUID(), 0);
    ASSERT_NE(Bridge->SetSlideshowPlaylist(), nullptr);
    EXPECT_EQ(Bridge->GetPlaylistCurUID(), 0);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaSetPlaylist"), 2u);

    // Requests without an entry or a folder are traced and ignored.
    Bridge->RequestPlay(nullptr, 4);
    EXPECT_TRUE(Traced("item is null, Can't start play"));
    Bridge->Reset();
    Bridge->RequestPlay(Kit::New<Media::MediaItem>(), 4);
    EXPECT_TRUE(Traced("currentBrowseDataSource is null, Can't start play"));
    EXPECT_EQ(Bridge->GetPlaylistCurUID(), -1) << "Reset drops the playlist";
    Kit::ReclaimMemory();
    Kit::ReclaimMemory();
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaPlaylistDestroy"), 2u) << "each playlist goes with its object";
}

// The playlist's entry of a folder's item and the folder's entry of the
// playlist's are taken where they stand (a folder's playlist holds its files
// after its sub-folders), one entry asked of the layer each, not a walk from
// the first; an entry of another folder is not found.
TEST_F(MediaPlaybackTest, APlaylistAndItsFolderTakeEachOthersEntriesWhereTheyStand)
{
    // Photos: the sub-folder More, then 01-red.png … 05-broken.jpg.
    OpenFolder(2, "Photos");
    struct Case {
        int32_t Index;  // of the folder's item played
        int32_t Mode;
        int32_t Uid;  // of the playlist's current entry
        const char* Title;
    };
    const Case cases[] = {
        {3, 5, 2, "03-blue.png"}, {5, 5, 4, "05-broken.jpg"}, {1, 5, 0, "01-red.png"}, {4, 4, 0, "04-tall.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        Kit::Pin<Media::MediaItem> item = Bridge->GetMediaItem(c.Index);
        Sim::TestMode::ClearCallLog();
        Bridge->RequestPlay(item, c.Mode);
        EXPECT_EQ(Bridge->GetPlaylistCurUID(), c.Uid);
        EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaPlaylistGetItemAt"), c.Mode == 5 ? 1u : 0u);
        Sim::TestMode::ClearCallLog();
        Kit::Pin<Media::MediaItem> current = Bridge->GetPlaylistCurrent();
        ASSERT_NE(current.Get(), nullptr);
        EXPECT_EQ(current->Title, Kit::String(c.Title));
        EXPECT_EQ(current->Index, c.Index);
        EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaConvertObject"), 1u);
    }
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    EXPECT_EQ(Bridge->GetPlaylistCurrent(), nullptr) << "More does not hold 04-tall.jpg";
    // The walk past More's last entry asked for a page: it comes.
    Answer();
}

TEST_F(MediaPlaybackTest, APlaylistsRulesStopTheProgram)
{
    struct Case {
        const char* Message;
        std::function<void()> Do;
    };
    const Case cases[] = {
        {"Can only set playlist mode once",
         [] {
             auto* list = Kit::New<Media::MusicPlaylistDataSource>();
             list->OnSetPlaylistMode(2);
             list->OnSetPlaylistMode(3);
         }},
        {"Invalid playlist mode", [] { Kit::New<Media::MusicPlaylistDataSource>()->Initialize(6, nullptr, nullptr); }},
        {"DataItem should be null",
         [] { Kit::New<Media::MusicPlaylistDataSource>()->Initialize(2, Kit::New<Media::MusicDataItem>(), nullptr); }},
        {"DataItem should be a container",
         [] { Kit::New<Media::MusicPlaylistDataSource>()->Initialize(5, Kit::New<Media::MusicDataItem>(), nullptr); }},
        {"DataItem should be a file",
         [] {
             Kit::New<Media::MusicPlaylistDataSource>()->Initialize(4, Kit::New<Media::ContainerDataItem>(), nullptr);
         }},
        {"Cannot add container to list",
         [] {
             auto* list = Kit::New<Media::MusicPlaylistDataSource>();
             list->Initialize(1, nullptr, nullptr);
             list->Insert(Kit::New<Media::ContainerDataItem>(), nullptr, nullptr);
         }},
        {"Invalid playmode", [this] { Bridge->SetPlaylist(6, nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        EXPECT_DEATH(c.Do(), c.Message);
    }
    // A program-built playlist makes the layer's playlist once, and a mode-1
    // request without one changes nothing.
    Kit::Pin<Media::MusicPlaylistDataSource> custom = Kit::New<Media::MusicPlaylistDataSource>();
    custom->Initialize(1, nullptr, nullptr);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaPlaylistCreate"), 1u);
    EXPECT_EQ(custom->Type, ListWidgets::DataSource::Dynamic);
    Bridge->SetPlaylist(1, nullptr, nullptr);
    EXPECT_EQ(Bridge->Playlist.Get(), nullptr);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaSetPlaylist"), 0u);
}

// A screen asks with the entry its list showed; when the folder list has
// changed since, the request is refused with a line: nothing plays (least of
// all another file), the playlist stays, and the program goes on.
TEST_F(MediaPlaybackTest, APlayRequestTheFolderListNoLongerHoldsIsRefused)
{
    struct Case {
        const char* Name;
        int32_t Type;        // of the folder the item comes from
        const char* Folder;  // that folder
        int32_t Index;       // the item's entry there
        int32_t NowType;     // the folder list when the request comes
        const char* NowIn;   // nullptr: the medium's top
        int32_t Mode;
    };
    const Case cases[] = {
        {"a folder stands there now", 1, "Music", 0, 1, nullptr, 4},
        {"another file stands there now", 1, "Music", 1, 3, "Videos", 4},
        {"the list is shorter now", 1, "Music", 2, 3, nullptr, 4},
        {"a preview of a folder", 3, "Videos", 0, 3, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenFolder(c.Type, c.Folder);
        Kit::Pin<Media::MediaItem> item = Bridge->GetMediaItem(c.Index);
        ASSERT_NE(item.Get(), nullptr);
        Bridge->RequestBrowseMedium(0, c.NowType);
        Answer();
        if (c.NowIn)
            OpenFolder(c.NowType, c.NowIn);
        Bridge->RequestPlay(Bridge->GetMediaItem(0), 4);  // a playlist that stays
        Answer();
        Sim::TestMode::ClearCallLog();
        Traces.clear();
        Media::MediaPlaylistDataSource* before = Bridge->Playlist.Get();

        if (c.Type == 3)
            Bridge->RequestMoviePreviewPlay(item, c.Mode);
        else
            Bridge->RequestPlay(item, c.Mode);
        EXPECT_TRUE(Commands().empty());
        EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaSetPlaylist"), 0u);
        EXPECT_EQ(Bridge->Playlist.Get(), before);
        EXPECT_TRUE(Traced("Can't start play") || Traced("the playlist is not changed"))
            << testing::PrintToString(Traces);
    }
    // The bridge's own playlist call refuses what does not fit its mode too.
    OpenFolder(1, "Music");
    EXPECT_FALSE(Bridge->SetPlaylist(4, Kit::New<Media::ContainerDataItem>(), nullptr));
    EXPECT_FALSE(Bridge->SetPlaylist(5, Kit::New<Media::MusicDataItem>(), nullptr));
    EXPECT_FALSE(Bridge->SetPlaylist(2, Kit::New<Media::MusicDataItem>(), nullptr));
}

TEST_F(MediaPlaybackTest, TheLayerPlaysTheFolderSecondBySecond)
{
    OpenFolder(1, "Music");
    View->Events.Clear();
    Bridge->RequestPlay(Bridge->GetMediaItem(0), 5);
    Answer(0);
    Answer(8000);
    // The 8 s track: started, eight seconds, then the next one starts.
    std::vector<std::pair<int32_t, int32_t>> expected {{3, 0}};
    for (int i = 0; i < 8; ++i)
        expected.emplace_back(27, 0);
    expected.emplace_back(3, 1);
    EXPECT_EQ(Statuses(), expected);

    // Repeat off: the last track ends the playback.
    View->Events.Clear();
    Answer(5000 + 3000);
    ASSERT_FALSE(Statuses().empty());
    EXPECT_EQ(Statuses().back(), (std::pair<int32_t, int32_t> {5, 2}));

    // Repeat one starts the same track again.
    Bridge->RequestPlay(Bridge->GetMediaItem(2), 5);
    Bridge->SetRepeatMode(Media::Repeat::One);
    EXPECT_TRUE(Traced("Set Repeat Mode as 7"));
    Answer(0);
    View->Events.Clear();
    Answer(3000);
    EXPECT_EQ(Statuses().back(), (std::pair<int32_t, int32_t> {3, 2}));

    // Paused: nothing more until it plays on; a stop reports the end once.
    Bridge->RequestPause();
    Answer(0);
    View->Events.Clear();
    Answer(5000);
    EXPECT_TRUE(Statuses().empty());
    Bridge->RequestStop();
    Bridge->RequestStop();
    Answer(0);
    EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>> {{5, 2}}));
}

TEST_F(MediaPlaybackTest, AFileWithoutPlayingTimeIsRefused)
{
    Touch(Medium("usba") + "/Odd/noise.mp3");
    OpenFolder(1, "Odd");
    View->Events.Clear();
    Bridge->RequestPlay(Bridge->GetMediaItem(0), 4);
    Answer(2000);
    EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>> {{1, 0}}));
}

TEST_F(MediaPlaybackTest, ThePlaybackRecordTellsTheTrackItsTimeAndTitle)
{
    OpenFolder(3, "Videos");
    Bridge->RequestPlay(Bridge->GetMediaItem(1), 5);
    Answer(0);
    Answer(4000);
    Bridge->RequestFastForward();
    Bridge->RequestFastForward();
    Kit::Pin<Overlay::PlaybackInfo> info = Kit::New<Overlay::PlaybackInfo>();
    ASSERT_EQ(Bridge->GetPlaybackInfo(info), info.Get());
    EXPECT_EQ(info->Position, 4u);
    EXPECT_EQ(info->Duration, 10u);
    EXPECT_EQ(info->ItemPosition, 2);
    EXPECT_EQ(info->ItemCount, 3);
    EXPECT_EQ(info->PlayRate, 4);
    EXPECT_EQ(info->NavStatus, Media::Nav::Forward);
    EXPECT_EQ(info->Title, Kit::String("02-clip-b.mp4"));
    // A renderer's item names itself instead.
    Bridge->DmrActive = true;
    Bridge->DmrMediaItem->Caption = "Pushed";
    EXPECT_EQ(Bridge->GetPlaybackInfo(info)->Title, Kit::String("Pushed"));
}

}  // namespace
