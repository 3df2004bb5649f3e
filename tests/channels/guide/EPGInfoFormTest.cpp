// The guide's information panel: the signal row and rating text of the tuned
// channel, the time line of a programme and what the guide writes when it
// knows no programme.

#include "GuideTestSupport.h"
#include "facade/ruziriv/Settings.h"

#include "core/structures/LocalTime.h"
#include "resources/bitmaps/BannerBitmaps.h"

namespace {

using namespace GuideTest;
using Channels::EPGInfoForm;

// Sets up a tuned channel with status 0, the state in which the panel shows its signal row. Each
// test then changes one input, such as the picture, the audio, the source or the rating, and reads
// the result from the panel.
class EPGInfoFormTest : public GuideFixture {
protected:
    // The panel is new on each call, so no icon or text carries over from an earlier case. It
    // reads the state during UpdateBanner, so a test must set the picture, audio or rating before
    // calling this.
    Kit::Pin<EPGInfoForm> Update()
    {
        Kit::Pin<EPGInfoForm> panel = Kit::New<EPGInfoForm>();
        KitTest::RunTurn([&] { panel->UpdateBanner(); });
        return panel;
    }
    void SetUp() override
    {
        // The base fixture must be set up first, since tuning and the status rely on it.
        GuideFixture::SetUp();
        Tune(TunedChannel(true, 7, 1, "KSEVEN"));
        KeepStatus(0);
    }
};

TEST_F(EPGInfoFormTest, TheDefinitionFollowsThePictureHeight)
{
    // The cases sit on both sides of each limit: up to 600 lines is SD with the 480 badge, 601 to
    // 800 is HD with 720, and from 801 it is HD with 1080. The width stays at 1920, so the height
    // alone decides.
    const struct {
        int32_t Lines;
        Resources::Bitmap* Definition;
        Resources::Bitmap* Resolution;
    } cases[] = {{600, &Bitmaps::BannerSD, &Bitmaps::Banner480},
                 {601, &Bitmaps::BannerHD, &Bitmaps::Banner720},
                 {800, &Bitmaps::BannerHD, &Bitmaps::Banner720},
                 {801, &Bitmaps::BannerHD, &Bitmaps::Banner1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        VelkVideoContentInfo video {};
        video.Width = 1920;
        video.Height = c.Lines;
        ShowVideo(video);
        Kit::Pin<EPGInfoForm> panel = Update();
        EXPECT_TRUE(panel->DefinitionIcon->OnGetVisible());
        EXPECT_EQ(panel->DefinitionIcon->OnGetBitmap(), c.Definition);
        EXPECT_TRUE(panel->ResolutionIcon->OnGetVisible());
        EXPECT_EQ(panel->ResolutionIcon->OnGetBitmap(), c.Resolution);
        // The badge replaces the written resolution, so the two must not appear together.
        EXPECT_FALSE(panel->ResolutionText->OnGetVisible());
    }
}

TEST_F(EPGInfoFormTest, TheAudioIconFollowsTheChannelCountAndDolbyTheType)
{
    // One channel is mono, up to 4 stereo, 5 to 8 multi-audio; 0 and 9 lie outside the range and
    // show no icon. Dolby depends on type 3 alone, so 3/9 shows it without an audio icon.
    const struct {
        int32_t Type;
        int32_t Channels;
        Resources::Bitmap* Audio;  // null: no audio icon
        bool Dolby;
    } cases[] = {{0, 1, &Bitmaps::BannerMono, false},
                 {0, 4, &Bitmaps::BannerStereo, false},
                 {0, 5, &Bitmaps::BannerMultiAudio, false},
                 {0, 8, &Bitmaps::BannerMultiAudio, false},
                 {0, 0, nullptr, false},
                 {0, 9, nullptr, false},
                 {3, 9, nullptr, true},
                 {3, 2, &Bitmaps::BannerStereo, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Type) + "/" + std::to_string(c.Channels));
        PlayAudio(c.Type, c.Channels);
        Kit::Pin<EPGInfoForm> panel = Update();
        EXPECT_EQ(panel->AudioIcon->OnGetVisible(), c.Audio != nullptr);
        // The bitmap is compared just when an icon is expected; what a hidden icon holds does not
        // matter.
        if (c.Audio) {
            EXPECT_EQ(panel->AudioIcon->OnGetBitmap(), c.Audio);
        }
        EXPECT_EQ(panel->DolbyIcon->OnGetVisible(), c.Dolby);
    }
}

TEST_F(EPGInfoFormTest, NothingShowsOffATunerOrOnAChannelNotAcquired)
{
    // Audio and a rating are supplied first, so there is something to hide: these same values
    // would otherwise show the Dolby and stereo icons and a rating text.
    PlayAudio(3, 2);
    RateProgram(0x40000000, 0);
    // Source type 5 must hide everything even with status 0, which shows the row in the other
    // tests; the other two pairs have a status other than 0.
    for (const auto& [type, status] : {std::pair {5, 0}, std::pair {1, 1}, std::pair {12, 6}}) {
        SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(status));
        SourceType(type);
        KeepStatus(status);
        Kit::Pin<EPGInfoForm> panel = Update();
        // The list type is spelled out because the members are different kinds of view, and a
        // plain braced list would have no common type to deduce.
        for (Core::View* view : std::initializer_list<Core::View*> {
                 panel->DolbyIcon, panel->AudioIcon, panel->DefinitionIcon, panel->ResolutionIcon, panel->CaptionIcon,
                 panel->RatingLabel, panel->RecordIcon})
            EXPECT_FALSE(view->OnGetVisible());
    }
}

