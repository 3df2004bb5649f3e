// The info banner's panels: what each shows for the channel or input on
// screen, read from the simulated middleware through the settings object.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/BannerTestSupport.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "nonmenu/system/BannerBasicInfo.h"
#include "nonmenu/system/BannerEPGInfo.h"
#include "nonmenu/system/BannerHDMIInfo.h"
#include "nonmenu/system/BannerMiscInfo.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/colors/Colors.h"

namespace {

using namespace BannerTest;
using NonMenuSystem::BannerBasicInfo;
using NonMenuSystem::BannerEPGInfo;
using NonMenuSystem::BannerHDMIInfo;
using NonMenuSystem::BannerMiscInfo;

// Builds single banner panels without the banner around them and compares their texts, bitmaps and
// visibility with what the simulated middleware and the settings object were given. A test
// programs the channel, video, audio or status first, because a panel takes these over in
// LoadSettings and does not follow a later change until that is called again. Load makes a new
// panel for each case; calling LoadSettings again on the same panel tests what it hides or keeps.
// The settings object is shared by all tests, so changed fields such as the series are put back.
class BannerPanelsTest : public BannerFixture {
protected:
    template <class Panel>
    Kit::Pin<Panel> Load()
    {
        Kit::Pin<Panel> panel = Kit::New<Panel>();
        // Both calls run within one turn, Initialize first. A test that must set something between
        // the two cannot use Load and writes out these steps itself.
        KitTest::RunTurn([&] {
            panel->Initialize(nullptr);
            panel->LoadSettings();
        });
        return panel;
    }
    static void Series(int32_t series) { MainApp::Settings().SeriesType = static_cast<int16_t>(series); }
    void TearDown() override
    {
        // Tests put series 1 to 3 into the shared settings. Resetting it here rather than in the
        // tests also covers one that stopped at a failed assertion.
        Series(4);
        BannerFixture::TearDown();
    }
};

TEST_F(BannerPanelsTest, SignalStrengthPicksOneOfSixFrames)
{
    // The expected frames fit 1 + strength / 20, held at 5, for strengths above zero, and frame 0
    // for zero or less: 19 gives 1, 20 gives 2, 99 gives 5, and 100 would give 6 but stays at 5.
    const struct {
        int32_t Strength;
        int32_t Frame;
    } cases[] = {{0, 0}, {1, 1}, {19, 1}, {20, 2}, {99, 5}, {100, 5}, {150, 5}, {-7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Bitmaps::SignalIndicatorFrame(c.Strength), c.Frame) << c.Strength;

    VelkCurrentChannelInfo channel = TunedChannel(true, 7, 1, "KSEVEN");
    // The same boundary value as in the table, now sent through the channel data: quality 20 has
    // to reach the panel as frame 2.
    channel.SignalQuality = 20;
    Tune(channel);
    KeepStatus(0);
    Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
    EXPECT_TRUE(panel->SignalBars->OnGetVisible());
    EXPECT_EQ(panel->SignalBars->OnGetFrameNumber(), 2);
}

TEST_F(BannerPanelsTest, ADigitalChannelShowsItsDefinitionByPictureHeight)
{
    // The heights sit on both sides of each limit: up to 600 is SD with 480, 601 to 800 is HD with
    // 720, and from 801 on it is HD with 1080. The width stays 1920 throughout, so height alone
    // makes the difference, and a picture 600 high is SD however wide it is.
    const struct {
        int32_t Height;
        Resources::Bitmap* Badge;
        Resources::Bitmap* Resolution;
    } cases[] = {{600, &Bitmaps::BannerSD, &Bitmaps::Banner480},
                 {601, &Bitmaps::BannerHD, &Bitmaps::Banner720},
                 {800, &Bitmaps::BannerHD, &Bitmaps::Banner720},
                 {801, &Bitmaps::BannerHD, &Bitmaps::Banner1080}};
    Tune(TunedChannel(true, 7, 1, "KSEVEN"));
    KeepStatus(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Height);
        VelkVideoContentInfo video {};
        video.Width = 1920;
        video.Height = c.Height;
        ShowVideo(video);
        Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
        EXPECT_TRUE(panel->DefinitionBadge->OnGetVisible());
        EXPECT_EQ(panel->DefinitionBadge->OnGetBitmap(), c.Badge);
        EXPECT_TRUE(panel->ResolutionImage->OnGetVisible());
        EXPECT_EQ(panel->ResolutionImage->OnGetBitmap(), c.Resolution);
        // The channel is digital, so the NTSC badge stays hidden even at the 480 resolution it
        // accompanies on an analogue channel.
        EXPECT_FALSE(panel->NTSCBadge->OnGetVisible());
    }
}

TEST_F(BannerPanelsTest, TheTunerRowsNameTheAerialTheNumberAndTheChannel)
{
    Tune(TunedChannel(false, 3, 0, "WTHREE"));
    KeepStatus(0);
    Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
    // Only the last six characters are compared, the length of " - ANT"; the input's name in front
    // of them is left open.
    EXPECT_EQ(Utf8(panel->SourceText->OnGetString()).substr(Utf8(panel->SourceText->OnGetString()).size() - 6),
              " - ANT");
    // The channel is 3 with minor number 0, and such a number shows without a dash or a minor
    // part.
    EXPECT_EQ(Utf8(panel->ChannelNumber->OnGetString()), "3");
    EXPECT_EQ(Utf8(panel->ChannelName->OnGetString()), "WTHREE");
    EXPECT_EQ(panel->SourceIcon->OnGetBitmap(), &Bitmaps::BannerRF1Input);
    // An analogue channel: its audio mode, NTSC and 480 beside the badge.
    EXPECT_TRUE(panel->NTSCBadge->OnGetVisible());
    EXPECT_TRUE(panel->AudioIcon->OnGetVisible());
    EXPECT_EQ(panel->ResolutionImage->OnGetBitmap(), &Bitmaps::Banner480);
    EXPECT_EQ(panel->ResolutionImage->OnGetOrigin().X, 76);
    EXPECT_FALSE(panel->SignalBars->OnGetVisible());

    // Without a good signal only the input, number, logo and name show.
    KeepStatus(1);
    // The same panel is loaded again, so the views that the first load made visible have to be
    // hidden actively; a new panel could pass by never having shown them.
    KitTest::RunTurn([&] { panel->LoadSettings(); });
    EXPECT_TRUE(panel->ChannelNumber->OnGetVisible());
    EXPECT_TRUE(panel->ChannelName->OnGetVisible());
    for (Core::View* view : std::initializer_list<Core::View*> {panel->NTSCBadge.Get(), panel->AudioIcon.Get(),
                                                                panel->ResolutionImage.Get(), panel->RatingText.Get(),
                                                                panel->CCIcon.Get()})
        EXPECT_FALSE(view->OnGetVisible());

    // No channel: "---" shows as an empty number.
    Tune(TunedChannel(false, -2, 0, ""));
    KitTest::RunTurn([&] { panel->LoadSettings(); });
    EXPECT_EQ(Utf8(panel->ChannelNumber->OnGetString()), "");
}

TEST_F(BannerPanelsTest, TheChannelNumberMovesBesideALogo)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    KeepStatus(0);
    Resources::Bitmap logo(42, 31, 2);
    // The slot will hold the address of a local bitmap, so the old pointer is kept and put back
    // before that bitmap goes out of scope. Logo numbers count from 1 and slots from 0: logo 5 is
    // in slot 4.
    Resources::Bitmap* kept = settings.BigChannelLogos[4];
    settings.BigChannelLogos[4] = &logo;
    // Channels tuned by their numbers: analogue 3 has no logo, 5-1 has
    // logo 5 from the line-up.
    const struct {
        // Without a logo the number starts at 10. With one it starts at 54, which is 10 plus the
        // 42 given for the bitmap plus 2. The last case has a logo index but no picture, and the
        // number stays at 10 as if there were no logo.
        const char* Name;
        const char* Number;
        int32_t Index;  // 0: the channel's own
        bool Logo;
        int32_t NumberX;
    } cases[] = {{"no logo", "3", 0, false, 10},
                 {"logo 5", "5-1", 0, true, 54},
                 {"a logo without its bitmap", "5-1", 70, false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TuneByKeys(c.Number);
        CloseAll();
        // No key gives a channel a logo the set has no picture for: its index is programmed.
        if (c.Index)
            Sim::TestMode::SetOutInt("VELK_GetChannelLogoIndex", 0, c.Index);
        Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
        EXPECT_EQ(panel->ChannelLogo->OnGetVisible(), c.Logo);
        // A hidden logo must have no bitmap either, not just be invisible.
        EXPECT_EQ(panel->ChannelLogo->OnGetBitmap(), c.Logo ? &logo : nullptr);
        EXPECT_EQ(panel->ChannelNumber->OnGetOrigin().X, c.NumberX);
        if (c.Logo) {
            EXPECT_EQ(panel->ChannelLogo->OnGetFrameNumber(), 1);
        }
    }
    settings.BigChannelLogos[4] = kept;
}

TEST_F(BannerPanelsTest, AnHdmiInputShowsItsPCFormatOrItsTiming)
{
    // The PC flag decides only for some sizes: 640 x 480 counts as a PC format without it, while
    // 1920 x 1080 shows the 1080 badge without it and, as no badge fits it as a PC format, the
    // timing text with it.
    const struct {
        const char* Name;
        int32_t Width;
        int32_t Height;
        int32_t PC;
        Resources::Bitmap* Resolution;  // null: the timing text shows
    } cases[] = {
        {"640 x 480 without the PC flag", 640, 480, 0, &Bitmaps::BannerVGA},
        {"1280 x 800 with the flag", 1280, 800, 1, &Bitmaps::BannerWXGA},
        {"1920 x 1080 with the flag", 1920, 1080, 1, nullptr},
        {"1920 x 1080 without the flag", 1920, 1080, 0, &Bitmaps::Banner1080},
    };
    SourceType(5);
    KeepStatus(0x10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        VelkVideoContentInfo video {};
        video.Width = c.Width;
        video.Height = c.Height;
        video.PcSignal = c.PC;
        video.Valid = 1;
        ShowVideo(video);
        Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
        EXPECT_EQ(panel->SourceIcon->OnGetBitmap(), &Bitmaps::BannerHDMIInput);
        EXPECT_EQ(panel->ResolutionImage->OnGetVisible(), c.Resolution != nullptr);
        // The image and the timing text exclude each other: exactly one of them is visible in
        // every case.
        EXPECT_EQ(panel->TimingText->OnGetVisible(), c.Resolution == nullptr);
        if (c.Resolution) {
            EXPECT_EQ(panel->ResolutionImage->OnGetBitmap(), c.Resolution);
        } else {
            // rfind with position 0 tests for a prefix. What follows the slash is left open, as
            // these cases set no frame rate.
            EXPECT_EQ(Utf8(panel->TimingText->OnGetString()).rfind("1920x1080/", 0), 0u)
                << Utf8(panel->TimingText->OnGetString());
        }
    }
}

TEST_F(BannerPanelsTest, DigitalAudioPicksItsIcons)
{
    // Of the formats tried, only 3 shows the Dolby icon. Channels is a code and not simply a
    // count: 1 is mono, 2 stereo, 3 stereo with the second icon beside it, 6 multi-channel audio,
    // and 9 matches no icon, so the audio icon is hidden.
    const struct {
        int32_t Format;
        int32_t Channels;
        bool Dolby;
        Resources::Bitmap* Audio;  // null: no audio icon
        bool Second;
    } cases[] = {{3, 1, true, &Bitmaps::BannerMono, false},
                 {1, 2, false, &Bitmaps::BannerStereo, false},
                 {4, 3, false, &Bitmaps::BannerStereo, true},
                 {2, 6, false, &Bitmaps::BannerMultiAudio, false},
                 {0, 9, false, nullptr, false}};
    Tune(TunedChannel(true, 7, 1, "KSEVEN"));
    KeepStatus(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Channels);
        PlayAudio(c.Format, c.Channels);
        Kit::Pin<BannerBasicInfo> panel = Load<BannerBasicInfo>();
        EXPECT_EQ(panel->DolbyIcon->OnGetVisible(), c.Dolby);
        EXPECT_EQ(panel->AudioIcon->OnGetVisible(), c.Audio != nullptr);
        if (c.Audio) {
            EXPECT_EQ(panel->AudioIcon->OnGetBitmap(), c.Audio);
        }
        EXPECT_EQ(panel->SecondAudioIcon->OnGetVisible(), c.Second);
    }
}

