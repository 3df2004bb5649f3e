// The mini guide over the simulated set: its pages stepped by the info key,
// the description that follows the programme list, the signal strength and
// the downloadable ratings of its banner, and its time-out.

#include "GuideTestSupport.h"
#include "facade/ruziriv/Settings.h"

#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "resources/bitmaps/BannerBitmaps.h"

namespace {

using namespace GuideTest;
using Channels::ProgramForm;

// Steps the mini guide through its pages with keys and a virtual clock, and reads what its banner
// and description show. SetUp leaves channel 2-1 tuned with status 0, and a test that needs
// another signal, status, rating or video format programs it before OpenMiniGuide. The banner is
// there from the opening, but the description exists only after the first info key, so tests press
// that key before touching it. A test that compares several states closes everything and opens the
// dialog again.
class MiniGuideDialogTest : public GuideFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the tuning and the status below are set on the
        // simulated set it prepares.
        GuideFixture::SetUp();
        Tune(TunedChannel(true, 2, 1, "KCBS-HD"));
        KeepStatus(0);
    }
};

TEST_F(MiniGuideDialogTest, TheInfoKeyStepsThroughTwoPagesAndCloses)
{
    OpenMiniGuide();
    ASSERT_NE(Mini->Banner.Get(), nullptr);
    EXPECT_TRUE(Mini->Banner->IsOpen());
    EXPECT_EQ(Mini->Banner->OnGetBounds(), (Kit::Rect {100, 360, 860, 500}));
    EXPECT_EQ(Mini->Description.Get(), nullptr);
    // The info banner's window id leads to the whole dialog, not to the Banner form inside it.
    EXPECT_EQ(Find(WinIDs::WIN_ID_InfoBanner), Mini.Get());

    Press(Core::KEY_INFO);
    EXPECT_EQ(Mini->Page, 2);
    ASSERT_NE(Mini->Description.Get(), nullptr);
    // The description ends at 360, exactly where the banner begins, so the two forms meet without
    // a gap or an overlap.
    EXPECT_EQ(Mini->Description->OnGetBounds(), (Kit::Rect {100, 250, 860, 360}));
    EXPECT_TRUE(Mini->Banner->IsOpen());

    Press(Core::KEY_INFO);
    EXPECT_FALSE(Mini->IsOpen());
    EXPECT_EQ(Find(WinIDs::WIN_ID_InfoBanner), nullptr);
}

TEST_F(MiniGuideDialogTest, TheDescriptionFollowsTheFocusedProgramme)
{
    OpenMiniGuide();
    Press(Core::KEY_INFO);
    RuziRiv::EPGEventsInfo_DB* reader = MainApp::Settings().OnGetEPGProgramList();
    ASSERT_NE(reader, nullptr);
    // Needed because Events[1] is read after the focus has moved down.
    ASSERT_GT(reader->GetNumEvents(), 1) << "the line-up's channel 2-1 has a guide";
    EXPECT_EQ(Mini->Description->DescriptionText.ToUtf8(), reader->Events[0]->Description.ToUtf8());
    Press(Core::KEY_DOWN);
    // Gives the description another turn to follow the focus before it is read.
    KitTest::RunTurn();
    EXPECT_EQ(Mini->Banner->FocusIndex, 1);
    EXPECT_EQ(Mini->Description->DescriptionText.ToUtf8(), reader->Events[1]->Description.ToUtf8());
}

TEST_F(MiniGuideDialogTest, WithoutGuideDataTheDescriptionSaysSo)
{
    // Both reads have to fail, the one for the programme on air and the one for those after it, or
    // the list would still hold a programme to describe.
    Sim::TestMode::SetResult("DB_Get_Program_Info", -1);
    Sim::TestMode::SetResult("DB_Get_Program_Info_Next", -1);
    OpenMiniGuide();
    Press(Core::KEY_INFO);
    ASSERT_NE(Mini->Description.Get(), nullptr);
    EXPECT_EQ(Mini->Description->DescriptionText.ToUtf8(), "No Information Available");
}

