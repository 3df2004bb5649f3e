// Background music through the bridge: the music chain beside the folder on
// screen, its pages, the music playlist and the playing flag.

#include "MediaWrapperTestSupport.h"

using namespace MediaWrapperTest;

namespace {

// Starts each case with the Photos folder on screen, so that moves in the music chain can be told
// apart from moves of the screen's folder. A request is followed by Answer, which lets the page
// asked for arrive; only then does the list hold the new folder.
class MediaBgmTest : public Fixture {
public:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
        // Adds a folder inside a folder inside Music, so the chain can reach depth 3.
        Touch(Medium("usba") + "/Music/Deep/Deeper/tune.wav");
        // The photo folder on screen.
        Bridge->RequestBrowseMedium(0, 2);
        Answer();
        Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
        Answer();
    }

    // Enters the music chain's folder titled `title`.
    void Enter(const char* title)
    {
        for (int32_t i = 0; i < Bridge->GetBgmItemCount(); ++i)
            if (Media::MediaItem* item = Bridge->GetBgmItem(i); item && item->Title == Kit::String(title)) {
                // The request replaces the list being walked, so the method returns right after
                // the answer instead of looping on.
                Bridge->RequestBgmBrowse(item->Uri);
                Answer();
                return;
            }
        ADD_FAILURE() << "no folder " << title;
    }
};

TEST_F(MediaBgmTest, TheMusicChainWalksBesideThePhotoFolder)
{
    Bridge->RequestBgmBrowse("/");
    Answer();
    ASSERT_TRUE(Bridge->IsBgmBrowseDataReady());
    Enter("Music");
    Enter("Deep");
    Enter("Deeper");
    EXPECT_EQ(Bridge->GetBgmCurrentFolderDepth(), 3);
    EXPECT_EQ(Bridge->GetBgmCurrentFolder(), Kit::String("Deeper"));
    EXPECT_EQ(Bridge->GetCurrentFolder(), Kit::String("Photos")) << "the folder on screen stays";
    EXPECT_EQ(Bridge->GetMediaItemCount(), 6);

    Bridge->RequestBgmBrowse("/");
    Answer();
    EXPECT_TRUE(Bridge->IsInBgmRootFolder()) << "\"/\" starts over at the medium's root";
    EXPECT_EQ(Bridge->GetBgmItemCount(), 1);
    EXPECT_EQ(Bridge->GetBgmItem(0)->Title, Kit::String("Music"));
    EXPECT_TRUE(Bridge->IsBgmFolderItem(0));

    // Going back while a page is on its way drops that page only.
    Enter("Music");
    Bridge->RequestBgmBrowse(Bridge->GetBgmItem(0)->Uri);  // "Deep", its page pending
    EXPECT_TRUE(Bridge->BrowseBgmPreviousFolder());
    Answer();
    EXPECT_EQ(Bridge->GetBgmCurrentFolder(), Kit::String("Music"));
    EXPECT_EQ(Bridge->GetBgmItemCount(), 4) << "Deep and the three songs, nothing of Deep's page";
    EXPECT_TRUE(Bridge->AcceptNextPage);
    Bridge->Reset();
    EXPECT_EQ(Bridge->GetBgmItemCount(), 4) << "the music chain survives a Reset";
    // From Music one step back reaches the root, where a further step is refused with false.
    EXPECT_TRUE(Bridge->BrowseBgmPreviousFolder());
    EXPECT_FALSE(Bridge->BrowseBgmPreviousFolder()) << "at the root";
}

TEST_F(MediaBgmTest, TheMusicPlaysRoundItsFolderUntilStopped)
{
    Bridge->RequestBgmBrowse("/");
    Answer();
    Enter("Music");
    EXPECT_FALSE(Bridge->IsBgmSelected());
    // Index 2 is the second song because the folder Deep comes first in the list.
    Kit::Pin<Media::MediaItem> second = Bridge->GetBgmItem(2);
    ASSERT_EQ(second->Title, Kit::String("02-night-drive.wav"));

    // Mode 3 is not accepted and leaves nothing selected, although both traces appear; mode 5 with
    // the same song selects it.
    Bridge->SetBgmPlaylist(3, second);
    EXPECT_TRUE(Traced("Invalid BGM playmode"));
    EXPECT_TRUE(Traced("BGM Playlist is set"));
    EXPECT_FALSE(Bridge->IsBgmSelected());

    Bridge->SetBgmPlaylist(5, second);
    ASSERT_TRUE(Bridge->IsBgmSelected());
    // The log is cleared so that the whole list can be compared, which checks the order of the two
    // commands and that there is no third.
    Sim::TestMode::ClearCallLog();
    Bridge->RequestBgmPlay();
    EXPECT_EQ(Sim::TestMode::CallLog("DorvExternalSendNavCommand"),
              (std::vector<std::string> {"DorvExternalSendNavCommand(&, 38, 1, 2)",
                                         "DorvExternalSendNavCommand(&, 3, 0, 0)"}));
    EXPECT_EQ(Sim::TestMode::CallLog("DorvGuiSetRepeatMode"), std::vector<std::string> {"DorvGuiSetRepeatMode(&, 2)"});
    EXPECT_TRUE(Bridge->BgmPlaying);

    Sim::TestMode::ClearCallLog();
    // Two stops send one command: the second finds the music already stopped and sends nothing.
    Bridge->RequestBgmStop();
    Bridge->RequestBgmStop();
    EXPECT_EQ(Sim::TestMode::CallLog("DorvExternalSendNavCommand"),
              std::vector<std::string> {"DorvExternalSendNavCommand(&, 5, 0, 0)"});
    // After this reset the selection and the music chain are both gone, so even item 0 gives null,
    // unlike the plain Reset, which keeps the chain.
    Bridge->BgmReset();
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaStop"), std::vector<std::string> {"DorvMediaStop(&, 7)"});
    EXPECT_FALSE(Bridge->IsBgmSelected());
    EXPECT_EQ(Bridge->GetBgmItem(0), nullptr);
    EXPECT_TRUE(Traced("BgmCurrentBrowseDataSource is null"));
}

}  // namespace