TEST_F(BannerPanelsTest, TheRatingTextJoinsItsParts)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Count is set apart from Entries and includes empty texts: {"A1", "", "B2"} gives a count of
    // 3, and it is left to ComposeRating to pass over the empty one.
    auto alternates = [](std::vector<const char*> texts) {
        auto* info = Kit::New<RuziRiv::UsAlternateRatingInfo>();
        info->Count = static_cast<int32_t>(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            auto* entry = Kit::New<Structures::RRTDimensionData>();
            entry->Text8 = texts[i];
            info->Entries.Set(static_cast<int>(i), entry);
        }
        return info;
    };
    // In these values the top hex digit picks the TV rating (1 is None, 2 TV-G, 3 TV-PG) and the
    // lowest digit the movie rating (3 is PG, 5 is R). So 0x30000000 | 5 gives "TV-PG R", while
    // 0x10000000 | 3 gives "PG" alone, because None makes way for any further part. The Canadian
    // value 5 has an empty text here but still counts as a part: it removes None, and after TV-G
    // it leaves the joining space. An empty downloadable rating adds no space.
    const struct {
        const char* Name;
        int32_t Us;
        int32_t Canadian;
        std::vector<const char*> Alternates;
        const char* Text;
    } cases[] = {
        {"nothing rated", 0, 0, {}, ""},
        {"fantasy violence stands alone", 0x210, 0, {}, "TV-Y7-FV"},
        {"content letters in order", 0x31101000, 0, {}, "TV-PG-D-L-V"},
        {"a movie rating replaces None", 0x10000000 | 3, 0, {}, "PG"},
        {"a movie rating after a TV rating", 0x30000000 | 5, 0, {}, "TV-PG R"},
        {"the Canadian part replaces None", 0x10000000, 5, {}, ""},
        {"the Canadian part after a TV rating", 0x20000000, 5, {}, "TV-G "},
        {"downloadable ratings joined", 0x31101000, 0, {"A1", "", "B2"}, "TV-PG-D-L-V A1 B2"},
        {"downloadable ratings replace None", 0x10000000, 0, {"A1", "B2"}, "A1 B2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rating objects are held by plain pointers only, so collection is kept off until the
        // case is done.
        Kit::NoCollection holding;
        auto* rating = Kit::New<Structures::EventInfo>();
        rating->UsRating = c.Us;
        rating->CaRating = c.Canadian;
        // A case without downloadable ratings passes null and not an empty list.
        RuziRiv::UsAlternateRatingInfo* more = c.Alternates.empty() ? nullptr : alternates(c.Alternates);
        EXPECT_EQ(Utf8(BannerBasicInfo::ComposeRating(settings, rating, more)), c.Text);
    }
    // Without an event the text is empty, and no fallback text is put in its place.
    EXPECT_EQ(Utf8(BannerBasicInfo::ComposeRating(settings, nullptr, nullptr)), "");
}