TEST_F(MiniGuideDialogTest, TheSignalStrengthPicksAFrame)
{
    const struct {
        // The frames fit strength / 20 + 1, held to 5, with 0 on its own: 19 gives 1, 20 gives 2,
        // 99 gives 5, and 100 would give 6 but stays at 5.
        int32_t Strength;
        int32_t Frame;
    } cases[] = {{0, 0}, {19, 1}, {20, 2}, {99, 5}, {100, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Strength);
        VelkCurrentChannelInfo channel = TunedChannel(true, 2, 1, "KCBS-HD");
        channel.SignalQuality = c.Strength;
        // Tuned anew before each opening, so the banner starts from this round's strength.
        Tune(channel);
        OpenMiniGuide();
        EXPECT_TRUE(Mini->Banner->SignalIndicator->OnGetVisible());
        EXPECT_EQ(Mini->Banner->SignalIndicator->OnGetFrameNumber(), c.Frame);
        CloseAll();
    }
}

TEST_F(MiniGuideDialogTest, DownloadableRatingsAreJoinedByCommas)
{
    // The empty second entry has to be skipped along with its comma, so four entries give three
    // names.
    RateProgram(0x20000000, 0, {"R1", "", "R2", "R3"});
    OpenMiniGuide();
    EXPECT_TRUE(Mini->Banner->DownloadableRatingText->OnGetVisible());
    EXPECT_EQ(Mini->Banner->DownloadableRatingText->OnGetString().ToUtf8(), "R1, R2, R3");
    EXPECT_EQ(Mini->Banner->RatingText->OnGetString().ToUtf8(), "TV-G");
    CloseAll();

    // Without a list the block carries a count of 0 and a null pointer, and the text must be
    // hidden instead of standing empty.
    RateProgram(0x20000000, 0);
    OpenMiniGuide();
    EXPECT_FALSE(Mini->Banner->DownloadableRatingText->OnGetVisible());
}

TEST_F(MiniGuideDialogTest, OffAnAcquiredChannelOnlyTheChannelShows)
{
    // Replaces the status 0 from SetUp. Signal and rating disappear, while the channel number and
    // the clock do not depend on the acquisition.
    KeepStatus(1);
    OpenMiniGuide();
    EXPECT_FALSE(Mini->Banner->SignalIndicator->OnGetVisible());
    EXPECT_FALSE(Mini->Banner->RatingText->OnGetVisible());
    EXPECT_EQ(Mini->Banner->ChannelNumberText->OnGetString().ToUtf8(), "2-1");
    EXPECT_FALSE(Mini->Banner->ClockText->OnGetString().IsEmpty());
}

TEST_F(MiniGuideDialogTest, ItClosesItselfAfterFifteenSecondsWithoutAKey)
{
    OpenMiniGuide();
    Advance(10000);
    Press(Core::KEY_DOWN);
    // Twenty seconds have now passed since the opening but only ten since the key, so the dialog
    // must still be open. The next 5.5 seconds make 15.5 since the key and close it.
    Advance(10000);
    EXPECT_TRUE(Mini->IsOpen()) << "a key counts the time-out again";
    Advance(5500);
    EXPECT_FALSE(Mini->IsOpen());
    EXPECT_NE(App(), nullptr);
}

TEST_F(MiniGuideDialogTest, TheBadgesStandApartOnOneRow)
{
    VelkVideoContentInfo video {};
    video.Width = 1920;
    video.Height = 1080;
    ShowVideo(video);
    OpenMiniGuide();
    ProgramForm& banner = *Mini->Banner;
    // Makes sure the resolution badge really carries a picture before its distance to its
    // neighbours is measured.
    ASSERT_EQ(banner.ResolutionIcon->OnGetBitmap(), &Bitmaps::Banner1080);
    ExpectBadgesApart(banner.DefinitionIcon, banner.ResolutionIcon, banner.CaptionIcon);
}

}  // namespace