TEST_F(EPGInfoFormTest, TheRatingTextJoinsTheTVMovieAndCanadianRatings)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // In these cases the top hex digit selects the TV rating (2 is TV-G, 3 TV-PG, 4 TV-14), the
    // lowest digit the movie rating (4 is PG-13, 5 is R), and single bits between them add the
    // content letters. A top digit of 1 means None, which gives way to a movie rating.
    const struct {
        const char* Name;
        int32_t Us;
        int32_t Canadian;
        const char* Text;
    } cases[] = {
        {"content letters in order", 0x40000000 | (1 << 24) | (1 << 20), 0, "TV-14-D-L"},
        {"fantasy violence alone", 0x210, 0, "TV-Y7-FV"},
        {"a movie rating replaces None", 0x10000000 | 4, 0, "PG-13"},
        {"a movie rating after a TV rating", 0x30000000 | 5, 0, "TV-PG R"},
        // The settings object names no Canadian rating: only the space shows.
        {"a Canadian rating after a TV rating", 0x20000000, 4, "TV-G "},
        {"an unknown Canadian code adds nothing", 0x20000000, 0x77, "TV-G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // RatingText takes both rating words as arguments, so the combinations can be checked
        // without a panel or a rated programme.
        EXPECT_EQ(EPGInfoForm::RatingText(settings, c.Us, c.Canadian).ToUtf8(), c.Text);
    }

    // The view shows only with a US rating word: a Canadian one alone shows
    // nothing.
    RateProgram(0x40000000 | (1 << 24) | (1 << 20), 0);
    Kit::Pin<EPGInfoForm> panel = Update();
    EXPECT_TRUE(panel->RatingLabel->OnGetVisible());
    EXPECT_EQ(panel->RatingLabel->OnGetString().ToUtf8(), "TV-14-D-L");
    RateProgram(0, 4);
    panel = Update();
    EXPECT_FALSE(panel->RatingLabel->OnGetVisible());
}

TEST_F(EPGInfoFormTest, TheTimeLineShowsStartAndEndOnTheTwelveHourClock)
{
    // The end is start plus duration in minutes, wrapped at 1440. 23:30 is 1410, plus 90 makes
    // 1500, which wraps to 60 or 01:00AM; 22:00 plus 1530 makes 2850, which wraps to 1410 or
    // 11:30PM.
    const struct {
        int32_t Hour, Minute, Duration;
        const char* Text;
    } cases[] = {
        {23, 30, 90, "11:30PM - 01:00AM"},
        {9, 0, 60, "09:00AM - 10:00AM"},
        {12, 45, 20, "12:45PM - 01:05PM"},
        // A programme of a day or more shows where the clock stands at its end.
        {6, 0, 1440, "06:00AM - 06:00AM"},
        {22, 0, 1530, "10:00PM - 11:30PM"},
    };
    Kit::Pin<EPGInfoForm> panel = Kit::New<EPGInfoForm>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        KitTest::RunTurn([&] {
            auto* start = Kit::New<Structures::LocalTime>();
            start->Hour = c.Hour;
            start->Minute = c.Minute;
            // One panel serves all cases, so the duration is set before the start time; a value
            // left from the previous case would give a wrong end.
            panel->Duration = c.Duration;
            panel->OnSetStartTime(start);
        });
        EXPECT_EQ(panel->TimeLabel->OnGetString().ToUtf8(), c.Text);
    }
    // The label still holds the last case's text, so this shows that a null start time clears it.
    KitTest::RunTurn([&] { panel->OnSetStartTime(nullptr); });
    EXPECT_EQ(panel->TimeLabel->OnGetString().ToUtf8(), "");
}