TEST_F(BannerPanelsTest, TheProgrammePanelSaysWhenItKnowsNothing)
{
    KeepStatus(3);  // no signal: the guide is not read
    Kit::Pin<BannerEPGInfo> panel = Load<BannerEPGInfo>();
    EXPECT_EQ(Utf8(panel->Title->OnGetString()), "No Information Available");
    EXPECT_EQ(Utf8(panel->Description->OnGetString()), "No Information Available");
    EXPECT_EQ(Utf8(panel->Time->OnGetString()), "");

    // Index 1 makes this the panel of the next programme, which puts "Next: " in front of the
    // title, even in front of the fallback text. ShowEvent is called directly with null, the same
    // as finding no programme.
    KitTest::RunTurn([&] {
        panel->OnSetEPGIndex(1);
        panel->ShowEvent(nullptr);
    });
    EXPECT_EQ(Utf8(panel->Title->OnGetString()), "Next: No Information Available");
}

TEST_F(BannerPanelsTest, TheProgrammePanelShowsTitleTimeAndDescription)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Kit::Pin<BannerEPGInfo> panel = Load<BannerEPGInfo>();
    Kit::Pin<Structures::EventInfo> event = Kit::New<Structures::EventInfo>();
    event->Title = "Evening News";
    event->Start->Hour = 21;
    event->Start->Minute = 30;
    event->Start->Day = 14;
    event->Start->Year = 126;
    event->Duration = 90;  // minutes, as the guide counts
    // The event is handed over directly and replaces whatever Load read from the guide. 21:30 plus
    // 90 minutes is 23:00, shown as 11:00PM in the twelve-hour form.
    KitTest::RunTurn([&] { panel->ShowEvent(event); });
    const std::string zone = Utf8(settings.GetTimeZoneAbbrev());
    EXPECT_EQ(Utf8(panel->Title->OnGetString()), "Evening News");
    // The zone is taken from the settings and not written out, and with an empty zone there must
    // be no trailing space either.
    EXPECT_EQ(Utf8(panel->Time->OnGetString()), "09:30PM - 11:00PM" + (zone.empty() ? "" : " " + zone));
    EXPECT_EQ(Utf8(panel->Description->OnGetString()), "No Information Available") << "an empty description";
    // The time text keeps 6 pixels from the right edge; the title stops
    // before it.
    EXPECT_EQ(panel->Time->OnGetBounds().Right, 647 - 6);
    EXPECT_LE(panel->Title->OnGetBounds().Right, panel->Time->OnGetBounds().Left);
    EXPECT_EQ(panel->Description->OnGetBounds(), (Kit::Rect {6, 33, 641, 123}));
}