TEST_F(EPGInfoFormTest, WithoutGuideDataTheGuideSaysSo)
{
    // Both lookups, for the current and the next programme, must fail before the guide opens,
    // because the panel is filled while it opens.
    Sim::TestMode::SetResult("DB_Get_Program_Info", -1);
    Sim::TestMode::SetResult("DB_Get_Program_Info_Next", -1);
    OpenGuide();
    EXPECT_EQ(Guide->InfoPanel->Title.ToUtf8(), "No Information Available");
    EXPECT_EQ(Guide->InfoPanel->DescriptionText.ToUtf8(), "No Information Available");
    // With no programme the duration is 0 and the time line empty, so no invented times appear.
    EXPECT_EQ(Guide->InfoPanel->Duration, 0);
    EXPECT_EQ(Guide->InfoPanel->TimeLabel->OnGetString().ToUtf8(), "");
}

TEST_F(EPGInfoFormTest, TheHelpLineFollowsTheLayoutAndMakesRoomForLongerLabels)
{
    Kit::Pin<EPGInfoForm> panel = Kit::New<EPGInfoForm>();
    // Reads the texts anew on each call, since a change of layout replaces them.
    auto labels = [&] {
        std::vector<std::string> texts;
        for (int i = 0; i < EPGInfoForm::HelpItems; ++i)
            texts.push_back(panel->HelpTexts[i]->OnGetString().ToUtf8());
        return texts;
    };
    EXPECT_EQ(labels(), (std::vector<std::string> {"Tuner Select", "Record", "Page Up", "Page Dn", "Exit"}));
    EXPECT_EQ(panel->HelpIcons[4]->OnGetBounds().Left, 483);
    // The theme layout joins the two page items into one and gives the freed fourth place to
    // Theme, so the number of items stays the same.
    KitTest::RunTurn([&] { panel->OnSetThemeLayout(true); });
    EXPECT_EQ(labels(), (std::vector<std::string> {"Tuner Select", "Record", "Page Up/Dn", "Theme", "Exit"}));
    EXPECT_EQ(panel->HelpIcons[3]->OnGetBitmap(), &Bitmaps::HelpBarGreenBall);
    // In every language each item starts after the text before it and the
    // line stays inside the panel.
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        KitTest::RunTurn([&] {
            Kit::SetLanguage(language);
            // Setting the layout again after the language change makes the panel lay out its
            // labels in the new language; the first pass also leaves the theme layout set above.
            panel->OnSetThemeLayout(false);
        });
        // Starts at 1 because the first icon has no text before it.
        for (int i = 1; i < EPGInfoForm::HelpItems; ++i)
            EXPECT_GT(panel->HelpIcons[i]->OnGetBounds().Left, panel->HelpTexts[i - 1]->OnGetBounds().Right);
        EXPECT_LE(panel->HelpTexts[4]->OnGetBounds().Right, 570);
    }
    // The language is global, so it is put back for the tests that follow. The checks above do not
    // end the test when they fail, so this line is still reached.
    KitTest::RunTurn([] { Kit::SetLanguage(0); });
}

TEST_F(EPGInfoFormTest, TheBadgesStandApartOnOneRow)
{
    VelkVideoContentInfo video {};
    video.Width = 1920;
    video.Height = 1080;
    ShowVideo(video);
    Kit::Pin<EPGInfoForm> panel = Update();
    // Makes sure the 1080 badge is the one on show before the spacing is measured, since the
    // result depends on which bitmaps are in place.
    ASSERT_EQ(panel->ResolutionIcon->OnGetBitmap(), &Bitmaps::Banner1080);
    ExpectBadgesApart(panel->DefinitionIcon, panel->ResolutionIcon, panel->CaptionIcon);
}

}  // namespace