TEST_F(BannerPanelsTest, TheProgrammePanelReadsTheChannelsGuide)
{
    // The set's clock stands at noon on 2-1: "Midday News" (12:00, 30
    // minutes) is on air, "Afternoon Stories" (12:30, 150 minutes) next.
    const std::string zone = Utf8(MainApp::Settings().GetTimeZoneAbbrev());
    const std::string none = "No Information Available";
    // The times are start and start plus duration: 12:30 and 150 minutes end at 03:00PM. Where no
    // programme is found the time is empty, while title and description fall back on the text for
    // no information.
    const struct {
        const char* Name;
        int32_t Status;
        int32_t Index;
        bool OnlyOneLeft;
        std::string Title;
        std::string Time;
        std::string Description;
    } cases[] = {
        {"the programme on air", 0, 0, false, "Midday News", "12:00PM - 12:30PM", "Headlines at noon."},
        {"the next programme", 0, 1, false, "Next: Afternoon Stories", "12:30PM - 03:00PM", "Daytime drama."},
        {"a locked channel still shows its guide", 4, 0, false, "Midday News", "12:00PM - 12:30PM",
         "Headlines at noon."},
        {"no next programme in the guide", 0, 1, true, "Next: " + none, "", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        KeepStatus(c.Status);
        if (c.OnlyOneLeft)
            Sim::TestMode::SetResult("DB_Get_Program_Info_Next", 1);
        // The index chooses between the current and the next programme when the guide is read, so
        // it has to be set after Initialize and before LoadSettings; Load leaves no room for that.
        Kit::Pin<BannerEPGInfo> panel = Kit::New<BannerEPGInfo>();
        KitTest::RunTurn([&] {
            panel->Initialize(nullptr);
            panel->OnSetEPGIndex(c.Index);
            panel->LoadSettings();
        });
        // The failing result is cleared as soon as the panel has read the guide, so it cannot
        // reach the next case.
        Sim::TestMode::ClearProgram("DB_Get_Program_Info_Next");
        EXPECT_EQ(Utf8(panel->Title->OnGetString()), c.Title);
        EXPECT_EQ(Utf8(panel->Time->OnGetString()), c.Time.empty() || zone.empty() ? c.Time : c.Time + " " + zone);
        EXPECT_EQ(Utf8(panel->Description->OnGetString()), c.Description);
    }
    EXPECT_NE(MainApp::Settings().OnGetEPGProgramList(), nullptr) << "the reader is kept for the guide's lists";
}

TEST_F(BannerPanelsTest, TheSignalPanelNamesTheHdmiFormat)
{
    // Codes 4 and 5 share one text. The "Other" entries lie just outside the known codes at both
    // ends, 1 and 14, to show that such a code still gets a text.
    const struct {
        int32_t Code;
        const char* Rate;
    } rates[] = {{2, "24Hz"}, {4, "30Hz"}, {5, "30Hz"}, {9, "60Hz"}, {13, "75Hz"}, {1, "Other"}, {14, "Other"}};
    for (const auto& c : rates)
        EXPECT_EQ(Utf8(BannerHDMIInfo::GetFrameRateString(c.Code)), c.Rate) << c.Code;
    const struct {
        int32_t Code;
        const char* Depth;
    } depths[] = {{4, "24 bit"}, {5, "30 bit"}, {6, "36 bit"}, {0, "Other"}, {7, "Other"}};
    for (const auto& c : depths)
        EXPECT_EQ(Utf8(BannerHDMIInfo::GetColorDepthString(c.Code)), c.Depth) << c.Code;

    SourceType(5);
    VelkVideoContentInfo video {};
    video.Width = 1920;
    video.Height = 1080;
    video.ScanType = 1;
    video.AspectRatio = 2;
    video.FrameRate = 9;
    video.ColorDepth = 5;
    video.ColorFormat = 3;
    ShowVideo(video);
    Kit::Pin<BannerHDMIInfo> panel = Load<BannerHDMIInfo>();
    // The text is read anew at every call, so the same helper serves after the panel is loaded
    // again below.
    auto value = [&](BannerHDMIInfo::Row row) { return Utf8(panel->Values[row]->OnGetString()); };
    EXPECT_EQ(value(BannerHDMIInfo::RowResolution), ": 1920x1080");
    EXPECT_EQ(value(BannerHDMIInfo::RowScanType), ": Interlace");
    EXPECT_EQ(value(BannerHDMIInfo::RowFrameRate), ": 60Hz");
    EXPECT_EQ(value(BannerHDMIInfo::RowAspect), ": 16:9");
    EXPECT_EQ(value(BannerHDMIInfo::RowBitDepth), ": 30 bit");
    EXPECT_EQ(value(BannerHDMIInfo::RowRGBYUV), ": RGB (Limited)");
    EXPECT_EQ(value(BannerHDMIInfo::RowChroma), ": 4:4:4");
    EXPECT_FALSE(panel->Labels[BannerHDMIInfo::RowColourSpace]->OnGetVisible());

    // An unknown scan code leaves the last text; YUV 4:2:2.
    video.ScanType = 7;
    video.ColorFormat = 2;
    ShowVideo(video);
    // This must be the panel loaded before: on a new one there would be no earlier "Interlace" to
    // keep. Rows with a known code do change, from RGB and 4:4:4 to YUV and 4:2:2.
    KitTest::RunTurn([&] { panel->LoadSettings(); });
    EXPECT_EQ(value(BannerHDMIInfo::RowScanType), ": Interlace");
    EXPECT_EQ(value(BannerHDMIInfo::RowRGBYUV), ": YUV");
    EXPECT_EQ(value(BannerHDMIInfo::RowChroma), ": 4:2:2");
}

TEST_F(BannerPanelsTest, TheSignalPanelHasA3DRowOnlyOn3DSets)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The extra row adds 26 pixels, 236 instead of 210, and the panel grows upwards: its bottom
    // stays at 524 while its top moves from 314 to 288.
    const struct {
        int32_t Series;
        Kit::Rect Bounds;
        bool Row3D;
    } cases[] = {{1, {45, 314, 385, 524}, false}, {2, {45, 288, 385, 524}, true}, {3, {45, 288, 385, 524}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Series);
        Series(c.Series);
        // The format is set for series 1 as well, so the row is missing there because of the
        // series and not for want of a 3D format.
        settings.Setup3D->Format = 3;
        Kit::Pin<BannerHDMIInfo> panel = Load<BannerHDMIInfo>();
        // No banner places the panel here, so it is moved to its own origin before its bounds are
        // compared.
        KitTest::RunTurn([&] { panel->OnSetOrigin(panel->WidgetOrigin); });
        EXPECT_EQ(panel->OnGetBounds(), c.Bounds);
        EXPECT_EQ(panel->Values[BannerHDMIInfo::Row3DStructure]->OnGetVisible(), c.Row3D);
        if (c.Row3D) {
            EXPECT_EQ(Utf8(panel->Values[BannerHDMIInfo::Row3DStructure]->OnGetString()), ": Top and Bottom");
        }
    }
    // The format belongs to the shared settings and would otherwise still be set for later tests.
    settings.Setup3D->Format = RuziRiv::Setup3D::Mode2D;
}

TEST_F(BannerPanelsTest, TheMiscPanelShowsOnlyWhileALineIsActive)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Series 1 is a set without 3D, which leaves the memorized channel and the game timer as the
    // lines that can make the panel visible.
    Series(1);
    Kit::Pin<BannerMiscInfo> panel = Load<BannerMiscInfo>();
    EXPECT_FALSE(panel->OnGetVisible()) << "nothing memorized, no game timer, no 3D";
    EXPECT_EQ(Utf8(panel->GameTimerText->OnGetString()), ": 0 min");
    EXPECT_FALSE(panel->ThreeDState->OnGetVisible());

    Structures::VirtualChannel* tuned = settings.GetCurrentChannel();
    // A new object with the same major and minor numbers is stored, so the panel has to recognise
    // the channel by its numbers and not by its address.
    settings.MemorizedChannel = Kit::New<Structures::VirtualChannel>(tuned->Major, tuned->Minor);
    settings.GameTimerIndex = 2;
    settings.RemainGameTime = 45;
    KitTest::RunTurn([&] { panel->LoadSettings(); });
    EXPECT_TRUE(panel->OnGetVisible());
    EXPECT_EQ(panel->Memorized->OnGetColor(), Colors::BannerDescription);
    EXPECT_EQ(Utf8(panel->GameTimerText->OnGetString()), ": 45 min");
    EXPECT_EQ(panel->GameTimerIcon->OnGetBitmap(), &Bitmaps::BannerGameTimerActivated);

    // On an input the memorized tuner channel is not what is on screen.
    settings.GameTimerIndex = 0;
    SourceType(5);
    KitTest::RunTurn([&] { panel->LoadSettings(); });
    EXPECT_EQ(panel->Memorized->OnGetColor(), Colors::BannerDisabledText);
    EXPECT_FALSE(panel->OnGetVisible());
    // Only the stored minutes are left to reset, as the timer index is already back at 0.
    settings.RemainGameTime = 0;
}

}  // namespace
